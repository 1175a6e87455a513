#pragma once

#include "core/topic.h"
#include "core/worksheetwindow.h"

class QComboBox;
class QLabel;

// The four operations window: operation, kind, layout, spacing and up to two
// options chosen in a cascade of lists; one request fills one of three page
// templates (column form, long division, row form), printed with a copy count.
// The kinds, generators and pages live in kinds.h, generators.h and page.h;
// this class only reads its lists and hands their texts on.
class TFormSorulikAltAltaTamSayfa : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikAltAltaTamSayfa();

    void FormActivate() override;

    // The cascade; each runs when the user chooses in its list.
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox6Change();
    void ComboBox7Change();

    void ButtonYazdirClick() override;

protected:
    void createTopic() override;
    SheetMaker sheetMaker() const override;
    // A new sheet shows the copies list, set to one copy.
    void sheetShown() override;

private:
    bool columnForm() const;

    QComboBox *operationList() const;
    QComboBox *kindList() const;
    QComboBox *option1List() const;
    QComboBox *option2List() const;
    QComboBox *layoutList() const;
    QComboBox *spacingList() const;
    QLabel *option1Label() const;
    QLabel *option2Label() const;
};

namespace dortislem {
// The topic's record: its code record, window, caption and key.
const TopicInfo &topicInfo();
} // namespace dortislem
