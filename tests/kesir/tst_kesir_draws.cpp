/*
 * Re-implements, in plain code, the random draws each fraction generator is expected to make for
 * one slot, and checks each generator's table against that replay. Every replay helper consumes a
 * RandomSource call by call and returns one Slot. Shared steps such as related, different,
 * bothProper and wholes are called in the same order the generator must use. The data rows pair
 * each generator with its replay, its sign and whether whole parts are printed. The test drives
 * the generator and the replay from two sources seeded alike.
 */
#include "core/random.h"
#include "topics/kesir/generators.h"

#include <QtTest>

#include <algorithm>
#include <functional>

// Every fraction generator replayed call by call against a second source
// seeded alike: the same texts in every slot and the same state afterwards
// mean the same draws, with the same arguments, in the same order.

using namespace kesir;

namespace {

// The values of one slot, laid into fields 0 to 5 as p1, d1, w1, p2, d2 and then the sign followed
// by w2. A zero w1 or w2 is printed as nothing.
struct Slot
{
    int w1 = 0, p1 = 0, d1 = 0;
    int w2 = 0, p2 = 0, d2 = 0;
};

using Replay = std::function<Slot(RandomSource &)>;

// One draw bounded by d - 1 and shifted up by one. sheetShape in tst_kesir_generators expects the
// result to be at least 1 and below d.
int proper(RandomSource &r, int d)
{
    return r.Rastgele(d - 1) + 1;
}

// Always three draws, whichever way t falls, and t picks the side that gets the product. E.g. b=3,
// k=2 gives d1=6, d2=3 when t is 0, and d1=3, d2=6 otherwise.
void related(RandomSource &r, Slot &x)
{
    const int t = r.Rastgele(2);
    const int b = r.Rastgele(4) + 2;
    const int k = r.Rastgele(3) + 2;
    x.d1 = t != 0 ? b : k * b;
    x.d2 = t != 0 ? k * b : b;
}

void different(RandomSource &r, Slot &x)
{
    // The first draw picks the branch. A nonzero value goes to related, so that path costs four
    // draws, while two free denominators cost three draws in all.
    if (r.Rastgele(2) != 0) {
        related(r, x);
        return;
    }
    x.d1 = r.Rastgele(4) + 2;
    x.d2 = r.Rastgele(4) + 2;
}

void bothProper(RandomSource &r, Slot &x)
{
    // The first value is drawn before the second, and each is bounded by its own denominator.
    x.p1 = proper(r, x.d1);
    x.p2 = proper(r, x.d2);
}

void wholes(RandomSource &r, Slot &x)
{
    x.w1 = r.Rastgele(5);
    x.w2 = r.Rastgele(5);
}

Slot addEqualProper(RandomSource &r)
{
    Slot x;
    // One draw serves both denominators, then come the two numerators: three draws per slot.
    x.d1 = x.d2 = r.Rastgele(8) + 2;
    bothProper(r, x);
    return x;
}

Slot addPairProper(RandomSource &r, bool multiple)
{
    Slot x;
    // The conditional operator only chooses which helper runs. Only the helper's effect on x
    // matters.
    multiple ? related(r, x) : different(r, x);
    bothProper(r, x);
    return x;
}

Slot addEqualMixed(RandomSource &r)
{
    Slot x;
    x.d1 = x.d2 = r.Rastgele(10) + 2;
    bothProper(r, x);
    // Unlike addPairMixed, the wholes come after the numerators here. Swapping the order would
    // shift every later value.
    wholes(r, x);
    return x;
}

Slot addPairMixed(RandomSource &r, bool multiple)
{
    Slot x;
    wholes(r, x);
    multiple ? related(r, x) : different(r, x);
    bothProper(r, x);
    return x;
}

Slot subEqualProper(RandomSource &r)
{
    Slot x;
    x.d1 = x.d2 = r.Rastgele(7) + 3;
    // The +2 keeps p1 at least 2, so the next bound, p1 - 1, stays at least 1 and p2 stays below
    // p1.
    x.p1 = r.Rastgele(x.d1 - 2) + 2;
    x.p2 = r.Rastgele(x.p1 - 1) + 1;
    return x;
}

Slot subPairProper(RandomSource &r, bool multiple)
{
    Slot x;
    multiple ? related(r, x) : different(r, x);
    x.p2 = proper(r, x.d2);
    const int e = r.Rastgele(5);
    // Integer division scales p2 into d1 units, and min caps the result at d1. E.g. d1=3, d2=6,
    // p2=5, e=4: 5*3/6=2, then 4+2+1=7, capped to 3, so p1 may equal d1.
    x.p1 = std::min(e + x.p2 * x.d1 / x.d2 + 1, x.d1);
    return x;
}

Slot subEqualMixed(RandomSource &r)
{
    Slot x;
    x.w1 = r.Rastgele(5);
    // The bound w1 + 1 ties w2 to w1. sheetShape checks w2 <= w1 for this row.
    x.w2 = r.Rastgele(x.w1 + 1);
    const int d = r.Rastgele(8) + 2;
    x.d1 = x.d2 = d;
    x.p1 = r.Rastgele(d - 1) + 2;
    // With equal wholes the fraction alone must shrink, so p2 is drawn below p1. Otherwise p2 may
    // span the whole gap (w1 - w2) * d, and a value above d costs one more draw under p1, so the
    // draw count per slot varies.
    if (x.w1 == x.w2) {
        x.p2 = r.Rastgele(x.p1 - 1) + 1;
    } else {
        x.p2 = r.Rastgele((x.w1 - x.w2) * d) + 1;
        if (x.p2 > d)
            x.p2 = r.Rastgele(x.p1 - 1) + 1;
    }
    return x;
}

// The six steps of the mixed subtraction with unlike denominators.
Slot subPairMixed(RandomSource &r, bool multiple)
{
    Slot x;
    x.w1 = r.Rastgele(5);
    x.w2 = r.Rastgele(x.w1 + 1);
    multiple ? related(r, x) : different(r, x);
    // The first value may still reach d1 here. The carry below brings it back under d1.
    x.p1 = r.Rastgele(x.d1 - 1) + 2;
    if (x.w1 == x.w2) {
        x.p2 = r.Rastgele(x.p1 * x.d2 / x.d1 + 1) + 1;
    } else {
        // first is the first number in d2 units, rounded down. E.g. w1=2, d1=4, p1=3, d2=2 gives
        // (8+3)*2/4 = 5, so the bound for p2 becomes 5 - 2*w2 + 1.
        const int first = (x.w1 * x.d1 + x.p1) * x.d2 / x.d1;
        x.p2 = r.Rastgele(first - x.w2 * x.d2 + 1) + 1;
        if (x.p2 > x.d2)
            x.p2 = r.Rastgele(x.d2 - 1) + 1;
    }
    // Carry: e.g. with d1=2, a p1 of 2 is redrawn below 2 and w1 rises by one.
    if (x.p1 >= x.d1) {
        x.p1 = r.Rastgele(x.d1 - 1) + 1;
        ++x.w1;
    }
    // Final lift: when the cross-multiplied first number is not larger than the second, w1 grows
    // by one more. After a carry this can take w1 to 6.
    if ((x.w1 * x.d1 + x.p1) * x.d2 <= (x.w2 * x.d2 + x.p2) * x.d1)
        ++x.w1;
    return x;
}

Slot mulProper(RandomSource &r)
{
    Slot x;
    // Two free denominators, then both numerators. The division rows reuse this replay because
    // their generators are expected to draw the same way.
    x.d1 = r.Rastgele(5) + 2;
    x.d2 = r.Rastgele(5) + 2;
    bothProper(r, x);
    return x;
}

Slot mulMixed(RandomSource &r)
{
    Slot x;
    // Wholes come first, then the same draws as mulProper.
    wholes(r, x);
    x.d1 = r.Rastgele(5) + 2;
    x.d2 = r.Rastgele(5) + 2;
    bothProper(r, x);
    return x;
}

} // namespace

