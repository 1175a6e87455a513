#include "core/pageoutput.h"

#include "core/brand.h"

#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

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
