#pragma once

#include "core/page.h"
#include "core/savefile.h"

#include <QImage>
#include <QString>

#include <vector>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;

// A page on paper, in a PDF or in a PNG: every device gets the same A4 layout
// and the same 96-dpi scale, and the one renderer draws it.

// A4 portrait with the page's margins, for every printer and PDF writer.
QPageLayout pageLayout(const PageTemplate &page);
void setUpPageDevice(const PageTemplate &page, QPagedPaintDevice &device);
// Scales a painter on a device of this resolution (dots per inch) so that one
// unit is one 96-dpi pixel.
void scaleToPagePixels(QPainter &painter, int resolution);

enum class PaintFailure { None, Begin, NewPage, End };
// Paints `pages` identical pages on a device already set up for the page.
PaintFailure paintPages(const PageTemplate &page, QPagedPaintDevice &device, int resolution, int pages);

QImage renderPageImage(const PageTemplate &page);
// The page has no colour: it is saved as an 8-bit greyscale PNG, a third of
// the colour file's size and much quicker to write, with the same pixels.
// Like every file the program writes, through saveFile: a failure says why and
// leaves an earlier file as it was.
SaveResult writePagePng(const PageTemplate &page, const QString &path);
// Writes `copies` identical pages into one PDF file.
SaveResult writePagePdf(const PageTemplate &page, const QString &path, int copies = 1);

// Different pages one after another in one document (a class set: its sheets,
// then their keys). Each page gets its own margins; the device is set up for
// the first.
PaintFailure paintDocument(const std::vector<PageTemplate> &pages, QPagedPaintDevice &device, int resolution);
SaveResult writeDocumentPdf(const std::vector<PageTemplate> &pages, const QString &path);
