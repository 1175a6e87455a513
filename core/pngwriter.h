#pragma once

class QImage;
class QIODevice;

// Writes an opaque image as a PNG: 8-bit grey for a Format_Grayscale8 image,
// 8-bit RGB for any other (any alpha is dropped), with its resolution. Rows
// are stored unfiltered and compressed at zlib's fastest level: a page is
// mostly white, so that is nearly as small as the best filters and deflate
// settings at a fraction of the time. False when a write to the device or
// the compression failed.
bool writePng(const QImage &image, QIODevice &device);
