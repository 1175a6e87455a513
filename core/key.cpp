/*
 * Builds the answer key on a copy of a worksheet. keyCopy retitles the copy; each answer then
 * becomes a non-opaque label in the answer colour through addAnswer, placed beside a cell's text
 * (addAnswerAfter), over part of it (addAnswerOver), or written into the cell itself
 * (writeAnswer). Fraction answers become StackPart lists from mixedParts or workedParts.
 * stackedWidth measures them and addStacked lays them out, both using the same partWidth and
 * partGap, so the measured width matches where the pieces end.
 */
#include "core/key.h"

#include "core/textmeasure.h"

#include <QFontMetricsF>

namespace key {

QColor answerColor()
{
    return QColor(200, 0, 0);
}

PageTemplate keyCopy(const PageTemplate &sheet)
{
    PageTemplate key = sheet;
    for (const auto &e : sheet.elements()) {
        // Only a label whose text is exactly the name caption is retitled; the copy's element is
        // found by name, which yields the first element of that name.
        if (e.kind == ElementKind::Label && e.text == QStringLiteral("Adı Soyadı:")) {
            PageElement &title = key.element(e.name);
            title.text = kTitle;
            title.color = answerColor();
        }
    }
    return key;
}

int textWidth(const FontSpec &font, const QString &text)
{
    // Rounding the renderer's fractional advance up keeps a box from being narrower than its text,
    // e.g. 41.2 becomes 42.
    return qCeil(textAdvance(font, text));
}

PageElement &addAnswer(PageTemplate &page, const QString &name, int left, int top, int height,
                       const FontSpec &font, const QString &text, bool visible)
{
    // addLabel turns on autoSize, so the width follows the text; the height it derives from the
    // font is replaced by the given one.
    PageElement &e = page.addLabel(name, left, top, text, font);
    e.box.setHeight(height);
    e.wordWrap = false;
    e.visible = visible;
    e.color = answerColor();
    // An answer adds ink and takes none away.
    e.opaque = false;
    return e;
}

PageElement &addAnswerAfter(PageTemplate &page, const QString &name, const QString &cell, const QString &text,
                            int rightLimit, bool ownLine)
{
    const PageElement c = page.element(cell); // a copy: adding elements moves them
    QString shown = c.text; // leading blanks are drawn, trailing ones end nothing
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    // Two blanks' width separates the answer from the trimmed text; with an empty text the answer
    // starts at the cell's left edge. Example: a cell at 100 whose text plus two blanks measures
    // 60 puts the answer at 160.
    const int after = c.box.left() + (shown.isEmpty() ? 0 : textWidth(c.font, shown + QStringLiteral("  ")));
    // A line of its own is at least 18 pixels high, even under a shorter cell.
    const int height = qMax(c.box.height(), 18);
    // Beside the text in a box as high as the cell's, so both stand on one line.
    if (!ownLine && after + textWidth(c.font, text) <= rightLimit)
        return addAnswer(page, name, after, c.box.top(), c.box.height(), c.font, text, c.visible);
    // On its own line; a long reading is set smaller rather than cross the column's edge.
    FontSpec font = c.font;
    // Shrinks one pixel at a time until the text fits between the cell's left edge and rightLimit;
    // it stops at 10 pixels even if the text still overruns.
    while (font.pixelSize > 10 && c.box.left() + textWidth(font, text) > rightLimit)
        --font.pixelSize;
    // The new line starts two pixels below the cell's box.
    return addAnswer(page, name, c.box.left(), c.box.top() + c.box.height() + 2, height, font, text, c.visible);
}

PageElement &addAnswerOver(PageTemplate &page, const QString &name, const QString &cell, int from, int length,
                           const QString &text, bool underline)
{
    const PageElement c = page.element(cell); // a copy: adding elements moves them
    // The span is measured at the size the cell's text is actually drawn, which fittedText may
    // have shrunk, not at the cell's nominal size.
    const TextFit fit = fittedText(page, c);
    FontSpec font = c.font;
    font.pixelSize = fit.pixelSize;
    const QFontMetricsF fm(qtFont(font));
    // The covered part runs from the advance of the text before `from` to the advance before `from
    // + length`. With prefixes of 30.4 and 72.8 in a box at 10, left is 40 and the width is 83 -
    // 40 = 43.
    const qreal start = c.box.left() + fm.horizontalAdvance(c.text.left(from));
    const qreal end = c.box.left() + fm.horizontalAdvance(c.text.left(from + length));
    const int left = qFloor(start);
    font.underline = underline;
    // Lowers the box by the fit's baseline shift so the answer stands on the same line as the
    // shrunk cell text.
    const int drop = qRound(fit.baselineShift);
    PageElement &e = addAnswer(page, name, left, c.box.top() + drop, c.box.height(), font, text, c.visible);
    // Unlike other answers this one is opaque: its white box hides the characters it covers.
    e.opaque = true;
    // As wide as the part it covers, the answer in its middle.
    e.autoSize = false;
    e.box.setWidth(qCeil(end) - left);
    e.align = Qt::AlignHCenter;
    return e;
}

void writeAnswer(PageTemplate &page, const QString &cell, const QString &text)
{
    PageElement &e = page.element(cell);
    e.text = text;
    e.color = answerColor();
}

namespace {

FontSpec sized(FontSpec font, int pixelSize)
{
    font.pixelSize = pixelSize;
    return font;
}

} // namespace

int baselineDrop(const FontSpec &full, int pixelSize)
{
    // The drop is the difference of the two ascents, rounded; ascents of 12.0 and 9.3 give a drop
    // of 3.
    return qRound(QFontMetricsF(qtFont(full)).ascent() - QFontMetricsF(qtFont(sized(full, pixelSize))).ascent());
}

QList<StackPart> mixedParts(Fraction f)
{
    QList<StackPart> parts;
    // The sign is split off first so the whole part and remainder are taken from a positive
    // numerator. 6/4 gives 1 then 2 over 4; 0/1 gives "0", because a whole part also shows when
    // nothing remains.
    if (f.num < 0) {
        parts.append({QStringLiteral("-")});
        f.num = -f.num;
    }
    const int64_t whole = f.num / f.den;
    const int64_t rest = f.num % f.den;
    if (whole != 0 || rest == 0)
        parts.append({QString::number(whole)});
    if (rest != 0)
        parts.append({QString(), true, rest, f.den});
    return parts;
}

QList<StackPart> workedParts(Fraction f)
{
    QList<StackPart> worked;
    // First the result as given: a whole number when the denominator is 1, else a fraction, with a
    // minus sign as its own piece.
    if (f.den == 1) {
        worked.append({QString::number(f.num)});
    } else if (f.num < 0) {
        worked.append({QStringLiteral("-")});
        worked.append({QString(), true, -f.num, f.den});
    } else {
        worked.append({QString(), true, f.num, f.den});
    }
    // When the reduced mixed form reads the same as the fraction's own text, no "=" part follows.
    if (mixedText(reduced(f)) == fractionText(f))
        return worked;
    worked.append({QStringLiteral("=")});
    return worked + mixedParts(reduced(f));
}

namespace {

// A fraction's bar reaches a little past its longer number on both sides.
constexpr int kBarOverhang = 3;

int partWidth(const FontSpec &font, const StackPart &p)
{
    if (!p.fraction)
        return textWidth(font, p.text);
    // A fraction is as wide as its wider number plus the overhang on both sides; 3/12 is as wide
    // as "12" plus 6 pixels.
    return qMax(textWidth(font, QString::number(p.num)), textWidth(font, QString::number(p.den))) + 2 * kBarOverhang;
}

int partGap(const FontSpec &font)
{
    return textWidth(font, QStringLiteral(" "));
}

} // namespace

int stackedWidth(const FontSpec &font, const QList<StackPart> &parts)
{
    int width = 0;
    for (int i = 0; i < parts.size(); ++i)
        width += (i > 0 ? partGap(font) : 0) + partWidth(font, parts.at(i));
    return width;
}

int addStacked(PageTemplate &page, const QString &name, int left, const StackRows &rows, const FontSpec &font,
               const QList<StackPart> &parts, bool visible)
{
    int x = left;
    int n = 0;
    // Names are numbered from 1 in the order elements are added; a fraction takes three:
    // numerator, denominator, then bar.
    auto next = [&] { return QStringLiteral("%1.%2").arg(name).arg(++n); };
    auto centred = [&](const QString &text, int from, int width, int top, int height) {
        const int w = textWidth(font, text);
        // Integer halving centres the text; an odd leftover pixel falls on the right.
        addAnswer(page, next(), from + (width - w) / 2, top, height, font, text, visible);
    };
    for (int i = 0; i < parts.size(); ++i) {
        const StackPart &p = parts.at(i);
        if (i > 0)
            x += partGap(font);
        const int width = partWidth(font, p);
        if (!p.fraction) {
            addAnswer(page, next(), x, rows.middleTop, rows.middleHeight, font, p.text, visible);
        } else {
            centred(QString::number(p.num), x, width, rows.numeratorTop, rows.numeratorHeight);
            centred(QString::number(p.den), x, width, rows.denominatorTop, rows.denominatorHeight);
            // The bar last: the numbers' white boxes may reach over it.
            const qreal barY = rows.numeratorTop + rows.numeratorHeight - 0.5;
            // Half-pixel offsets keep the one-pixel bar on the numerator box's last row and within
            // x to x + width.
            page.addSegment(next(), QLineF(x + 0.5, barY, x + width - 0.5, barY), 1, answerColor()).visible = visible;
        }
        x += width;
    }
    // The end of the last piece, which equals left plus stackedWidth for the same font and parts.
    return x;
}

} // namespace key
