#pragma once

#include "core/errors.h"
#include "core/page.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"

#include <QComboBox>

#include <functional>

// A minimal worksheet topic: one list choosing a count, a table of one field
// and a standard page with one cell per slot.
class FakeWorksheet : public WorksheetWindow
{
public:
    static WorksheetSettings settings(int copiesMax)
    {
        WorksheetSettings s;
        s.className = QStringLiteral("TFakeWorksheet");
        s.caption = QStringLiteral("Deneme");
        s.clientSize = QSize(300, 200);
        s.layout.panel1 = QRect(8, 8, 284, 25);
        s.layout.teacherLabel = QPoint(8, 70);
        s.layout.teacherEdit = QRect(64, 66, 150, 21);
        s.layout.dateLabel = QPoint(8, 96);
        s.layout.dateEdit = QRect(64, 92, 150, 21);
        s.layout.generateButton = QRect(8, 140, 80, 25);
        s.layout.previewButton = QRect(96, 140, 60, 25);
        s.layout.printButton = QRect(164, 140, 70, 25);
        s.layout.panel2 = QRect(8, 176, 284, 17);
        s.layout.copiesLabel = QPoint(8, 120);
        s.layout.copiesList = QRect(200, 116, 42, 21);
        s.teacherCaption = QStringLiteral("Öğrtm.");
        s.bottomText = QStringLiteral("Yayın tarihi: 01/01/2010");
        s.copiesMax = copiesMax;
        s.generateEnabledAtStart = true;
        return s;
    }

    explicit FakeWorksheet(int copiesMax = 20)
        : WorksheetWindow(settings(copiesMax))
        , m_page(QStringLiteral("QuickRep1"), MarginSet::Standard)
    {
        addHeader(m_page, HeaderPlacement::B);
        FontSpec f;
        f.pixelSize = 19;
        for (int slot = 1; slot <= 5; ++slot)
            m_page.addRichText(QStringLiteral("QRRichText%1").arg(slot), QRect(40, 60 + 40 * slot, 200, 30), f,
                               Qt::AlignRight, FrameBottom);
        addFooter(m_page, HeaderPlacement::B);
    }

    const QuestionTable *questionTable() const override { return &m_table; }
    PageTemplate *pageTemplate(const QString &name) override { return name == m_page.name() ? &m_page : nullptr; }

    int generated = 0;
    int slotsToFill = 5;
    QString failWith; // a count text that is not a number makes generation fail
    std::function<void()> duringGeneration; // may throw whatever it likes

protected:
    void clearTable() override { m_table.clear(); }
    void generate() override
    {
        if (!failWith.isEmpty())
            toWholeNumber(failWith);
        if (duringGeneration)
            duringGeneration();
        ++generated;
        for (int slot = 1; slot <= slotsToFill; ++slot)
            m_table(0, slot) = QStringLiteral("%1.%2").arg(generated).arg(slot);
    }
    void SayfayiDoldur() override
    {
        for (int slot = 1; slot <= 5; ++slot)
            m_page.setText(QStringLiteral("QRRichText%1").arg(slot), m_table(0, slot));
    }
    PageTemplate &currentPage() override { return m_page; }

private:
    QuestionTable m_table{1, 6};
    PageTemplate m_page;
};
