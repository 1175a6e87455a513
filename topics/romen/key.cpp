/*
 * Reads each exercise text back into numbers and writes its result as a Roman numeral beside the
 * exercise, on a copy of the page. romanText and romanValue share one descending symbol table, and
 * romanValue checks its parse by writing the value back with romanText. answerTable applies
 * answerExercise to every slot, and buildKeyPage places the valid answers column by column through
 * slotAt.
 */
#include "topics/romen/key.h"

#include "core/key.h"
#include "topics/romen/generators.h"
#include "topics/romen/page.h"

#include <QRegularExpression>

namespace romen {

namespace {

struct Symbol
{
    int value;
    const char *text;
};

// Largest first, with the subtractive pairs placed between the single symbols; both the greedy
// writer and the greedy reader depend on this order.
constexpr Symbol kSymbols[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                               {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};

QString cell(int slot)
{
    return QStringLiteral("QRRichText%1").arg(slot);
}

} // namespace

QString romanText(int value)
{
    if (value < 1 || value > 3999)
        return {};
    QString out;
    // Greedy: 1990 takes M (990 left), then CM (90 left), then XC (0 left), giving MCMXC.
    for (const Symbol &s : kSymbols) {
        while (value >= s.value) {
            out += QLatin1String(s.text);
            value -= s.value;
        }
    }
    return out;
}

int romanValue(const QString &numeral)
{
    int value = 0;
    int pos = 0;
    for (const Symbol &s : kSymbols) {
        const QLatin1String t(s.text);
        // The same greedy walk rejects "VX": no earlier symbol matches at the start, V takes one
        // character, and nothing after it matches the remaining X. So pos stops at 1 of 2.
        while (numeral.mid(pos).startsWith(t)) {
            value += s.value;
            pos += t.size();
        }
    }
    // Only the usual form counts: it is the one that reads back the same.
    if (pos != numeral.size() || value == 0 || romanText(value) != numeral)
        return 0;
    return value;
}

SlotAnswer answerExercise(const QString &exercise)
{
    static const QRegularExpression form(QStringLiteral("^([IVXLCDM]+) ([+-]) ([IVXLCDM]+) =$"));
    const auto m = form.match(exercise);
    SlotAnswer a;
    if (!m.hasMatch())
        return a;
    a.first = romanValue(m.captured(1));
    a.second = romanValue(m.captured(3));
    a.op = m.captured(2).at(0);
    if (a.first == 0 || a.second == 0)
        return a;
    a.result = a.op == QLatin1Char('+') ? a.first + a.second : a.first - a.second;
    a.text = romanText(a.result);
    // A subtraction that reaches zero or below, such as "V - V =", gives an empty text, so the
    // slot stays invalid.
    a.valid = !a.text.isEmpty();
    return a;
}

std::vector<SlotAnswer> answerTable(const QuestionTable &soruMetinleri)
{
    std::vector<SlotAnswer> out(static_cast<size_t>(SlotCount));
    for (int k = 1; k <= QuestionCount && k < soruMetinleri.slotCount(); ++k)
        out[size_t(k)] = answerExercise(soruMetinleri(0, k));
    return out;
}

PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri)
{
    PageTemplate key = key::keyCopy(sheet);
    // A column ends at the separator right of it; the last one at the fourth
    // column's box.
    const int limits[4] = {key.element(QStringLiteral("QRShape1")).box.left() - 4,
                           key.element(QStringLiteral("QRShape2")).box.left() - 4,
                           key.element(QStringLiteral("QRShape3")).box.left() - 4,
                           key.element(cell(slotAt(1, 4))).box.right()};
    const std::vector<SlotAnswer> answers = answerTable(soruMetinleri);
    for (int column = 1; column <= 4; ++column) {
        for (int row = 1; row <= 25; ++row) {
            const int k = slotAt(row, column);
            const SlotAnswer &a = answers.at(size_t(k));
            if (a.valid)
                key::addAnswerAfter(key, QStringLiteral("Cevap%1").arg(k), cell(k), a.text, limits[column - 1]);
        }
    }
    return key;
}

} // namespace romen
