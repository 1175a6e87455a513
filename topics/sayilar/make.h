#pragma once

#include "core/sheet/made.h"

#include <QString>

#include <QStringList>

#include <optional>

class Dialogs;
class RandomSource;

namespace sheetcode {
struct TopicCode;
}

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

// The settings as the values of the topic's code fields, in the order of the
// window's settings controls.
QStringList codeValues(const Settings &settings);
// The topic as its sheet codes know it: its number (never reused), its
// window, its settings' fields and `make`.
const sheetcode::TopicCode &topicCode();

} // namespace sayilar
