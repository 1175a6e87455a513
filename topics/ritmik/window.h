#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"
#include "topics/ritmik/generators.h"

// Settings window of the rhythmic counting sheets: the allowed steps, the
// span of the numbers, the direction and the start of the sequences.
class TFormSorulikRitmik : public WorksheetWindow
{
    Q_OBJECT
public:
    TFormSorulikRitmik();

    const QuestionTable *questionTable() const override { return &m_soruMetinleri; }

    // The checks decide whether a new sheet is drawn; the page is filled in
    // any case, so a failed press leaves the previous sheet on it.
    void ButtonHazirlaClick() override;

protected:
    void clearTable() override {}
    void generate() override {}
    void SayfayiDoldur() override;
    PageTemplate &currentPage() override { return m_page; }

private:
    ritmik::Options options() const;

    // Never cleared: it keeps the last sheet that passed the checks.
    QuestionTable m_soruMetinleri{1, ritmik::GirdiSayisi};
    PageTemplate m_page;
};
