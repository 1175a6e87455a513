#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/sheet/columnlayout.h"
#include "core/worksheetwindow.h"

// Settings window of the decimal number sheets: one of ten exercise kinds and
// the layout of one or two columns.
class TFormSorulikOndalik : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikOndalik();

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }

    void ComboBox1Change();

protected:
    void createTopic() override;
    void clearTable() override;
    void generate() override;
    void SayfayiDoldur() override;
    PageTemplate &currentPage() override { return m_page; }

private:
    QuestionTable m_soruMetinleri;
    PageTemplate m_page;
    // Read before the generator runs, applied to the page after it.
    ColumnLayout m_layout = ColumnLayout::Two;
    bool m_fractionForm = false;
};
