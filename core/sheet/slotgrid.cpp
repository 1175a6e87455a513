/*
 * Builds the printed page of the 26-slot fraction grid and moves a question table into it.
 * makeSlotGridPage places every cell from the row tops below and the caller's column geometry.
 * fillSlots then copies a table built with makeSlotTable and writeFraction into those cells, and
 * applyColumnLayout hides or shows the right column. Cells are reached by name, so the
 * slot-to-name functions here are what link the table's slot numbers to the page's elements.
 */
#include "core/sheet/slotgrid.h"

#include "core/pagefurniture.h"

namespace {

// Top edge in px of each cell kind in one row. wholeLeft is the whole part's top in the left
// column and wholeRight its top in the right one (row 3: 214 and 210).
struct RowTops
{
    int numerator, denominator, wholeLeft, wholeRight, text;
};

// Tops of the 13 rows as designed; the spacing is deliberately irregular.
constexpr RowTops kRows[13] = {
    {82, 100, 88, 88, 88},     {144, 161, 150, 150, 150}, {204, 224, 214, 210, 210},
    {276, 298, 286, 286, 286}, {358, 376, 364, 364, 364}, {428, 448, 436, 436, 436},
    {508, 530, 518, 518, 518}, {590, 608, 596, 596, 596}, {668, 688, 676, 676, 676},
    {758, 776, 764, 764, 764}, {836, 856, 844, 844, 844}, {916, 938, 926, 926, 926},
    {990, 1008, 996, 996, 996},
};

// Numerators keep this height in every row, unlike cellHeight. With row 1's tops of 82 and 100,
// the numerator ends at 102, which is 2 px into the denominator cell.
constexpr int kNumeratorHeight = 20;

// Two slots share a row: slots 1 and 2 give row 1, and slot 26 gives row 13. The result indexes
// kRows from 1.
int rowOf(int slot)
{
    return (slot + 1) / 2;
}

bool inLeftColumn(int slot)
{
    return slot % 2 == 1;
}

// Cells other than the numerator are 17 px high in the first two rows.
int cellHeight(int row)
{
    return row <= 2 ? 17 : 18;
}

QString cellName(int number)
{
    return QStringLiteral("QRRichText%1").arg(number);
}

FontSpec cellFont()
{
    FontSpec f;
    f.family = QStringLiteral("Comic Sans MS");
    f.pixelSize = 16;
    return f;
}

} // namespace

QuestionTable makeSlotTable()
{
    // There is one column more than there are slots, so a slot number indexes the table directly.
    return QuestionTable(4, kSlotCount + 1);
}

void writeFraction(QuestionTable &table, int slot, const FractionCell &k)
{
    table(SlotField::Pay, slot) = QString::number(k.numerator);
    table(SlotField::Payda, slot) = QString::number(k.denominator);
    table(SlotField::Tam, slot) = k.whole == 0 ? QString() : QString::number(k.whole);
}

// Each slot owns a block of seven numbers, and its four cells take the first four: slot 1 is
// QRRichText1 to 4, slot 2 is QRRichText8 to 11.
QString numeratorCell(int slot)
{
    return cellName(7 * slot - 6);
}

QString denominatorCell(int slot)
{
    return cellName(7 * slot - 5);
}

QString wholeCell(int slot)
{
    return cellName(7 * slot - 4);
}

QString textCell(int slot)
{
    return cellName(7 * slot - 3);
}

PageTemplate makeSlotGridPage(const QString &name, const GridColumns &columns)
{
    PageTemplate page(name, MarginSet::Narrow);
    const FontSpec font = cellFont();

    for (int q = 1; q <= kSlotCount; ++q) {
        const int row = rowOf(q);
        const RowTops &tops = kRows[row - 1];
        const bool left = inLeftColumn(q);
        const SlotColumn &c = left ? columns.left : columns.right;
        const int h = cellHeight(row);
        page.addRichText(denominatorCell(q), QRect(c.numeratorLeft, tops.denominator, c.numeratorWidth, h), font,
                         Qt::AlignHCenter);
        // The whole part's top depends on the column as well as the row.
        page.addRichText(wholeCell(q),
                         QRect(c.wholeLeft, left ? tops.wholeLeft : tops.wholeRight, c.wholeWidth, h), font,
                         Qt::AlignRight);
        page.addRichText(textCell(q), QRect(c.textLeft, tops.text, c.textWidth, h), font, Qt::AlignLeft);
    }

    addHeader(page, HeaderPlacement::A);
    addFooter(page, HeaderPlacement::A);

    for (int q = 1; q <= kSlotCount; ++q) {
        const RowTops &tops = kRows[rowOf(q) - 1];
        const SlotColumn &c = inLeftColumn(q) ? columns.left : columns.right;
        page.addRichText(numeratorCell(q), QRect(c.numeratorLeft, tops.numerator, c.numeratorWidth, kNumeratorHeight),
                         font, Qt::AlignHCenter, FrameBottom);
    }

    FontSpec instruction = font;
    instruction.underline = true;
    page.addRichText(kInstructionCell, QRect(35, 48, 718, 17), instruction, Qt::AlignHCenter);
    page.addLine(kSeparatorLine, QRect(392, 80, 3, 945), true);
    return page;
}

void fillSlots(PageTemplate &page, const QuestionTable &table)
{
    for (int q = 1; q <= kSlotCount; ++q) {
        page.setText(numeratorCell(q), table(SlotField::Pay, q));
        page.setText(denominatorCell(q), table(SlotField::Payda, q));
        page.setText(wholeCell(q), table(SlotField::Tam, q));
        page.setText(textCell(q), table(SlotField::Metin, q));
    }
}

void applyColumnLayout(PageTemplate &page, ColumnLayout layout)
{
    const bool shown = layout == ColumnLayout::Two;
    page.setVisible(kSeparatorLine, shown);
    // The even slots make up the right column, so stepping by two from 2 covers that column's 13
    // slots.
    for (int q = 2; q <= kSlotCount; q += 2) {
        page.setVisible(numeratorCell(q), shown);
        page.setVisible(denominatorCell(q), shown);
        page.setVisible(wholeCell(q), shown);
        page.setVisible(textCell(q), shown);
    }
}

void setInstruction(PageTemplate &page, const QString &text)
{
    page.setText(kInstructionCell, text);
}

int slotAnswerLimit(const PageTemplate &page, int slot)
{
    if (inLeftColumn(slot))
        return page.element(kSeparatorLine).box.left() - 4;
    return page.printableWidth() - 4;
}
