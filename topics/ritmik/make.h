#pragma once

#include "core/sheet/made.h"
#include "topics/ritmik/generators.h"

#include <optional>

class Dialogs;
class RandomSource;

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

} // namespace ritmik
