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

constexpr int RowCount = 25;
// `SoruMetinleri`: one field, entries 0..74 hold the three terms of each row
// (row q in entries 3(q-1) .. 3(q-1)+2); entry 75 stays empty.
constexpr int EntryCount = 76;
inline int entryIndex(int row, int term) { return 3 * (row - 1) + term; }

enum class Direction { ForwardOnly, BackwardOnly, Karisik };
enum class NumberForm { MultiplesOnly, Karisik };

// `ComboBox1` and `ComboBox2` items, in the order of the enums above.
const QStringList &directionItems();
const QStringList &formItems();
// A list text as its choice; a text that is no item raises ConversionError.
Direction directionFromText(const QString &text);
NumberForm formFromText(const QString &text);
// Captions of the ten step check boxes, step 1 first.
const QStringList &stepCaptions();

// The window's settings at the time of "Yeni Hazırla".
struct Options
{
    std::array<bool, 10> steps{}; // steps[k - 1]: step k ticked
    QString smallest = QStringLiteral("0");  // Edit3, smallest number as typed
    QString largest = QStringLiteral("100"); // Edit4, largest number as typed
    QString direction = QStringLiteral("Karışık say"); // ComboBox1
    QString form = QStringLiteral("Karışık olsun");    // ComboBox2
};

// The three messages, in the order the checks run.
extern const QString NoStepChosenMessage;
extern const QString SmallestNumberMessage;
extern const QString LargestNumberMessage;

// The checks of a press, in order, at most one message shown; the number
// fields and lists are read after the first check (ConversionError for a
// text that is not a whole number or no item). When all pass, the 25 rows
// are drawn; when one fails there is no sheet and nothing is drawn, and the
// window keeps the sheet before.
std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

// The rows alone, for a span W = largest - smallest that has already passed
// the checks (at least one step ticked, W / largest step >= 8).
QuestionTable rows(RandomSource &rng, const std::array<bool, 10> &steps, int W, Direction direction, NumberForm form);

} // namespace ritmik
