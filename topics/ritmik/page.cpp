/*
 * Builds and fills the rhythmic-counting page: 250 rich-text boxes, ten columns by 25 rows,
 * between a header and a footer. boxName maps each row and column to its element number.
 * fillRitmikPage writes each row's three terms into columns 1..3.
 */
#include "topics/ritmik/page.h"

#include "core/pagefurniture.h"
#include "topics/ritmik/generators.h"

namespace ritmik {

namespace {

constexpr int kColumnLefts[BoxColumn] = {10, 80, 150, 220, 290, 360, 430, 500, 570, 640};

// Rows 3..24 are 40 apart starting at 138, so row 24 sits at 978. Rows 1, 2 and 25 have tops of
// their own.
int rowTop(int row)
{
    if (row == 1)
        return 53;
    if (row == 2)
        return 98;
    if (row == RowCount)
        return 1013;
    return 138 + 40 * (row - 3);
}

} // namespace

QString boxName(int row, int column)
{
    int n = 0;
    // Columns 1 and 2 take 1..25 and 26..50. Column 3 takes 90..99 for rows 1..10 and 75..89 for
    // rows 11..25. Column 4 takes 51..74 and then 100. Columns 5..10 continue from 101, so row 25
    // of column 10 is 250.
    if (column == 1)
        n = row;
    else if (column == 2)
        n = 25 + row;
    else if (column == 3)
        n = row <= 10 ? 89 + row : 64 + row;
    // The empty boxes take the remaining numbers column by column.
    else if (column == 4)
        n = row < RowCount ? 50 + row : 100;
    else
        n = 100 + RowCount * (column - 5) + row;
    return QStringLiteral("QRRichText%1").arg(n);
}

PageTemplate makeRitmikPage()
{
    PageTemplate page(QStringLiteral("QuickRepSayilar"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::C);
    const FontSpec font{QStringLiteral("Arial"), 19};
    for (int column = 1; column <= BoxColumn; ++column)
        for (int row = 1; row <= RowCount; ++row)
            page.addRichText(boxName(row, column), QRect(kColumnLefts[column - 1], rowTop(row), 60, 20), font,
                             Qt::AlignCenter, FrameBottom | FrameLeft | FrameRight);
    addFooter(page, HeaderPlacement::C);
    return page;
}

void fillRitmikPage(PageTemplate &quickRepSayilar, const QuestionTable &table)
{
    for (int row = 1; row <= RowCount; ++row)
        for (int term = 0; term < 3; ++term)
            quickRepSayilar.setText(boxName(row, term + 1), table(0, entryIndex(row, term)));
}

} // namespace ritmik
