/*
 * Lays out the long-division template and fills it. Its 35 slots sit in 7 rows of 5, each with a
 * dividend cell, a divisor cell and two strokes that form the division bracket. divisionCells
 * derives all four element names from the slot number, buildQuickRep2 places them from the row and
 * column tables, and BolmeDoldur writes the dividend and divisor from the question table; no
 * quotient cell exists to fill.
 */
#include "topics/dortislem/page.h"

namespace dortislem {

namespace {

constexpr int kColumns = 5;
constexpr int kDivisorWidth = 36;
// One top per row, 7 rows, matching kDivisionSlots / kColumns; the gaps between rows are not
// equal.
constexpr int kRowTops[] = {50, 170, 306, 458, 586, 730, 858};
// Left edges per column, indexed by column - 1; the divisor cell sits 78 pixels right of its
// dividend.
constexpr int kDividendLefts[] = {0, 148, 304, 452, 600};
constexpr int kDivisorLefts[] = {78, 226, 382, 530, 678};

struct Offset
{
    // `row` and `column` are 1-based, like the loop values they are compared with.
    int row, column, dividendLeft, divisorLeft;
};
// The one slot whose bracket stands off the column grid.
constexpr Offset kOffGrid = {4, 4, 451, 527};

} // namespace

// Examples: slot 1 gives QRRichText100 and 101 with QRShape54 and 55; slot 30 gives 159 and 160;
// slot 31 jumps to 311 and 312; slot 35 gives 319 and 320 with QRShape122 and 123 (row 7, column
// 5: 44 + 70 + 8).
DivisionCells divisionCells(int slot)
{
    // The last row's cells are numbered after the row form's cells.
    const int firstCell = slot <= 30 ? 99 + 2 * slot : 311 + 2 * (slot - 31);
    const int row = (slot - 1) / kColumns + 1;
    const int column = (slot - 1) % kColumns + 1;
    const int firstShape = 44 + 10 * row + 2 * (column - 1);
    return {QStringLiteral("QRRichText%1").arg(firstCell), QStringLiteral("QRRichText%1").arg(firstCell + 1),
            QStringLiteral("QRShape%1").arg(firstShape), QStringLiteral("QRShape%1").arg(firstShape + 1)};
}

PageTemplate buildQuickRep2()
{
    PageTemplate page(QStringLiteral("QuickRep2"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::B,
              {QStringLiteral("QRLabel58"), QStringLiteral("QRLabel59"), QStringLiteral("QRLabel60"),
               QStringLiteral("QRImage3")});
    // Resets the header image's box after addHeader has placed it.
    page.element(QStringLiteral("QRImage3")).box = QRect(0, 20, 721, 25);

    const FontSpec font{QStringLiteral("Arial"), 21};
    for (int k = 1; k <= kDivisionSlots; ++k) {
        const int row = (k - 1) / kColumns + 1;
        const int column = (k - 1) % kColumns + 1;
        // Row 4, column 4 is slot 19, the only slot whose positions come from kOffGrid instead of
        // the tables.
        const bool offGrid = row == kOffGrid.row && column == kOffGrid.column;
        const int xd = offGrid ? kOffGrid.dividendLeft : kDividendLefts[column - 1];
        const int xs = offGrid ? kOffGrid.divisorLeft : kDivisorLefts[column - 1];
        const int y = kRowTops[row - 1];
        const DivisionCells c = divisionCells(k);
        // The dividend is right-aligned in 70 pixels, so its last digit ends next to the bracket;
        // the divisor is left-aligned against the vertical stroke.
        page.addRichText(c.dividend, QRect(xd, y, 70, 20), font, Qt::AlignRight);
        page.addRichText(c.divisor, QRect(xs, y, kDivisorWidth, 20), font, Qt::AlignLeft);
        // A vertical stroke 3 pixels wide, 6 pixels left of the divisor cell and 39 pixels tall,
        // reaching from the divisor line down past the stroke under it.
        page.addLine(c.vertical, QRect(xs - 6, y, 3, 39), true, 3);
        // The lower stroke runs under the whole divisor cell, so a
        // three-digit divisor does not overhang it.
        page.addLine(c.horizontal, QRect(xs - 3, y + 20, kDivisorWidth + 3, 5), false, 3);
    }
    addFooter(page, HeaderPlacement::B, footerNames(page));
    return page;
}

// Writes only UpperNumber and LowerNumber of each slot; a table row beyond slot 35 is never read.
void BolmeDoldur(PageTemplate &quickRep2, const QuestionTable &table)
{
    for (int k = 1; k <= kDivisionSlots; ++k) {
        const DivisionCells c = divisionCells(k);
        quickRep2.setText(c.dividend, table(UpperNumber, k));
        quickRep2.setText(c.divisor, table(LowerNumber, k));
    }
}

} // namespace dortislem
