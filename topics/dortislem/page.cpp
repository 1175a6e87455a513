/*
 * Switches the row spacing of the column and long-division templates and names the footer cells of
 * each template. Spacing works by collecting the element names of every second band of five slots
 * and setting them all hidden or shown; the row form yields no names, so spacing leaves it as it
 * is.
 */
#include "topics/dortislem/page.h"

#include <QStringList>

namespace dortislem {

namespace {

// Elements of the even rows, which the big spacing leaves unprinted.
QStringList evenRowElements(const PageTemplate &page)
{
    QStringList names;
    if (page.name() == QLatin1String("QuickRep1")) {
        for (int k = 1; k <= kColumnSlots; ++k) {
            // (k - 1) / 5 is the 0-based row, so odd values are rows 2, 4, ...: for k = 7, 6 / 5 =
            // 1 and the slot is hidden under big spacing; for k = 12, 11 / 5 = 2 and it stays.
            if (((k - 1) / 5) % 2 == 1) {
                const ColumnCells c = columnCells(k);
                names << c.upper << c.lower << c.sign << c.rule << c.result;
            }
        }
    } else if (page.name() == QLatin1String("QuickRep2")) {
        // Same test over the 35 division slots: rows 2, 4 and 6 (slots 6-10, 16-20, 26-30).
        for (int k = 1; k <= kDivisionSlots; ++k) {
            if (((k - 1) / 5) % 2 == 1) {
                const DivisionCells c = divisionCells(k);
                names << c.dividend << c.divisor << c.vertical << c.horizontal;
            }
        }
    }
    // Empty for any other template name, which makes both spacing calls no-ops there.
    return names;
}

void setEvenRowsVisible(PageTemplate &page, bool visible)
{
    for (const QString &name : evenRowElements(page))
        page.setVisible(name, visible);
}

} // namespace

// Matched by template name; QuickRep1 and any other name get a default-constructed FooterNames.
FooterNames footerNames(const PageTemplate &page)
{
    if (page.name() == QLatin1String("QuickRep2"))
        return {QStringLiteral("QRLabel51"), QStringLiteral("QRLabel61"), QStringLiteral("QRLabel62"),
                QStringLiteral("QRImage4")};
    if (page.name() == QLatin1String("QuickRepYanyana"))
        return {QStringLiteral("QRLabel64"), QStringLiteral("QRLabel65"), QStringLiteral("QRLabel63"),
                QStringLiteral("QRImage6")};
    return {};
}

void NormalBosluk(PageTemplate &page)
{
    setEvenRowsVisible(page, true);
}

void BuyukBosluk(PageTemplate &page)
{
    setEvenRowsVisible(page, false);
}

} // namespace dortislem
