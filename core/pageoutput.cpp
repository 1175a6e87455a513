#include "core/pageoutput.h"

#include "core/brand.h"
#include "core/pngwriter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <array>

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

namespace {

// The page in 8-bit grey, as Qt's own conversion gives it, a pixel at a
// time through a table of its 256 greys: Qt converts through colour spaces,
// many times slower. A pixel not grey leaves the whole page to Qt.
QImage greyscale(const QImage &image)
{
    static const std::array<uchar, 256> greys = [] {
        QImage ramp(256, 1, QImage::Format_RGB32);
        for (int v = 0; v < 256; ++v)
            ramp.setPixel(v, 0, qRgb(v, v, v));
        const QImage grey = ramp.convertToFormat(QImage::Format_Grayscale8);
        std::array<uchar, 256> table{};
        for (int v = 0; v < 256; ++v)
            table[size_t(v)] = grey.constScanLine(0)[v];
        return table;
    }();
    QImage out(image.size(), QImage::Format_Grayscale8);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *line = out.scanLine(y);
        for (int x = 0; x < width; ++x) {
            // Grey when red and green repeat blue.
            const uint blue = in[x] & 0xffu;
            if ((in[x] & 0xffffffu) != blue * 0x010101u)
                return image.convertToFormat(QImage::Format_Grayscale8);
            line[x] = greys[blue];
        }
    }
    return out;
}

} // namespace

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
    const QImage saved = coloured ? image : greyscale(image);
    return saveFile(path, [&saved](QIODevice &device) { return writePng(saved, device); });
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
