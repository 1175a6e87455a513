/*
 * Builds the two-column line page and the operations on it. makeLinePage places the cells,
 * makeLineTable and lineQuestion map a window's question table onto the lines, and fillLinePage
 * copies each question into its cell. The other functions change a page after it is built: the
 * instruction text, whether the separator shows, the left column's width, one shared font size,
 * and where an answer may go on the key. Every cell name comes from lineCell, so the table slot,
 * the page cell and the key's geometry all refer to the same line.
 */
#include "core/sheet/linepage.h"

#include "core/pagefurniture.h"
#include "core/textmeasure.h"

#include <QFontMetricsF>

namespace {

constexpr int kLeftColumnLeft = 30;
constexpr int kFirstLineTop = 82;
constexpr int kLinePitch = 40;
constexpr int kLineHeight = 20;

FontSpec lineFont()
{
    FontSpec f;
    f.family = QStringLiteral("Arial");
    f.pixelSize = 19;
    return f;
}

int lineTop(int line)
{
    return kFirstLineTop + kLinePitch * (line - 1);
}

// A question wider than what is printed of its line (long number words, five
// long numbers) is drawn whole: smaller, but not below 12 pt, then on two
// lines within the line pitch.
constexpr int kSmallestQuestionFont = 16;

PageElement &fitted(PageElement &e)
{
    e.fitMinPixelSize = kSmallestQuestionFont;
    e.fitHeight = kLinePitch;
    return e;
}

} // namespace

QString lineCell(int column, int line)
{
    return QStringLiteral("QRRichText%1").arg(column == 0 ? line : line + 25);
}

PageTemplate makeLinePage(const QString &name, const LinePageGeometry &geometry)
{
    PageTemplate page(name, MarginSet::Standard);
    const FontSpec font = lineFont();
    // The right column is added before the left one, so a left cell widened later is drawn over
    // its neighbour.
    for (int k = 1; k <= kLinesPerColumn; ++k)
        fitted(page.addRichText(lineCell(1, k), QRect(geometry.rightLeft, lineTop(k), kNarrowLineWidth, kLineHeight),
                                font));
    for (int k = 1; k <= kLinesPerColumn; ++k) {
        const int height = k == 6 ? 22 : kLineHeight;
        PageElement &e =
            page.addRichText(lineCell(0, k), QRect(kLeftColumnLeft, lineTop(k), kNarrowLineWidth, height), font);
        e.autoStretch = k == 1;
        fitted(e);
    }
    FontSpec instruction = font;
    instruction.underline = true;
    page.addRichText(kLineInstructionCell, QRect(30, 55, 667, 20), instruction, Qt::AlignHCenter);
    addHeader(page, HeaderPlacement::B);
    addFooter(page, HeaderPlacement::B);
    page.addLine(kLineSeparator, geometry.separator, true);
    return page;
}

QuestionTable makeLineTable(LineTable shape)
{
    return shape == LineTable::Numbered ? QuestionTable(1, 2 * kLinesPerColumn + 1)
                                        : QuestionTable(2, kLinesPerColumn + 1);
}

QString &lineQuestion(QuestionTable &table, LineTable shape, int column, int line)
{
    if (shape == LineTable::Numbered)
        return table(0, line + column * kLinesPerColumn);
    return table(column, line);
}

void fillLinePage(PageTemplate &page, QuestionTable &table, LineTable shape, ColumnLayout layout)
{
    const bool two = layout == ColumnLayout::Two;
    // With one column the right column's questions are cleared in the table itself, not only on
    // the page, so the caller's table loses them too.
    if (!two) {
        for (int k = 1; k <= kLinesPerColumn; ++k)
            lineQuestion(table, shape, 1, k).clear();
    }
    setLineSeparatorVisible(page, two);
    for (int k = 1; k <= kLinesPerColumn; ++k) {
        page.setText(lineCell(0, k), lineQuestion(table, shape, 0, k));
        page.setText(lineCell(1, k), lineQuestion(table, shape, 1, k));
    }
}

void setLineInstruction(PageTemplate &page, const QString &text)
{
    page.setText(kLineInstructionCell, text);
}

void setLineSeparatorVisible(PageTemplate &page, bool visible)
{
    page.setVisible(kLineSeparator, visible);
}

void setLeftColumnWide(PageTemplate &page, bool wide)
{
    for (int k = 1; k <= kLinesPerColumn; ++k)
        page.setWidth(lineCell(0, k), wide ? kWideLineWidth : kNarrowLineWidth);
}

void setOneLineSize(PageTemplate &page)
{
    // The size starts at the lines' own size and is carried from one line to the next, never
    // restored. The result is therefore the largest size at which every non-empty line fits.
    int size = lineFont().pixelSize;
    for (int column = 0; column < 2; ++column) {
        for (int k = 1; k <= kLinesPerColumn; ++k) {
            const PageElement &e = page.element(lineCell(column, k));
            if (e.text.isEmpty())
                continue;
            // Only the part of the cell inside the printable width counts: a wide left cell at 30
            // with width 1000 on a printable width of 700 measures against 670.
            const int visible = qMin(e.box.left() + e.box.width(), page.printableWidth()) - e.box.left();
            QFont font = qtFont(e.font);
            // The size never drops below 6 px, even when a text still overflows at that size.
            while (size > 6) {
                font.setPixelSize(size);
                QString shown = e.text;
                // Trailing spaces are not measured.
                while (shown.endsWith(QLatin1Char(' ')))
                    shown.chop(1);
                if (QFontMetricsF(font).horizontalAdvance(shown) <= visible)
                    break;
                --size;
            }
        }
    }
    // Every cell gets the shared size, empty ones included, and wrapping is turned off so that
    // each cell stays on one line.
    for (int column = 0; column < 2; ++column) {
        for (int k = 1; k <= kLinesPerColumn; ++k) {
            PageElement &e = page.element(lineCell(column, k));
            e.font.pixelSize = size;
            e.wordWrap = false;
        }
    }
}

QRect roomUnderLine(const PageTemplate &page, int column, int line)
{
    const QRect cell = page.element(lineCell(column, line)).box;
    // The room starts 1 px under the cell and ends 2 px above the next line: a cell at 82 that is
    // 20 high gives top 103, bottom 120 and height 18.
    const int top = cell.top() + cell.height() + 1;
    int bottom = cell.top() + kLinePitch - 2;
    // The footer ribbon's tails rise to 3 px inside its box.
    if (const PageElement *ribbon = page.find(QStringLiteral("QRImage2")))
        bottom = qMin(bottom, ribbon->box.top() + 2);
    return QRect(cell.left(), top, cell.width(), bottom - top + 1);
}

int lineAnswerLimit(const PageTemplate &page, int column)
{
    const PageElement &separator = page.element(kLineSeparator);
    // The left column is bounded by the separator only while it is visible: a separator centred at
    // x 365 gives 360.
    if (column == 0 && separator.visible)
        return separator.box.center().x() - 5;
    return page.printableWidth() - 4;
}
