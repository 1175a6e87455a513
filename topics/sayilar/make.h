#pragma once

#include "core/sheet/made.h"

#include <QString>

#include <optional>

class Dialogs;
class RandomSource;

namespace sayilar {

// What the whole-number window reads from its controls, as chosen.
struct Settings
{
    QString operation;  // ComboBox1, the exercise kind
    QString digitCount; // ComboBox3, the digit count
    QString column;     // ComboBox2, one or two columns
    SheetCommon common;
};

// One whole-number sheet: its questions and its filled page. Long number
// words take the one wide column, and the window then shows "Tek Sütun".
std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs);

} // namespace sayilar
