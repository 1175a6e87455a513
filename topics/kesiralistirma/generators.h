#pragma once

#include "core/questiontable.h"
#include "core/sheet/kinds.h"
#include "core/sheet/slotgrid.h"

#include <QString>
#include <QStringList>

#include <vector>

class Dialogs;
class RandomSource;

// Fraction exercise sheets: 26 slots, each a fraction (whole part, numerator,
// denominator) followed by an exercise text. The fields of `SoruMetinleri`
// are the grid's `SlotField`s; slot 0 stays empty.
namespace kesiralistirma {

enum class KesirTuru { Basit, Bilesik, TamSayili, Karisik };

// n is 8 (denominators 2..9) or 5 (denominators 2..6).
FractionCell RastgeleKesir(RandomSource &rng, int n, KesirTuru type);
// The Turkish reading, either "5 bölü 6" or "6'da 5"; one draw picks the form.
QString KesirOkunusu(RandomSource &rng, int numerator, int denominator, int whole);
Sheet generateShapeDrawing(RandomSource &rng, KesirTuru type);
Sheet generateFractionReading(RandomSource &rng, KesirTuru type);
Sheet generateFractionWriting(RandomSource &rng, KesirTuru type);
Sheet generateToImproper(RandomSource &rng);
Sheet generateToMixed(RandomSource &rng);
Sheet generateExpansion(RandomSource &rng, KesirTuru type);
Sheet generateSimplification(RandomSource &rng, KesirTuru type);
Sheet generateMixedExercises(RandomSource &rng, KesirTuru type);

// The texts of the lists at the time of "Yeni Hazırla".
struct Options
{
    QString operation;    // `ComboBox1`
    QString fractionType; // `ComboBox2`, read only by kinds that use a fraction type
};

// The sheets by kind, each taking the fraction type it needs from the
// options. A kind marked UsesFractionType converts `fractionType` before any draw
// (ConversionError for a text that is no item); the others leave the second
// list empty and disabled, and generate is enabled at once.
enum Mark : unsigned { UsesFractionType = 1 };
using ExerciseKind = Kind<Options>;
// Chosen by `ComboBox1` alone; in list order.
const KindTable<Options> &kinds();

// `ComboBox1` items in list order.
QStringList operationItems();
// `ComboBox2` items in list order, and their values.
QStringList fractionTypeItems();
// Raises ConversionError for a text that is not one of the items (an empty list).
KesirTuru fractionTypeFromText(const QString &item);

// The sheet the options choose: no sheet when `operation` names no kind.
std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

} // namespace kesiralistirma
