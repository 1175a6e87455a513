#include "core/footercode.h"

#include "core/page.h"
#include "core/textmeasure.h"

#include <QFontMetricsF>
#include <QtMath>

namespace footercode {

namespace {

// The footer ribbon is a 700 x 31 picture centred in its box; the white
// inside of its band runs from x 35 to 664 and y 13 to 24 in it, between the
// band's edges and their shades.
constexpr QSize kPicture(700, 31);
constexpr QRect kBand(35, 13, 630, 12);
// Room kept free at the band's ends, where its corners bend.
constexpr int kEnd = 12;

} // namespace

QString labelName()
{
    return QStringLiteral("SayfaKodu");
}

QRect band(const PageTemplate &page)
{
    QRect found;
    for (const PageElement &e : page.elements()) {
        if (e.kind == ElementKind::Image && e.imagePath.endsWith(QLatin1String("serit_alt.jpg"))) {
            const QPoint picture(e.box.left() + (e.box.width() - kPicture.width()) / 2,
                                 e.box.top() + (e.box.height() - kPicture.height()) / 2);
            found = kBand.translated(picture);
        }
    }
    return found;
}

void write(PageTemplate &page, const QString &code)
{
    PageElement *shown = page.find(labelName());
    if (code.isEmpty()) {
        if (shown) {
            shown->text.clear();
            shown->visible = false;
        }
        return;
    }
    const QRect b = band(page);
    if (b.isEmpty())
        return; // every sheet has its footer ribbon
    FontSpec font;
    font.family = QStringLiteral("Arial");
    font.pixelSize = 11;
    if (!shown)
        shown = &page.addLabel(labelName(), 0, 0, QString(), font, Qt::AlignLeft | Qt::AlignVCenter);
    PageElement &c = *shown;
    c.font = font;
    c.text = QStringLiteral("Kod: %1").arg(code);
    c.visible = true;
    c.wordWrap = false;
    c.opaque = false; // the ribbon shows through
    c.color = Qt::black;
    // Never smaller: a code is read from paper and typed back.
    c.minPixelSize = font.pixelSize;
    c.maxWidth = b.width() - 2 * kEnd;
    c.align = Qt::AlignLeft | Qt::AlignTop;
    // Capitals and digits stand on a baseline two rows above the band's
    // lower edge, with white between them and both edges.
    const QFontMetricsF metrics(qtFont(font));
    const int baseline = b.bottom() - 2;
    c.box = QRect(0, baseline - qRound(metrics.ascent()), 0, qCeil(metrics.height()));
    c.box.moveLeft(b.right() + 1 - kEnd - page.effectiveBox(c).width());
}

void setHidden(PageTemplate &page, bool hidden)
{
    if (PageElement *c = page.find(labelName()))
        c->visible = !hidden && !c->text.isEmpty();
}

} // namespace footercode
