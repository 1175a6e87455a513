#pragma once

#include "topics/kesir/generators.h"

#include <QString>
#include <QStringList>

// The three-level choice of the fraction operations window as plain data: the
// items each list shows and the generator a complete choice runs. The window
// only copies these into its lists and reads them back.
namespace kesir {

// The texts the window's lists show: operation, fraction kind and, for
// "Toplama" and "Çıkarma", the denominator relation.
struct Options
{
    QString islem;
    QString tur;
    QString payda;
};

// Items of `ComboBox1`, fixed.
QStringList islemItems();
// Items put into `ComboBox2` once an operation is chosen.
QStringList turItems();
// Items put into `ComboBox3` once the kind is chosen; empty for operations
// that take no denominator relation.
QStringList paydaItems(const QString &islem);
bool needsPayda(const QString &islem);

// True when the choice is complete, that is when generating is allowed.
bool isComplete(const Options &options);

// The generator of a complete choice; nullptr when the texts match none. The
// relation is ignored for "Çarpma" and "Bölme".
Generator generatorFor(const Options &options);

// Runs the matching generator; an unmatched choice gives an empty sheet.
QuestionTable generate(RandomSource &rng, const Options &options);

} // namespace kesir
