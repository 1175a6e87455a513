#include "topics/dortislem/key.h"

#include "core/key.h"
#include "core/textmeasure.h"
#include "topics/dortislem/answers.h"
#include "topics/dortislem/page.h"

#include <QFontMetricsF>

#include <algorithm>

namespace dortislem {

namespace {

using answers::Answer;
using answers::AnswerList;

// Every answer in its cell, right-aligned as the sheet's numbers are. They
// share one size: the cells' own, or the largest at which every answer starts
// inside the paper and clear of the column to its left.
void paintColumn(PageTemplate &key, const AnswerList &list)
{
    if (list.empty())
        return;
    // The leftmost a cell's text may start: the paper's edge in the first
    // column, else a little right of the column before it.
    auto leftLimit = [&](const PageElement &cell) {
        int limit = 0;
        for (const PageElement &e : key.elements())
            if (e.kind == ElementKind::RichText && e.box.right() < cell.box.left()
                && e.box.top() < cell.box.bottom() && e.box.bottom() > cell.box.top())
                limit = qMax(limit, e.box.right() + 6);
        return limit;
    };
    FontSpec font = key.element(list.front().boxes.front().element).font;
    auto fits = [&](const Answer &a) {
        const PageElement &cell = key.element(a.boxes.front().element);
        return cell.box.left() + cell.box.width() - key::textWidth(font, a.keyText) >= leftLimit(cell);
    };
    while (font.pixelSize > 10 && !std::all_of(list.begin(), list.end(), fits))
        --font.pixelSize;
    for (const Answer &a : list) {
        const QString &cell = a.boxes.front().element;
        key::writeAnswer(key, cell, a.keyText);
        key.element(cell).font = font;
    }
}

// The quotient in its box under the bracket, right of its stroke, and the
// remainder in the box under it. The quotients share one size: 21 px, or the
// largest at which every one ends inside its box.
void paintDivision(PageTemplate &key, const AnswerList &list)
{
    FontSpec big{QStringLiteral("Arial"), 21};
    const FontSpec small{QStringLiteral("Arial"), 15};
    auto limit = [](const QRect &box) { return box.left() + box.width(); };
    auto quotientOf = [](const Answer &a) { return std::get<answers::QuotientRemainder>(a.expected); };
    auto fits = [&](const Answer &a) {
        const QRect box = a.boxes.at(0).rect;
        return box.left() + key::textWidth(big, QString::number(quotientOf(a).quotient)) <= limit(box);
    };
    while (big.pixelSize > 10 && !std::all_of(list.begin(), list.end(), fits))
        --big.pixelSize;
    for (const Answer &a : list) {
        const QRect quotient = a.boxes.at(0).rect, remainder = a.boxes.at(1).rect;
        const bool shown = key.element(a.boxes.at(0).element).visible;
        key::addAnswer(key, QStringLiteral("Cevap%1").arg(a.slot), quotient.left(), quotient.top(), quotient.height(),
                       big, QString::number(quotientOf(a).quotient), shown);
        // Below the bracket's stroke the remainder may start further left
        // to stay on the paper.
        const QString rest = QStringLiteral("kalan %1").arg(quotientOf(a).remainder);
        const int left = qMin(remainder.left(), limit(remainder) - key::textWidth(small, rest));
        key::addAnswer(key, QStringLiteral("Cevap%1Kalan").arg(a.slot), left, remainder.top(), remainder.height(),
                       small, rest, shown);
    }
}

// A quotient with its remainder on two lines, "948," over "kalan 86"; any
// other answer on one.
QStringList quotientLines(const Answer &a)
{
    const auto *q = std::get_if<answers::QuotientRemainder>(&a.expected);
    if (!q || q->remainder == 0)
        return {a.keyText};
    return {QString::number(q->quotient) + QLatin1Char(','), QStringLiteral("kalan %1").arg(q->remainder)};
}

// Lines of text stacked left-aligned in a room: the tops of their boxes.
struct Stack
{
    bool fits = true; // every line as narrow as the room, all as low
    QList<int> tops;
};

// One line's ink two pixels clear of the next one's, the whole ink centred
// in the room (from its top when it does not fit).
Stack stackIn(const QRect &room, const FontSpec &font, const QStringList &texts)
{
    const QFontMetricsF fm(qtFont(font));
    int step = 0;
    for (int i = 1; i < texts.size(); ++i)
        step = qMax(step, qCeil(fm.tightBoundingRect(texts.at(i - 1)).bottom()
                                - fm.tightBoundingRect(texts.at(i)).top()) + 2);
    Stack stack;
    qreal inkTop = 0, inkBottom = 0;
    for (int i = 0; i < texts.size(); ++i) {
        stack.fits = stack.fits && key::textWidth(font, texts.at(i)) <= room.width();
        const QRectF ink = fm.tightBoundingRect(texts.at(i)).translated(0, fm.ascent() + i * step);
        inkTop = i == 0 ? ink.top() : qMin(inkTop, ink.top());
        inkBottom = i == 0 ? ink.bottom() : qMax(inkBottom, ink.bottom());
    }
    const int spare = room.height() - (qCeil(inkBottom) - qFloor(inkTop));
    stack.fits = stack.fits && spare >= 0;
    for (int i = 0; i < texts.size(); ++i)
        stack.tops << room.top() - qFloor(inkTop) + qMax(0, spare / 2) + i * step;
    return stack;
}

// Where a one-line cell's ink ends, as the page draws it: a line box higher
// than the cell is centred on it, and raised further while its ink's top
// stays inside.
qreal inkBottom(const PageElement &cell)
{
    const int flags = int(cell.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip
                      | (cell.wordWrap ? Qt::TextWordWrap : 0);
    const TextLayoutMeasure m = measureTextLayout(cell.font, flags, cell.box.size(), cell.text);
    return cell.box.top() - oneLineLift(m, cell.box.height()) + m.ascent + m.ink.bottom();
}

// The row form's key. The questions stay as printed; each answer stands over
// its gap (dots or the stars of a hidden number) or after the question's "=".
// The answers share one size: the lines', or the largest at which every one
// fits its place (not below 14 px); one that still does not goes under its
// place, where the line has room under it. The last line of a column has none
// above the footer ribbon: its answer stays in its place at a smaller size
// (a quotient with its remainder after its "=" on two lines, inside the
// line's own height), or, where its place has no room even at 8 px, under it
// in the strip between its ink and the ribbon's. Those last lines' answers
// share the largest size at which each fits.
class RowKeyLayout
{
public:
    RowKeyLayout(PageTemplate &key, const AnswerList &list);
    void paint();

private:
    static constexpr int kUnderHeight = 17;
    static constexpr int kSmallest = 8; // the smallest size an answer is written in its place at

    struct Line
    {
        const Answer *answer;
        PageElement c;
        QString text;
        int from = -1, length = 0; // the gap; -1: after the question
    };
    // Where a last line's answer goes.
    enum class Last { No, TwoLines, InPlace, Below };

    FontSpec sized(int size) const;
    int afterLeft(const Line &l) const;
    bool fits(const Line &l, int size) const;
    bool roomUnder(const Line &l) const;
    bool allFit(int size, bool under) const;
    QRect besideRoom(const Line &l) const;
    QRect belowRoom(const Line &l) const;
    Last last(const Line &l) const;
    qreal inPlaceInkTop(const Line &l, int pixelSize) const;
    bool lastFits(const Line &l, int pixelSize) const;
    bool allLastFit(int pixelSize) const;
    void inPlace(const Line &l, const QString &name, int pixelSize);
    int underLeft(const Line &l, int pixelSize) const;

    PageTemplate &m_key;
    std::vector<Line> m_lines;
    FontSpec m_base;
    int m_blank = 0;
    int m_ribbonInk = 0;
    int m_size = 0;     // the answers' size
    int m_lastSize = 0; // the size of the last lines' answers
};

RowKeyLayout::RowKeyLayout(PageTemplate &key, const AnswerList &list)
    : m_key(key)
    , m_base(key.element(rowCell(1)).font)
{
    for (const Answer &a : list) {
        const answers::Box &box = a.boxes.front();
        m_lines.push_back({&a, key.element(box.element), a.keyText, box.textFrom, box.textLength});
    }
    m_blank = key::textWidth(m_base, QStringLiteral(" "));
    // The room under a line ends above the footer ribbon's ink: the last
    // lines have none.
    m_ribbonInk = key.element(footerNames(key).ribbon).box.top() + 2;
    m_size = m_base.pixelSize;
    while (m_size > 14 && !allFit(m_size, false))
        --m_size;
    int smaller = m_size;
    while (smaller > 10 && !allFit(smaller, true))
        --smaller;
    if (allFit(smaller, true))
        m_size = smaller;
    m_lastSize = m_size;
    while (m_lastSize > 6 && !allLastFit(m_lastSize))
        --m_lastSize;
}

FontSpec RowKeyLayout::sized(int size) const
{
    FontSpec f = m_base;
    f.pixelSize = size;
    return f;
}

int RowKeyLayout::afterLeft(const Line &l) const
{
    return l.c.box.left() + key::textWidth(m_base, l.c.text.trimmed() + QLatin1Char(' '));
}

bool RowKeyLayout::fits(const Line &l, int size) const
{
    const int w = key::textWidth(sized(size), l.text);
    if (l.from < 0)
        return afterLeft(l) + w <= l.c.box.left() + kRowAnswerRoom;
    // Over the gap, reaching halfway into the blanks beside it at most.
    return w <= key::textWidth(m_base, l.c.text.mid(l.from, l.length)) + m_blank;
}

bool RowKeyLayout::roomUnder(const Line &l) const
{
    return l.c.box.top() + l.c.box.height() + 1 + kUnderHeight <= m_ribbonInk;
}

bool RowKeyLayout::allFit(int size, bool under) const
{
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [&](const Line &l) { return fits(l, size) || (under && roomUnder(l)); });
}

// After the "=" of a last line: from its top, or from under the ink of the
// answer written under the line above it, to a pixel above the ribbon's ink.
QRect RowKeyLayout::besideRoom(const Line &l) const
{
    int top = l.c.box.top();
    const QFontMetricsF under(qtFont(sized(m_size)));
    for (const Line &above : m_lines) {
        const QRect b = above.c.box;
        if (qAbs(b.left() - l.c.box.left()) <= 4 && b.top() < l.c.box.top() && !fits(above, m_size)
            && roomUnder(above)) {
            const qreal baseline = b.top() + b.height() + 1 + under.ascent();
            top = qMax(top, qCeil(baseline + under.tightBoundingRect(above.text).bottom()) + 1);
        }
    }
    return QRect(QPoint(afterLeft(l), top + 1), QPoint(l.c.box.left() + kRowAnswerRoom, m_ribbonInk - 2));
}

// Under a last line: from a blank pixel row under the question's ink to the
// bottom of the room beside it.
QRect RowKeyLayout::belowRoom(const Line &l) const
{
    return QRect(QPoint(l.c.box.left(), qCeil(inkBottom(l.c)) + 1),
                 QPoint(l.c.box.left() + kRowAnswerRoom, m_ribbonInk - 2));
}

RowKeyLayout::Last RowKeyLayout::last(const Line &l) const
{
    if (fits(l, m_size) || roomUnder(l))
        return Last::No;
    if (quotientLines(*l.answer).size() > 1)
        return Last::TwoLines;
    return fits(l, kSmallest) ? Last::InPlace : Last::Below;
}

// In its place a smaller answer stands on the question's baseline.
qreal RowKeyLayout::inPlaceInkTop(const Line &l, int pixelSize) const
{
    const QFontMetricsF fm(qtFont(sized(pixelSize)));
    return l.c.box.top() + key::baselineDrop(m_base, pixelSize) + fm.ascent() + fm.tightBoundingRect(l.text).top();
}

bool RowKeyLayout::lastFits(const Line &l, int pixelSize) const
{
    switch (last(l)) {
    case Last::TwoLines:
        return stackIn(besideRoom(l), sized(pixelSize), quotientLines(*l.answer)).fits;
    case Last::InPlace:
        return fits(l, pixelSize) && inPlaceInkTop(l, pixelSize) >= besideRoom(l).top();
    case Last::Below:
        return stackIn(belowRoom(l), sized(pixelSize), {l.text}).fits;
    case Last::No:
        break;
    }
    return true;
}

bool RowKeyLayout::allLastFit(int pixelSize) const
{
    return std::all_of(m_lines.begin(), m_lines.end(), [&](const Line &l) { return lastFits(l, pixelSize); });
}

void RowKeyLayout::inPlace(const Line &l, const QString &name, int pixelSize)
{
    const int drop = key::baselineDrop(m_base, pixelSize);
    if (l.from >= 0) {
        PageElement &e = key::addAnswerOver(m_key, name, l.answer->boxes.front().element, l.from, l.length, l.text);
        e.box.setTop(e.box.top() + drop);
        e.font.pixelSize = pixelSize;
    } else {
        key::addAnswer(m_key, name, afterLeft(l), l.c.box.top() + drop, l.c.box.height() - drop, sized(pixelSize),
                       l.text, l.c.visible);
    }
}

// Under a gap from its start, else under the "=", ending inside the room.
int RowKeyLayout::underLeft(const Line &l, int pixelSize) const
{
    const int left = l.from >= 0 ? l.c.box.left() + key::textWidth(m_base, l.c.text.left(l.from)) : afterLeft(l);
    return qMin(left, l.c.box.left() + kRowAnswerRoom - key::textWidth(sized(pixelSize), l.text));
}

void RowKeyLayout::paint()
{
    for (const Line &l : m_lines) {
        const QString name = QStringLiteral("Cevap%1").arg(l.answer->slot);
        const bool shown = l.c.visible;
        const QRect box = l.c.box;
        const int height = qCeil(QFontMetricsF(qtFont(sized(m_lastSize))).height());
        switch (last(l)) {
        case Last::No:
            if (fits(l, m_size))
                inPlace(l, name, m_size);
            else // under its place, in the room before the next line
                key::addAnswer(m_key, name, underLeft(l, m_size), box.top() + box.height() + 1, kUnderHeight,
                               sized(m_size), l.text, shown);
            break;
        case Last::InPlace:
            inPlace(l, name, m_lastSize);
            break;
        case Last::Below:
            key::addAnswer(m_key, name, underLeft(l, m_lastSize),
                           stackIn(belowRoom(l), sized(m_lastSize), {l.text}).tops.at(0), height, sized(m_lastSize),
                           l.text, shown);
            break;
        case Last::TwoLines: {
            const QStringList texts = quotientLines(*l.answer);
            const QList<int> tops = stackIn(besideRoom(l), sized(m_lastSize), texts).tops;
            for (int i = 0; i < texts.size(); ++i)
                key::addAnswer(m_key, i == 0 ? name : name + QStringLiteral("Kalan"), afterLeft(l), tops.at(i), height,
                               sized(m_lastSize), texts.at(i), shown);
            break;
        }
        }
    }
}

} // namespace

PageTemplate buildKeyPage(const MadeSheet &made)
{
    PageTemplate key = key::keyCopy(made.page);
    const AnswerList list = slotAnswers(made);
    if (made.page.name() == QStringLiteral("QuickRep1"))
        paintColumn(key, list);
    else if (made.page.name() == QStringLiteral("QuickRep2"))
        paintDivision(key, list);
    else
        RowKeyLayout(key, list).paint();
    return key;
}

} // namespace dortislem
