#pragma once

#include "core/sheet/made.h"
#include "topics/dortislem/generators.h"

#include <optional>

class Dialogs;
class RandomSource;

namespace dortislem {

// The spacing list's items.
inline const QString NormalLineSpacing = QStringLiteral("Normal satır boşluğu");
inline const QString WideLineSpacing = QStringLiteral("Büyük satır boşluğu");

// What the four operations window reads from its controls, as chosen.
struct Settings
{
    Options options; // operation, kind, the two options, layout
    QString spacing; // ComboBox7, the spacing of the column forms
    SheetCommon common;
};

// One four-operations sheet on the page its layout picks: long division for
// "Bölme" in column layout, the column form for the other operations, the row
// form for "Yan yana işlem".
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

} // namespace dortislem
