#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"

// Settings window of the measure conversion sheets: the measure, its level,
// one or two columns and the number of printed copies.
class TFormSorulikOlculer : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikOlculer();

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }

    void ComboBox1Change();
    void ComboBox5Change();
    void ComboBox2Change();

protected:
    void createTopic() override;
    void clearTable() override;
    void generate() override;
    void SayfayiDoldur() override;
    PageTemplate &currentPage() override { return m_page; }

private:
    QuestionTable m_soruMetinleri;
    PageTemplate m_page;
};
