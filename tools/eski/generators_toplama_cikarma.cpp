/*
 * Builds the addition and subtraction lines, and generateLines, which calls one line function
 * count times on the same random source. Digit-by-digit kinds fill vectors units first and write
 * them with digitsHighestFirst. The other kinds draw whole numbers and format them directly.
 */
#include "tools/eski/draws.h"
#include "tools/eski/generators.h"

#include <algorithm>
#include <vector>

namespace eski {

using namespace detail;

QString singleDigitAddition(RandomSource &rng, const Options &o)
{
    // Draws 0 to o.a, redrawing zero unless the check box is set.
    auto draw = [&] {
        int v;
        do
            v = R(rng, o.a + 1);
        while (v == 0 && !o.z);
        return v;
    };
    const int a = draw();
    const int b = draw();
    return num(a) + u'+' + num(b) + u'=';
}

QString noCarryAddition(RandomSource &rng, const Options &o)
{
    const int A = o.a;
    // The second number never has more digits than the first. Its cap is min(o.b, o.a), and nB is
    // then lowered to nA.
    const int B = std::min(o.b, A);
    const int nA = R(rng, A) + 1;
    int nB = R(rng, B) + 1;
    if (nB > nA)
        nB = nA;
    std::vector<int> d(static_cast<size_t>(nA)), e(static_cast<size_t>(nB));
    for (int i = 0; i < nA; ++i) {
        // Digits run from 0 to 8, and the highest one (the last index) is redrawn until it is not
        // zero. A digit of at most 8 leaves room of at least 2, so each loop for the second number
        // can end.
        do
            d[size_t(i)] = R(rng, 9);
        while (i == nA - 1 && d[size_t(i)] == 0);
    }
    // A zero of the second number gets one more chance; its highest digit
    // keeps its chances until it is not zero. No column reaches ten.
    for (int i = 0; i < nB; ++i) {
        // room = 10 - d keeps each column below ten. For example, d = 7 allows 0 to 2.
        const int room = 10 - d[size_t(i)];
        int v;
        do {
            v = R(rng, room);
            if (v == 0)
                v = R(rng, room);
        } while (i == nB - 1 && v == 0);
        e[size_t(i)] = v;
    }
    return digitsHighestFirst(d, nA) + u'+' + digitsHighestFirst(e, nB) + u'=';
}

QString carryAdditionSimple(RandomSource &rng, const Options &)
{
    int u, t, c;
    do
        u = R(rng, 10);
    while (u == 0);
    do
        t = R(rng, 10);
    while (t == 0);
    // c is redrawn until u + c ≥ 10, so the units column always carries. For example, u = 3 allows
    // 7 to 9.
    do
        c = R(rng, 10);
    while (u + c < 10);
    return num(t) + num(u) + u'+' + num(c) + u'=';
}

QString mixedAddition(RandomSource &rng, const Options &o)
{
    int a, b;
    do
        a = R(rng, P(o.a));
    while (a == 0);
    // b is redrawn until it is not zero and at most a.
    do
        b = R(rng, P(o.b));
    while (b == 0 || b > a);
    return num(a) + u'+' + num(b) + u'=';
}

QString manyNumbersAddition(RandomSource &rng, const Options &o)
{
    const int k = R(rng, o.a - 1) + 2;
    QStringList values;
    for (int i = 0; i < k; ++i) {
        const int digits = R(rng, o.b - 1) + 2;
        values << num(R(rng, P(digits)));
    }
    return values.join(u'+') + u'=';
}

QString decimalAddition(RandomSource &rng, const Options &o)
{
    const int w1 = upToDigits(rng, o.a);
    const int f1 = upToDigits(rng, o.b);
    const int w2 = upToDigits(rng, o.a);
    const int f2 = upToDigits(rng, o.b);
    return num(w1) + u',' + num(f1) + u'+' + num(w2) + u',' + num(f2) + u'=';
}

QString singleDigitSubtraction(RandomSource &rng, const Options &o)
{
    const int z = o.z ? 0 : 1;
    int a, b;
    do {
        // Both values stay below o.a. With o.a = 9 and no zero, a runs from 2 to 8 and b from 1 to
        // 8. With zero allowed, a runs from 1 to 8 and b from 0 to 8. With o.a = 2 and no zero the
        // draw is R(0), which raises.
        a = R(rng, o.a - z - 1) + z + 1;
        b = R(rng, o.a - z) + z;
    } while (b > a);
    return num(a) + u'-' + num(b) + u'=';
}

QString subtractionBelowTwenty(RandomSource &rng, const Options &)
{
    int a;
    do
        a = R(rng, 20);
    while (a < 10);
    const int b = R(rng, 9) + 1;
    return num(a) + u'-' + num(b) + u'=';
}

QString subtractionWithoutRegrouping(RandomSource &rng, const Options &o)
{
    const int nA = R(rng, o.a - 1) + 2;
    // nB runs from 2 to nA. Each digit of the second number runs from 1 to the first number's
    // digit in the same column, so no column borrows.
    const int nB = R(rng, nA - 1) + 2;
    std::vector<int> d(static_cast<size_t>(nA)), e(static_cast<size_t>(nB));
    for (int i = 0; i < nA; ++i)
        d[size_t(i)] = R(rng, 9) + 1;
    for (int i = 0; i < nB; ++i)
        e[size_t(i)] = R(rng, d[size_t(i)]) + 1;
    return digitsHighestFirst(d, nA) + u'-' + digitsHighestFirst(e, nB) + u'=';
}

QString subtractionWithRegrouping(RandomSource &rng, const Options &o)
{
    const int a = R(rng, P(o.a) - 1) + 1;
    const int b = R(rng, a) + 1;
    return num(a) + u'-' + num(b) + u'=';
}

QString decimalSubtraction(RandomSource &rng, const Options &o)
{
    const int w1 = upToDigits(rng, o.a) + 1;
    const int f1 = upToDigits(rng, o.b);
    // w1 is at least 1 and w2 is drawn below it, so the second number's whole part is always
    // smaller.
    const int w2 = R(rng, w1);
    const int f2 = upToDigits(rng, o.b);
    return num(w1) + u',' + num(f1) + u'-' + num(w2) + u',' + num(f2) + u'=';
}

QStringList generateLines(RandomSource &rng, LineFunction line, const Options &o)
{
    QStringList lines;
    // A count of zero or less returns an empty list. An exception from a draw leaves the function,
    // so no partial list is returned.
    if (o.count > 0)
        lines.reserve(o.count);
    for (int i = 0; i < o.count; ++i)
        lines << line(rng, o);
    return lines;
}

} // namespace eski
