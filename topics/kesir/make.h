#pragma once

#include "core/sheet/made.h"
#include "topics/kesir/cascade.h"

#include <optional>

class Dialogs;
class RandomSource;

namespace kesir {

// What the fraction window reads from its controls, as chosen.
struct Settings
{
    Options options; // operation, fraction kind, denominator relation
    SheetCommon common;
};

// One fraction sheet: its questions and its filled page.
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

} // namespace kesir
