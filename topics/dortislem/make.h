#pragma once

#include "core/sheet/made.h"
#include "topics/dortislem/generators.h"

#include <QStringList>

#include <optional>

class Dialogs;
class RandomSource;

namespace sheetcode {
struct TopicCode;
}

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

// The settings as the values of the topic's code fields, in the order of the
// window's settings controls.
QStringList codeValues(const Settings &settings);
// The topic as its sheet codes know it: its number (never reused), its
// window, its settings' fields and `make`.
const sheetcode::TopicCode &topicCode();

} // namespace dortislem
