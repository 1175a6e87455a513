// Draws the sheet artwork: the header and footer ribbons and the alarm-clock
// face. Usage: sorulik-draw-assets OUTPUT_DIR
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace {

// A long band with a forked tail at each end. `tailsDown` hangs the tails
// below the band (header); otherwise they rise above it (footer).
QImage ribbon(int width, int height, bool tailsDown)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal tail = 34;  // length of a tail
    const qreal drop = 7;   // how far the tails stand off the band
    const qreal bandTop = tailsDown ? 2.5 : drop + 2.5;
    const qreal bandBottom = tailsDown ? height - drop - 2.5 : height - 2.5;
    const qreal tailTop = tailsDown ? bandTop + drop : bandTop - drop;
    const qreal tailBottom = tailsDown ? bandBottom + drop : bandBottom - drop;
    const qreal notch = 10;

    for (int side = 0; side < 2; ++side) {
        const qreal outer = side == 0 ? 1.5 : width - 1.5;
        const qreal inner = side == 0 ? tail : width - tail;
        const qreal dir = side == 0 ? 1 : -1;
        QPainterPath t;
        t.moveTo(inner + dir * 6, tailTop);
        t.lineTo(outer, tailTop);
        t.lineTo(outer + dir * notch, (tailTop + tailBottom) / 2);
        t.lineTo(outer, tailBottom);
        t.lineTo(inner + dir * 6, tailBottom);
        t.closeSubpath();
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(190, 190, 190));
        p.drawPath(t);
        // the fold where the tail tucks behind the band
        QPainterPath fold;
        const qreal foldY = tailsDown ? bandBottom : bandTop;
        const qreal foldTo = tailsDown ? tailBottom : tailTop;
        fold.moveTo(inner, foldY);
        fold.lineTo(inner + dir * 6, foldTo);
        fold.lineTo(inner + dir * 6, foldY);
        fold.closeSubpath();
        p.setBrush(QColor(120, 120, 120));
        p.drawPath(fold);
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(tail, bandTop, width - 2 * tail, bandBottom - bandTop));
    p.setPen(QPen(Qt::black, 0.8));
    const qreal inset = 2.5;
    p.drawLine(QPointF(tail + 4, bandTop + inset), QPointF(width - tail - 4, bandTop + inset));
    p.drawLine(QPointF(tail + 4, bandBottom - inset), QPointF(width - tail - 4, bandBottom - inset));
    return img;
}

QImage clockFace()
{
    const int w = 184, h = 221;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The smallest picture box on the clock page is 210 px high and cuts the
    // picture off below that: the whole drawing, feet included, ends above it.
    const qreal bottom = 205;
    const QPointF c(w / 2.0, 110);
    const qreal r = 80;
    const qreal bellY = c.y() - 82;

    // bells and hammer
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath bell;
        const QPointF bc(c.x() + side * 58, bellY);
        bell.moveTo(bc + QPointF(-26, 12));
        bell.cubicTo(bc + QPointF(-26, -22), bc + QPointF(26, -22), bc + QPointF(26, 12));
        bell.closeSubpath();
        QTransform t;
        t.translate(bc.x(), bc.y());
        t.rotate(side * 35);
        t.translate(-bc.x(), -bc.y());
        p.drawPath(t.map(bell));
    }
    p.drawLine(QPointF(c.x(), bellY), QPointF(c.x(), bellY - 14));
    p.drawEllipse(QPointF(c.x(), bellY - 18), 5, 5);
    p.drawLine(QPointF(c.x() - 14, bellY), QPointF(c.x() + 14, bellY));

    // feet
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - 50, c.y() + 62), QPointF(c.x() - 64, bottom));
    p.drawLine(QPointF(c.x() + 50, c.y() + 62), QPointF(c.x() + 64, bottom));

    // case and dial
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r + 8, r + 8);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(c, r, r);
    for (int m = 0; m < 60; ++m) {
        const qreal a = qDegreesToRadians(m * 6.0);
        const qreal inner = m % 5 == 0 ? r - 8 : r - 4;
        p.setPen(QPen(Qt::black, m % 5 == 0 ? 2 : 1));
        p.drawLine(QPointF(c.x() + inner * qSin(a), c.y() - inner * qCos(a)),
                   QPointF(c.x() + r * qSin(a), c.y() - r * qCos(a)));
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    // Each numeral on its hour's ray, as far out as keeps its ink 5 px inside
    // the hour ticks' ink (two-digit ones stand a little further in).
    const QFontMetricsF fm(f);
    for (int hour = 1; hour <= 12; ++hour) {
        const qreal a = qDegreesToRadians(hour * 30.0);
        const QString text = QString::number(hour);
        const QRectF ink = fm.tightBoundingRect(text);
        const qreal clear = r - 8 - 1 - 5;
        qreal rr = r - 21;
        auto reach = [&](qreal at) {
            const QPointF mid(at * qSin(a), -at * qCos(a));
            qreal far = 0;
            for (qreal dx : {-ink.width() / 2, ink.width() / 2})
                for (qreal dy : {-ink.height() / 2, ink.height() / 2})
                    far = qMax(far, std::hypot(mid.x() + dx, mid.y() + dy));
            return far;
        };
        while (reach(rr) > clear)
            rr -= 0.5;
        // The ink's centre on the ray.
        const QPointF at(c.x() + rr * qSin(a), c.y() - rr * qCos(a));
        p.drawText(QPointF(at.x() - ink.center().x(), at.y() - ink.center().y()), text);
    }
    p.setBrush(Qt::black);
    p.drawEllipse(c, 4, 4);
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const bool ok = ribbon(704, 30, true).save(out.filePath(QStringLiteral("serit_ust.jpg")), "JPEG", 92)
        && ribbon(700, 31, false).save(out.filePath(QStringLiteral("serit_alt.jpg")), "JPEG", 92)
        && clockFace().save(out.filePath(QStringLiteral("saat.jpg")), "JPEG", 92);
    return ok ? 0 : 1;
}
