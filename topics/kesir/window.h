#pragma once

#include "core/topic.h"
#include "core/worksheetwindow.h"

class QComboBox;

// The fraction operations settings window: operation, fraction kind and, for
// addition and subtraction, the denominator relation pick one of the sixteen
// generators; the sheet is `QuickRep1`.
class TFormSorulikKesir : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikKesir();

    QComboBox *operationList() const;
    QComboBox *typeList() const;
    QComboBox *denominatorList() const;

    // The cascade's change handlers, run when the user chooses in a list.
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();

protected:
    void createTopic() override;
    SheetMaker sheetMaker() const override;
};

namespace kesir {
// The topic's record: its code record, window, caption and key.
const TopicInfo &topicInfo();
} // namespace kesir
