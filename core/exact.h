#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// Exact arithmetic for answers: fractions worked out as on paper, decimals
// with a decimal comma, and the one splitter and evaluator of a question's
// operation. No page, font or widget here: answers, keys and the judge of
// typed answers all work from these values.
namespace exact {

// An exact fraction; the denominator is positive. Not reduced unless asked:
// the keys show a result as it is worked out and then in its simplest form.
struct Fraction
{
    int64_t num = 0;
    int64_t den = 1;
};

Fraction reduced(Fraction f);

// Worked out as on paper, not reduced: + and − over the least common
// denominator, × numerators and denominators multiplied, ÷ by the reciprocal
// (never by zero: see apply()). The sign stays with the numerator.
Fraction operator+(Fraction a, Fraction b);
Fraction operator-(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);

// Compared by value: 2/4 == 1/2.
bool operator==(Fraction a, Fraction b);
bool operator!=(Fraction a, Fraction b);
bool operator<(Fraction a, Fraction b);
bool operator>(Fraction a, Fraction b);
bool operator<=(Fraction a, Fraction b);
bool operator>=(Fraction a, Fraction b);

// The signs of the sheets' operations.
inline constexpr QChar kPlus = QLatin1Char('+');
inline constexpr QChar kMinus = QLatin1Char('-');
inline constexpr QChar kTimes = QLatin1Char('x');
inline constexpr QChar kDivide = QChar(0x00F7); // "÷"

// `a op b`; nothing for another sign or a division by zero.
std::optional<Fraction> apply(QChar op, Fraction a, Fraction b);

// The left side of a question split at its signs, each with one blank either
// side: "12 + 7 + 3" is '+' with the terms "12", "7", "3" (as written, a gap
// such as "....." included).
struct Expression
{
    QChar op;
    QStringList terms;
};
// Nothing without a sign, with two different signs, or with more than two
// terms for any sign but '+'.
std::optional<Expression> splitExpression(const QString &text);
// The terms combined left to right by `op`; nothing for no terms or when a
// step fails (another sign, a division by zero).
std::optional<Fraction> evaluate(QChar op, const std::vector<Fraction> &terms);

// "7/4", or "3" for a whole number.
QString fractionText(Fraction f);
// "1 3/4", "3/4" or "3": the whole part split off (the fraction is not reduced).
QString mixedText(Fraction f);
// The result as worked out, then "= " its simplest mixed form when that reads
// differently ("6/8 = 3/4", "11/8 = 1 3/8", "5/5 = 1"; "3/4" alone).
QString workedText(Fraction f);

// "12,075" or "7" as an exact fraction; nothing for another text.
std::optional<Fraction> parseDecimal(const QString &text);
// The decimal with a decimal comma and no trailing zeros ("4,6", "12"), when
// it ends within maxPlaces places; nothing otherwise.
std::optional<QString> decimalText(Fraction f, int maxPlaces = 9);
// The value rounded to `places` places (half up), as an exact fraction.
Fraction rounded(Fraction f, int places);
// The value rounded to `places` places, written with a decimal comma.
QString roundedDecimalText(Fraction f, int places);

} // namespace exact
