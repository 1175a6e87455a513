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
QString uzunlukBasit(RandomSource &rng);
QString uzunlukOrta(RandomSource &rng);
QString uzunlukZor(RandomSource &rng);
QString kutleBasit(RandomSource &rng);
QString kutleZor(RandomSource &rng);
QString zamanBasit(RandomSource &rng);
QString zamanZor(RandomSource &rng);
QString siviBasit(RandomSource &rng);

// The measure sheets need nothing from the window but the kind.
struct Options
{
    QString olcu;    // `ComboBox1`: the measure
    QString seviye;  // `ComboBox5`: the level
};

// 48 exercises of one measure and level under the sheet's instruction.
Sheet generateUzunlukBasit(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateUzunlukOrta(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateUzunlukZor(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateKutleBasit(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateKutleZor(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateZamanBasit(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateZamanZor(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateSiviBasit(RandomSource &rng, const Options &options, Dialogs &dialogs);

// Measure (`ComboBox1`) and level (`ComboBox5`) texts in list order, each
// pair with its generator.
const KindTable<Options> &kinds();

// The sheet of the chosen measure and level; no sheet (and no draw) for a
// pair that names no kind.
std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

} // namespace olculer
