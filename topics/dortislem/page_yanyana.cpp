#include "topics/dortislem/page.h"

#include <array>

namespace dortislem {

namespace {

constexpr int kLines = 25;
// The longest row text, "9999 + ..... = 19998", is about 165 px in the 19 px
// font; a 160-pixel cell wrapped it and lost the sum. 166 still ends clear of
// the separators and inside the page.
constexpr int kCellWidth = 166;
constexpr int kColumnLefts[] = {12, 191, 372, 552};

int lineTop(int column, int line)
{
    if (line < kLines)
        return 58 + 40 * (line - 1);
    return column == 1 ? 1010 : 1013;
}

// Consecutive lines of one column showing slots that step up or down.
struct Run
{
    int column, firstLine, lines, firstSlot, step;
};
// The first pair of columns; the second repeats it with slots 50 higher.
constexpr Run kRuns[] = {
    {0, 1, 10, 40, 1}, {0, 11, 15, 25, 1},
    {1, 1, 14, 24, -1}, {1, 15, 1, 1, 0}, {1, 16, 9, 10, -1}, {1, 25, 1, 50, 0},
};

struct Deviation
{
    int slot;
    QRect box;
};
// Cells drawn up to 4 pixels off the grid.
const Deviation kDeviations[] = {
    {38, {10, 978, kCellWidth, 20}},  {45, {12, 258, kCellWidth, 22}},  {50, {191, 1010, kCellWidth, 20}},
    {58, {552, 739, kCellWidth, 20}}, {67, {552, 339, kCellWidth, 20}}, {70, {552, 219, kCellWidth, 20}},
    {82, {372, 739, kCellWidth, 20}}, {88, {370, 978, kCellWidth, 20}}, {93, {372, 174, kCellWidth, 20}},
    {95, {372, 257, kCellWidth, 22}}, {96, {372, 297, kCellWidth, 20}},
};

struct Separator
{
    const char *name;
    int left, width;
};
constexpr Separator kSeparators[] = {{"QRShape51", 176, 9}, {"QRShape52", 357, 9}, {"QRShape53", 536, 10}};

std::array<QRect, kRowSlots + 1> slotBoxes()
{
    std::array<QRect, kRowSlots + 1> boxes;
    for (int pair = 0; pair < 2; ++pair) {
        for (const Run &run : kRuns) {
            const int column = run.column + 2 * pair;
            for (int i = 0; i < run.lines; ++i) {
                const int line = run.firstLine + i;
                const int slot = run.firstSlot + run.step * i + 50 * pair;
                boxes[slot] = QRect(kColumnLefts[column], lineTop(column, line), kCellWidth, 20);
            }
        }
    }
    for (const Deviation &d : kDeviations)
        boxes[d.slot] = d.box;
    return boxes;
}

} // namespace

QString rowCell(int slot)
{
    return QStringLiteral("QRRichText%1").arg(210 + slot);
}

PageTemplate buildQuickRepRowForm()
{
    PageTemplate page(QStringLiteral("QuickRepYanyana"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::C,
              {QStringLiteral("QRLabel66"), QStringLiteral("QRLabel67"), QStringLiteral("QRLabel68"),
               QStringLiteral("QRImage5")});
    const FontSpec font{QStringLiteral("Arial"), 19};
    const auto boxes = slotBoxes();
    for (int k = 1; k <= kRowSlots; ++k)
        page.addRichText(rowCell(k), boxes[k], font, Qt::AlignLeft);
    for (const Separator &s : kSeparators)
        page.addLine(QString::fromLatin1(s.name), QRect(s.left, 58, s.width, 982), true);
    // The separators reach 4 pixels into the footer ribbon's box; the ribbon,
    // drawn later, covers their ends.
    addFooter(page, HeaderPlacement::C, footerNames(page));
    return page;
}

void YanYanaDoldur(PageTemplate &quickRepRowForm, const QuestionTable &table)
{
    for (int k = 1; k <= kRowSlots; ++k)
        quickRepRowForm.setText(rowCell(k), table(Row, k));
}

} // namespace dortislem
