#pragma once

#include "core/sheet/made.h"
#include "topics/kesiralistirma/generators.h"

#include <optional>

class Dialogs;
class RandomSource;

namespace kesiralistirma {

// What the fraction exercise window reads from its controls, as chosen.
struct Settings
{
    Options options; // exercise kind and fraction type
    QString column;  // ComboBox3, one or two columns
    SheetCommon common;
};

// One fraction exercise sheet: its questions and its filled page.
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

} // namespace kesiralistirma
