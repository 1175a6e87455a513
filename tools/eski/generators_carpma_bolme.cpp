/*
 * Builds the multiplication and division exercise lines. Each public function draws its numbers
 * through R, which raises std::invalid_argument on an empty range. It then formats them with
 * product(), quotient() or one of the two decimal helpers, which put X or ÷ between the numbers.
 * The order of the draws inside a function fixes which line a given random sequence yields, so
 * reordering them changes every line after that point.
 */
#include "tools/eski/draws.h"
#include "tools/eski/generators.h"

#include <algorithm>

namespace eski {

using namespace detail;

namespace {

const QChar kTimes = u'X';
const QChar kDivided = u'÷';


// Two decimals joined by an operation sign, whole and fractional parts drawn
// in turn.
QString twoDecimals(RandomSource &rng, const Options &o, QChar sign)
{
    // The parts are drawn whole, fractional, whole, fractional. num() drops leading zeros, so a
    // fractional draw of 5 is written as ",5" whatever the digit limit.
    const int w1 = upToDigits(rng, o.a);
    const int f1 = upToDigits(rng, o.b);
    const int w2 = upToDigits(rng, o.a);
    const int f2 = upToDigits(rng, o.b);
    return num(w1) + u',' + num(f1) + sign + num(w2) + u',' + num(f2) + u'=';
}

// A decimal with 10, 100 or 1000.
QString decimalByPowerOfTen(RandomSource &rng, const Options &o, QChar sign)
{
    const int w = upToDigits(rng, o.a);
    const int f = upToDigits(rng, o.b);
    // R(rng, 3) + 1 is 1 to 3, so the multiplier is 10, 100 or 1000.
    const int m = P(R(rng, 3) + 1);
    return num(w) + u',' + num(f) + sign + num(m) + u'=';
}

QString product(int a, int b)
{
    return num(a) + kTimes + num(b) + u'=';
}

QString quotient(int dividend, int divisor)
{
    return num(dividend) + kDivided + num(divisor) + u'=';
}

} // namespace

QString timesTable(RandomSource &rng, const Options &o)
{
    const int a = R(rng, o.a - 1) + 2;
    const int b = R(rng, 10) + 1;
    return product(a, b);
}

QString singleDigitMultiplication(RandomSource &rng, const Options &o)
{
    const int a = R(rng, o.a - 1) + 2;
    const int b = R(rng, o.a - 1) + 2;
    return product(a, b);
}

QString noCarryMultiplication(RandomSource &rng, const Options &o)
{
    int multiplier, largest;
    // A two-digit multiplier has its tens y from 2 to 4 and its units x from 0 to 4, redrawn once
    // if they are equal. largest is the bigger of the two digits.
    if (o.b == 2) {
        int x = R(rng, 5);
        int y = R(rng, 3) + 2;
        if (x == y) {
            x = R(rng, 5);
            y = R(rng, 3) + 2;
        }
        multiplier = 10 * y + x;
        largest = std::max(x, y);
    } else {
        multiplier = R(rng, 3) + 2;
        largest = multiplier;
    }
    const int n = R(rng, o.a - 1) + 2;
    // Highest digit first; no digit times a multiplier digit reaches ten.
    QString digits;
    for (int j = 0; j < n; ++j) {
        int d;
        // With largest 4 a digit must be 0 to 2, or 1 to 2 when it leads. A digit of 1 always
        // passes because largest is at most 4, so the loop ends.
        do
            d = R(rng, 10);
        while (d * largest > 9 || (j == 0 && d == 0));
        digits += QChar(u'0' + d);
    }
    return digits + kTimes + num(multiplier) + u'=';
}

QString carryMultiplication(RandomSource &rng, const Options &o)
{
    // With o.a = 2, a runs from 1 to 100. An o.b below 2 would draw from an empty range.
    const int a = R(rng, P(o.a)) + 1;
    const int b = R(rng, o.b - 1) + 2;
    return product(a, b);
}

QString multiDigitMultiplication(RandomSource &rng, const Options &o)
{
    // With o.a = 3 the factor runs from 10 to 999. With o.a = 1, P(1) - 10 = 0 is an empty range.
    const int a = R(rng, P(o.a) - 10) + 10;
    const int b = R(rng, P(o.b) - 10) + 10;
    return product(a, b);
}

QString decimalMultiplication(RandomSource &rng, const Options &o)
{
    return twoDecimals(rng, o, kTimes);
}

QString decimalShortcutMultiplication(RandomSource &rng, const Options &o)
{
    return decimalByPowerOfTen(rng, o, kTimes);
}

QString naturalShortcutMultiplication(RandomSource &rng, const Options &o)
{
    const int x = R(rng, P(o.a));
    const int m = P(R(rng, 3) + 1);
    return product(x, m);
}

QString basicDivision(RandomSource &rng, const Options &o)
{
    const int d = R(rng, o.a - 1) + 2;
    const int q = R(rng, o.b - 1) + 2;
    // For example, d = 5, q = 4 and r = 3 give "23÷5=".
    const int r = o.z ? R(rng, d) : 0;
    return quotient(d * q + r, d);
}

QString advancedDivision(RandomSource &rng, const Options &o)
{
    // The divisor has fewer digits than the largest dividend.
    int e = o.b % o.a;
    // The divisor's digit cap is e = o.b % o.a. With o.a = 4 and o.b = 2 it is 2. With o.a = 3 and
    // o.b = 4 it wraps to 1. Equal settings give 0, which becomes one digit.
    if (e == 0)
        e = 1;
    const int d = R(rng, P(e) - 2) + 2;
    int q;
    // The quotient keeps q times d below 10^o.a. With o.a = 3 and d = 7, q runs from 1 to 141, so
    // d·q is at most 987. A zero quotient is redrawn.
    do
        q = R(rng, P(o.a) / d);
    while (q == 0);
    const int r = o.z ? RB(rng, d) : 0;
    return quotient(d * q + r, d);
}

QString decimalDivision(RandomSource &rng, const Options &o)
{
    return twoDecimals(rng, o, kDivided);
}

QString decimalShortcutDivision(RandomSource &rng, const Options &o)
{
    return decimalByPowerOfTen(rng, o, kDivided);
}

} // namespace eski
