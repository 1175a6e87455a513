#pragma once

#include "core/page.h"
#include "core/questiontable.h"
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

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }
    PageTemplate *pageTemplate(const QString &name) override;

    QComboBox *islemList() const { return m_comboBox1; }
    QComboBox *turList() const { return m_comboBox2; }
    QComboBox *paydaList() const { return m_comboBox3; }

    // The cascade's change handlers, run when the user chooses in a list.
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();

protected:
    void createTopic() override;
    void clearTable() override;
    void generate() override;
    void SayfayiDoldur() override;
    PageTemplate &currentPage() override { return m_quickRep1; }

private:
    QComboBox *m_comboBox1 = nullptr;
    QComboBox *m_comboBox2 = nullptr;
    QComboBox *m_comboBox3 = nullptr;
    QuestionTable m_soruMetinleri;
    PageTemplate m_quickRep1;
};
