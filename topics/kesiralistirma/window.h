#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"

// Settings window of the fraction exercise sheets: the exercise kind, for
// most kinds a fraction type, and the layout of one or two columns.
class TFormSorulikKesirAlistirma : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikKesirAlistirma();

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }

    void ComboBox1Change();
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
