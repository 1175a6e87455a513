#include "core/page.h"

#include "core/brand.h"

#include <QFontMetricsF>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr double kMmPerPx = 25.4 / 96.0;

} // namespace

QFont qtFont(const FontSpec &font)
{
    QFont f(font.family);
    f.setPixelSize(font.pixelSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

QStringList textLines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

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

int PageTemplate::printableWidth() const
{
    const QMarginsF m = marginsMm();
    return qFloor((QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width() - m.left() - m.right()) / kMmPerPx);
}

PageElement &PageTemplate::add(PageElement e)
{
    if (!m_index.contains(e.name))
        m_index.insert(e.name, int(m_elements.size()));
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

PageElement &PageTemplate::addSegment(const QString &name, const QLineF &segment, int penWidth, const QColor &color)
{
    PageElement e;
    e.name = name;
    e.kind = ElementKind::Line;
    e.segment = segment;
    e.box = QRectF(segment.p1(), segment.p2()).normalized().toAlignedRect();
    e.penWidth = penWidth;
    e.color = color;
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
    const auto it = m_index.constFind(name);
    return it == m_index.cend() ? nullptr : &m_elements[size_t(*it)];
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
    if (e.kind == ElementKind::Label && e.autoSize && e.maxWidth > 0) {
        const FittedCaption fit = fittedCaption(e);
        box.setWidth(qMin(e.maxWidth, qCeil(QFontMetricsF(qtFont(fit.font)).horizontalAdvance(fit.text))));
    } else if (e.kind == ElementKind::Label && e.autoSize) {
        const QFontMetricsF fm(qtFont(e.font));
        qreal width = 0;
        for (const auto &line : textLines(e.text))
            width = qMax(width, fm.horizontalAdvance(line));
        box.setWidth(qCeil(width));
    } else if (e.kind == ElementKind::RichText && e.autoStretch) {
        const QFontMetricsF fm(qtFont(e.font));
        const int needed = qCeil(fm.lineSpacing() * textLines(e.text).size());
        box.setHeight(qMax(box.height(), needed));
    }
    return box;
}

FittedCaption fittedCaption(const PageElement &e)
{
    FittedCaption fit{e.text, e.font, 0};
    if (e.maxWidth <= 0)
        return fit;
    fit.text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    fit.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    fit.text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const qreal ascent = QFontMetricsF(qtFont(e.font)).ascent();
    for (int size = e.font.pixelSize; size >= qMin(e.minPixelSize, e.font.pixelSize); --size) {
        fit.font.pixelSize = size;
        const QFontMetricsF fm(qtFont(fit.font));
        fit.baselineShift = ascent - fm.ascent();
        if (fm.horizontalAdvance(fit.text) <= e.maxWidth)
            return fit;
    }
    fit.text = QFontMetricsF(qtFont(fit.font)).elidedText(fit.text, Qt::ElideRight, e.maxWidth);
    return fit;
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
    // Each footer line ends a blank's width before the next one begins; the
    // last before the printable area's right edge.
    constexpr int kGap = 6;
    auto line = [&](const QString &name, QPoint at, const QString &caption, int end) {
        PageElement &e = page.addLabel(name, at.x(), at.y(), caption, f);
        e.box.setHeight(20);
        e.maxWidth = end - at.x();
    };
    line(names.teacher, p.teacher, dots, p.date.x() - kGap);
    line(names.date, p.date, dots, p.site.x() - kGap);
    line(names.site, p.site, siteName(), page.printableWidth());
}

TextFit fittedText(const PageTemplate &page, const PageElement &e)
{
    const int lines = int(textLines(e.text).size());
    if (e.fitMinPixelSize <= 0 || e.text.isEmpty())
        return {e.text, e.font.pixelSize, lines};
    // What lies past the printable width is not printed.
    const QMarginsF m = page.marginsMm();
    const int printableWidth = qRound((210.0 - m.left() - m.right()) / kMmPerPx);
    const int visibleWidth = qMin(e.box.left() + e.box.width(), printableWidth) - e.box.left();
    TextFit fit =
        fitText(e.text, qtFont(e.font), visibleWidth, qMax(e.fitHeight, e.box.height()), e.fitMinPixelSize);
    // Two lines stand centred on the line they replace, apart from both neighbours.
    if (fit.lines > 1) {
        QFont font = qtFont(e.font);
        font.setPixelSize(fit.pixelSize);
        fit.baselineShift = (e.box.height() - fit.lines * QFontMetricsF(font).lineSpacing()) / 2;
    }
    return fit;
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

QPageLayout pageLayout(const PageTemplate &page)
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, page.marginsMm(), QPageLayout::Millimeter);
}

void setUpPageDevice(const PageTemplate &page, QPagedPaintDevice &device)
{
    device.setPageLayout(pageLayout(page));
}

void scaleToPagePixels(QPainter &painter, int resolution)
{
    const double scale = resolution / 96.0;
    painter.scale(scale, scale);
}

PaintFailure paintPages(const PageTemplate &page, QPagedPaintDevice &device, int resolution, int pages)
{
    QPainter painter;
    if (!painter.begin(&device))
        return PaintFailure::Begin;
    scaleToPagePixels(painter, resolution);
    for (int i = 0; i < qMax(1, pages); ++i) {
        if (i > 0 && !device.newPage())
            return PaintFailure::NewPage;
        renderPage(page, painter);
    }
    return painter.end() ? PaintFailure::None : PaintFailure::End;
}

PaintFailure paintDocument(const std::vector<PageTemplate> &pages, QPagedPaintDevice &device, int resolution)
{
    QPainter painter;
    if (!painter.begin(&device))
        return PaintFailure::Begin;
    scaleToPagePixels(painter, resolution);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // Margins apply from the next page on, and so does the painter's origin.
            device.setPageLayout(pageLayout(pages[i]));
            if (!device.newPage())
                return PaintFailure::NewPage;
        }
        renderPage(pages[i], painter);
    }
    return painter.end() ? PaintFailure::None : PaintFailure::End;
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

SaveResult writePagePng(const PageTemplate &page, const QString &path)
{
    // A sheet is black on white: 8-bit grey keeps every pixel at a third of
    // the size. A page with coloured text or lines (an answer key) keeps its
    // colours.
    const auto &elements = page.elements();
    const bool coloured = std::any_of(elements.begin(), elements.end(), [](const PageElement &e) {
        return e.visible && (!e.text.isEmpty() || e.kind == ElementKind::Line) && e.color != QColor(Qt::black);
    });
    const QImage image = renderPageImage(page);
    const QImage saved = coloured ? image : image.convertToFormat(QImage::Format_Grayscale8);
    return saveFile(path, [&saved](QIODevice &device) { return QImageWriter(&device, "PNG").write(saved); });
}

namespace {

constexpr int kPdfResolution = 1200;

void setUpPdfWriter(QPdfWriter &writer, const PageTemplate &first)
{
    writer.setResolution(kPdfResolution);
    writer.setCreator(applicationTitle());
    setUpPageDevice(first, writer);
}

} // namespace

SaveResult writePagePdf(const PageTemplate &page, const QString &path, int copies)
{
    return saveFile(path, [&](QIODevice &device) {
        QPdfWriter writer(&device);
        setUpPdfWriter(writer, page);
        return paintPages(page, writer, kPdfResolution, copies) == PaintFailure::None;
    });
}

SaveResult writeDocumentPdf(const std::vector<PageTemplate> &pages, const QString &path)
{
    if (pages.empty())
        return SaveResult::failed(path, QStringLiteral("yazılacak sayfa yok"));
    return saveFile(path, [&](QIODevice &device) {
        QPdfWriter writer(&device);
        setUpPdfWriter(writer, pages.front());
        return paintDocument(pages, writer, kPdfResolution) == PaintFailure::None;
    });
}
