#pragma once

#include "core/topic.h"
#include "core/worksheetwindow.h"

// Settings window of the measure conversion sheets: the measure, its level,
// one or two columns and the number of printed copies.
class TFormSorulikOlculer : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikOlculer();

    void ComboBox1Change();
    void ComboBox5Change();
    void ComboBox2Change();

protected:
    void createTopic() override;
    SheetMaker sheetMaker() const override;
};

namespace olculer {
// The topic's record: its code record, window, caption and key.
const TopicInfo &topicInfo();
} // namespace olculer
