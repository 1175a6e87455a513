#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/sheet/columnlayout.h"

#include <QRect>
#include <QString>

// The two-column line page: a standard-margin page (header and footer in
// placement B) with an instruction line, two columns of 24 question lines and
// a vertical separator between them. The windows that print on it differ only
// in where the right column starts and in the separator's box.
//
//   instruction  QRRichText25            30, 55, 667 × 20, "Arial" 19 px underlined, centred
//   left line k  QRRichText{k}           30, 82 + 40 (k − 1), 330 × 20 (line 6: 22 high;
//                                        line 1 grows downward when its text needs it)
//   right line k QRRichText{k + 25}      rightLeft, same top, 330 × 20
//   separator    QRShape1                the given box, a vertical line of 1 px
//
// A question wider than the printed part of its line is drawn whole: its font
// shrinks just enough (not below 16 px), past that it takes two lines within
// the line pitch of 40 px.
//
// Drawing order: the 24 right-column lines, the 24 left-column lines, the
// instruction line, the header and footer, the separator last; so a widened
// left line covers the right line beside it.

constexpr int kLinesPerColumn = 24;
constexpr int kNarrowLineWidth = 330;
constexpr int kWideLineWidth = 1000; // long texts: one wide left column

struct LinePageGeometry
{
    int rightLeft;   // left edge of the right column (370 or 380)
    QRect separator; // box of `QRShape1`
};

inline const QString kLineInstructionCell = QStringLiteral("QRRichText25");
inline const QString kLineSeparator = QStringLiteral("QRShape1");
// column 0 is the left column, 1 the right; line 1 to 24.
QString lineCell(int column, int line);

PageTemplate makeLinePage(const QString &name, const LinePageGeometry &geometry);

// How a window's question table holds the 48 lines.
enum class LineTable {
    // One field, questions 1 to 48 in slots 1 to 48: line k of the left column
    // is question k, of the right column question k + 24 (1 × 49).
    Numbered,
    // Field 0 the left column, field 1 the right column, line k in slot k (2 × 25).
    TwoFields,
};
QuestionTable makeLineTable(LineTable shape);
// The question shown on a line; column 0 or 1, line 1 to 24.
QString &lineQuestion(QuestionTable &table, LineTable shape, int column, int line);

// `SayfayiDoldur` of the line page: one column empties the right column's
// questions in the table and hides the separator, two columns show it; then
// every line of both columns gets its question.
void fillLinePage(PageTemplate &page, QuestionTable &table, LineTable shape, ColumnLayout layout);

void setLineInstruction(PageTemplate &page, const QString &text);
void setLineSeparatorVisible(PageTemplate &page, bool visible);
// The left column's 24 lines 330 px wide, or 1000 px for long texts.
void setLeftColumnWide(PageTemplate &page, bool wide);

// Every question line in one size: the lines' own, or the largest with which
// every line of the page stands on one line in what is printed of its cell
// (a sheet whose rows must not change size from one to the next).
void setOneLineSize(PageTemplate &page);

// The room under line 1 to 24 for what continues the line on the key: from
// under its cell to the next line, above the footer ribbon's ink.
QRect roomUnderLine(const PageTemplate &page, int column, int line);

// Where an answer on a line of column 0 or 1 must end on the key: the left
// column 5 px before the middle of the separator while it is shown; without
// it, and in the right column, 4 px inside the printable width.
int lineAnswerLimit(const PageTemplate &page, int column);
