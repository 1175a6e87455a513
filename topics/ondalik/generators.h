#pragma once

#include "core/sheet/kinds.h"
#include "core/sheet/slotgrid.h"

#include <QString>
#include <QStringList>

#include <vector>

class Dialogs;
class RandomSource;

// Decimal number sheets: 26 exercises on the fraction-slot grid. Fraction
// kinds fill Pay, Payda, Tam and leave a single space in Metin; text kinds
// leave the fraction fields empty and put the whole exercise into Metin.
namespace ondalik {

// The P (1..3) fractional digits of a decimal, never all zeros.
QString OndalikHaneleri(RandomSource &rng, int P);
// A decimal from 0 to 99 with 1..3 places, written with a decimal comma ("12,075").
QString RastgeleOndalik(RandomSource &rng);

Sheet generateAddition(RandomSource &rng);
Sheet generateSubtraction(RandomSource &rng);
Sheet generateMultiplication(RandomSource &rng);
Sheet generateDivision(RandomSource &rng);
Sheet generateReading(RandomSource &rng);
Sheet generateToFractionConversion(RandomSource &rng);
Sheet generateConversionEasy(RandomSource &rng);
Sheet generateConversionHard(RandomSource &rng);
Sheet generateOrdering(RandomSource &rng);
Sheet generateComparison(RandomSource &rng);

// The text of `ComboBox1` at the time of "Yeni Hazırla".
struct Options
{
    QString operation;
};

// FractionForm: the kind poses fractions, so the page shows the numerator
// cells (the fraction bars); the other kinds would print empty bars.
enum Mark : unsigned { FractionForm = 1 };
using ExerciseKind = Kind<Options>;
// Chosen by `ComboBox1`; in list order.
const KindTable<Options> &kinds();
QStringList operationItems();
bool isFractionForm(const QString &operation);

// The sheet the options choose: no sheet when `operation` names no kind.
std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

} // namespace ondalik
