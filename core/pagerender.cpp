#include "core/page.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

// The pictures are compiled into the static library, where nothing references
// their object file: register them explicitly or the linker drops them.
static void registerPictures()
{
    Q_INIT_RESOURCE(assets);
}

namespace {

const QImage &cachedImage(const QString &path)
{
    static QHash<QString, QImage> cache;
    static const bool registered = (registerPictures(), true);
    Q_UNUSED(registered);
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, QImage(path));
    return *it;
}

// How far to raise a one-line text in a box lower than the font's line box.
// The substitute fonts (Andika for Comic Sans MS) carry much more ascent than
// the cells were designed for, which would push digits and commas below the
// cell: centre the line box, then raise the glyphs further while their top
// stays inside.
qreal oneLineLift(const QFontMetricsF &fm, const QRectF &box, int flags, const QString &text)
{
    const qreal needed = fm.boundingRect(box, flags, text).height();
    if (needed <= box.height() || needed >= fm.height() + fm.lineSpacing() / 2)
        return 0;
    const qreal lift = (needed - box.height()) / 2;
    const QRectF ink = fm.tightBoundingRect(text);
    const qreal inkTop = fm.ascent() - lift + ink.top();
    const qreal inkBottom = fm.ascent() - lift + ink.bottom();
    return lift + qBound<qreal>(0, inkBottom - box.height(), qMax<qreal>(0, inkTop));
}

void drawText(QPainter &painter, const PageTemplate &page, const PageElement &e, const QRect &box)
{
    painter.save();
    // A cell that fits its text shrinks it or breaks it into its lines; a
    // label with a greatest width shrinks it, then cuts it.
    const bool fitted = e.fitMinPixelSize > 0;
    QString text;
    QFont font;
    qreal baselineShift = 0;
    if (fitted) {
        const TextFit fit = fittedText(page, e);
        text = fit.text;
        font = qtFont(e.font);
        font.setPixelSize(fit.pixelSize);
        baselineShift = fit.baselineShift;
    } else {
        const FittedCaption fit = fittedCaption(e);
        text = fit.text;
        font = qtFont(fit.font);
        baselineShift = fit.baselineShift;
    }
    const QFontMetricsF fm(font);
    // A label sized to its caption has nothing to wrap: a last glyph
    // reaching past its advance ("Işık") would break off the last word.
    const bool wrap = e.wordWrap && !fitted && !(e.kind == ElementKind::Label && e.autoSize);
    const int flags = int(e.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0)
                      | Qt::TextDontClip;
    const QRectF textBox = QRectF(box).translated(0, baselineShift);
    const qreal lift = oneLineLift(fm, textBox, flags, text);
    // Only the height cuts text off: a number wider than its cell (a whole
    // part of 99) still shows whole. A single line whose glyphs are taller
    // than its cell (descenders of "ş", "ğ", "p" in a 17-pixel instruction
    // line) keeps them whole too.
    const int pageWidth = pagePixels().width();
    QRectF clip(box.left() - pageWidth, box.top(), box.width() + 2 * pageWidth, box.height());
    // A fitted text may use its line pitch (a lowered line, two lines).
    if (fitted) {
        clip.setTop(qMin(clip.top(), textBox.top()));
        clip.setBottom(qMax(clip.bottom(), textBox.top() + e.fitHeight));
    }
    if (lift > 0) {
        const QRectF ink = fm.tightBoundingRect(text);
        const qreal baseline = textBox.top() - lift + fm.ascent();
        clip.setTop(qMin(clip.top(), baseline + ink.top()));
        clip.setBottom(qMax(clip.bottom(), baseline + ink.bottom() + 1));
    }
    painter.setClipRect(clip);
    painter.setFont(font);
    painter.setPen(e.color);
    painter.drawText(textBox.translated(0, -lift), flags, text);
    painter.restore();
}

void drawFrame(QPainter &painter, unsigned frame, const QRect &box)
{
    painter.save();
    // Flat ends: a frame side stops at the box's edge.
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    const QRectF r(box);
    if (frame & FrameTop)
        painter.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
    if (frame & FrameBottom)
        painter.drawLine(QPointF(r.left(), r.bottom() - 0.5), QPointF(r.right(), r.bottom() - 0.5));
    if (frame & FrameLeft)
        painter.drawLine(QPointF(r.left() + 0.5, r.top()), QPointF(r.left() + 0.5, r.bottom()));
    if (frame & FrameRight)
        painter.drawLine(QPointF(r.right() - 0.5, r.top()), QPointF(r.right() - 0.5, r.bottom()));
    painter.restore();
}

void drawTextElement(QPainter &painter, const PageTemplate &page, const PageElement &e, const QRect &box)
{
    if (e.opaque)
        painter.fillRect(box, Qt::white);
    if (!e.text.isEmpty())
        drawText(painter, page, e, box);
    if (e.frame != FrameNone)
        drawFrame(painter, e.frame, box);
}

void drawLine(QPainter &painter, const PageElement &e, const QRect &box)
{
    painter.save();
    if (!e.segment.isNull()) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(e.color, e.penWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(e.segment);
        painter.restore();
        return;
    }
    QPen pen(Qt::black, e.penWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    const QRectF r(box);
    if (e.vertical)
        painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    else
        painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    painter.restore();
}

void drawImage(QPainter &painter, const PageElement &e, const QRect &box)
{
    const QImage &img = cachedImage(e.imagePath);
    if (img.isNull())
        return;
    if (e.center) {
        const QPoint topLeft(box.left() + (box.width() - img.width()) / 2,
                             box.top() + (box.height() - img.height()) / 2);
        painter.drawImage(topLeft, img);
        return;
    }
    painter.save();
    painter.setClipRect(box);
    painter.drawImage(box.topLeft(), img);
    painter.restore();
}

} // namespace

void renderPage(const PageTemplate &page, QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(QRect(QPoint(0, 0), QSize(pagePixels())), Qt::white);

    for (const auto &e : page.elements()) {
        if (!e.visible)
            continue;
        const QRect box = page.effectiveBox(e);
        switch (e.kind) {
        case ElementKind::Label:
        case ElementKind::RichText:
            drawTextElement(painter, page, e, box);
            break;
        case ElementKind::Line:
            drawLine(painter, e, box);
            break;
        case ElementKind::Image:
            drawImage(painter, e, box);
            break;
        }
    }
    painter.restore();
}