class TestKesirDraws : public QObject
{
    Q_OBJECT
private slots:
    void everyGeneratorReplays_data();
    void everyGeneratorReplays();
};

// Each row holds the generator under test, its replay, the text the operator cell starts with, and
// whether whole parts appear.
void TestKesirDraws::everyGeneratorReplays_data()
{
    QTest::addColumn<TableBuilder>("generator");
    QTest::addColumn<Replay>("replay");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("mixed");

    const QString add = QStringLiteral("+"), sub = QStringLiteral("-"), mul = QStringLiteral("x"),
                  div = QStringLiteral("÷");
    using namespace std::placeholders;
    QTest::newRow("Toplama, Basit, Eşit") << &generateAdditionProperEqual << Replay(addEqualProper) << add << false;
    QTest::newRow("Toplama, Basit, Farklı")
        << &generateAdditionProperDifferent << Replay(std::bind(addPairProper, _1, false)) << add << false;
    QTest::newRow("Toplama, Basit, Katı")
        << &generateAdditionProperMultiple << Replay(std::bind(addPairProper, _1, true)) << add << false;
    QTest::newRow("Toplama, Tam, Eşit: wholes after the numerators")
        << &generateAdditionMixedEqual << Replay(addEqualMixed) << add << true;
    QTest::newRow("Toplama, Tam, Farklı: wholes first")
        << &generateAdditionMixedDifferent << Replay(std::bind(addPairMixed, _1, false)) << add << true;
    QTest::newRow("Toplama, Tam, Katı: wholes first")
        << &generateAdditionMixedMultiple << Replay(std::bind(addPairMixed, _1, true)) << add << true;
    QTest::newRow("Çıkarma, Basit, Eşit") << &generateSubtractionProperEqual << Replay(subEqualProper) << sub << false;
    QTest::newRow("Çıkarma, Basit, Farklı")
        << &generateSubtractionProperDifferent << Replay(std::bind(subPairProper, _1, false)) << sub << false;
    QTest::newRow("Çıkarma, Basit, Katı")
        << &generateSubtractionProperMultiple << Replay(std::bind(subPairProper, _1, true)) << sub << false;
    QTest::newRow("Çıkarma, Tam, Eşit") << &generateSubtractionMixedEqual << Replay(subEqualMixed) << sub << true;
    QTest::newRow("Çıkarma, Tam, Farklı: mixed rule")
        << &generateSubtractionMixedDifferent << Replay(std::bind(subPairMixed, _1, false)) << sub << true;
    QTest::newRow("Çıkarma, Tam, Katı: mixed rule")
        << &generateSubtractionMixedMultiple << Replay(std::bind(subPairMixed, _1, true)) << sub << true;
    QTest::newRow("Çarpma, Basit") << &generateMultiplicationProper << Replay(mulProper) << mul << false;
    QTest::newRow("Çarpma, Tam: wholes first") << &generateMultiplicationMixed << Replay(mulMixed) << mul << true;
    QTest::newRow("Bölme, Basit") << &generateDivisionProper << Replay(mulProper) << div << false;
    QTest::newRow("Bölme, Tam: wholes first") << &generateDivisionMixed << Replay(mulMixed) << div << true;
}

