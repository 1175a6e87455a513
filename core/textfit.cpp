#include "core/textfit.h"

#include <QFontMetricsF>
#include <QStringList>

namespace {

QFont sized(const QFont &font, int pixelSize)
{
    QFont f = font;
    f.setPixelSize(pixelSize);
    return f;
}

// Trailing blanks take no room on paper.
qreal inkWidth(const QFontMetricsF &fm, const QString &line)
{
    int end = int(line.size());
    while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
        --end;
    return fm.horizontalAdvance(line.left(end));
}

qreal widest(const QFontMetricsF &fm, const QString &text)
{
    qreal w = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        w = qMax(w, inkWidth(fm, line));
    return w;
}

// The text broken at the blank that gives the most even pair of lines within
// the width (a number's words part after "bin", a row of numbers in the
// middle); empty when no break gives two lines that fit.
QString twoLines(const QFontMetricsF &fm, const QString &text, qreal width)
{
    if (text.contains(QLatin1Char('\n')))
        return QString();
    QString best;
    qreal bestWidth = 0;
    for (int i = 1; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char(' ') || text.at(i - 1) == QLatin1Char(' '))
            continue;
        const QString first = text.left(i);
        QString second = text.mid(i);
        while (second.startsWith(QLatin1Char(' ')))
            second.remove(0, 1);
        if (first.trimmed().isEmpty() || second.trimmed().isEmpty())
            continue;
        // The second line is indented, so it reads as the first one's continuation.
        second.prepend(QStringLiteral("    "));
        const qreal w = qMax(inkWidth(fm, first), inkWidth(fm, second));
        // On a tie the later break wins: "... bin" ends the first line.
        if (w <= width && (best.isEmpty() || w < bestWidth + 0.5)) {
            best = first + QLatin1Char('\n') + second;
            bestWidth = w;
        }
    }
    return best;
}

} // namespace

TextFit fitText(const QString &text, const QFont &font, qreal width, qreal height, int minPixelSize)
{
    const int full = font.pixelSize();
    const QFontMetricsF fullMetrics(font);
    const int floor = qMin(full, qMax(1, minPixelSize));
    for (int size = full; size >= floor; --size) {
        const QFontMetricsF fm(sized(font, size));
        if (widest(fm, text) <= width)
            return {text, size, 1, fullMetrics.ascent() - fm.ascent()};
    }
    for (int size = full; size >= floor; --size) {
        const QFontMetricsF fm(sized(font, size));
        // A little room stays between two such texts on neighbouring lines.
        if (2 * fm.lineSpacing() + 2 > height)
            continue;
        const QString broken = twoLines(fm, text, width);
        if (!broken.isEmpty())
            return {broken, size, 2, 0};
    }
    // Whole beats readable: below the floor on one line rather than cut off.
    for (int size = floor - 1; size > 1; --size) {
        const QFontMetricsF fm(sized(font, size));
        if (widest(fm, text) <= width)
            return {text, size, 1, fullMetrics.ascent() - fm.ascent()};
    }
    return {text, 1, 1, 0};
}
