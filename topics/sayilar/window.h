#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"

// Settings window of the whole-number sheets: the exercise kind, the digit
// count, one or two columns and the number of printed copies.
class TFormSorulikSayilar : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikSayilar();

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }

    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();

protected:
    void clearTable() override;
    void generate() override;
    void SayfayiDoldur() override;
    PageTemplate &currentPage() override { return m_page; }

private:
    // "Sayı Yazma" is chosen: long number words need the wide column.
    bool numberWordsChosen() const;

    QuestionTable m_soruMetinleri;
    PageTemplate m_page;
};
