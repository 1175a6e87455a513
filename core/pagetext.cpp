/*
 * Fits an element's text to its room and measures boxes from it: fittedCaption shrinks a caption
 * to a greatest width, then cuts it; fittedText fits a cell within its printed part; effectiveBox
 * sizes labels and rich text from the same measures.
 */
#include "core/page.h"
#include "core/textmeasure.h"

#include <QFontMetricsF>
#include <QHash>

namespace {

// One 96-dpi pixel is 25.4/96, about 0.2646 mm.
constexpr double kMmPerPx = 25.4 / 96.0;

} // namespace

QStringList textLines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

FittedCaption fittedCaption(const PageElement &e)
{
    FittedCaption fit{e.text, e.font, 0};
    if (e.maxWidth <= 0)
        return fit;
    // Breaks become spaces, "\r\n" first so that it yields one space and not two, so the caption
    // is measured as one line.
    fit.text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    fit.text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    fit.text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const qreal ascent = QFontMetricsF(qtFont(e.font)).ascent();
    // Runs from the design size down to the smallest size; a smallest size above the design size
    // tries the design size only.
    for (int size = e.font.pixelSize; size >= qMin(e.minPixelSize, e.font.pixelSize); --size) {
        fit.font.pixelSize = size;
        // Keeps the baseline where the design size put it: an ascent of 20 shrunk to 17 lowers the
        // text by 3.
        fit.baselineShift = ascent - QFontMetricsF(qtFont(fit.font)).ascent();
        if (textAdvance(fit.font, fit.text) <= e.maxWidth)
            return fit;
    }
    // The text is still too wide at the smallest size, so it is cut at the right with an ellipsis.
    fit.text = QFontMetricsF(qtFont(fit.font)).elidedText(fit.text, Qt::ElideRight, e.maxWidth);
    return fit;
}

TextFit fittedText(const PageTemplate &page, const PageElement &e)
{
    const int lines = int(textLines(e.text).size());
    if (e.fitMinPixelSize <= 0 || e.text.isEmpty())
        return {e.text, e.font.pixelSize, lines};
    // What lies past the printable width is not printed.
    const QMarginsF m = page.marginsMm();
    // A4 is 210 mm wide: margins of 15 mm each leave 180 mm, and qRound(680.3) gives 680 pixels.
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

// Measured from the text, so it lives with the text fitting.
QRect PageTemplate::effectiveBox(const PageElement &e) const
{
    QRect box = e.box;
    if (e.kind == ElementKind::Label && e.autoSize && e.maxWidth > 0) {
        const FittedCaption fit = fittedCaption(e);
        box.setWidth(qMin(e.maxWidth, qCeil(textAdvance(fit.font, fit.text))));
    } else if (e.kind == ElementKind::Label && e.autoSize) {
        qreal width = 0;
        for (const auto &line : textLines(e.text))
            width = qMax(width, textAdvance(e.font, line));
        box.setWidth(qCeil(width));
    } else if (e.kind == ElementKind::RichText && e.autoStretch) {
        const QFontMetricsF fm(qtFont(e.font));
        const int needed = qCeil(fm.lineSpacing() * textLines(e.text).size());
        box.setHeight(qMax(box.height(), needed));
    }
    return box;
}
