#pragma once

#include "core/sheet/made.h"
#include "topics/olculer/generators.h"

#include <optional>

class Dialogs;
class RandomSource;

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

} // namespace olculer
