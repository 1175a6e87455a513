/*
 * Adds the header and footer the sheets share. placementOf maps each HeaderPlacement to fixed
 * positions: x for the three header captions, boxes for the two ribbon images and points for the
 * three footer lines. addHeader and addFooter read these and place labels in headerFont. The
 * one-argument addHeader only chooses element names, placement A having its own set.
 */
#include "core/pagefurniture.h"

#include "core/brand.h"

FontSpec headerFont()
{
    FontSpec f;
    f.family = QStringLiteral("Comic Sans MS");
    f.pixelSize = 13;
    f.bold = true;
    return f;
}

namespace {

struct Placement
{
    int name, cls, number;
    QRect header, footer;
    QPoint teacher, date, site;
};

Placement placementOf(HeaderPlacement p)
{
    switch (p) {
    case HeaderPlacement::A:
        return {50, 434, 578, {30, 22, 721, 25}, {24, 1032, 713, 33}, {80, 1064}, {432, 1064}, {616, 1064}};
    case HeaderPlacement::B:
        return {40, 424, 568, {8, 22, 713, 25}, {0, 1032, 713, 33}, {56, 1064}, {408, 1064}, {592, 1064}};
    case HeaderPlacement::C:
        break;
    }
    // Placement C, and any value the switch does not return for, uses these positions.
    return {40, 425, 565, {8, 22, 713, 25}, {0, 1036, 714, 32}, {55, 1065}, {408, 1065}, {592, 1065}};
}

} // namespace

void addHeader(PageTemplate &page, HeaderPlacement placement)
{
    // Placement A uses its own element names; B and C share the other set.
    if (placement == HeaderPlacement::A)
        addHeader(page, placement,
                  {QStringLiteral("QRLabel58"), QStringLiteral("QRLabel59"), QStringLiteral("QRLabel60"),
                   QStringLiteral("QRImage3")});
    else
        addHeader(page, placement,
                  {QStringLiteral("QRLabel55"), QStringLiteral("QRLabel56"), QStringLiteral("QRLabel57"),
                   QStringLiteral("QRImage1")});
}

void addHeader(PageTemplate &page, HeaderPlacement placement, const HeaderNames &names)
{
    const Placement p = placementOf(placement);
    const FontSpec f = headerFont();
    auto label = [&](const QString &name, int left, const QString &caption) {
        // Header captions stand at the top of the printable area in boxes 20 pixels high.
        page.addLabel(name, left, 0, caption, f).box.setHeight(20);
    };
    label(names.name, p.name, QStringLiteral("Adı Soyadı:"));
    label(names.cls, p.cls, QStringLiteral("Sınıfı:"));
    label(names.number, p.number, QStringLiteral("Nu.:"));
    page.addImage(names.ribbon, p.header, QStringLiteral(":/assets/serit_ust.jpg"));
}

void addFooter(PageTemplate &page, HeaderPlacement placement, const FooterNames &names)
{
    const Placement p = placementOf(placement);
    const FontSpec f = headerFont();
    page.addImage(names.ribbon, p.footer, QStringLiteral(":/assets/serit_alt.jpg"));
    const QString dots = QStringLiteral("...............");
    // Each footer line ends a blank's width before the next one begins; the
    // last before the printable area's right edge.
    constexpr int kGap = 6;
    auto line = [&](const QString &name, QPoint at, const QString &caption, int end) {
        PageElement &e = page.addLabel(name, at.x(), at.y(), caption, f);
        e.box.setHeight(20);
        // maxWidth stops a long footer caption short of the next line: it shrinks, then is cut. In
        // placement A the teacher line at 80 may reach 432 - 6 = 426, a width of 346.
        e.maxWidth = end - at.x();
    };
    line(names.teacher, p.teacher, dots, p.date.x() - kGap);
    line(names.date, p.date, dots, p.site.x() - kGap);
    // The site line may reach the printable area's right edge, which depends on the page's
    // margins.
    line(names.site, p.site, siteName(), page.printableWidth());
}
