#pragma once

#include "topics/kesiralistirma/generators.h"

#include <QString>
#include <QStringList>

#include <vector>

class RandomSource;

// Decimal number sheets: 26 exercises on the fraction-slot grid. Fraction
// kinds fill Pay, Payda, Tam and leave a single space in Metin; text kinds
// leave the fraction fields empty and put the whole exercise into Metin.
namespace ondalik {

using kesiralistirma::FirstSlot;
using kesiralistirma::LastSlot;
using kesiralistirma::Sheet;

// The P (1..3) fractional digits of a decimal, never all zeros.
QString OndalikHaneleri(RandomSource &rng, int P);
// A decimal from 0 to 99 with 1..3 places, written with a decimal comma ("12,075").
QString RastgeleOndalik(RandomSource &rng);

Sheet generateToplama(RandomSource &rng);
Sheet generateCikarma(RandomSource &rng);
Sheet generateCarpma(RandomSource &rng);
Sheet generateBolme(RandomSource &rng);
Sheet generateOkuma(RandomSource &rng);
Sheet generateKesreCevirme(RandomSource &rng);
Sheet generateCevirmeKolay(RandomSource &rng);
Sheet generateCevirmeZor(RandomSource &rng);
Sheet generateSiralama(RandomSource &rng);
Sheet generateKarsilastirma(RandomSource &rng);

// What the window's list offers, so the window only reads this.

struct ExerciseKind
{
    QString item;      // `ComboBox1` text
    bool fractionForm; // numerator cells (the fraction bars) are shown
    Sheet (*generate)(RandomSource &rng);
};

// `ComboBox1` items in list order.
const std::vector<ExerciseKind> &exerciseKinds();
const ExerciseKind *findExerciseKind(const QString &item);
QStringList islemItems();

// The text of `ComboBox1` at the time of "Yeni Hazırla".
struct Options
{
    QString islem;
};

// Runs the generator the selection names; raises ConversionError for an unknown text.
Sheet generate(RandomSource &rng, const Options &options);

} // namespace ondalik
