/*
 * Pins RandomSource's Rastgele and RastgeleBasit to fixed output sequences for given seeds. It
 * also checks how the two draws interleave, seeding from a clock, and how draws change state. Each
 * test makes and seeds its own RandomSource, so results do not carry over between tests.
 * seedingFromClock replaces the platform clock with a FixedClock, and that replacement stays for
 * the rest of the process.
 */
#include "core/platform.h"
#include "core/random.h"

#include <QtTest>

// Expected values below were worked out by hand-written arithmetic over the
// documented generator rules (15-bit and 31-bit congruential draws sharing
// the low half of the state), not printed from this code.
class TestRandom : public QObject
{
    Q_OBJECT
private slots:
    void rastgeleSequence_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QList<int>>("expected");
        // arguments: 10, 100, 1000, 1000000, 7, -7, 1, 2147483647
        QTest::newRow("seed 1") << 1u << QList<int>{0, 15, 279, 411947, 6, 1, 0, 706639264};
        QTest::newRow("seed 1234567891") << 1234567891u << QList<int>{3, 55, 944, 427074, 2, 2, 0, 69};
        QTest::newRow("seed 2^32-1") << 0xFFFFFFFFu << QList<int>{1, 75, 730, 977479, 5, 4, 0, 600};
    }
    // All draws come from one object, so each expected value depends on every earlier draw.
    // Reordering or changing the argument list invalidates all rows.
    void rastgeleSequence()
    {
        QFETCH(quint32, seed);
        QFETCH(QList<int>, expected);
        RandomSource r;
        r.seed(seed);
        QList<int> got;
        for (int n : {10, 100, 1000, 1000000, 7, -7, 1, 2147483647})
            got << r.Rastgele(n);
        QCOMPARE(got, expected);
    }

    void simpleSequence_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QList<int>>("expected");
        // arguments: 10, 1000, -7, 0 (no draw), 2147483647
        QTest::newRow("seed 1") << 1u << QList<int>{9, 604, 0, 0, 576821944};
        QTest::newRow("seed 1234567891") << 1234567891u << QList<int>{9, 187, 1, 0, 1572185747};
        QTest::newRow("seed 2^32-1") << 0xFFFFFFFFu << QList<int>{1, 241, 0, 0, 100768176};
    }
    // RastgeleBasit is checked the same way, including a negative bound and a bound of zero.
    void simpleSequence()
    {
        QFETCH(quint32, seed);
        QFETCH(QList<int>, expected);
        RandomSource r;
        r.seed(seed);
        QList<int> got;
        for (int n : {10, 1000, -7, 0, 2147483647})
            got << r.RastgeleBasit(n);
        QCOMPARE(got, expected);
    }

    // The two draws share the low half of the state.
    void mixedDrawsShareState_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("seed 1") << 1u << QList<int>{30, 95, 12, 889};
        QTest::newRow("seed 2^32-1") << 0xFFFFFFFFu << QList<int>{61, 94, 25, 421};
    }
    void mixedDrawsShareState()
    {
        QFETCH(quint32, seed);
        QFETCH(QList<int>, expected);
        RandomSource r;
        r.seed(seed);
        // Braced list-initialization evaluates its elements left to right, so the interleaving of
        // the two draws is fixed.
        const QList<int> got{r.Rastgele(100), r.RastgeleBasit(100), r.Rastgele(100), r.RastgeleBasit(1000)};
        QCOMPARE(got, expected);
    }

    void seedingFromClock()
    {
        // A fixed clock reading makes RastgeleTohumla deterministic, so its output can be compared
        // to constants.
        auto clock = std::make_unique<FixedClock>();
        clock->seconds = 1300000000;
        platform().setClock(std::move(clock));
        RandomSource r;
        r.setState(0xDEADBEEFCAFEBABEull); // the state before seeding does not matter
        r.RastgeleTohumla(platform().clock());
        QList<int> got;
        for (int i = 0; i < 5; ++i)
            got << r.Rastgele(1000);
        QCOMPARE(got, (QList<int>{594, 893, 139, 505, 474}));
    }

    // Rastgele(1) returns 0 but still advances the state exactly as six draw15 calls do.
    void rastgeleOneStillDrawsSix()
    {
        RandomSource a, b;
        a.seed(42);
        b.seed(42);
        QCOMPARE(a.Rastgele(1), 0);
        for (int i = 0; i < 6; ++i)
            b.draw15();
        QCOMPARE(a.state(), b.state());
    }

    // RastgeleBasit(0) returns 0 and leaves the state unchanged.
    void simpleZeroDoesNotDraw()
    {
        RandomSource r;
        r.seed(7);
        const auto before = r.state();
        QCOMPARE(r.RastgeleBasit(0), 0);
        QCOMPARE(r.state(), before);
    }

    void distribution()
    {
        RandomSource r;
        r.seed(99);
        // With 40000 draws, the low count must fall between 7200 and 9600, and the count of ones
        // between 18800 and 21200.
        const int draws = 40000;
        int low = 0, ones = 0;
        for (int i = 0; i < draws; ++i) {
            const int v = r.Rastgele(1000);
            QVERIFY(v >= 0 && v < 1000);
            low += v < 100;
            // Summing results counts ones, which assumes Rastgele(2) yields only 0 or 1.
            ones += r.Rastgele(2);
        }
        // values below 100 come out about one time in five, not one in ten
        QVERIFY2(low > draws * 0.18 && low < draws * 0.24, qPrintable(QString::number(low)));
        QVERIFY(ones > draws * 0.47 && ones < draws * 0.53);
    }

    // Two sources with the same seed must agree over 200 draws with bounds 97 through 296.
    void sameSeedSameSequence()
    {
        RandomSource a, b;
        a.seed(123456);
        b.seed(123456);
        for (int i = 0; i < 200; ++i)
            QCOMPARE(a.Rastgele(97 + i), b.Rastgele(97 + i));
    }
};

// Runs with a QCoreApplication; these tests need no GUI.
QTEST_GUILESS_MAIN(TestRandom)
#include "tst_random.moc"
