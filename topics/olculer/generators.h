#pragma once

#include "core/questiontable.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class RandomSource;

// Measure conversion sheets: 48 one-line exercises with a dotted gap for the
// answer, in two columns of 24. Field 0 is the left column, field 1 the right
// one; slot r is line r of its column and slot 0 stays empty.
namespace olculer {

constexpr int ExerciseCount = 48;
constexpr int RowsPerColumn = 24;
constexpr int LeftField = 0;
constexpr int RightField = 1;

struct Sheet
{
    QuestionTable SoruMetinleri{2, RowsPerColumn + 1};
    QString instruction;
};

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

using ExerciseMaker = QString (*)(RandomSource &);

struct Level
{
    QString item; // `ComboBox5` text
    ExerciseMaker make;
};

struct Measure
{
    QString item; // `ComboBox1` text
    std::vector<Level> levels;
};

// `ComboBox1` items in list order, each with its `ComboBox5` items.
const std::vector<Measure> &measures();
QStringList olcuItems();
// The level items of a measure; none for a text that names no measure.
QStringList seviyeItems(const QString &olcu);

// 48 exercises of one maker under the sheet's instruction.
Sheet generateSheet(RandomSource &rng, ExerciseMaker make);
// The sheet of the measure and level the two lists name; none when they name
// no generator (a list still empty), so nothing is drawn.
std::optional<Sheet> generate(RandomSource &rng, const QString &olcu, const QString &seviye);

} // namespace olculer
