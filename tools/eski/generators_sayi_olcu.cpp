/*
 * Builds the number-reading and unit-conversion lines. Reading kinds write digit strings made from
 * a draw that favours zero. They force a non-zero digit where a zero would be hidden or dropped.
 * Measure kinds write "value unit=..........unit" with a dotted gap for the answer. The measure
 * value is chosen so that, in natural-number mode, the converted answer is whole. Time lines pick
 * one of eight fixed patterns and use a shorter gap.
 */
#include "tools/eski/draws.h"
#include "tools/eski/generators.h"

#include <array>

namespace eski {

using namespace detail;

namespace {

// Draws until a zero or the third non-zero draw; the last draw is the digit.
// Zeros come out about one time in four, more than uniform digits would give.
int readingDigit(RandomSource &rng)
{
    int nonZero = 0;
    int d;
    do {
        d = R(rng, 10);
        if (d != 0)
            ++nonZero;
    } while (d != 0 && nonZero < 3);
    return d;
}

QString readingDigits(RandomSource &rng, int count, bool firstNotZero, bool lastNotZero)
{
    QString s;
    for (int i = 0; i < count; ++i) {
        int d = readingDigit(rng);
        // A zero in the first place becomes 1 when firstNotZero is set, so no number leads with
        // zero. A zero in the last place becomes 1 when lastNotZero is set, so a fractional part
        // never ends in zero.
        if (d == 0 && ((firstNotZero && i == 0) || (lastNotZero && i == count - 1)))
            d = 1;
        s += QChar(u'0' + d);
    }
    return s;
}

} // namespace

QString naturalNumberReading(RandomSource &rng, const Options &o)
{
    // The length runs from half the cap plus one up to the cap. With o.a = 9 that is 5 to 9
    // digits; with o.a = 3 it is 2 or 3.
    const int h = o.a / 2;
    const int n = R(rng, o.a - h) + h + 1;
    return readingDigits(rng, n, true, false);
}

QString decimalNumberReading(RandomSource &rng, const Options &o)
{
    const int n = R(rng, o.a) + 1;
    const QString whole = readingDigits(rng, n, true, false);
    const int m = R(rng, o.b) + 1;
    return whole + u',' + readingDigits(rng, m, false, true);
}

namespace {

// Prefix levels from the smallest unit; level 4 is the unit itself.
const std::array<const char *, 8> kPrefix = {"", "m", "c", "d", "", "da", "h", "k"};

// Level 1 with "m" gives "mm", level 4 gives "m" and level 7 gives "km".
QString levelName(int level, const QString &unit)
{
    return QLatin1String(kPrefix[size_t(level)]) + unit;
}

// Below 100, 1000 or 10000; in one draw of three ten times such a value.
int measureValue(RandomSource &rng)
{
    if (R(rng, 3) != 0)
        return R(rng, P(R(rng, 3) + 2));
    return 10 * R(rng, P(R(rng, 3) + 2));
}

const QString kDots = QStringLiteral("..........");

} // namespace

QString measureAdvanced(RandomSource &rng, const Options &o)
{
    const QString unit = o.aText == QLatin1String("Metre") ? QStringLiteral("m")
        : o.aText == QLatin1String("Litre")                 ? QStringLiteral("l")
                                                            : QStringLiteral("g");
    // e is the level of the given value and t the level asked for. Both run from 1 to 7 and
    // differ, and a smaller level is a smaller unit.
    const int e = R(rng, 7) + 1;
    int t;
    do
        t = R(rng, 7) + 1;
    while (t == e);
    auto line = [&](const QString &value) {
        return value + u' ' + levelName(e, unit) + u'=' + kDots + levelName(t, unit);
    };

    // Only the exact text "Doğal Sayılı" selects whole numbers; any other second-list text takes
    // the decimal branch. When t < e the answer unit is smaller, so any whole value converts to a
    // whole value.
    if (o.bText == QStringLiteral("Doğal Sayılı")) {
        // Towards a larger unit the value is a whole number there too.
        if (t < e)
            return line(num(measureValue(rng)));
        // Going up, the gap is capped at three levels by redrawing t as e+1 to e+3. Here e is at
        // most 3, so t stays within 7.
        if (t - e > 3)
            t = R(rng, 3) + e + 1;
        // The value is l times 10^s with s ≥ t - e, so it divides evenly. For example, e = 1, t =
        // 3, l = 37 and s = 2 give 3700 mm, which is 37 dm.
        const int l = R(rng, P(R(rng, 3) + 2));
        const int s = R(rng, 3) + (t - e);
        return line(num(l * P(s)));
    }
    const int value = measureValue(rng);
    // About half of the decimal-mode lines get a fractional part below 10 or 100.
    if (R(rng, 2) != 0) {
        const int c = R(rng, P(R(rng, 2) + 1));
        return line(num(value) + u',' + num(c));
    }
    return line(num(value));
}

QString measureEasy(RandomSource &rng, const Options &o)
{
    static const std::array<const char *, 3> kLength = {"cm", "m", "km"};
    static const std::array<const char *, 3> kMass = {"g", "kg", "t"};
    const auto &names = o.aText == QLatin1String("Metre") ? kLength : kMass;

    const int q = R(rng, 3) + 1;
    int t;
    // t is a neighbour of q, redrawn until it lands in 1 to 3. For example, q = 1 only accepts 2.
    do
        t = R(rng, 2) == 1 ? q + 1 : q - 1;
    while (t < 1 || t > 3);
    int value;
    if (t < q) {
        if (R(rng, 3) != 0)
            value = R(rng, P(R(rng, 3) + 1));
        else
            value = 10 * R(rng, P(R(rng, 3) + 1) + 1);
    } else {
        // Going up, the value is f times 1000 or 10000. That is whole in the next unit for a step
        // of 100 or 1000. For example, f = 25 with 1000 gives 25000 cm, which is 250 m.
        const int f = R(rng, P(R(rng, 3) + 1) + 1);
        value = f * P(R(rng, 2) + 3);
    }
    return num(value) + u' ' + QLatin1String(names[size_t(q - 1)]) + u'=' + kDots
        + QLatin1String(names[size_t(t - 1)]);
}

namespace {

struct Conversion
{
    const char16_t *from;
    const char16_t *to;
    int b, c; // multiple values b + R(9) x c; unused for small values
};

// Each pattern: the first unit with its two targets, or the second pair.
struct TimePattern
{
    bool multiple;
    Conversion first1, first2, second;
};

// In multiple patterns the value is b plus a count of c, so the answer is a whole number of the
// target unit. For example, sn to dk gives 120, 180 and so on up to 600. The other patterns go to
// a smaller unit and take a value from 2 to 21.
const TimePattern kTimePatterns[8] = {
    {false, {u"sa", u"dk", 0, 0}, {u"sa", u"sn", 0, 0}, {u"dk", u"sn", 0, 0}},
    {true, {u"sn", u"dk", 120, 60}, {u"sn", u"sa", 7200, 3600}, {u"dk", u"sa", 120, 60}},
    {false, {u"yıl", u"ay", 0, 0}, {u"yıl", u"gün", 0, 0}, {u"ay", u"gün", 0, 0}},
    {true, {u"gün", u"ay", 60, 30}, {u"gün", u"yıl", 730, 365}, {u"ay", u"yıl", 24, 12}},
    {false, {u"ay", u"gün", 0, 0}, {u"ay", u"sa", 0, 0}, {u"gün", u"sa", 0, 0}},
    {true, {u"sa", u"gün", 48, 24}, {u"sa", u"ay", 1440, 720}, {u"gün", u"ay", 60, 30}},
    {false, {u"gün", u"sa", 0, 0}, {u"gün", u"dk", 0, 0}, {u"sa", u"dk", 0, 0}},
    {true, {u"dk", u"sa", 120, 60}, {u"dk", u"gün", 2880, 1440}, {u"sa", u"gün", 48, 24}},
};

} // namespace

QString timeMeasure(RandomSource &rng, const Options &)
{
    // When the next draw is 0 the second pair is used; otherwise first1 or first2 is chosen by one
    // more draw. The settings play no part.
    const TimePattern &p = kTimePatterns[R(rng, 8)];
    const Conversion *c = &p.second;
    if (R(rng, 2) == 1)
        c = R(rng, 2) == 1 ? &p.first1 : &p.first2;
    const int value = p.multiple ? c->b + R(rng, 9) * c->c : R(rng, 20) + 2;
    return num(value) + u' ' + QString::fromUtf16(c->from) + u'=' + QStringLiteral(".....")
        + QString::fromUtf16(c->to);
}

} // namespace eski
