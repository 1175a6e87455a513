#pragma once

#include "core/topic.h"
#include "core/worksheetwindow.h"

// Settings window of the decimal number sheets: one of ten exercise kinds and
// the layout of one or two columns.
class TFormSorulikOndalik : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikOndalik();

    void ComboBox1Change();

protected:
    void createTopic() override;
    SheetMaker sheetMaker() const override;
};

namespace ondalik {
// The topic's record: its code record, window, caption and key.
const TopicInfo &topicInfo();
} // namespace ondalik
