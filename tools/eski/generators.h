#pragma once

#include <QString>
#include <QStringList>

class RandomSource;

// The classic generator's exercise lines: one exercise per line in the compact
// row form a teacher copies into a word processor ("34+52=", "7,25-3,4=",
// "250 cm=..........m"). Every line function makes exactly its kind's draws,
// in order, and returns the line without its line break.
namespace eski {

// The settings of one press, already converted. Only the values a kind's
// window shows are meaningful for it.
struct Options
{
    int count = 0; // exercise count; 0 or less gives no lines
    int a = 0;     // first list as a number
    int b = 0;     // second list as a number
    QString aText; // first list as chosen (measure kinds)
    QString bText; // second list as chosen
    bool z = false; // the check box
};

using LineFunction = QString (*)(RandomSource &, const Options &);

// Addition
QString singleDigitAddition(RandomSource &rng, const Options &o);  // 101
QString noCarryAddition(RandomSource &rng, const Options &o);      // 102
QString carryAdditionSimple(RandomSource &rng, const Options &o);  // 103
QString mixedAddition(RandomSource &rng, const Options &o);        // 104
QString manyNumbersAddition(RandomSource &rng, const Options &o);  // 105
QString decimalAddition(RandomSource &rng, const Options &o);      // 106
// Subtraction
QString singleDigitSubtraction(RandomSource &rng, const Options &o);       // 201
QString subtractionBelowTwenty(RandomSource &rng, const Options &o);       // 202
QString subtractionWithoutRegrouping(RandomSource &rng, const Options &o); // 203
QString subtractionWithRegrouping(RandomSource &rng, const Options &o);    // 204
QString decimalSubtraction(RandomSource &rng, const Options &o);           // 205
// Multiplication
QString timesTable(RandomSource &rng, const Options &o);                // 301
QString singleDigitMultiplication(RandomSource &rng, const Options &o); // 302
QString noCarryMultiplication(RandomSource &rng, const Options &o);     // 303
QString carryMultiplication(RandomSource &rng, const Options &o);       // 304
QString multiDigitMultiplication(RandomSource &rng, const Options &o);  // 305
QString decimalMultiplication(RandomSource &rng, const Options &o);     // 306
QString decimalShortcutMultiplication(RandomSource &rng, const Options &o); // 307
QString naturalShortcutMultiplication(RandomSource &rng, const Options &o);  // 308
// Division
QString basicDivision(RandomSource &rng, const Options &o);         // 401
QString advancedDivision(RandomSource &rng, const Options &o);      // 402
QString decimalDivision(RandomSource &rng, const Options &o);       // 403
QString decimalShortcutDivision(RandomSource &rng, const Options &o); // 404
// Number reading
QString naturalNumberReading(RandomSource &rng, const Options &o); // 501
QString decimalNumberReading(RandomSource &rng, const Options &o); // 502
// Measures
QString measureAdvanced(RandomSource &rng, const Options &o); // 601
QString measureEasy(RandomSource &rng, const Options &o);     // 602
QString timeMeasure(RandomSource &rng, const Options &o);     // 603

// The count's lines of one kind, in order. Settings that would leave a draw
// an empty range are refused first (see refusal() in kinds.h); here they
// raise std::invalid_argument instead of drawing.
QStringList generateLines(RandomSource &rng, LineFunction line, const Options &o);

} // namespace eski
