/*
 * Writes a QImage as a PNG: the signature, IHDR, pHYs when the image has a resolution, the pixels
 * as IDAT chunks, then IEND. Images already in 8-bit grey stay one-byte grey; all others go
 * through RGB32 and are written as 8-bit RGB without alpha. Rows, each led by filter byte 0,
 * stream into a Deflater, which writes an IDAT chunk whenever its 64 KiB buffer fills and writes
 * the rest when the stream finishes.
 */
#include "core/pngwriter.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// PNG colour types: 0 is greyscale, 2 is truecolour.
constexpr int kGrey = 0;
constexpr int kRgb = 2;
// IDAT chunks of this size: few chunks, and the output buffer stays small.
constexpr int kChunkData = 64 * 1024;

void appendBigEndian(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// One chunk: its length, type, data and the CRC of type and data.
bool writeChunk(QIODevice &device, const char (&type)[5], const unsigned char *data, quint32 length)
{
    QByteArray chunk;
    // Four bytes each of length, type and CRC surround the data.
    chunk.reserve(int(length) + 12);
    appendBigEndian(chunk, length);
    chunk.append(type, 4);
    chunk.append(reinterpret_cast<const char *>(data), int(length));
    // The CRC covers the type and the data but not the length, so it starts four bytes in.
    const auto *typed = reinterpret_cast<const Bytef *>(chunk.constData() + 4);
    appendBigEndian(chunk, quint32(crc32(0L, typed, uInt(length) + 4)));
    return device.write(chunk) == chunk.size();
}

bool writeChunk(QIODevice &device, const char (&type)[5], const QByteArray &data)
{
    return writeChunk(device, type, reinterpret_cast<const unsigned char *>(data.constData()), quint32(data.size()));
}

// A deflate stream that is always ended, whatever way the writing stops.
class Deflater
{
public:
    // Level 1 is chosen for speed; 15 window bits give the zlib wrapper that a PNG's IDAT stream
    // carries. A failed init leaves m_ok false, so deflateEnd is skipped.
    Deflater() { m_ok = deflateInit2(&m_stream, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Deflater()
    {
        if (m_ok)
            deflateEnd(&m_stream);
    }
    Deflater(const Deflater &) = delete;
    Deflater &operator=(const Deflater &) = delete;

    bool ok() const { return m_ok; }

    // Compresses `size` bytes (Z_FINISH: the last), writing each full
    // output buffer as an IDAT chunk.
    bool add(QIODevice &device, const unsigned char *data, size_t size, int flush)
    {
        m_stream.next_in = const_cast<Bytef *>(data);
        m_stream.avail_in = uInt(size);
        for (;;) {
            m_stream.next_out = m_out + m_used;
            m_stream.avail_out = uInt(kChunkData - m_used);
            const int result = deflate(&m_stream, flush);
            if (result == Z_STREAM_ERROR)
                return false;
            // Output accumulates across calls, so every IDAT but the last holds a full 64 KiB.
            // With 65,400 bytes already used, a call that produces 300 more fills the buffer and
            // carries the rest into a fresh one.
            m_used = kChunkData - int(m_stream.avail_out);
            if (m_used == kChunkData || (result == Z_STREAM_END && m_used > 0)) {
                if (!writeChunk(device, "IDAT", m_out, quint32(m_used)))
                    return false;
                m_used = 0;
            }
            if (result == Z_STREAM_END)
                return true;
            // Without Z_FINISH, once all input is taken and output room is left over, deflate has
            // nothing more to give for now.
            if (flush != Z_FINISH && m_stream.avail_in == 0 && m_stream.avail_out > 0)
                return true;
        }
    }

private:
    z_stream m_stream{};
    bool m_ok = false;
    unsigned char m_out[kChunkData];
    int m_used = 0;
};

} // namespace

bool writePng(const QImage &image, QIODevice &device)
{
    if (image.isNull())
        return false;
    const bool grey = image.format() == QImage::Format_Grayscale8;
    const QImage pixels = grey ? image : image.convertToFormat(QImage::Format_RGB32);
    const int width = pixels.width();
    const int height = pixels.height();

    // Only the eight signature bytes are written, not the literal's closing NUL.
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (device.write(signature, 8) != 8)
        return false;
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    // 8 bits, colour type, deflate, the standard filters, no interlacing.
    header.append(char(8)).append(char(grey ? kGrey : kRgb)).append(char(0)).append(char(0)).append(char(0));
    if (!writeChunk(device, "IHDR", header))
        return false;
    if (pixels.dotsPerMeterX() > 0 && pixels.dotsPerMeterY() > 0) {
        QByteArray resolution;
        appendBigEndian(resolution, quint32(pixels.dotsPerMeterX()));
        appendBigEndian(resolution, quint32(pixels.dotsPerMeterY()));
        resolution.append(char(1)); // per metre
        if (!writeChunk(device, "pHYs", resolution))
            return false;
    }

    auto deflater = std::make_unique<Deflater>();
    if (!deflater->ok())
        return false;
    // Each row: filter type 0 (none), then its samples.
    std::vector<unsigned char> row(1 + size_t(width) * (grey ? 1 : 3));
    for (int y = 0; y < height; ++y) {
        unsigned char *out = row.data() + 1;
        if (grey) {
            // Scanlines may be padded, so only width bytes are copied.
            std::memcpy(out, pixels.constScanLine(y), size_t(width));
        } else {
            const auto *in = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                *out++ = uchar(qRed(in[x]));
                *out++ = uchar(qGreen(in[x]));
                *out++ = uchar(qBlue(in[x]));
            }
        }
        // The last row finishes the stream, flushing whatever deflate still holds.
        if (!deflater->add(device, row.data(), row.size(), y + 1 == height ? Z_FINISH : Z_NO_FLUSH))
            return false;
    }
    return writeChunk(device, "IEND", nullptr, 0);
}
