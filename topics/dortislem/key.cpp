#include "topics/dortislem/key.h"

#include "core/key.h"
#include "core/textmeasure.h"
#include "topics/dortislem/page.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>

namespace dortislem {

namespace {

using key::kDivide;

bool isGap(const QString &t)
{
    static const QRegularExpression gap(QStringLiteral("^[*. ]+$"));
    return gap.match(t).hasMatch();
}

bool isNumber(const QString &t)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d{1,15}$"));
    return number.match(t).hasMatch();
}

} // namespace

QString SlotAnswer::answerText() const
{
    QString text = QString::number(hiddenValue());
    if (hidden < 0 && op == kDivide && remainder != 0)
        text += QStringLiteral(", kalan %1").arg(remainder);
    return text;
}

SlotAnswer answerQuestion(const QString &rowText)
{
    SlotAnswer a;
    const int eq = rowText.indexOf(QStringLiteral(" ="));
    if (eq < 0)
        return a;
    const auto expression = key::splitExpression(rowText.left(eq));
    if (!expression)
        return a;
    a.op = expression->op;
    const QString rhs = rowText.mid(eq + 2).trimmed();

    int hidden = -2;
    std::vector<int64_t> terms;
    for (int i = 0; i < expression->terms.size(); ++i) {
        const QString p = expression->terms.at(i).trimmed();
        if (isNumber(p)) {
            terms.push_back(p.toLongLong());
        } else if (isGap(p) && hidden == -2) {
            hidden = i;
            terms.push_back(0);
        } else {
            return a;
        }
    }
    int64_t result = 0;
    if (rhs.isEmpty() || isGap(rhs)) {
        if (hidden != -2)
            return a;
        hidden = -1;
    } else if (isNumber(rhs) && hidden >= 0) {
        result = rhs.toLongLong();
    } else {
        return a;
    }

    if (hidden == -1) {
        std::vector<key::Fraction> values;
        for (const int64_t t : terms)
            values.push_back({t, 1});
        const auto value = key::evaluate(a.op, values);
        if (!value)
            return a;
        // A division's whole quotient; the others are whole already.
        result = value->num / value->den;
        if (a.op == kDivide)
            a.remainder = terms[0] % terms[1];
    } else if (a.op == key::kPlus) {
        int64_t others = 0;
        for (size_t i = 0; i < terms.size(); ++i)
            if (int(i) != hidden)
                others += terms[i];
        terms[size_t(hidden)] = result - others;
    } else if (a.op == key::kMinus) {
        terms[size_t(hidden)] = hidden == 0 ? result + terms[1] : terms[0] - result;
    } else if (a.op == key::kTimes) {
        const int64_t known = terms[hidden == 0 ? 1 : 0];
        if (known == 0 || result % known != 0)
            return a;
        terms[size_t(hidden)] = result / known;
    } else {
        return a; // a division poses no hidden term
    }
    a.terms = std::move(terms);
    a.result = result;
    a.hidden = hidden;
    a.valid = true;
    return a;
}

std::vector<SlotAnswer> answerTable(const QuestionTable &soruMetinleri)
{
    std::vector<SlotAnswer> out(size_t(soruMetinleri.slotCount()));
    for (int s = 1; s < soruMetinleri.slotCount(); ++s)
        out[size_t(s)] = answerQuestion(soruMetinleri(Row, s));
    return out;
}

