/*
 * A worksheet window for tests, with fixed geometry, one count list and a page of five
 * right-aligned text cells between a header and a footer. Generation goes through the maker
 * returned by sheetMaker, which fills a fresh one-row table with "generation.slot" labels, copies
 * them onto the page and adds the footer lines. Tests steer a run through the public fields set
 * before generating: failWith and duringGeneration make it fail or run extra code, and slotsToFill
 * limits how many slots are written.
 */
#pragma once

#include "core/errors.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/questiontable.h"
#include "core/worksheetwindow.h"

#include <QComboBox>

#include <functional>

// A minimal worksheet topic: one list choosing a count, a table of one field
// and a standard page with one cell per slot.
class FakeWorksheet : public WorksheetWindow
{
public:
    // Only the copies limit varies between tests; generation is enabled from the start, so tests
    // can generate without choosing anything first.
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
        : WorksheetWindow(settings(copiesMax), QuestionTable(1, 6), {blankPage()})
    {
    }

    static PageTemplate blankPage()
    {
        PageTemplate page(QStringLiteral("QuickRep1"), MarginSet::Standard);
        addHeader(page, HeaderPlacement::B);
        FontSpec f;
        f.pixelSize = 19;
        // The cells sit 40 pixels apart starting at y 100: slot 1 at 100, slot 5 at 260.
        for (int slot = 1; slot <= 5; ++slot)
            page.addRichText(QStringLiteral("QRRichText%1").arg(slot), QRect(40, 60 + 40 * slot, 200, 30), f,
                             Qt::AlignRight, FrameBottom);
        addFooter(page, HeaderPlacement::B);
        return page;
    }

    int generated = 0;
    // Setting this below 5 leaves the later slots unwritten in the new table before all five are
    // copied onto the page.
    int slotsToFill = 5;
    QString failWith; // a count text that is not a number makes generation fail
    std::function<void()> duringGeneration; // may throw whatever it likes

protected:
    // The fake's settings are the window itself; a real topic reads its
    // controls into a value here.
    SheetMaker sheetMaker() const override
    {
        // The const_cast lets the closure count generations and read fields that tests set after
        // the maker was returned; it keeps a raw pointer, so the maker must not outlive this
        // window.
        auto *self = const_cast<FakeWorksheet *>(this);
        // The common settings are copied when the maker is built, so edits made after that do not
        // reach this maker.
        const SheetCommon common = commonSettings();
        return [self, common](RandomSource &, Dialogs &) -> std::optional<MadeSheet> {
            if (!self->failWith.isEmpty())
                toWholeNumber(self->failWith);
            if (self->duringGeneration)
                self->duringGeneration();
            // Incremented only after both hooks have run, so a hook that throws leaves the count
            // unchanged.
            ++self->generated;
            MadeSheet made{QuestionTable(1, 6), blankPage()};
            for (int slot = 1; slot <= self->slotsToFill; ++slot)
                made.table(0, slot) = QStringLiteral("%1.%2").arg(self->generated).arg(slot);
            for (int slot = 1; slot <= 5; ++slot)
                made.page.setText(QStringLiteral("QRRichText%1").arg(slot), made.table(0, slot));
            writeFooterLines(made.page, common);
            return made;
        };
    }
};
