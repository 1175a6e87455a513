#pragma once

#include "core/sheet/made.h"
#include "topics/olculer/generators.h"

#include <QStringList>

#include <optional>

class Dialogs;
class RandomSource;

namespace sheetcode {
struct TopicCode;
}

namespace olculer {

// What the window reads from its controls, as chosen.
struct Settings
{
    Options options; // the measure and its level
    QString column;  // ComboBox2, one or two columns
    SheetCommon common;
};

// One measure sheet: its questions and its filled page.
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

// The settings as the values of the topic's code fields, in the order of the
// window's settings controls.
QStringList codeValues(const Settings &settings);
// The topic as its sheet codes know it: its number (never reused), its
// window, its settings' fields and `make`.
const sheetcode::TopicCode &topicCode();

} // namespace olculer
