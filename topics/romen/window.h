#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"
#include "topics/romen/generators.h"

// Settings window of the Roman numeral sheets: the largest number only.
class TFormSorulikRomen : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikRomen();

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }

    void ComboBox1Change();

protected:
    void clearTable() override;
    void generate() override;
    void SayfayiDoldur() override;
    PageTemplate &currentPage() override { return m_page; }

private:
    QuestionTable m_soruMetinleri{1, romen::SlotSayisi};
    PageTemplate m_page;
};
