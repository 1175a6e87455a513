/*
 * Each clock case installs a FixedClock in the shared platform, seeds one RandomSource from that
 * clock through RastgeleTohumla, and seeds another directly with the expected seed. Both sources
 * must then agree on their state and on their first draw. The second test runs the whole driver
 * with the clock given on its command line. It checks that clocks whose (seconds + 1) share their
 * low 32 bits print the same fraction sheet, and that a clock with different low bits prints
 * another.
 */
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"

#include <QtTest>

#include <limits>

// Seeding from the clock keeps the low 32 bits of (seconds + 1), for every
// clock value the calendar can give, the largest and the negative ones
// included.
class TestRandomSeed : public QObject
{
    Q_OBJECT
private slots:
    // Each expected seed is the low 32 bits of seconds + 1. For example, 4294967295 + 1 = 2^32,
    // whose low 32 bits are 0. The largest clock plus one is 2^63, which also gives 0. The
    // smallest clock plus one is -2^63 + 1, whose two's-complement low 32 bits are 1.
    void seedFromClock_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("1970") << qint64(0) << 1u;
        QTest::newRow("2009") << qint64(1236470400) << 1236470401u;
        QTest::newRow("last second before 2^32") << qint64(4294967295LL) << 0u;
        QTest::newRow("2^32 wraps to the seed of 0") << qint64(4294967296LL) << 1u;
        QTest::newRow("largest clock") << std::numeric_limits<qint64>::max() << 0u;
        QTest::newRow("one second before 1970") << qint64(-1) << 0u;
        QTest::newRow("smallest clock") << std::numeric_limits<qint64>::min() << 1u;
    }
    void seedFromClock()
    {
        QFETCH(qint64, seconds);
        QFETCH(quint32, seed);
        // The clock is moved into the platform before either source is seeded, because
        // platform().clock() below must return this fixed value and not the real time.
        auto clock = std::make_unique<FixedClock>();
        clock->seconds = seconds;
        platform().setClock(std::move(clock));
        RandomSource fromClock;
        fromClock.RastgeleTohumla(platform().clock());
        RandomSource fromSeed;
        fromSeed.seed(seed);
        // Comparing the state and then the first draw with a large bound covers both the seeding
        // step and the first use of the seeded state.
        QCOMPARE(fromClock.state(), fromSeed.state());
        QCOMPARE(fromClock.Rastgele(1000000), fromSeed.Rastgele(1000000));
    }

    // The driver's largest clock gives the sheet of every clock with the same
    // low 32 bits of (seconds + 1).
    void largestClockThroughTheDriver()
    {
        // Both the ComboBox selections and the button click are addressed through this window
        // name, so every run builds the same kind of sheet and only the clock differs.
        const QString w = QStringLiteral("TFormSorulikKesir");
        auto table = [&](const QString &clock) {
            const ScriptRun run = runDriver({QStringLiteral("--clock"), clock, QStringLiteral("--today"),
                                             QStringLiteral("2009-03-08"),
                                             QStringLiteral("select:%1.ComboBox1=Toplama").arg(w),
                                             QStringLiteral("select:%1.ComboBox2=Basit Kesir").arg(w),
                                             QStringLiteral("select:%1.ComboBox3=Paydaları Eşit").arg(w),
                                             QStringLiteral("click:%1.ButtonKesirHazirla").arg(w),
                                             QStringLiteral("dump-table:%1").arg(w)});
            // A failed run returns its error text instead of a table, so the comparisons below
            // show why the driver failed instead of passing on two equal empty values.
            if (run.exitCode != 0)
                return QJsonValue(run.errors);
            const auto tables = run.linesWith(QStringLiteral("table"));
            // When the run prints no table line, the lambda returns an undefined value, which the
            // isArray check at the next step rejects.
            return tables.isEmpty() ? QJsonValue() : tables.first().value(QStringLiteral("fields"));
        };
        const QJsonValue largest = table(QStringLiteral("9223372036854775807"));
        // Without this check, two runs that both returned nothing or the same error would compare
        // equal and hide a failure.
        QVERIFY(largest.isArray());
        QCOMPARE(largest, table(QStringLiteral("-1")));
        QCOMPARE(largest, table(QStringLiteral("4294967295")));
        // Clock 0 gives seed 1, while the other three clocks give seed 0, so its sheet must
        // differ; this proves the clock actually reaches the sheet.
        QVERIFY(largest != table(QStringLiteral("0")));
    }
};

QTEST_GUILESS_MAIN(TestRandomSeed)
#include "tst_random_seed.moc"
