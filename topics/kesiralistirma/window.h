#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"
#include "topics/kesiralistirma/grid.h"

class QComboBox;

// Settings window of the fraction exercise sheets: the exercise kind, for
// most kinds a fraction type, and the layout of one or two columns.
class TFormSorulikKesirAlistirma : public WorksheetWindow
{
public:
    TFormSorulikKesirAlistirma();

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }
    PageTemplate *pageTemplate(const QString &name) override;

    void ComboBox1Change();
    void ComboBox2Change();

protected:
    void createTopic() override;
    void clearTable() override;
    void generate() override;
    void SayfayiDoldur() override;
    PageTemplate &currentPage() override { return m_page; }

private:
    QComboBox *m_comboBox1 = nullptr; // exercise kind
    QComboBox *m_comboBox2 = nullptr; // fraction type, filled by the first list
    QComboBox *m_comboBox3 = nullptr; // layout, read only at generation
    QuestionTable m_soruMetinleri = makeSlotTable();
    PageTemplate m_page;
};
