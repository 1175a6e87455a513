#pragma once

#include "core/topic.h"
#include "core/worksheetwindow.h"
#include "topics/romen/generators.h"

// Settings window of the Roman numeral sheets: the largest number only.
class TFormSorulikRomen : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikRomen();

    void ComboBox1Change();

protected:
    SheetMaker sheetMaker() const override;
};

namespace romen {
// The topic's record: its code record, window, caption and key.
const TopicInfo &topicInfo();
} // namespace romen
