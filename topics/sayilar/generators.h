#pragma once

#include "core/questiontable.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class Dialogs;
class RandomSource;

// Whole-number sheets: 48 exercises on numbers of a chosen digit count, one
// text each. Questions 1 to 24 are the left column from top to bottom, 25 to 48
// the right column; the table has one field and slot 0 stays empty.
namespace sayilar {

constexpr int FirstQuestion = 1;
constexpr int LastQuestion = 48;
constexpr int RowsPerColumn = 24;
constexpr int QuestionField = 0;

// One generated sheet: the 48 question texts and the instruction line printed
// centred above them.
struct Sheet
{
    QuestionTable SoruMetinleri{1, LastQuestion + 1};
    QString instruction;
};

// How often a digit comes out 0: one, two or three draws in a row must all be
// non-zero before the last one counts.
enum class RakamCekimi { Tekli, Ikili, Uclu };

int rakam(RandomSource &rng, RakamCekimi cekim);
// A number of exactly n (1..9) digits, units first; a leading 0 becomes 2..9.
int SayiKur(RandomSource &rng, int n, RakamCekimi cekim);
// The Turkish words of a number of up to p digits, drawn group by group.
// Question q (24 or 48) keeps the units group of a 5- or 6-digit number short.
QString RastgeleSayiYazisi(RandomSource &rng, int p, int q);
// "(onlar)" for place 1 up to "(yüzbinler)" for 5 and above.
QString basamakAdi(int place);

struct Options
{
    int basamak = 3; // the digit count of the "Basamak" list, 1..9
};

Sheet generateSayiOkuma(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateSayiYazma(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateKarsilastirma(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateSiralama(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateTekCift(RandomSource &rng, const Options &options, Dialogs &dialogs);
// Shows a notice and uses 2 digits when fewer are asked for.
Sheet generateSayiYuvarlama(RandomSource &rng, const Options &options, Dialogs &dialogs);

// The notice "Sayı Yuvarlama" shows when it raises the digit count to 2.
QString yuvarlamaUyarisi();

using Generator = Sheet (*)(RandomSource &, const Options &, Dialogs &);

struct ExerciseKind
{
    QString item; // `ComboBox1` text
    Generator generate;
};

// `ComboBox1` items in list order.
const std::vector<ExerciseKind> &exerciseKinds();
QStringList islemItems();

// The sheet of the kind named by the list text; none when the text names no
// kind (nothing chosen yet), so no generator runs.
std::optional<Sheet> generate(RandomSource &rng, const QString &islem, const Options &options, Dialogs &dialogs);

} // namespace sayilar
