#include "core/page.h"
#include "core/textmeasure.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <vector>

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

// Room left around ink whose pixels are not known exactly: antialiased glyph
// edges, hinting, a line's pixel rounding.
constexpr qreal kInkMargin = 2;

// Paints one page, element after element. A PDF writer starts its whole
// graphics state anew whenever the clip changes or the pen comes and goes,
// so the painter is given a clip only for a text that could run past it, a
// white box only where something drawn before lies beneath it, and pen and
// font only when they change.
class PageRenderer
{
public:
    PageRenderer(const PageTemplate &page, QPainter &painter)
        : m_page(page)
        , m_painter(painter)
    {
    }

    void element(const PageElement &e)
    {
        const QRect box = m_page.effectiveBox(e);
        switch (e.kind) {
        case ElementKind::Label:
        case ElementKind::RichText:
            textElement(e, box);
            break;
        case ElementKind::Line:
            line(e, box);
            break;
        case ElementKind::Image:
            image(e, box);
            break;
        }
    }

private:
    // The page is blank white until something is drawn: a white box over
    // nothing drawn yet changes no pixel. What was drawn is kept by bands
    // of the page's height, so a box is held against its neighbours only.
    static constexpr int kBand = 32;
    static int band(qreal y) { return qMax(0, int(y) / kBand); }
    bool inkUnder(const QRectF &r) const
    {
        for (int b = band(r.top()); b <= band(r.bottom()) && b < int(m_ink.size()); ++b)
            for (const QRectF &ink : m_ink[size_t(b)])
                if (ink.intersects(r))
                    return true;
        return false;
    }
    void inked(const QRectF &r)
    {
        const int last = band(r.bottom());
        if (last >= int(m_ink.size()))
            m_ink.resize(size_t(last) + 1);
        for (int b = band(r.top()); b <= last; ++b)
            m_ink[size_t(b)].push_back(r);
    }

    void usePen(const QPen &pen)
    {
        if (m_painter.pen() != pen)
            m_painter.setPen(pen);
    }
    void useFont(const QFont &font)
    {
        if (!m_fontSet || m_font != font) {
            m_painter.setFont(font);
            m_font = font;
            m_fontSet = true;
        }
    }
    void clipTo(const QRectF &clip)
    {
        m_painter.setClipRect(clip);
        m_clipped = true;
    }
    void noClip()
    {
        if (m_clipped) {
            m_painter.setClipping(false);
            m_clipped = false;
        }
    }

    // Text and frame lines share one pen: the text takes only its colour.
    static QPen pen(const QColor &colour, int width = 1)
    {
        return QPen(colour, width, Qt::SolidLine, Qt::FlatCap);
    }

    void textElement(const PageElement &e, const QRect &box)
    {
        // A transparent label (drawn on a ribbon) keeps what lies beneath it.
        if (e.opaque && inkUnder(QRectF(box))) {
            noClip();
            m_painter.fillRect(box, Qt::white);
        }
        if (!e.text.isEmpty())
            text(e, box);
        if (e.frame != FrameNone)
            frame(e.frame, box);
    }

    void text(const PageElement &e, const QRect &box)
    {
        // A cell that fits its text shrinks it or breaks it into its lines; a
        // label with a greatest width shrinks it, then cuts it.
        const bool fitted = e.fitMinPixelSize > 0;
        QString text;
        FontSpec font = e.font;
        qreal baselineShift = 0;
        if (fitted) {
            const TextFit fit = fittedText(m_page, e);
            text = fit.text;
            font.pixelSize = fit.pixelSize;
            baselineShift = fit.baselineShift;
        } else {
            const FittedCaption fit = fittedCaption(e);
            text = fit.text;
            font = fit.font;
            baselineShift = fit.baselineShift;
        }
        // A label sized to its caption has nothing to wrap: a last glyph
        // reaching past its advance ("Işık") would break off the last word.
        const bool wrap = e.wordWrap && !fitted && !(e.kind == ElementKind::Label && e.autoSize);
        const int flags = int(e.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0)
                          | Qt::TextDontClip;
        const QRectF textBox = QRectF(box).translated(0, baselineShift);
        const TextLayoutMeasure m = measureTextLayout(font, flags, textBox.size(), text);

        // How far to raise a one-line text in a box lower than the font's
        // line box. The substitute fonts (Andika for Comic Sans MS) carry much
        // more ascent than the cells were designed for, which would push
        // digits and commas below the cell: centre the line box, then raise
        // the glyphs further while their top stays inside.
        const qreal lift = oneLineLift(m, textBox.height());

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
            const qreal baseline = textBox.top() - lift + m.ascent;
            clip.setTop(qMin(clip.top(), baseline + m.ink.top()));
            clip.setBottom(qMax(clip.bottom(), baseline + m.ink.bottom() + 1));
        }