namespace {

// Every answer in its cell, right-aligned as the sheet's numbers are. They
// share one size: the cells' own, or the largest at which every answer starts
// inside the paper and clear of the column to its left.
void columnKey(PageTemplate &key, const std::vector<SlotAnswer> &answers)
{
    struct Written
    {
        QString cell, text;
    };
    std::vector<Written> written;
    for (int k = 1; k <= kColumnSlots; ++k) {
        const SlotAnswer &a = answers.at(size_t(k));
        if (!a.valid)
            continue;
        const ColumnCells c = columnCells(k);
        written.push_back({a.hidden == 0 ? c.upper : a.hidden == 1 ? c.lower : c.result, a.answerText()});
    }
    if (written.empty())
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
    FontSpec font = key.element(written.front().cell).font;
    auto fits = [&](const Written &w) {
        const PageElement &cell = key.element(w.cell);
        return cell.box.left() + cell.box.width() - key::textWidth(font, w.text) >= leftLimit(cell);
    };
    while (font.pixelSize > 10 && !std::all_of(written.begin(), written.end(), fits))
        --font.pixelSize;
    for (const Written &w : written) {
        key::writeAnswer(key, w.cell, w.text);
        key.element(w.cell).font = font;
    }
}

// The quotient under the bracket, right of its stroke, and the remainder
// under it. The quotients share one size: 21 px, or the largest at which
// every one ends before the next column (the paper's edge in the last).
void divisionKey(PageTemplate &key, const std::vector<SlotAnswer> &answers)
{
    FontSpec big{QStringLiteral("Arial"), 21};
    const FontSpec small{QStringLiteral("Arial"), 15};
    struct Written
    {
        int slot;
        QRect divisor;
        int limit;
        bool shown;
        QString quotient, remainder;
    };
    std::vector<Written> written;
    for (int k = 1; k <= kDivisionSlots; ++k) {
        const SlotAnswer &a = answers.at(size_t(k));
        if (!a.valid || a.op != kDivide)
            continue;
        const PageElement &divisor = key.element(divisionCells(k).divisor);
        // The next dividend on the same row, or the paper's edge.
        int limit = key.printableWidth() - 2;
        for (int j = 1; j <= kDivisionSlots; ++j) {
            const QRect next = key.element(divisionCells(j).dividend).box;
            if (next.top() == divisor.box.top() && next.left() > divisor.box.left())
                limit = qMin(limit, next.left() - 4);
        }
        written.push_back({k, divisor.box, limit, divisor.visible, QString::number(a.result),
                           QStringLiteral("kalan %1").arg(a.remainder)});
    }
    auto fits = [&](const Written &w) { return w.divisor.left() + key::textWidth(big, w.quotient) <= w.limit; };
    while (big.pixelSize > 10 && !std::all_of(written.begin(), written.end(), fits))
        --big.pixelSize;
    for (const Written &w : written) {
        const int left = w.divisor.left();
        const int top = w.divisor.top() + 25;
        key::addAnswer(key, QStringLiteral("Cevap%1").arg(w.slot), left, top, 22, big, w.quotient, w.shown);
        // Below the bracket's stroke the remainder may start further left
        // to stay on the paper.
        const int remainderLeft = qMin(left, w.limit - key::textWidth(small, w.remainder));
        key::addAnswer(key, QStringLiteral("Cevap%1Kalan").arg(w.slot), remainderLeft, top + 24, 18, small,
                       w.remainder, w.shown);
    }
}

// A quotient with its remainder on two lines, "948," over "kalan 86"; any
// other answer on one.
QStringList quotientLines(const QString &answer)
{
    const int comma = answer.indexOf(QStringLiteral(", "));
    return comma < 0 ? QStringList{answer} : QStringList{answer.left(comma + 1), answer.mid(comma + 2)};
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

// The questions stay as printed; each answer stands over its gap (dots or
// the stars of a hidden number) or after the question's "=". The answers
// share one size: the lines', or the largest at which every one fits its
// place (not below 14 px); one that still does not goes under its place,
// where the line has room under it. The last line of a column has none
// above the footer ribbon: its answer stays in its place at a smaller size
// (a quotient with its remainder after its "=" on two lines, inside the
// line's own height), or, where its place has no room even at 8 px, under
// it in the strip between its ink and the ribbon's. Those last lines'
// answers share the largest size at which each fits.
void rowKey(PageTemplate &key, const QuestionTable &table, const std::vector<SlotAnswer> &answers)
{
    static const QRegularExpression gap(QStringLiteral("\\.{5}|\\*( \\*)*"));
    constexpr int kRoom = 165; // from a cell's left edge to the next separator line, less a gap
    constexpr int kUnderHeight = 17;
    constexpr int kSmallest = 8; // the smallest size an answer is written in its place at
    struct Line
    {
        int slot;
        PageElement c;
        QString answer;
        int from = -1, length = 0; // the gap; -1: after the question
    };
    std::vector<Line> lines;
    for (int k = 1; k <= kRowSlots; ++k) {
        const SlotAnswer &a = answers.at(size_t(k));
        if (!a.valid)
            continue;
        Line line{k, key.element(rowCell(k)), a.answerText()};
        const auto m = gap.match(table(Row, k));
        if (m.hasMatch() && line.c.text == table(Row, k)) {
            line.from = int(m.capturedStart());
            line.length = int(m.capturedLength());
        }
        lines.push_back(line);
    }
    const FontSpec base = key.element(rowCell(1)).font;
    auto sized = [&](int size) {
        FontSpec f = base;
        f.pixelSize = size;
        return f;
    };
    const int blank = key::textWidth(base, QStringLiteral(" "));
    auto afterLeft = [&](const Line &l) {
        return l.c.box.left() + key::textWidth(base, l.c.text.trimmed() + QLatin1Char(' '));
    };
    auto fits = [&](const Line &l, int size) {
        const int w = key::textWidth(sized(size), l.answer);
        if (l.from < 0)
            return afterLeft(l) + w <= l.c.box.left() + kRoom;
        // Over the gap, reaching halfway into the blanks beside it at most.
        return w <= key::textWidth(base, l.c.text.mid(l.from, l.length)) + blank;
    };
    // The room under a line ends above the footer ribbon's ink: the last
    // lines have none.
    const int ribbonInk = key.element(footerNames(key).ribbon).box.top() + 2;
    auto roomUnder = [&](const Line &l) {
        return l.c.box.top() + l.c.box.height() + 1 + kUnderHeight <= ribbonInk;
    };
    auto allFit = [&](int size, bool under) {
        return std::all_of(lines.begin(), lines.end(),
                           [&](const Line &l) { return fits(l, size) || (under && roomUnder(l)); });
    };
    int size = base.pixelSize;
    while (size > 14 && !allFit(size, false))
        --size;
    int smaller = size;
    while (smaller > 10 && !allFit(smaller, true))
        --smaller;
    if (allFit(smaller, true))
        size = smaller;

    // After the "=" of a last line: from its top, or from under the ink of
    // the answer written under the line above it, to a pixel above the
    // ribbon's ink.
    auto besideRoom = [&](const Line &l) {
        int top = l.c.box.top();
        const QFontMetricsF under(qtFont(sized(size)));
        for (const Line &above : lines) {
            const QRect b = above.c.box;
            if (qAbs(b.left() - l.c.box.left()) <= 4 && b.top() < l.c.box.top() && !fits(above, size)
                && roomUnder(above)) {
                const qreal baseline = b.top() + b.height() + 1 + under.ascent();
                top = qMax(top, qCeil(baseline + under.tightBoundingRect(above.answer).bottom()) + 1);
            }
        }
        return QRect(QPoint(afterLeft(l), top + 1), QPoint(l.c.box.left() + kRoom, ribbonInk - 2));
    };
    // Under a last line: from a blank pixel row under the question's ink to
    // the bottom of the room beside it.
    auto belowRoom = [&](const Line &l) {
        return QRect(QPoint(l.c.box.left(), qCeil(inkBottom(l.c)) + 1),
                     QPoint(l.c.box.left() + kRoom, ribbonInk - 2));
    };
    enum class Last { No, TwoLines, InPlace, Below };
    auto last = [&](const Line &l) {
        if (fits(l, size) || roomUnder(l))
            return Last::No;
        if (quotientLines(l.answer).size() > 1)
            return Last::TwoLines;
        return fits(l, kSmallest) ? Last::InPlace : Last::Below;
    };
    // In its place a smaller answer stands on the question's baseline.
    auto inPlaceInkTop = [&](const Line &l, int pixelSize) {
        const QFontMetricsF fm(qtFont(sized(pixelSize)));
        return l.c.box.top() + key::baselineDrop(base, pixelSize) + fm.ascent() + fm.tightBoundingRect(l.answer).top();
    };
    auto lastFits = [&](const Line &l, int pixelSize) {
        switch (last(l)) {
        case Last::TwoLines:
            return stackIn(besideRoom(l), sized(pixelSize), quotientLines(l.answer)).fits;
        case Last::InPlace:
            return fits(l, pixelSize) && inPlaceInkTop(l, pixelSize) >= besideRoom(l).top();
        case Last::Below:
            return stackIn(belowRoom(l), sized(pixelSize), {l.answer}).fits;
        case Last::No:
            break;
        }
        return true;
    };
    auto allLastFit = [&](int pixelSize) {
        return std::all_of(lines.begin(), lines.end(), [&](const Line &l) { return lastFits(l, pixelSize); });
    };
    int lastSize = size;
    while (lastSize > 6 && !allLastFit(lastSize))
        --lastSize;

    auto inPlace = [&](const Line &l, const QString &name, int pixelSize) {
        const int drop = key::baselineDrop(base, pixelSize);
        if (l.from >= 0) {
            PageElement &e = key::addAnswerOver(key, name, rowCell(l.slot), l.from, l.length, l.answer);
            e.box.setTop(e.box.top() + drop);
            e.font.pixelSize = pixelSize;
        } else {
            key::addAnswer(key, name, afterLeft(l), l.c.box.top() + drop, l.c.box.height() - drop, sized(pixelSize),
                           l.answer, l.c.visible);
        }
    };
    // Under a gap from its start, else under the "=", ending inside the room.
    auto underLeft = [&](const Line &l, int pixelSize) {
        const int left = l.from >= 0 ? l.c.box.left() + key::textWidth(base, l.c.text.left(l.from)) : afterLeft(l);
        return qMin(left, l.c.box.left() + kRoom - key::textWidth(sized(pixelSize), l.answer));
    };
    for (const Line &l : lines) {
        const QString name = QStringLiteral("Cevap%1").arg(l.slot);
        const bool shown = l.c.visible;
        const QRect box = l.c.box;
        const int height = qCeil(QFontMetricsF(qtFont(sized(lastSize))).height());
        switch (last(l)) {
        case Last::No:
            if (fits(l, size))
                inPlace(l, name, size);
            else // under its place, in the room before the next line
                key::addAnswer(key, name, underLeft(l, size), box.top() + box.height() + 1, kUnderHeight, sized(size),
                               l.answer, shown);
            break;
        case Last::InPlace:
            inPlace(l, name, lastSize);
            break;
        case Last::Below:
            key::addAnswer(key, name, underLeft(l, lastSize),
                           stackIn(belowRoom(l), sized(lastSize), {l.answer}).tops.at(0), height, sized(lastSize),
                           l.answer, shown);
            break;
        case Last::TwoLines: {
            const QStringList texts = quotientLines(l.answer);
            const QList<int> tops = stackIn(besideRoom(l), sized(lastSize), texts).tops;
            for (int i = 0; i < texts.size(); ++i)
                key::addAnswer(key, i == 0 ? name : name + QStringLiteral("Kalan"), afterLeft(l), tops.at(i), height,
                               sized(lastSize), texts.at(i), shown);
            break;
        }
        }
    }
}

} // namespace

PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri)
{
    PageTemplate key = key::keyCopy(sheet);
    const std::vector<SlotAnswer> answers = answerTable(soruMetinleri);
    if (sheet.name() == QStringLiteral("QuickRep1"))
        columnKey(key, answers);
    else if (sheet.name() == QStringLiteral("QuickRep2"))
        divisionKey(key, answers);
    else
        rowKey(key, soruMetinleri, answers);
    return key;
}

} // namespace dortislem
