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

    QComboBox *islemList() const;
    QComboBox *turList() const;
    QComboBox *paydaList() const;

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
    QuestionTable m_soruMetinleri;
    PageTemplate m_quickRep1;
};