        const QRectF drawBox = textBox.translated(0, -lift);
        // Where the glyphs can put ink: on one line their measured ink, on
        // more lines anywhere near the lines' box.
        QRectF ink;
        if (m.lines == 1) {
            ink = m.ink.translated(drawBox.left() + m.layout.left(), drawBox.top() + m.ascent)
                      .adjusted(-kInkMargin, -kInkMargin, kInkMargin, kInkMargin);
        } else {
            ink = m.layout.translated(drawBox.topLeft()).adjusted(-m.height, -m.height, m.height, m.height);
        }
        if (m.lines == 1 && clip.contains(ink)) {
            noClip();
        } else {
            clipTo(clip);
            ink = ink.intersected(clip);
        }
        useFont(qtFont(font));
        usePen(pen(e.color));
        m_painter.drawText(drawBox, flags, text);
        inked(ink);
    }

    void frame(unsigned frame, const QRect &box)
    {
        noClip();
        // Flat ends: a frame side stops at the box's edge.
        usePen(pen(Qt::black));
        const QRectF r(box);
        if (frame & FrameTop)
            m_painter.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
        if (frame & FrameBottom)
            m_painter.drawLine(QPointF(r.left(), r.bottom() - 0.5), QPointF(r.right(), r.bottom() - 0.5));
        if (frame & FrameLeft)
            m_painter.drawLine(QPointF(r.left() + 0.5, r.top()), QPointF(r.left() + 0.5, r.bottom()));
        if (frame & FrameRight)
            m_painter.drawLine(QPointF(r.right() - 0.5, r.top()), QPointF(r.right() - 0.5, r.bottom()));
        inked(r.adjusted(-1, -1, 1, 1));
    }

    void line(const PageElement &e, const QRect &box)
    {
        noClip();
        if (!e.segment.isNull()) {
            m_painter.setRenderHint(QPainter::Antialiasing, true);
            usePen(QPen(e.color, e.penWidth, Qt::SolidLine, Qt::RoundCap));
            m_painter.drawLine(e.segment);
            m_painter.setRenderHint(QPainter::Antialiasing, false);
            const qreal reach = e.penWidth + kInkMargin;
            inked(QRectF(e.segment.p1(), e.segment.p2()).normalized().adjusted(-reach, -reach, reach, reach));
            return;
        }
        usePen(pen(Qt::black, e.penWidth));
        const QRectF r(box);
        if (e.vertical)
            m_painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
        else
            m_painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
        const qreal reach = e.penWidth / 2.0 + 1;
        inked(r.united(e.vertical ? QRectF(r.center().x() - reach, r.top(), 2 * reach, r.height())
                                  : QRectF(r.left(), r.center().y() - reach, r.width(), 2 * reach))
                  .adjusted(-1, -1, 1, 1));
    }

    void image(const PageElement &e, const QRect &box)
    {
        const QImage &img = cachedImage(e.imagePath);
        if (img.isNull())
            return;
        if (e.center) {
            noClip();
            const QPoint topLeft(box.left() + (box.width() - img.width()) / 2,
                                 box.top() + (box.height() - img.height()) / 2);
            m_painter.drawImage(topLeft, img);
            inked(QRectF(QRect(topLeft, img.size())).adjusted(-1, -1, 1, 1));
            return;
        }
        clipTo(box);
        m_painter.drawImage(box.topLeft(), img);
        inked(QRectF(box).adjusted(-1, -1, 1, 1));
    }

    const PageTemplate &m_page;
    QPainter &m_painter;
    std::vector<std::vector<QRectF>> m_ink;
    QFont m_font;
    bool m_fontSet = false;
    bool m_clipped = false;
};

} // namespace

void renderPage(const PageTemplate &page, QPainter &painter)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(QRect(QPoint(0, 0), QSize(pagePixels())), Qt::white);

    PageRenderer renderer(page, painter);
    for (const auto &e : page.elements())
        if (e.visible)
            renderer.element(e);
    painter.restore();
}
