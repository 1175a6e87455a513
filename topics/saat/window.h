#pragma once

#include "core/topic.h"
#include "core/worksheetwindow.h"
#include "topics/saat/generators.h"

// Settings window of the clock sheets: the kinds of times and whether
// 24-hour values may occur.
class TFormSorulikSaat : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikSaat();

    // A press without a kind still draws, shows its message and empties the
    // time boxes; preview and print follow the check.

protected:
    SheetMaker sheetMaker() const override;
};

namespace saat {
// The topic's record: its code record, window, caption and key.
const TopicInfo &topicInfo();
} // namespace saat
