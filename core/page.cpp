#include "core/page.h"

#include "core/platform.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

// The pictures are compiled into the static library, where nothing references
// their object file: register them explicitly or the linker drops them.
static void registerPictures()
{
    Q_INIT_RESOURCE(assets);
}

namespace {

constexpr double kMmPerPx = 25.4 / 96.0;

QFont toQFont(const FontSpec &font)
{
    QFont f(font.family);
    f.setPixelSize(font.pixelSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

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

QStringList textLines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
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

} // namespace

PageTemplate::PageTemplate(QString name, MarginSet margins)
    : m_name(std::move(name))
    , m_margins(margins)
{
}

QMarginsF PageTemplate::marginsMm() const
{
    // left, top, right, bottom
    if (m_margins == MarginSet::Narrow)
        return QMarginsF(2.0, 5.0, 5.0, 5.0);
    return QMarginsF(10.0, 5.0, 10.0, 5.0);
}

PageElement &PageTemplate::add(PageElement e)
{
    m_elements.push_back(std::move(e));
    return m_elements.back();
}

PageElement &PageTemplate::addLabel(const QString &name, int left, int top, const QString &caption,
                                    const FontSpec &font, Qt::Alignment align)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::Label;
    e.box = QRect(left, top, 0, qRound(font.pixelSize * 1.55));
    e.text = caption;
    e.font = font;
    e.align = align;
    e.autoSize = true;
    return add(std::move(e));
}

PageElement &PageTemplate::addRichText(const QString &name, const QRect &box, const FontSpec &font,
                                       Qt::Alignment align, Frames frame)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::RichText;
    e.box = box;
    e.font = font;
    e.align = align;
    e.frame = frame;
    e.autoSize = false;
    return add(std::move(e));
}

PageElement &PageTemplate::addLine(const QString &name, const QRect &box, bool vertical, int penWidth)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::Line;
    e.box = box;
    e.vertical = vertical;
    e.penWidth = penWidth;
    e.autoSize = false;
    return add(std::move(e));
}

PageElement &PageTemplate::addImage(const QString &name, const QRect &box, const QString &imagePath, bool center)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::Image;
    e.box = box;
    e.imagePath = imagePath;
    e.center = center;
    e.autoSize = false;
    return add(std::move(e));
}

PageElement *PageTemplate::find(const QString &name)
{
    for (auto &e : m_elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

const PageElement *PageTemplate::find(const QString &name) const
{
    return const_cast<PageTemplate *>(this)->find(name);
}

PageElement &PageTemplate::element(const QString &name)
{
    if (auto *e = find(name))
        return *e;
    throw std::logic_error("page " + m_name.toStdString() + " has no element " + name.toStdString());
}

const PageElement &PageTemplate::element(const QString &name) const
{
    return const_cast<PageTemplate *>(this)->element(name);
}

QRect PageTemplate::effectiveBox(const PageElement &e) const
{
    QRect box = e.box;
    if (e.kind == ElementKind::Label && e.autoSize) {
        const QFontMetricsF fm(toQFont(e.font));
        qreal width = 0;
        for (const auto &line : textLines(e.text))
            width = qMax(width, fm.horizontalAdvance(line));
        box.setWidth(qCeil(width));
    } else if (e.kind == ElementKind::RichText && e.autoStretch) {
        const QFontMetricsF fm(toQFont(e.font));
        const int needed = qCeil(fm.lineSpacing() * textLines(e.text).size());
        box.setHeight(qMax(box.height(), needed));
    }
    return box;
}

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
    return {40, 425, 565, {8, 22, 713, 25}, {0, 1036, 714, 32}, {55, 1065}, {408, 1065}, {592, 1065}};
}

} // namespace

