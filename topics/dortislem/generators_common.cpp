/*
 * Shared helpers for the topic's generators: dispatch to the chosen kind, digit and number
 * utilities, masks, and the writers that put one question on an OperationSheet. Each writer fills
 * the sheet's SoruMetinleri cells for one slot and appends a matching Question. That Question's
 * line(), gapFrom() and gapLength() rebuild the printed row and locate its masked part. Its
 * result() and remainder() compute answers from the stored terms, not from the printed text. The
 * ask helpers wrap Dialogs with the site name as the caption.
 */
#include "topics/dortislem/generators_common.h"

#include "core/brand.h"
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"
#include "topics/dortislem/kinds.h"

#include <algorithm>

namespace dortislem {

// Looks up the generator by the operation and kind pair taken from the options, and returns
// whatever that run returns.
std::optional<OperationSheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    return kinds().run({options.operation, options.kind}, rng, options, dialogs);
}

int powerOfTen(int n)
{
    // An n of 0 or below leaves the loop unrun and gives 1; for example, 3 gives 1000.
    int result = 1;
    for (int i = 0; i < n; ++i)
        result *= 10;
    return result;
}

int digitCount(int n)
{
    // Counts by repeated division, so any n below 10, negatives included, gives 1.
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

int BasamakliSayi(RandomSource &rng, int n)
{
    // Redraws until the value reaches 10^(n-1), so a leading zero never survives: n = 3 rejects
    // everything under 100, and for n = 1 the bound is 1, so only 0 is rejected.
    const int lower = powerOfTen(n - 1);
    int x;
    do
        x = rng.Rastgele(powerOfTen(n));
    while (x < lower);
    return x;
}

QString YildizMaskesi(int n)
{
    // Writes one star per digit, separated by blanks: 3 gives "* * *" and 0 gives an empty string.
    QStringList stars;
    for (int i = 0; i < n; ++i)
        stars << QStringLiteral("*");
    return stars.join(QLatin1Char(' '));
}

QString dotMask()
{
    return QStringLiteral(".....");
}

bool isRowForm(const Options &options)
{
    return options.layout == RowFormItem;
}

QString digitsText(const Digits &digits)
{
    QString text;
    // Walks from the last element, the leading digit, down to the units, so {3, 2, 1} reads "123";
    // each element must be 0..9 for the QChar to be a digit.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        text += QChar(u'0' + *it);
    return text;
}

int digitsValue(const Digits &digits)
{
    int value = 0;
    // Applies Horner's rule from the leading digit: {3, 2, 1} gives 123, and an empty vector gives
    // 0.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        value = value * 10 + *it;
    return value;
}

namespace {

// The operation of a sign as the generators print it (" + ", " ÷ ").
QChar operationOf(const QString &sign)
{
    // Keeps only the symbol, so " + " yields '+'; the sign must contain a non-blank character.
    return sign.trimmed().at(0);
}

void writeStandard(OperationSheet &page, int slot, const QString &upper, const QString &lower, int64_t upperValue,
                   int64_t lowerValue, const QString &sign)
{
    // The result entry is empty, so line() ends the row at " =" and gapFrom() reports no gap.
    const Question q{slot, operationOf(sign), {upperValue, lowerValue}, -1, {upper, lower, QString()}};
    QuestionTable &t = page.SoruMetinleri;
    t(UpperNumber, slot) = upper;
    t(LowerNumber, slot) = lower;
    t(Row, slot) = q.line();
    // The question list grows in call order, one entry per call.
    page.questions.push_back(q);
}

} // namespace

void writeStandard(OperationSheet &page, int slot, int upper, int lower, const QString &sign)
{
    writeStandard(page, slot, QString::number(upper), QString::number(lower), upper, lower, sign);
}

void writeStandard(OperationSheet &page, int slot, const Digits &upper, const Digits &lower, const QString &sign)
{
    writeStandard(page, slot, digitsText(upper), digitsText(lower), digitsValue(upper), digitsValue(lower), sign);
}

void writeRow(OperationSheet &page, int slot, const std::vector<int> &terms, const QString &sign)
{
    // Each term adds one printed text, and a final empty result follows, so a row of any length
    // ends with " =".
    Question q{slot, operationOf(sign), {}, -1, {}};
    for (const int term : terms) {
        q.terms.push_back(term);
        q.printed << QString::number(term);
    }
    q.printed << QString();
    page.SoruMetinleri(Row, slot) = q.line();
    page.questions.push_back(q);
}

void writeMissingTerm(OperationSheet &page, int slot, int upper, int lower, int hidden, const QStringList &printed,
                      const QString &sign)
{
    const QChar op = operationOf(sign);
    // printed needs at least three entries, read as upper, lower and result; a hidden of -1 marks
    // the result as the masked one.
    const Question q{slot, op, {upper, lower}, hidden, printed};
    QuestionTable &t = page.SoruMetinleri;
    t(UpperNumber, slot) = printed.at(0);
    t(LowerNumber, slot) = printed.at(1);
    t(Result, slot) = printed.at(2);
    t(Row, slot) = q.line();
    page.questions.push_back(q);
}

int64_t Question::result() const
{
    // Folds left to right with the one operator: terms {12, 3, 4} give 19 under '+' and 144 under
    // 'x'. Any other operator divides with truncation and skips a zero divisor, and an empty list
    // gives 0.
    int64_t value = terms.empty() ? 0 : terms.front();
    for (size_t i = 1; i < terms.size(); ++i) {
        if (op == QLatin1Char('+'))
            value += terms[i];
        else if (op == QLatin1Char('-'))
            value -= terms[i];
        else if (op == QLatin1Char('x'))
            value *= terms[i];
        else if (terms[i] != 0)
            value /= terms[i];
    }
    return value;
}

int64_t Question::remainder() const
{
    // Only a two-term division with a nonzero divisor has a remainder, so 17 ÷ 5 gives 2; every
    // other case reports 0.
    if (op != DivideSign.trimmed().at(0) || terms.size() != 2 || terms[1] == 0)
        return 0;
    return terms[0] % terms[1];
}

QString Question::line() const
{
    const QString sign = QStringLiteral(" %1 ").arg(op);
    // The result is the entry after the terms; value() gives an empty string when printed ends
    // before it.
    const QString result = printed.value(int(terms.size()));
    // printed {"12", "* *", "19"} with two terms gives "12 + * * = 19"; an empty result stops the
    // line at " =".
    return QStringList(printed.mid(0, int(terms.size()))).join(sign) + QStringLiteral(" =")
           + (result.isEmpty() ? QString() : QLatin1Char(' ') + result);
}

int Question::gapFrom() const
{
    // When the result is the gap, it sits at the end of the line, so it starts at the line's
    // length minus the result's length.
    if (hidden < 0)
        return printed.value(int(terms.size())).isEmpty() ? -1 : int(line().size() - gapLength());
    // Each earlier entry adds its length plus 3 for the sign between entries: hidden 1 in {"12",
    // "* *", "19"} starts at 5, just after "12 + ".
    int from = 0;
    for (int i = 0; i < hidden; ++i)
        from += int(printed.at(i).size()) + 3;
    return from;
}

int Question::gapLength() const
{
    return int(printed.value(hidden < 0 ? int(terms.size()) : hidden).size());
}

int atMost(const QString &text, int upper)
{
    // Caps the typed value at upper, so text "3" with upper 2 gives 2.
    return std::min(toWholeNumber(text), upper);
}

bool isYes(const QString &text)
{
    return text == Yes;
}

bool askYesNo(Dialogs &dialogs, const QString &prompt)
{
    return dialogs.question(siteName(), prompt);
}

int askNumber(Dialogs &dialogs, const QString &prompt, const QString &suggested, int lower, int upper, int spare)
{
    // The bounds are inclusive: with lower 2, upper 9 and spare 5, a typed 12 returns 5.
    const int answer = toWholeNumber(dialogs.input(siteName(), prompt, suggested));
    return answer < lower || answer > upper ? spare : answer;
}

RuleLine rule(int width, const QString &sign)
{
    return { true, width, sign };
}

} // namespace dortislem
