/*
 * Turns a question's typed expected answer into the two texts shown for it: the chain a key prints
 * and the form a pupil types. It also writes Roman numerals and numbers a sheet's answers in the
 * order a reader meets them. keyTextOf() dispatches on every alternative of Expected, and
 * finalTextOf() overrides it for fractions and quotients. makeAnswer() fills both texts once, and
 * numberInReadingOrder() later sorts the list by box position and sets each number.
 */
#include "core/answers.h"

#include <algorithm>

namespace answers {

namespace {

// Merges the lambdas given to std::visit into one overload set. std::visit fails to compile if an
// alternative of Expected has no matching lambda.
template <class... F>
struct Overloaded : F...
{
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

QString quotientText(const QuotientRemainder &q, const QString &separator)
{
    // With no remainder only the quotient is written: 19 with 0 gives "19", 948 with 86 gives
    // "948" + separator + "86".
    if (q.remainder == 0)
        return QString::number(q.quotient);
    return QString::number(q.quotient) + separator + QString::number(q.remainder);
}

QString timeText(const TimeOfDay &t)
{
    // Minutes padded to two digits, hours not: 7 and 5 give "7:05".
    return QStringLiteral("%1:%2").arg(t.hour).arg(t.minute, 2, 10, QLatin1Char('0'));
}

QString decimalOf(const Decimal &d)
{
    if (d.places >= 0)
        return exact::roundedDecimalText(d.value, d.places);
    // Where decimalText gives no text for the value, the fraction text stands in.
    return exact::decimalText(d.value).value_or(exact::fractionText(d.value));
}

QString markedText(const Marks &m)
{
    QStringList marked;
    // QList::value gives an empty string for an index outside items, so a bad index leaves an
    // empty entry rather than failing.
    for (const int i : m.marked)
        marked << m.items.value(i);
    return marked.join(QStringLiteral(", "));
}

} // namespace

QString keyTextOf(const Expected &expected)
{
    return std::visit(Overloaded{
                          [](const WholeNumber &w) { return QString::number(w.value); },
                          [](const Decimal &d) { return decimalOf(d); },
                          [](const FractionForm &f) { return exact::workedText(f.value); },
                          [](const QuotientRemainder &q) { return quotientText(q, QStringLiteral(", kalan ")); },
                          [](const NumberWords &w) { return w.words; },
                          [](const RomanNumeral &r) { return romanText(r.value); },
                          [](const TimeOfDay &t) { return timeText(t); },
                          [](const Marks &m) { return markedText(m); },
                          [](const Drawing &) { return QString(); },
                      },
                      expected);
}

QString finalTextOf(const Expected &expected)
{
    // The reduced value in mixed form: 11/8 gives "1 3/8", 6/8 gives "3/4" as mixedText writes it.
    if (const auto *f = std::get_if<FractionForm>(&expected))
        return exact::mixedText(exact::reduced(f->value));
    if (const auto *q = std::get_if<QuotientRemainder>(&expected))
        return quotientText(*q, QStringLiteral(" kalan "));
    return keyTextOf(expected);
}

Answer makeAnswer(int slot, const QString &question, Expected expected, std::vector<Box> boxes)
{
    Answer a;
    a.slot = slot;
    a.question = question;
    // Both texts are taken before expected is moved into the answer. number stays 0 until
    // numberInReadingOrder().
    a.keyText = keyTextOf(expected);
    a.finalText = finalTextOf(expected);
    a.expected = std::move(expected);
    a.boxes = std::move(boxes);
    return a;
}

QString romanText(int value)
{
    if (value < 1 || value > 3999)
        return QString();
    static const struct
    {
        int value;
        const char *text;
    } steps[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                 {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    QString out;
    for (const auto &s : steps) {
        // Greedy: the largest step that fits is taken as often as it fits. 14 gives X then IV;
        // 1994 gives M, CM, XC, IV.
        while (value >= s.value) {
            out += QLatin1String(s.text);
            value -= s.value;
        }
    }
    return out;
}

void numberInReadingOrder(AnswerList &list, Flow flow, int tolerance)
{
    auto across = [flow](const Answer &a) {
        // An answer without boxes counts as at 0,0 and so sorts to the start.
        const QRect r = a.boxes.empty() ? QRect() : a.boxes.front().rect;
        return flow == Flow::Lines ? r.top() : r.left();
    };
    auto along = [flow](const Answer &a) {
        const QRect r = a.boxes.empty() ? QRect() : a.boxes.front().rect;
        return flow == Flow::Lines ? r.left() : r.top();
    };
    // Lines (or columns) first, each begun by its topmost (leftmost) box.
    std::stable_sort(list.begin(), list.end(), [&](const Answer &a, const Answer &b) { return across(a) < across(b); });
    std::vector<int> group(list.size());
    int start = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // A new line starts when a box lies more than tolerance past the first box of the current
        // line, not the previous one. With tolerance 12, tops 100, 105, 110 and 118 form lines at
        // 100 (the first three) and 118.
        if (i == 0 || across(list[i]) - start > tolerance)
            start = across(list[i]);
        group[i] = start;
    }
    std::vector<size_t> order(list.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Indexes are sorted instead of answers, so no Answer moves during comparisons; each is moved
    // once afterwards.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (group[a] != group[b])
            return group[a] < group[b];
        return along(list[a]) < along(list[b]);
    });
    AnswerList sorted;
    sorted.reserve(list.size());
    for (const size_t i : order)
        sorted.push_back(std::move(list[i]));
    for (size_t i = 0; i < sorted.size(); ++i)
        sorted[i].number = int(i) + 1;
    list = std::move(sorted);
}

} // namespace answers
