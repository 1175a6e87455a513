#pragma once

#include "core/sheet/kinds.h"

#include <QString>

class Dialogs;
class RandomSource;

// Measure conversion sheets: 48 one-line exercises with a dotted gap for the
// answer, in two columns of 24. Field 0 is the left column, field 1 the right
// one; slot r is line r of its column and slot 0 stays empty.
namespace olculer {

constexpr int ExerciseCount = 48;
constexpr int RowsPerColumn = 24;
constexpr int LeftField = 0;
constexpr int RightField = 1;

// Exercise i (1..48) lives in the left column for i <= 24, else in the right one.
QString &exercise(QuestionTable &table, int i);

// One exercise of each measure and level: draws its kind, then its numbers.
QString lengthEasy(RandomSource &rng);
QString lengthMedium(RandomSource &rng);
QString lengthHard(RandomSource &rng);
QString massEasy(RandomSource &rng);
QString massHard(RandomSource &rng);
QString timeEasy(RandomSource &rng);
QString timeHard(RandomSource &rng);
QString liquidEasy(RandomSource &rng);

// The measure sheets need nothing from the window but the kind.
struct Options
{
    QString measure;   // `ComboBox1`: the measure
    QString levelName; // `ComboBox5`: the level
};

// 48 exercises of one measure and level under the sheet's instruction.
Sheet generateLengthEasy(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateLengthMedium(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateLengthHard(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateMassEasy(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateMassHard(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateTimeEasy(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateTimeHard(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateLiquidEasy(RandomSource &rng, const Options &options, Dialogs &dialogs);

// Measure (`ComboBox1`) and level (`ComboBox5`) texts in list order, each
// pair with its generator.
const KindTable<Options> &kinds();

// The sheet of the chosen measure and level; no sheet (and no draw) for a
// pair that names no kind.
std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

} // namespace olculer
