#pragma once

#include "core/sheet/made.h"
#include "topics/romen/generators.h"

#include <QStringList>

#include <optional>

class Dialogs;
class RandomSource;

namespace sheetcode {
struct TopicCode;
}

namespace romen {

// What the window reads from its controls, as chosen.
struct Settings
{
    Options options; // the largest number
    SheetCommon common;
};

// One Roman numeral sheet: its questions and its filled page.
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

// The settings as the values of the topic's code fields, in the order of the
// window's settings controls.
QStringList codeValues(const Settings &settings);
// The topic as its sheet codes know it: its number (never reused), its
// window, its settings' fields and `make`.
const sheetcode::TopicCode &topicCode();

} // namespace romen
