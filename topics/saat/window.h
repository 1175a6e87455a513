#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"
#include "topics/saat/generators.h"

// Settings window of the clock sheets: the kinds of times and whether
// 24-hour values may occur.
class TFormSorulikSaat : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikSaat();

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }

    // A press without a kind still draws, shows its message and empties the
    // time boxes; preview and print follow the check.
    void ButtonHazirlaClick() override;

protected:
    void clearTable() override;
    void generate() override {}
    void SayfayiDoldur() override;
    PageTemplate &currentPage() override { return m_page; }

private:
    QuestionTable m_soruMetinleri{1, saat::SlotSayisi};
    PageTemplate m_page;
};
