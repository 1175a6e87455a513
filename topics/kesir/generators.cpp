/*
 * Draws 26 two-fraction exercises for each of the sixteen sheet kinds and writes them into the
 * question table. Each kind pairs a per-slot draw function with a sign. fill calls that function
 * once per slot, in slot order, records the Question and writes its texts. The draw helpers fill a
 * shared Exercise in a fixed sequence, so reordering any call changes every later number a seed
 * gives.
 */
#include "topics/kesir/generators.h"

#include "core/random.h"

// Each draw is a statement of its own: the order of draws is part of the
// sheet a seed gives, and C++ leaves the order inside one expression open.

namespace kesir {

namespace {

// One slot's two numbers: whole part w, numerator p and denominator d for each; any field not
// drawn stays 0.
struct Exercise
{
    int w1 = 0, p1 = 0, d1 = 0;
    int w2 = 0, p2 = 0, d2 = 0;
};

enum class Kind { Basit, Tam };
enum class Pair { Different, Multiple };

const QString kPlus = QStringLiteral("+");
const QString kMinus = QStringLiteral("-");
const QString kTimes = QStringLiteral("x");
const QString kDivide = QStringLiteral("÷");

int proper(RandomSource &rng, int d)
{
    // A numerator from 1 to d-1, so the fraction is proper and never zero; with d = 5 it is 1..4.
    return rng.Rastgele(d - 1) + 1;
}

// One denominator 2..5, the other 2, 3 or 4 times it.
void relatedPair(RandomSource &rng, Exercise &e)
{
    // t picks which side gets the multiple; b = 3 and k = 4 give the denominators 3 and 12, in one
    // order or the other.
    const int t = rng.Rastgele(2);
    const int b = rng.Rastgele(4) + 2;
    const int k = rng.Rastgele(3) + 2;
    if (t != 0) {
        e.d1 = b;
        e.d2 = k * b;
    } else {
        e.d2 = b;
        e.d1 = k * b;
    }
}

// Half the time a related pair, otherwise two independent denominators 2..5.
void differentPair(RandomSource &rng, Exercise &e)
{
    const int u = rng.Rastgele(2);
    if (u != 0) {
        relatedPair(rng, e);
    } else {
        e.d1 = rng.Rastgele(4) + 2;
        e.d2 = rng.Rastgele(4) + 2;
    }
}

void drawPair(RandomSource &rng, Pair pair, Exercise &e)
{
    if (pair == Pair::Multiple)
        relatedPair(rng, e);
    else
        differentPair(rng, e);
}

void drawWholes(RandomSource &rng, Exercise &e)
{
    e.w1 = rng.Rastgele(5);
    e.w2 = rng.Rastgele(5);
}

void drawPropers(RandomSource &rng, Exercise &e)
{
    e.p1 = proper(rng, e.d1);
    e.p2 = proper(rng, e.d2);
}

// Proper fractions only write numerators, denominators and the sign; mixed
// numbers add the whole parts, leaving out a whole part of 0.
template <typename DrawSlot>
Sheet fill(RandomSource &rng, Kind kind, const QString &sign, DrawSlot drawSlot)
{
    QuestionTable table = emptyTable();
    std::vector<Question> questions;
    for (int s = kFirstSlot; s <= kLastSlot; ++s) {
        const Exercise e = drawSlot(rng);
        questions.push_back({s, sign.at(0), e.w1, e.p1, e.d1, e.w2, e.p2, e.d2});
        table(Numerator1, s) = QString::number(e.p1);
        table(Denominator1, s) = QString::number(e.d1);
        table(Numerator2, s) = QString::number(e.p2);
        table(Denominator2, s) = QString::number(e.d2);
        if (kind == Kind::Tam) {
            table(Whole1, s) = e.w1 != 0 ? QString::number(e.w1) : QString();
            // The second whole part rides in the operator cell, so w2 = 3 with "+" writes "+ 3"; a
            // zero whole writes the sign alone.
            table(Operator, s) = e.w2 != 0 ? sign + QLatin1Char(' ') + QString::number(e.w2) : sign;
        } else {
            table(Operator, s) = sign;
        }
    }
    return Sheet{table, QString(), QuestionValues::of(std::move(questions))};
}

Exercise addProperEqual(RandomSource &rng)
{
    Exercise e;
    e.d1 = e.d2 = rng.Rastgele(8) + 2;
    drawPropers(rng, e);
    return e;
}

Exercise addProper(RandomSource &rng, Pair pair)
{
    Exercise e;
    drawPair(rng, pair, e);
    drawPropers(rng, e);
    return e;
}

Exercise addMixedEqual(RandomSource &rng)
{
    Exercise e;
    e.d1 = e.d2 = rng.Rastgele(10) + 2;
    drawPropers(rng, e);
    // Here the numerators are drawn before the wholes, while addMixed draws the wholes first. Each
    // order is part of that kind's seeded sheet and must stay.
    drawWholes(rng, e);
    return e;
}

Exercise addMixed(RandomSource &rng, Pair pair)
{
    Exercise e;
    drawWholes(rng, e);
    drawPair(rng, pair, e);
    drawPropers(rng, e);
    return e;
}

Exercise subtractProperEqual(RandomSource &rng)
{
    Exercise e;
    e.d1 = e.d2 = rng.Rastgele(7) + 3;
    // p1 is 2..d-1 and p2 is 1..p1-1, so the difference is always positive; for d = 5 and p1 = 3,
    // p2 is 1 or 2.
    e.p1 = rng.Rastgele(e.d1 - 2) + 2;
    e.p2 = rng.Rastgele(e.p1 - 1) + 1;
    return e;
}

// The first numerator lies above P2/D2 scaled to D1, capped at D1 (value 1).
Exercise subtractProper(RandomSource &rng, Pair pair)
{
    Exercise e;
    drawPair(rng, pair, e);
    e.p2 = proper(rng, e.d2);
    const int extra = rng.Rastgele(5);
    // Integer division floors p2*d1/d2, and adding 1 lifts p1/d1 strictly above p2/d2. The cap at
    // d1 still beats p2/d2, since p2 < d2. Example: d1 = 3, d2 = 6 and p2 = 5 give 2 + extra + 1,
    // capped to 3/3.
    e.p1 = extra + e.p2 * e.d1 / e.d2 + 1;
    if (e.p1 > e.d1)
        e.p1 = e.d1;
    return e;
}

Exercise subtractMixedEqual(RandomSource &rng)
{
    Exercise e;
    e.w1 = rng.Rastgele(5);
    e.w2 = rng.Rastgele(e.w1 + 1);
    e.d1 = e.d2 = rng.Rastgele(8) + 2;
    e.p1 = rng.Rastgele(e.d1 - 1) + 2;
    if (e.w1 == e.w2) {
        e.p2 = rng.Rastgele(e.p1 - 1) + 1;
    } else {
        // With unequal wholes the second fraction may exceed the first's. Since w1 - w2 >= 1 and
        // p2 <= d1, the difference stays at least p1. A draw above d1 is redrawn below p1, which
        // spends one more draw.
        e.p2 = rng.Rastgele((e.w1 - e.w2) * e.d1) + 1;
        if (e.p2 > e.d1)
            e.p2 = rng.Rastgele(e.p1 - 1) + 1;
    }
    return e;
}

// Mixed numbers with unlike denominators: the draws keep the second number
// near the first, then the first is carried into a proper fraction and lifted
// by one whole where it is not yet the larger.
Exercise subtractMixed(RandomSource &rng, Pair pair)
{
    Exercise e;
    e.w1 = rng.Rastgele(5);
    e.w2 = rng.Rastgele(e.w1 + 1);
    drawPair(rng, pair, e);
    e.p1 = rng.Rastgele(e.d1 - 1) + 2;
    if (e.w1 == e.w2) {
        e.p2 = rng.Rastgele(e.p1 * e.d2 / e.d1 + 1) + 1;
    } else {
        e.p2 = rng.Rastgele((e.w1 * e.d1 + e.p1) * e.d2 / e.d1 - e.w2 * e.d2 + 1) + 1;
        if (e.p2 > e.d2)
            e.p2 = rng.Rastgele(e.d2 - 1) + 1;
    }
    // A first numerator equal to d1 is carried into one more whole and redrawn as a proper
    // numerator.
    if (e.p1 >= e.d1) {
        e.p1 = rng.Rastgele(e.d1 - 1) + 1;
        e.w1 += 1;
    }
    // The cross products compare the two improper fractions over d1*d2, and a first number that is
    // not larger gains one whole. Example: w1 = w2 = 1, d1 = 2, d2 = 4, p1 = 2 and p2 = 5 become 2
    // 1/2 against 1 5/4; 20 against 18 means no lift.
    if ((e.w1 * e.d1 + e.p1) * e.d2 <= (e.w2 * e.d2 + e.p2) * e.d1)
        e.w1 += 1;
    return e;
}

Exercise multiplyProper(RandomSource &rng)
{
    Exercise e;
    e.d1 = rng.Rastgele(5) + 2;
    e.d2 = rng.Rastgele(5) + 2;
    drawPropers(rng, e);
    return e;
}

Exercise multiplyMixed(RandomSource &rng)
{
    Exercise e;
    drawWholes(rng, e);
    e.d1 = rng.Rastgele(5) + 2;
    e.d2 = rng.Rastgele(5) + 2;
    drawPropers(rng, e);
    return e;
}

auto withPair(Exercise (*draw)(RandomSource &, Pair), Pair pair)
{
    // Binds the pair kind so that fill can call the draw with the generator alone.
    return [draw, pair](RandomSource &rng) { return draw(rng, pair); };
}

} // namespace

exact::Fraction Question::result() const
{
    // Where exact::apply gives no value, the result falls back to a default-constructed Fraction.
    return exact::apply(op, first(), second()).value_or(exact::Fraction{});
}

QString Question::line() const
{
    auto number = [](int whole, int numerator, int denominator) {
        const QString fraction = QStringLiteral("%1/%2").arg(numerator).arg(denominator);
        // A zero whole part is left out: (0, 3, 4) prints "3/4" and (2, 3, 4) prints "2 3/4".
        return whole != 0 ? QStringLiteral("%1 %2").arg(whole).arg(fraction) : fraction;
    };
    return QStringLiteral("%1 %2 %3 =")
        .arg(number(whole1, numerator1, denominator1), QString(op), number(whole2, numerator2, denominator2));
}

Sheet generateAdditionProperEqual(RandomSource &rng)
{
    return fill(rng, Kind::Basit, kPlus, addProperEqual);
}

Sheet generateAdditionProperDifferent(RandomSource &rng)
{
    return fill(rng, Kind::Basit, kPlus, withPair(addProper, Pair::Different));
}

Sheet generateAdditionProperMultiple(RandomSource &rng)
{
    return fill(rng, Kind::Basit, kPlus, withPair(addProper, Pair::Multiple));
}

Sheet generateAdditionMixedEqual(RandomSource &rng)
{
    return fill(rng, Kind::Tam, kPlus, addMixedEqual);
}

Sheet generateAdditionMixedDifferent(RandomSource &rng)
{
    return fill(rng, Kind::Tam, kPlus, withPair(addMixed, Pair::Different));
}

Sheet generateAdditionMixedMultiple(RandomSource &rng)
{
    return fill(rng, Kind::Tam, kPlus, withPair(addMixed, Pair::Multiple));
}

Sheet generateSubtractionProperEqual(RandomSource &rng)
{
    return fill(rng, Kind::Basit, kMinus, subtractProperEqual);
}

Sheet generateSubtractionProperDifferent(RandomSource &rng)
{
    return fill(rng, Kind::Basit, kMinus, withPair(subtractProper, Pair::Different));
}

Sheet generateSubtractionProperMultiple(RandomSource &rng)
{
    return fill(rng, Kind::Basit, kMinus, withPair(subtractProper, Pair::Multiple));
}

Sheet generateSubtractionMixedEqual(RandomSource &rng)
{
    return fill(rng, Kind::Tam, kMinus, subtractMixedEqual);
}

Sheet generateSubtractionMixedDifferent(RandomSource &rng)
{
    return fill(rng, Kind::Tam, kMinus, withPair(subtractMixed, Pair::Different));
}

Sheet generateSubtractionMixedMultiple(RandomSource &rng)
{
    return fill(rng, Kind::Tam, kMinus, withPair(subtractMixed, Pair::Multiple));
}

Sheet generateMultiplicationProper(RandomSource &rng)
{
    return fill(rng, Kind::Basit, kTimes, multiplyProper);
}

Sheet generateMultiplicationMixed(RandomSource &rng)
{
    return fill(rng, Kind::Tam, kTimes, multiplyMixed);
}

// Division reuses the multiplication draws; the divisor is never zero, since its numerator is at
// least 1.
Sheet generateDivisionProper(RandomSource &rng)
{
    return fill(rng, Kind::Basit, kDivide, multiplyProper);
}

Sheet generateDivisionMixed(RandomSource &rng)
{
    return fill(rng, Kind::Tam, kDivide, multiplyMixed);
}

} // namespace kesir
