/*
 * Lays out the Roman numeral page as 100 rich-text cells placed by slotAt, with three vertical
 * separators, and copies a question table's slots into those cells. The answer key finds the same
 * cells and separators by their names.
 */
#include "topics/romen/page.h"

#include "core/pagefurniture.h"
#include "topics/romen/generators.h"

namespace romen {

namespace {

constexpr int kRows = 25;
constexpr int kColumnLefts[] = {12, 191, 372, 552};

struct Separator
{
    const char *name;
    int left, width;
};
constexpr Separator kSeparators[] = {{"QRShape1", 176, 9}, {"QRShape2", 357, 9}, {"QRShape3", 536, 10}};

int rowTop(int row, int column)
{
    if (row < kRows)
        return 58 + 40 * (row - 1);
    return column <= 2 ? 1010 : 1013;
}

QString cell(int slot)
{
    return QStringLiteral("QRRichText%1").arg(slot);
}

} // namespace

int slotAt(int row, int column)
{
    switch (column) {
    case 1:
        return row;
    case 2:
        return 25 + row;
    case 3:
        if (row == kRows)
            return 89;
        return row <= 10 ? 89 + row : 64 + row;
    default:
        if (row == kRows)
            return 100;
        if (row == 15)
            return 51;
        return row < 15 ? 75 - row : 76 - row;
    }
}

PageTemplate makeRomenPage()
{
    PageTemplate page(QStringLiteral("QuickRepSayilar"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::C);
    // Indexed by slot; index 0 is never set or read.
    QRect boxes[SlotCount];
    for (int column = 1; column <= 4; ++column)
        for (int row = 1; row <= kRows; ++row)
            boxes[slotAt(row, column)] = QRect(kColumnLefts[column - 1], rowTop(row, column), 160, 20);
    const FontSpec font{QStringLiteral("Times New Roman"), 19};
    for (int k = 1; k <= QuestionCount; ++k)
        page.addRichText(cell(k), boxes[k], font, Qt::AlignLeft);
    for (const Separator &s : kSeparators)
        page.addLine(QString::fromLatin1(s.name), QRect(s.left, 58, s.width, 982), true);
    addFooter(page, HeaderPlacement::C);
    return page;
}

void fillRomenPage(PageTemplate &quickRepSayilar, const QuestionTable &table)
{
    for (int k = 1; k <= QuestionCount; ++k)
        quickRepSayilar.setText(cell(k), table(0, k));
}

} // namespace romen