void addHeader(PageTemplate &page, HeaderPlacement placement)
{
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
    page.addLabel(names.teacher, p.teacher.x(), p.teacher.y(), dots, f).box.setHeight(20);
    page.addLabel(names.date, p.date.x(), p.date.y(), dots, f).box.setHeight(20);
    page.addLabel(names.site, p.site.x(), p.site.y(), siteName(), f).box.setHeight(20);
}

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
        case ElementKind::RichText: {
            painter.fillRect(box, Qt::white);
            if (!e.text.isEmpty()) {
                painter.save();
                const QFont font = toQFont(e.font);
                const QFontMetricsF fm(font);
                // A label sized to its caption has nothing to wrap: a last glyph
                // reaching past its advance ("Işık") would break off the last word.
                const bool wrap = e.wordWrap && !(e.kind == ElementKind::Label && e.autoSize);
                const int flags = int(e.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop
                                  | (wrap ? Qt::TextWordWrap : 0) | Qt::TextDontClip;
                const QRectF textBox(box);
                const qreal lift = oneLineLift(fm, textBox, flags, e.text);
                // Only the height cuts text off: a number wider than its cell
                // (a whole part of 99) still shows whole. A single line whose
                // glyphs are taller than its cell (descenders of "ş", "ğ", "p"
                // in a 17-pixel instruction line) keeps them whole too.
                QRectF clip(box.left() - pagePixels().width(), box.top(), box.width() + 2 * pagePixels().width(),
                            box.height());
                if (lift > 0) {
                    const QRectF ink = fm.tightBoundingRect(e.text);
                    const qreal baseline = textBox.top() - lift + fm.ascent();
                    clip.setTop(qMin(clip.top(), baseline + ink.top()));
                    clip.setBottom(qMax(clip.bottom(), baseline + ink.bottom() + 1));
                }
                painter.setClipRect(clip);
                painter.setFont(font);
                painter.setPen(e.color);
                painter.drawText(textBox.translated(0, -lift), flags, e.text);
                painter.restore();
            }
            if (e.frame != FrameNone) {
                painter.save();
                // Flat ends: a frame side stops at the box's edge.
                painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
                const QRectF r(box);
                if (e.frame & FrameTop)
                    painter.drawLine(QPointF(r.left(), r.top() + 0.5), QPointF(r.right(), r.top() + 0.5));
                if (e.frame & FrameBottom)
                    painter.drawLine(QPointF(r.left(), r.bottom() - 0.5), QPointF(r.right(), r.bottom() - 0.5));
                if (e.frame & FrameLeft)
                    painter.drawLine(QPointF(r.left() + 0.5, r.top()), QPointF(r.left() + 0.5, r.bottom()));
                if (e.frame & FrameRight)
                    painter.drawLine(QPointF(r.right() - 0.5, r.top()), QPointF(r.right() - 0.5, r.bottom()));
                painter.restore();
            }
            break;
        }
        case ElementKind::Line: {
            painter.save();
            QPen pen(Qt::black, e.penWidth);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            const QRectF r(box);
            if (e.vertical)
                painter.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
            else
                painter.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
            painter.restore();
            break;
        }
        case ElementKind::Image: {
            const QImage &img = cachedImage(e.imagePath);
            if (img.isNull())
                break;
            if (e.center) {
                const QPoint topLeft(box.left() + (box.width() - img.width()) / 2,
                                     box.top() + (box.height() - img.height()) / 2);
                painter.drawImage(topLeft, img);
            } else {
                painter.save();
                painter.setClipRect(box);
                painter.drawImage(box.topLeft(), img);
                painter.restore();
            }
            break;
        }
        }
    }
    painter.restore();
}

QSize pagePixels()
{
    return QPageSize(QPageSize::A4).sizePixels(96);
}

QPoint printableOffsetPixels(const PageTemplate &page)
{
    const QMarginsF m = page.marginsMm();
    return QPoint(qRound(m.left() / kMmPerPx), qRound(m.top() / kMmPerPx));
}

QImage renderPageImage(const PageTemplate &page)
{
    QImage image(pagePixels(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(printableOffsetPixels(page));
    renderPage(page, painter);
    return image;
}

bool writePagePdf(const PageTemplate &page, const QString &path, int copies)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setCreator(applicationTitle());
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, page.marginsMm(), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.scale(1200 / 96.0, 1200 / 96.0);
    for (int i = 0; i < qMax(1, copies); ++i) {
        if (i > 0)
            writer.newPage();
        renderPage(page, painter);
    }
    return painter.end();
}
