#include "topics/olculer/generators.h"
#include "topics/olculer/generators_common.h"

#include "core/random.h"

// Length exercises. Every number is drawn into its own variable first, so the
// draws come in the order a, b, c whatever the text puts first.
namespace olculer {

using namespace detail;

QString uzunlukBasit(RandomSource &rng)
{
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
QString ortaIkiBirim(RandomSource &rng)
{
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
        const int a = rng.Rastgele(9) + 1;
        const int b = rng.Rastgele(9) + 1;
        return n(a) + QStringLiteral(" m + ") + n(100 * b) + QStringLiteral(" cm = ........ m ");
    }
    default: {
        const int a = rng.Rastgele(10) + 1;
        const int b = rng.Rastgele(1000) + 1;
        return n(a) + QStringLiteral(" km - ") + n(b) + QStringLiteral(" m = ........ m ");
    }
    }
}

// The same with a decimal first term, kinds 9 to 12 of the hard level.
QString zorIkiBirim(RandomSource &rng)
{
    const int j = rng.Rastgele(5) + 1;
    if (j == 4) {
        const int a = rng.Rastgele(9) + 1;
        const int b = rng.Rastgele(9) + 1;
        return n(a) + QStringLiteral(" m + ") + n(100 * b) + QStringLiteral(" cm = ........ m ");
    }
    const int a = rng.Rastgele(10) + 1;
    const int b = rng.Rastgele(99) + 1;
    const int c = rng.Rastgele(99) + 1;
    const QString first = ondalik(a, b);
    switch (j) {
    case 1: return first + QStringLiteral(" m + ") + n(c) + QStringLiteral(" cm = ........ cm ");
    case 2: return first + QStringLiteral(" km + ") + n(c) + QStringLiteral(" m = ........ m ");
    case 3: return first + QStringLiteral(" cm + ") + n(c) + QStringLiteral(" mm = ........ mm ");
    default: return first + QStringLiteral(" km - ") + n(c) + QStringLiteral(" m = ........ m ");
    }
}

// A decimal a,b with a = 0..9 and b = 1..bRange, then the unit text.
QString zorOndalik(RandomSource &rng, int bRange, const QString &rest)
{
    const int a = rng.Rastgele(10);
    const int b = rng.Rastgele(bRange) + 1;
    return ondalik(a, b) + rest;
}

// a × 10^e with a = 1..100 and e = 1..3.
QString zorKuvvet(RandomSource &rng, const QString &rest)
{
    const int a = rng.Rastgele(100) + 1;
    const int e = rng.Rastgele(3) + 1;
    return n(a * power10(e)) + rest;
}

} // namespace

QString uzunlukOrta(RandomSource &rng)
{
    const int kind = rng.Rastgele(12) + 1;
    if (kind >= 8)
        return ortaIkiBirim(rng);
    switch (kind) {
    case 1: return n(rng.Rastgele(100) + 1) + QStringLiteral(" m = ........ cm ");
    case 2: return n(rng.Rastgele(100) + 1) + QStringLiteral(" m = ........ mm ");
    case 3: return n((rng.Rastgele(100) + 1) * 1000) + QStringLiteral(" m = ........ km ");
    case 4: return n(rng.Rastgele(100) + 1) + QStringLiteral(" km = ........ m ");
    case 5: return n(rng.Rastgele(100) + 1) + QStringLiteral(" cm = ........ mm ");
    case 6: return n((rng.Rastgele(100) + 1) * 100) + QStringLiteral(" mm = ........ cm ");
    default: return n((rng.Rastgele(100) + 1) * 1000) + QStringLiteral(" mm = ........ m ");
    }
}

QString uzunlukZor(RandomSource &rng)
{
    const int kind = rng.Rastgele(12) + 1;
    if (kind >= 9)
        return zorIkiBirim(rng);
    switch (kind) {
    case 1: return zorOndalik(rng, 100, QStringLiteral(" m = ........ cm "));
    case 2: return zorOndalik(rng, 100, QStringLiteral(" m = ........ mm "));
    case 3: return zorKuvvet(rng, QStringLiteral(" m = ........ km "));
    case 4: return zorOndalik(rng, 99, QStringLiteral(" km = ........ m "));
    case 5: return zorOndalik(rng, 999, QStringLiteral(" km = ........ m "));
    case 6: return zorOndalik(rng, 100, QStringLiteral(" cm = ........ mm "));
    case 7: return n(rng.Rastgele(100) + 1) + QStringLiteral(" mm = ........ cm ");
    default: return zorKuvvet(rng, QStringLiteral(" mm = ........ m "));
    }
}

} // namespace olculer
