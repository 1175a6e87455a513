#pragma once

#include "core/sheet/made.h"
#include "topics/saat/generators.h"

#include <QStringList>

#include <optional>

class Dialogs;
class RandomSource;

namespace sheetcode {
struct TopicCode;
}

namespace saat {

// What the window reads from its controls, as chosen.
struct Settings
{
    Options options; // the times to draw and the 24-hour face
    SheetCommon common;
};

// One clock sheet. Where no time kind is ticked (a message says why) it is a blank
// page that is not for preview or print.
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

// The settings as the values of the topic's code fields, in the order of the
// window's settings controls.
QStringList codeValues(const Settings &settings);
// The topic as its sheet codes know it: its number (never reused), its
// window, its settings' fields and `make`.
const sheetcode::TopicCode &topicCode();

} // namespace saat
