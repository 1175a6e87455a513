#pragma once

#include "core/topic.h"
#include "core/worksheetwindow.h"

// Settings window of the fraction exercise sheets: the exercise kind, for
// most kinds a fraction type, and the layout of one or two columns.
class TFormSorulikKesirAlistirma : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikKesirAlistirma();

    void ComboBox1Change();
    void ComboBox2Change();

protected:
    void createTopic() override;
    SheetMaker sheetMaker() const override;
};

namespace kesiralistirma {
// The topic's record: its code record, window, caption and key.
const TopicInfo &topicInfo();
} // namespace kesiralistirma
