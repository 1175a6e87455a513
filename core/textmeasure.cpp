/*
 * Measures texts in page fonts with Qt's font metrics and keeps each result in a hash that lasts
 * for the whole run. qtFont turns a FontSpec into a QFont once and reuses it. textAdvance and
 * measureTextLayout look their results up by font and text, and layouts also by flags and box
 * size. A missing entry is filled through kept(). oneLineLift only reads a measure already taken.
 */
#include "core/textmeasure.h"

#include <QFontMetricsF>
#include <QHash>

QFont qtFont(const FontSpec &font)
{
    // One Qt font for each page font, kept for the program's life: the font
    // it was matched to stays with it, so each is matched once. Never freed,
    // as fonts must not outlive the font cache at exit.
    static auto *fonts = new QHash<FontSpec, QFont>;
    // constFind does not insert on a miss. The new font is built from every field that operator==
    // compares, so specs that compare equal share one QFont.
    auto it = fonts->constFind(font);
    if (it == fonts->cend()) {
        QFont f(font.family);
        f.setPixelSize(font.pixelSize);
        f.setBold(font.bold);
        f.setItalic(font.italic);
        f.setUnderline(font.underline);
        it = fonts->insert(font, f);
    }
    return *it;
}

namespace {

// Enough for every text of a long class set; past it a cache starts over
// rather than grow without end.
constexpr qsizetype kMostKept = 20000;

template <class Key, class Value, class Measure>
Value kept(QHash<Key, Value> &cache, const Key &key, Measure measure)
{
    auto it = cache.constFind(key);
    if (it != cache.cend())
        return *it;
    // At the bound the whole cache is cleared, not single entries, and then refills from the next
    // measures. The value returned is the one just inserted, so a caller never sees the clear.
    if (cache.size() >= kMostKept)
        cache.clear();
    return *cache.insert(key, measure());
}

struct AdvanceKey
{
    FontSpec font;
    QString text;
    bool operator==(const AdvanceKey &o) const { return font == o.font && text == o.text; }
};
size_t qHash(const AdvanceKey &k, size_t seed)
{
    return qHashMulti(seed, k.font, k.text);
}

struct LayoutKey
{
    FontSpec font;
    int flags;
    QSizeF box;
    QString text;
    bool operator==(const LayoutKey &o) const
    {
        return font == o.font && flags == o.flags && box.width() == o.box.width() && box.height() == o.box.height()
               && text == o.text;
    }
};
size_t qHash(const LayoutKey &k, size_t seed)
{
    return qHashMulti(seed, k.font, k.flags, k.box.width(), k.box.height(), k.text);
}

} // namespace

bool operator==(const FontSpec &a, const FontSpec &b)
{
    return a.family == b.family && a.pixelSize == b.pixelSize && a.bold == b.bold && a.italic == b.italic
           && a.underline == b.underline;
}

size_t qHash(const FontSpec &f, size_t seed)
{
    return qHashMulti(seed, f.family, f.pixelSize, f.bold, f.italic, f.underline);
}

qreal textAdvance(const FontSpec &font, const QString &text)
{
    static QHash<AdvanceKey, qreal> cache;
    return kept(cache, AdvanceKey{font, text},
                [&] { return QFontMetricsF(qtFont(font)).horizontalAdvance(text); });
}

TextLayoutMeasure measureTextLayout(const FontSpec &font, int flags, const QSizeF &box, const QString &text)
{
    static QHash<LayoutKey, TextLayoutMeasure> cache;
    return kept(cache, LayoutKey{font, flags, box, text}, [&] {
        const QFontMetricsF fm(qtFont(font));
        TextLayoutMeasure m;
        m.layout = fm.boundingRect(QRectF(QPointF(0, 0), box), flags, text);
        m.ink = fm.tightBoundingRect(text);
        m.ascent = fm.ascent();
        m.height = fm.height();
        m.lineSpacing = fm.lineSpacing();
        // A text takes two lines when it holds a line break, or when its laid-out height passes
        // one line's height plus half a line spacing. Example: height 14 and spacing 16 give a
        // threshold of 22, so a layout 30 high counts as 2.
        m.lines = text.contains(QLatin1Char('\n')) || m.layout.height() > m.height + m.lineSpacing / 2 ? 2 : 1;
        return m;
    });
}

qreal oneLineLift(const TextLayoutMeasure &m, qreal boxHeight)
{
    qreal lift = 0;
    const qreal needed = m.layout.height();
    // Only a one-line layout taller than the box is raised. It is first centred: a layout 20 high
    // in a box of 16 rises by 2. Then it rises by however far the glyphs hang below the box, but
    // at most by how far their top sits below the box's top.
    if (needed > boxHeight && needed < m.height + m.lineSpacing / 2) {
        lift = (needed - boxHeight) / 2;
        const qreal inkTop = m.ascent - lift + m.ink.top();
        const qreal inkBottom = m.ascent - lift + m.ink.bottom();
        lift += qBound<qreal>(0, inkBottom - boxHeight, qMax<qreal>(0, inkTop));
    }
    return lift;
}
