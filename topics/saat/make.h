#pragma once

#include "core/sheet/made.h"
#include "topics/saat/generators.h"

#include <optional>

class Dialogs;
class RandomSource;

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

} // namespace saat
