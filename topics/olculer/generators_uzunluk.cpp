/*
 * Draws length conversion exercises for the easy, medium and hard levels. Each level first draws a
 * kind number, then either builds the text inline or hands the kind to a file-local helper.
 * mediumTwoUnits handles the medium sums and differences; hardTwoUnits, hardDecimal and hardPower
 * handle the hard two-unit, decimal and power-of-ten kinds. Every result is a single line with
 * dotted gaps where the answers go.
 */
#include "topics/olculer/generators.h"
#include "topics/olculer/generators_common.h"

#include "core/random.h"

// Length exercises. Every number is drawn into its own variable first, so the
// draws come in the order a, b, c whatever the text puts first.
namespace olculer {

using namespace detail;

QString lengthEasy(RandomSource &rng)
{
    // Five kinds; case 4 with a = 3 and b = 45 gives "345 cm = ........ m + ........ cm ".
    switch (rng.Rastgele(5) + 1) {
    case 1: {
        const int a = rng.Rastgele(100) + 1;
        return n(a) + QStringLiteral(" m = ........ cm ");
    }
    case 2: {
        const int a = (rng.Rastgele(100) + 1) * 100;
        return n(a) + QStringLiteral(" cm = ........ m ");
    }
    case 3: {
        const int a = rng.Rastgele(10) + 1;
        const int b = rng.Rastgele(100) + 1;
        return n(a) + QStringLiteral(" m + ") + n(b) + QStringLiteral(" cm = ........ cm ");
    }
    case 4: {
        // a is drawn before b even though the text shows only their combination 100 × a + b.
        const int a = rng.Rastgele(10) + 1;
        const int b = rng.Rastgele(100) + 1;
        return n(100 * a + b) + QStringLiteral(" cm = ........ m + ........ cm ");
    }
    default: {
        const int a = rng.Rastgele(10) + 1;
        return n(a) + QStringLiteral(" m'nin yarısı kaç cm'dir?");
    }
    }
}

namespace {

// The sums and differences of two units, kinds 8 to 12 of the medium level.
QString mediumTwoUnits(RandomSource &rng)
{
    // Draws its own kind again, so a medium two-unit exercise takes one draw for the level kind,
    // one here, and then its numbers.
    switch (rng.Rastgele(5) + 1) {
    case 1: {
        const int a = rng.Rastgele(10) + 1;
        const int b = rng.Rastgele(100) + 1;
        return n(a) + QStringLiteral(" m + ") + n(b) + QStringLiteral(" cm = ........ cm ");
    }
    case 2: {
        const int a = rng.Rastgele(10) + 1;
        const int b = rng.Rastgele(1000) + 1;
        return n(a) + QStringLiteral(" km + ") + n(b) + QStringLiteral(" m = ........ m ");
    }
    case 3: {
        const int a = rng.Rastgele(10) + 1;
        const int b = rng.Rastgele(100) + 1;
        return n(a) + QStringLiteral(" cm + ") + n(b) + QStringLiteral(" mm = ........ mm ");
    }
    case 4: {
        // Whole hundreds of centimetres keep the sum whole in metres: a = 2, b = 3 gives "2 m +
        // 300 cm", which is 5 m.
        const int a = rng.Rastgele(9) + 1;
        const int b = rng.Rastgele(9) + 1;
        return n(a) + QStringLiteral(" m + ") + n(100 * b) + QStringLiteral(" cm = ........ m ");
    }
    default: {
        const int a = rng.Rastgele(10) + 1;
        const int b = rng.Rastgele(1000) + 1;
        // a km less at most 1000 m never goes below zero: 1 km - 1000 m is 0.
        return n(a) + QStringLiteral(" km - ") + n(b) + QStringLiteral(" m = ........ m ");
    }
    }
}

// The same with a decimal first term, kinds 9 to 12 of the hard level.
QString hardTwoUnits(RandomSource &rng)
{
    // j is drawn before any number; j == 4 draws only two numbers, while the other kinds draw a, b
    // and c before the switch.
    const int j = rng.Rastgele(5) + 1;
    if (j == 4) {
        const int a = rng.Rastgele(9) + 1;
        const int b = rng.Rastgele(9) + 1;
        return n(a) + QStringLiteral(" m + ") + n(100 * b) + QStringLiteral(" cm = ........ m ");
    }
    const int a = rng.Rastgele(10) + 1;
    const int b = rng.Rastgele(99) + 1;
    const int c = rng.Rastgele(99) + 1;
    // The fraction part is unpadded, so a = 3 and b = 5 give "3,5" and b = 12 gives "3,12".
    const QString first = ondalik(a, b);
    switch (j) {
    case 1: return first + QStringLiteral(" m + ") + n(c) + QStringLiteral(" cm = ........ cm ");
    case 2: return first + QStringLiteral(" km + ") + n(c) + QStringLiteral(" m = ........ m ");
    case 3: return first + QStringLiteral(" cm + ") + n(c) + QStringLiteral(" mm = ........ mm ");
    // The default case covers j == 5, the difference of a decimal km amount and whole metres.
    default: return first + QStringLiteral(" km - ") + n(c) + QStringLiteral(" m = ........ m ");
    }
}

// A decimal a,b with a = 0..9 and b = 1..bRange, then the unit text.
QString hardDecimal(RandomSource &rng, int bRange, const QString &rest)
{
    // a may be 0, as in "0,7 m", while b is at least 1, so the decimal part is never empty.
    const int a = rng.Rastgele(10);
    const int b = rng.Rastgele(bRange) + 1;
    return ondalik(a, b) + rest;
}

// a × 10^e with a = 1..100 and e = 1..3.
QString hardPower(RandomSource &rng, const QString &rest)
{
    const int a = rng.Rastgele(100) + 1;
    const int e = rng.Rastgele(3) + 1;
    // a = 12 and e = 2 give 12 × 100 = 1200; the exponent varies the size of the amount, not only
    // its leading digits.
    return n(a * power10(e)) + rest;
}

} // namespace

QString lengthMedium(RandomSource &rng)
{
    // Kinds 8 to 12, five of the twelve values, go to mediumTwoUnits; kind 7 reaches the default
    // case.
    const int kind = rng.Rastgele(12) + 1;
    if (kind >= 8)
        return mediumTwoUnits(rng);
    switch (kind) {
    // Each of these cases draws once inside the expression, so evaluation order does not matter
    // here.
    case 1: return n(rng.Rastgele(100) + 1) + QStringLiteral(" m = ........ cm ");
    case 2: return n(rng.Rastgele(100) + 1) + QStringLiteral(" m = ........ mm ");
    // Multiples of 1000 m keep the kilometre answer whole.
    case 3: return n((rng.Rastgele(100) + 1) * 1000) + QStringLiteral(" m = ........ km ");
    case 4: return n(rng.Rastgele(100) + 1) + QStringLiteral(" km = ........ m ");
    case 5: return n(rng.Rastgele(100) + 1) + QStringLiteral(" cm = ........ mm ");
    case 6: return n((rng.Rastgele(100) + 1) * 100) + QStringLiteral(" mm = ........ cm ");
    default: return n((rng.Rastgele(100) + 1) * 1000) + QStringLiteral(" mm = ........ m ");
    }
}

QString lengthHard(RandomSource &rng)
{
    // Kinds 9 to 12 go to hardTwoUnits; kind 8 reaches the default case, the millimetre-to-metre
    // power.
    const int kind = rng.Rastgele(12) + 1;
    if (kind >= 9)
        return hardTwoUnits(rng);
    switch (kind) {
    case 1: return hardDecimal(rng, 100, QStringLiteral(" m = ........ cm "));
    case 2: return hardDecimal(rng, 100, QStringLiteral(" m = ........ mm "));
    case 3: return hardPower(rng, QStringLiteral(" m = ........ km "));
    // Kinds 4 and 5 are both km to m and differ only in how large the decimal part can be, up to
    // 99 or up to 999.
    case 4: return hardDecimal(rng, 99, QStringLiteral(" km = ........ m "));
    case 5: return hardDecimal(rng, 999, QStringLiteral(" km = ........ m "));
    case 6: return hardDecimal(rng, 100, QStringLiteral(" cm = ........ mm "));
    case 7: return n(rng.Rastgele(100) + 1) + QStringLiteral(" mm = ........ cm ");
    default: return hardPower(rng, QStringLiteral(" mm = ........ m "));
    }
}

} // namespace olculer
