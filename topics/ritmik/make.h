#pragma once

#include "core/sheet/made.h"
#include "topics/ritmik/generators.h"

#include <QStringList>

#include <optional>

class Dialogs;
class RandomSource;

namespace sheetcode {
struct TopicCode;
}

namespace ritmik {

// What the window reads from its controls, as chosen.
struct Settings
{
    Options options; // steps, smallest and largest number, direction, form
    SheetCommon common;
};

// One rhythmic counting sheet. None where the settings allow no row (a message says
// why): the window keeps its last sheet and turns preview and print off.
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

// The settings as the values of the topic's code fields, in the order of the
// window's settings controls.
QStringList codeValues(const Settings &settings);
// The topic as its sheet codes know it: its number (never reused), its
// window, its settings' fields and `make`.
const sheetcode::TopicCode &topicCode();

} // namespace ritmik
