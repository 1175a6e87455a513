#pragma once

#include "core/topic.h"
#include "core/worksheetwindow.h"

// Settings window of the whole-number sheets: the exercise kind, the digit
// count, one or two columns and the number of printed copies.
class TFormSorulikSayilar : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikSayilar();

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();

protected:
    SheetMaker sheetMaker() const override;

private:
    // "Sayı Yazma" is chosen: long number words need the wide column.
    bool numberWordsChosen() const;
};

namespace sayilar {
// The topic's record: its code record, window, caption and key.
const TopicInfo &topicInfo();
} // namespace sayilar
