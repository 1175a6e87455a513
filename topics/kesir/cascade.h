#pragma once

#include "core/sheet/kinds.h"
#include "topics/kesir/generators.h"

#include <QString>
#include <QStringList>

#include <optional>

class Dialogs;

// The three-level choice of the fraction operations window as plain data: the
// items each list shows and the kind a complete choice runs. The window only
// copies these into its lists and reads them back.
namespace kesir {

// The texts the window's lists show: operation, fraction kind and, for
// "Toplama" and "Çıkarma", the denominator relation.
struct Options
{
    QString operation;   // `ComboBox1`
    QString kindName;    // `ComboBox2`
    QString denominator; // `ComboBox3`
};

// Kinds by (operation, fraction kind, relation); "Çarpma" and "Bölme" take no
// relation, so a stale one is ignored.
const KindTable<Options> &kinds();
QStringList kindTexts(const Options &options);

// Items of `ComboBox1`, fixed.
QStringList operationItems();
// Items put into `ComboBox2` once an operation is chosen.
QStringList kindItems();
// Items put into `ComboBox3` once the kind is chosen; empty for operations
// that take no denominator relation.
QStringList denominatorItems(const QString &operation);
bool needsDenominator(const QString &operation);

// True when the choice is complete, that is when generating is allowed.
bool isComplete(const Options &options);

// The sheet of the chosen kind; no sheet for a choice that matches none.
std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

} // namespace kesir
