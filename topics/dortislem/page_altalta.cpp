#include "topics/dortislem/page.h"

namespace dortislem {

namespace {

constexpr int kColumns = 5;
constexpr int kNumberWidth = 50;
constexpr int kSignHeight = 20; // as high as a number cell, so the sign sits on its line

FontSpec numberFont()
{
    return FontSpec{QStringLiteral("Arial"), 21};
}

// The first row stands 3 pixels lower than the original sheet's 48: the
// header ribbon's flags reach to 47 and the substitute for Arial draws its
// digits higher in their cells, so the first numbers kept only 3 blank rows
// under the ribbon, half of what parts a question's two numbers.
constexpr int kFirstRowDrop = 3;

// Reference point of a slot: its upper number cell's corner. Even rows sit
// 4 pixels lower than the 100-pixel pitch.
QPoint slotOrigin(int slot)
{
    const int row = (slot - 1) / kColumns + 1;
    const int column = (slot - 1) % kColumns + 1;
    return QPoint(30 + 150 * (column - 1),
                  48 + 100 * (row - 1) + (row % 2 == 0 ? 4 : 0) + (row == 1 ? kFirstRowDrop : 0));
}

} // namespace

ColumnCells columnCells(int slot)
{
    const auto make = [](int k) -> ColumnCells {
        const auto rich = [](int n) { return QStringLiteral("QRRichText%1").arg(n); };
        return {rich(2 * k - 1), rich(2 * k), QStringLiteral("QRLabel%1").arg(k), QStringLiteral("QRShape%1").arg(k),
                rich(160 + k)};
    };
    // Named once: every sheet fills each slot several times.
    static const std::vector<ColumnCells> named = [&make] {
        std::vector<ColumnCells> all;
        for (int k = 1; k <= kColumnSlots; ++k)
            all.push_back(make(k));
        return all;
    }();
    return slot >= 1 && slot <= kColumnSlots ? named[size_t(slot - 1)] : make(slot);
}

PageTemplate buildQuickRep1()
{
    PageTemplate page(QStringLiteral("QuickRep1"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::B);
    const FontSpec font = numberFont();
    // Per slot the sign comes after the numbers and the rule after the sign:
    // the sign's opaque box must not blank the lower number, nor the rule.
    for (int k = 1; k <= kColumnSlots; ++k) {
        const QPoint o = slotOrigin(k);
        const ColumnCells c = columnCells(k);
        // A number cell holds one number or one star mask; "* * * *" runs a
        // fifth of a pixel past the 50-pixel cell in the substitute for
        // Arial and must not lose a star to a second line.
        page.addRichText(c.upper, QRect(o.x(), o.y(), kNumberWidth, 20), font, Qt::AlignRight).wordWrap = false;
        page.addRichText(c.lower, QRect(o.x(), o.y() + 20, kNumberWidth, 20), font, Qt::AlignRight).wordWrap =
            false;
        page.addLabel(c.sign, o.x(), o.y() + 22, QStringLiteral("+"), font).box.setHeight(kSignHeight);
        page.addLine(c.rule, QRect(o.x(), o.y() + 40, kNumberWidth, 5), false, 3);
        page.addRichText(c.result, QRect(o.x() - 20, o.y() + 46, 70, 20), font, Qt::AlignRight).wordWrap = false;
    }
    addFooter(page, HeaderPlacement::B, footerNames(page));
    return page;
}

void AltAltaDoldur(PageTemplate &quickRep1, const QuestionTable &table)
{
    for (int k = 1; k <= kColumnSlots; ++k) {
        const ColumnCells c = columnCells(k);
        quickRep1.setText(c.upper, table(UpperNumber, k));
        quickRep1.setText(c.lower, table(LowerNumber, k));
        quickRep1.setText(c.result, table(Result, k));
    }
}

void CizgiAyarla(PageTemplate &quickRep1, int width, const QString &sign)
{
    for (int k = 1; k <= kColumnSlots; ++k) {
        const ColumnCells c = columnCells(k);
        const QRect number = quickRep1.element(c.upper).box;
        const int left = number.left() + number.width() - width;
        quickRep1.setLeft(c.rule, left);
        quickRep1.setWidth(c.rule, width);
        quickRep1.setLeft(c.sign, left);
        quickRep1.setText(c.sign, sign);
    }
}

} // namespace dortislem
