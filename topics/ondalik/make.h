#pragma once

#include "core/sheet/made.h"
#include "topics/ondalik/generators.h"

#include <optional>

class Dialogs;
class RandomSource;

namespace ondalik {

// What the window reads from its controls, as chosen.
struct Settings
{
    Options options; // the exercise kind
    QString column;  // ComboBox3, one or two columns
    SheetCommon common;
};

// One decimal sheet: its questions and its filled page.
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

} // namespace ondalik
