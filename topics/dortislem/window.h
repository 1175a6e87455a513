#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"

#include <array>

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

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }

    // The cascade; each runs when the user chooses in its list.
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox6Change();
    void ComboBox7Change();

    void ButtonHazirlaClick() override;
    void ButtonYazdirClick() override;

protected:
    void createTopic() override;
    void clearTable() override;
    void generate() override;
    void SayfayiDoldur() override;
    void writeFooter() override;
    // The template rule: long division for "Bölme" in column layout, the
    // column form for the other operations, the row form for "Yan yana işlem".
    PageTemplate &currentPage() override;

private:
    bool altAlta() const;
    bool bolme() const;
    void spacing();
    std::array<PageTemplate *, 3> pages() { return {&m_quickRep1, &m_quickRep2, &m_quickRepYanyana}; }

    QComboBox *islemList() const;
    QComboBox *ozellikList() const;
    QComboBox *secenek1List() const;
    QComboBox *secenek2List() const;
    QComboBox *duzenList() const;
    QComboBox *boslukList() const;
    QLabel *secenek1Label() const;
    QLabel *secenek2Label() const;

    QuestionTable m_soruMetinleri;
    PageTemplate m_quickRep1;
    PageTemplate m_quickRep2;
    PageTemplate m_quickRepYanyana;
};
