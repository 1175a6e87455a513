/*
 * Implements exact fraction arithmetic, splitting and evaluating a question's operation, and
 * writing and reading decimals with a comma. Operators keep results as worked on paper; reduced()
 * and the text functions produce the simplest forms. splitExpression yields the sign and raw
 * terms; the caller turns the terms into Fractions for evaluate, which chains apply(). Decimal
 * text comes from scaling by powers of ten, either exactly (decimalText) or rounded half up.
 */
#include "core/exact.h"

#include <QRegularExpression>

#include <numeric>

namespace exact {

// The sign moves to the numerator and std::gcd is non-negative, so {6,-8} becomes {-6,8} and then
// {-3,4}; {0,5} becomes {0,1}.
Fraction reduced(Fraction f)
{
    if (f.den < 0) {
        f.num = -f.num;
        f.den = -f.den;
    }
    const int64_t g = std::gcd(f.num, f.den);
    if (g > 1) {
        f.num /= g;
        f.den /= g;
    }
    return f;
}

Fraction operator+(Fraction a, Fraction b)
{
    // The least common denominator keeps the paper form: 1/4 + 1/6 gives 3/12 + 2/12 = 5/12.
    const int64_t common = std::lcm(a.den, b.den);
    return {a.num * (common / a.den) + b.num * (common / b.den), common};
}

Fraction operator-(Fraction a, Fraction b)
{
    return a + Fraction{-b.num, b.den};
}

Fraction operator*(Fraction a, Fraction b)
{
    // Not reduced: 2/3 × 3/4 gives 6/12.
    return {a.num * b.num, a.den * b.den};
}

Fraction operator/(Fraction a, Fraction b)
{
    // A negative divisor flips both signs so the denominator stays positive: 1/2 ÷ -3/4 gives {-4,
    // 6}.
    if (b.num < 0)
        return {-a.num * b.den, -a.den * b.num};
    return {a.num * b.den, a.den * b.num};
}

bool operator==(Fraction a, Fraction b)
{
    // Cross-multiplying compares unreduced values; the sign of < relies on both denominators being
    // positive.
    return a.num * b.den == b.num * a.den;
}

bool operator!=(Fraction a, Fraction b)
{
    return !(a == b);
}

bool operator<(Fraction a, Fraction b)
{
    return a.num * b.den < b.num * a.den;
}

bool operator>(Fraction a, Fraction b)
{
    return b < a;
}

bool operator<=(Fraction a, Fraction b)
{
    return !(b < a);
}

bool operator>=(Fraction a, Fraction b)
{
    return !(a < b);
}

std::optional<Fraction> apply(QChar op, Fraction a, Fraction b)
{
    switch (op.unicode()) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case 'x':
        return a * b;
    // The division sign "÷"; a zero divisor gives nothing, as does any sign not listed.
    case 0x00F7:
        if (b.num == 0)
            return std::nullopt;
        return a / b;
    }
    return std::nullopt;
}

std::optional<Expression> splitExpression(const QString &text)
{
    // A sign counts only with one blank on each side, so "-3" or "12-7" is not split.
    static const QRegularExpression sign(QStringLiteral(" ([-+x\\x{00F7}]) "));
    Expression e;
    int from = 0;
    auto it = sign.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QChar op = m.captured(1).at(0);
        if (!e.op.isNull() && e.op != op)
            return std::nullopt;
        e.op = op;
        // Each term is the raw text between the previous sign and this one.
        e.terms << text.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
    }
    e.terms << text.mid(from);
    // "8 - 3 - 1" gives nothing, while "12 + 7 + 3" is kept with three terms.
    if (e.op.isNull() || (e.terms.size() > 2 && e.op != kPlus))
        return std::nullopt;
    return e;
}

std::optional<Fraction> evaluate(QChar op, const std::vector<Fraction> &terms)
{
    if (terms.empty())
        return std::nullopt;
    std::optional<Fraction> result = terms.front();
    // The loop stops as soon as a step gives nothing, and that empty result is returned.
    for (size_t i = 1; i < terms.size() && result; ++i)
        result = apply(op, *result, terms[i]);
    return result;
}

QString fractionText(Fraction f)
{
    if (f.den == 1)
        return QString::number(f.num);
    return QStringLiteral("%1/%2").arg(f.num).arg(f.den);
}

QString mixedText(Fraction f)
{
    // For 7/4 the whole part is 1 and the rest 3, giving "1 3/4".
    const int64_t whole = f.num / f.den;
    const int64_t rest = f.num % f.den;
    if (rest == 0)
        return QString::number(whole);
    if (whole == 0)
        return fractionText(f);
    return QStringLiteral("%1 %2/%3").arg(whole).arg(rest).arg(f.den);
}

QString workedText(Fraction f)
{
    const QString worked = fractionText(f);
    // For 6/8, "6/8" differs from "3/4", giving "6/8 = 3/4".
    const QString simplest = mixedText(reduced(f));
    if (simplest == worked)
        return worked;
    return worked + QStringLiteral(" = ") + simplest;
}

std::optional<Fraction> parseDecimal(const QString &text)
{
    // At most nine digits on each side of the comma: "12,075" gives den 1000 and num 12·1000 + 75
    // = 12075.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9})(?:,(\\d{1,9}))?$"));
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QString places = m.captured(2);
    int64_t den = 1;
    for (int i = 0; i < places.size(); ++i)
        den *= 10;
    // Leading zeros in the places survive through den: "0,05" gives 5/100.
    const int64_t num = m.captured(1).toLongLong() * den + (places.isEmpty() ? 0 : places.toLongLong());
    return Fraction{num, den};
}

namespace {

QString withComma(int64_t scaled, int places)
{
    // Scaled 5 with 2 places is padded to "005" and gives "0,05"; 460 with 2 places gives "4,60",
    // then "4,6".
    QString digits = QString::number(scaled);
    if (places == 0)
        return digits;
    if (digits.size() <= places)
        digits = QString(places - digits.size() + 1, QLatin1Char('0')) + digits;
    QString out = digits.left(digits.size() - places) + QLatin1Char(',') + digits.right(places);
    while (out.endsWith(QLatin1Char('0')))
        out.chop(1);
    if (out.endsWith(QLatin1Char(',')))
        out.chop(1);
    return out;
}

int64_t powerOfTen(int places)
{
    int64_t scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    return scale;
}

// The value times 10^places, rounded half up (on non-negative values).
int64_t roundedScaled(Fraction f, int places)
{
    f = reduced(f);
    // Adding den before dividing by 2·den rounds half up: 2/3 at 2 places gives (400 + 3) / 6 =
    // 67.
    return (2 * f.num * powerOfTen(places) + f.den) / (2 * f.den);
}

} // namespace

std::optional<QString> decimalText(Fraction f, int maxPlaces)
{
    f = reduced(f);
    int64_t scale = 1;
    for (int places = 0; places <= maxPlaces; ++places) {
        // The first place count at which value·10^places is whole: for 23/5, 230 is divisible by
        // 5, giving withComma(46, 1) = "4,6".
        if ((f.num * scale) % f.den == 0)
            return withComma(f.num * scale / f.den, places);
        scale *= 10;
    }
    // A value such as 1/3 never ends within maxPlaces places.
    return std::nullopt;
}

Fraction rounded(Fraction f, int places)
{
    // For 2/3 at 2 places, the result is 67/100.
    return {roundedScaled(f, places), powerOfTen(places)};
}

QString roundedDecimalText(Fraction f, int places)
{
    return withComma(roundedScaled(f, places), places);
}

} // namespace exact
