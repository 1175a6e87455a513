#pragma once

#include "core/sheet/made.h"
#include "topics/romen/generators.h"

#include <optional>

class Dialogs;
class RandomSource;

namespace romen {

// What the window reads from its controls, as chosen.
struct Settings
{
    Options options; // the largest number
    SheetCommon common;
};

// One Roman numeral sheet: its questions and its filled page.
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

} // namespace romen
