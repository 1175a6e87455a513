#include "topics/kesir/page.h"

#include "core/pagefurniture.h"
#include "topics/kesir/generators.h"

namespace kesir {

namespace {

constexpr int kRows = 13;

// Top edges per row: numerators, the middle line (whole part, operator, "=")
// and denominators.
struct RowTops
{
    int numerator, medium, denominator;
};

constexpr RowTops kRowTops[kRows] = {
    {58, 64, 76},    {120, 126, 137}, {188, 194, 208}, {268, 278, 290}, {350, 356, 368},
    {428, 436, 448}, {508, 518, 530}, {590, 596, 608}, {668, 676, 688}, {758, 764, 776},
    {836, 844, 856}, {916, 926, 938}, {990, 996, 1008},
};

// Left edges of one column's parts.
struct ColumnLefts
{
    int whole, fraction1, operation, fraction2, equals;
};

// Two blank pixel columns part each fraction bar from the marks beside it on
// its line: the whole part stands 2 px left of where the original sheet had
// it (44, 412), the left column's sign 1 px right of it (84) and the right
// column's from row 3 1 px left (454); the substitute font's digits and signs
// would touch the bars there ("4 1/2" reading as "4 - 1/2"). In the right
// column "=" stands 2 px clear of the second fraction bar.
constexpr ColumnLefts kLeftColumn = {42, 60, 85, 110, 136};
constexpr ColumnLefts kRightColumnTop = {410, 428, 453, 479, 505}; // rows 1 and 2
constexpr ColumnLefts kRightColumn = {410, 428, 453, 478, 504};

constexpr int kFractionWidth = 24;
constexpr int kWholeWidth = 16;
constexpr int kOperatorWidth = 24;
constexpr int kEqualsWidth = 10;
constexpr int kPayHeight = 20;

struct DataCell
{
    Cell cell;
    Field field;
};

constexpr DataCell kDataCells[] = {
    {Cell::Numerator1, Numerator1},   {Cell::Denominator1, Denominator1}, {Cell::Whole1, Whole1},
    {Cell::Operator, Operator}, {Cell::Numerator2, Numerator2},     {Cell::Denominator2, Denominator2},
};

FontSpec exerciseFont()
{
    FontSpec f;
    f.family = QStringLiteral("Comic Sans MS");
    f.pixelSize = 16;
    return f;
}

void addSlot(PageTemplate &page, int slot)
{
    const int row = (slot + 1) / 2;
    const bool left = slot % 2 == 1;
    const ColumnLefts &x = left ? kLeftColumn : (row <= 2 ? kRightColumnTop : kRightColumn);
    const RowTops &y = kRowTops[row - 1];
    const int h = row <= 2 ? 17 : 18;
    // The second numerator of the first right-hand exercise sits 2 px higher.
    const int numerator2Top = slot == 2 ? 56 : y.numerator;

    const FontSpec font = exerciseFont();
    auto cell = [&](Cell c, const QRect &box, Qt::Alignment align, Frames frame = FrameNone) {
        return &page.addRichText(cellName(slot, c), box, font, align, frame);
    };
    // Numerator cells reach into the denominator cells below them; they come
    // last so no later white cell covers the fraction bars.
    cell(Cell::Denominator1, QRect(x.fraction1, y.denominator, kFractionWidth, h), Qt::AlignHCenter);
    cell(Cell::Denominator2, QRect(x.fraction2, y.denominator, kFractionWidth, h), Qt::AlignHCenter);
    cell(Cell::Whole1, QRect(x.whole, y.medium, kWholeWidth, h), Qt::AlignRight);
    cell(Cell::Operator, QRect(x.operation, y.medium, kOperatorWidth, h), Qt::AlignHCenter);
    cell(Cell::Equals, QRect(x.equals, y.medium, kEqualsWidth, h), Qt::AlignHCenter)->text = QStringLiteral("=");
    cell(Cell::Numerator1, QRect(x.fraction1, y.numerator, kFractionWidth, kPayHeight), Qt::AlignHCenter, FrameBottom);
    cell(Cell::Numerator2, QRect(x.fraction2, numerator2Top, kFractionWidth, kPayHeight), Qt::AlignHCenter, FrameBottom);
}

} // namespace

QString cellName(int slot, Cell cell)
{
    return QStringLiteral("QRRichText%1").arg(7 * (slot - 1) + int(cell));
}

PageTemplate buildQuickRep1()
{
    PageTemplate page(QStringLiteral("QuickRep1"), MarginSet::Narrow);
    addHeader(page, HeaderPlacement::A);
    for (int s = kFirstSlot; s <= kLastSlot; ++s)
        addSlot(page, s);
    page.addLine(QStringLiteral("QRShape1"), QRect(400, 56, 3, 969), true, 1);
    addFooter(page, HeaderPlacement::A);
    return page;
}

void SayfayiDoldur(const QuestionTable &soruMetinleri, PageTemplate &page)
{
    for (int s = kFirstSlot; s <= kLastSlot; ++s) {
        for (const auto &d : kDataCells)
            page.setText(cellName(s, d.cell), soruMetinleri(d.field, s));
    }
}

} // namespace kesir