void TestKesirDraws::everyGeneratorReplays()
{
    QFETCH(TableBuilder, generator);
    QFETCH(Replay, replay);
    QFETCH(QString, sign);
    QFETCH(bool, mixed);

    // 0xFFFFFFFF covers the top of the seed range.
    for (uint32_t seed : {1u, 42u, 2008u, 1207612801u, 0xFFFFFFFFu}) {
        RandomSource rng;
        rng.seed(seed);
        RandomSource second;
        second.seed(seed);
        // Only the generator draws from rng, and only the replays draw from second.
        const QuestionTable t = generator(rng).SoruMetinleri;
        // Slots are replayed from 1 to 26 in order. Replaying in any other order would shift every
        // later value.
        for (int s = 1; s <= 26; ++s) {
            const Slot x = replay(second);
            QString op = sign;
            // w2 follows the sign after a blank, as in "- 3", and only when the row is mixed and
            // w2 is nonzero. A zero w1 leaves field 2 empty.
            if (mixed && x.w2 != 0)
                op += QStringLiteral(" ") + QString::number(x.w2);
            const QStringList expected{QString::number(x.p1),
                                       QString::number(x.d1),
                                       mixed && x.w1 != 0 ? QString::number(x.w1) : QString(),
                                       QString::number(x.p2),
                                       QString::number(x.d2),
                                       op};
            QStringList actual;
            for (int f = 0; f < 6; ++f)
                actual << t(f, s);
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("seed %1 slot %2: [%3] instead of [%4]")
                                                        .arg(seed)
                                                        .arg(s)
                                                        .arg(actual.join(QLatin1Char('|')),
                                                             expected.join(QLatin1Char('|')))));
        }
        // Slot 0 stays blank in every field.
        for (int f = 0; f < 6; ++f)
            QCOMPARE(t(f, 0), QString());
        // Equal final states prove the generator made exactly the draws the replays made, no more
        // and no fewer.
        QCOMPARE(rng.state(), second.state());
    }
}

QTEST_GUILESS_MAIN(TestKesirDraws)
#include "tst_kesir_draws.moc"
