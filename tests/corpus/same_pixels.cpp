// Whether two image files hold the same pixels, whatever their encoding
// (colour type, filters, compression): both are decoded by Qt and compared
// as 8-bit RGBA.
//   same-pixels FILE_A FILE_B
// Exit code: 0 the same pixels, 1 different (it says how), 2 a file unreadable.

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE_A FILE_B\n", argv[0]);
        return 2;
    }
    QImage images[2];
    for (int i = 0; i < 2; ++i) {
        images[i] = QImage(QString::fromLocal8Bit(argv[i + 1]));
        if (images[i].isNull()) {
            std::fprintf(stderr, "%s: cannot read %s as an image\n", argv[0], argv[i + 1]);
            return 2;
        }
    }
    const QImage a = images[0].convertToFormat(QImage::Format_ARGB32);
    const QImage b = images[1].convertToFormat(QImage::Format_ARGB32);
    if (a.size() != b.size()) {
        std::printf("sizes %dx%d and %dx%d\n", a.width(), a.height(), b.width(), b.height());
        return 1;
    }
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] == pb[x])
                continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (differing == 0)
        return 0;
    std::printf("%ld pixels differ, the first at (%d, %d): #%08x and #%08x\n", differing, firstX, firstY,
                a.pixel(firstX, firstY), b.pixel(firstX, firstY));
    return 1;
}
