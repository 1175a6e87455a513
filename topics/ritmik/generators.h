#pragma once

#include "core/questiontable.h"
#include "core/sheet/sheet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class Dialogs;
class RandomSource;

// Rhythmic counting sheets: 25 rows, each the first three terms of a sequence
// counted up or down in steps of 1 to 10; the pupil continues it in the boxes
// that follow.
namespace ritmik {

constexpr int SatirSayisi = 25;
// `SoruMetinleri`: one field, entries 0..74 hold the three terms of each row
// (row q in entries 3(q-1) .. 3(q-1)+2); entry 75 stays empty.
constexpr int GirdiSayisi = 76;
inline int girdi(int satir, int terim) { return 3 * (satir - 1) + terim; }

enum class Direction { SadeceIleri, SadeceGeri, Karisik };
enum class NumberForm { SadeceKatlar, Karisik };

// `ComboBox1` and `ComboBox2` items, in the order of the enums above.
const QStringList &yonItems();
const QStringList &bicimItems();
// A list text as its choice; a text that is no item raises ConversionError.
Direction yonFromText(const QString &text);
NumberForm bicimFromText(const QString &text);
// Captions of the ten step check boxes, step 1 first.
const QStringList &adimCaptions();

// The window's settings at the time of "Yeni Hazırla".
struct Options
{
    std::array<bool, 10> adimlar{}; // adimlar[k - 1]: step k ticked
    QString enKucuk = QStringLiteral("0");   // Edit3, smallest number as typed
    QString enBuyuk = QStringLiteral("100"); // Edit4, largest number as typed
    QString yon = QStringLiteral("Karışık say");     // ComboBox1
    QString bicim = QStringLiteral("Karışık olsun"); // ComboBox2
};

// The three messages, in the order the checks run.
extern const QString AdimSecilmediMesaji;
extern const QString KucukSayiMesaji;
extern const QString BuyukSayiMesaji;

// The checks of a press, in order, at most one message shown; the number
// fields and lists are read after the first check (ConversionError for a
// text that is not a whole number or no item). When all pass, the 25 rows
// are drawn; when one fails there is no sheet and nothing is drawn, and the
// window keeps the sheet before.
std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

// The rows alone, for a span W = largest - smallest that has already passed
// the checks (at least one step ticked, W / largest step >= 8).
QuestionTable satirlar(RandomSource &rng, const std::array<bool, 10> &adimlar, int W, Direction yon, NumberForm bicim);

} // namespace ritmik
