// Clock sheets: the minutes each kind allows, the hour sequence, 24-hour
// values, the failed press and the exact draws.

#include "core/random.h"
#include "testsupport.h"
#include "topics/saat/generators.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

using namespace saat;

namespace {

// The same spread of seeds as the numeral tests, up to one above the signed 32-bit range.
const uint32_t kSeeds[] = {1, 7, 42, 1234, 2010, 31337, 99991, 4000000000u};

// The arguments follow the order of the boxes: on the hour, half hour, quarter hour, five minutes,
// and the 24-hour option.
Options kinds(bool whole, bool halfHours, bool quarter, bool five, bool twentyFour = false)
{
    Options o;
    o.onTheHour = whole;
    o.halfHour = halfHours;
    o.quarterHour = quarter;
    o.fiveMinutes = five;
    o.twentyFourHour = twentyFour;
    return o;
}

struct Time
{
    bool valid = false;
    int hour = -1;
    int minute = -1;
};

// Only the "HH:MM" form is accepted; the hour is not bounded here, so the tests can check it
// themselves.
Time parse(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^([0-9]{2}):([0-9]{2})$"));
    Time t;
    const auto m = re.match(text);
    if (!m.hasMatch())
        return t;
    t.hour = m.captured(1).toInt();
    t.minute = m.captured(2).toInt();
    // A minute of 60 or more marks the text invalid.
    t.valid = t.minute < 60;
    return t;
}

} // namespace

class TestSaatGenerators : public QObject
{
    Q_OBJECT
private slots:
    void timeText_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("text");
        QTest::newRow("five past seven") << 7 << 5 << "07:05";
        QTest::newRow("half past twelve") << 12 << 30 << "12:30";
        QTest::newRow("eighteen") << 18 << 0 << "18:00";
        // Hour 24 with no minutes keeps its own number, while any minutes after it are written
        // with hour 00.
        QTest::newRow("twenty-four on the hour") << 24 << 0 << "24:00";
        QTest::newRow("twenty-four and five minutes") << 24 << 5 << "00:05";
        QTest::newRow("twenty-four and a quarter") << 24 << 15 << "00:15";
        QTest::newRow("twenty-four and three quarters") << 24 << 45 << "00:45";
    }
    void timeText()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(QString, text);
        QCOMPARE(clockText(hour, minute), text);
    }

    // With "24'lük olabilir" every time on the sheet exists: hour 24 stands
    // only as "24:00", with minutes it is written "00". The random source
    // makes the same draws as before: two, then one per ticked minute kind
    // and clock.
    void twentyFourHourTimesExist_data()
    {
        QTest::addColumn<Options>("opts");
        QTest::addColumn<bool>("minutesAfterMidnight");
        // Whole hours only never give minutes, so no time is written with hour 00.
        QTest::newRow("Tam") << kinds(true, false, false, false, true) << false;
        QTest::newRow("Yarım") << kinds(false, true, false, false, true) << true;
        QTest::newRow("Çeyrek") << kinds(false, false, true, false, true) << true;
        QTest::newRow("5'er") << kinds(false, false, false, true, true) << true;
        QTest::newRow("Tam and Yarım") << kinds(true, true, false, false, true) << true;
        QTest::newRow("all four") << kinds(true, true, true, true, true) << true;
    }
    void twentyFourHourTimesExist()
    {
        QFETCH(Options, opts);
        QFETCH(bool, minutesAfterMidnight);
        // Only the half-hour, quarter and five-minute boxes draw a number; on the hour sets the
        // minute to 0 without drawing.
        const int drawingKinds = int(opts.halfHour) + int(opts.quarterHour) + int(opts.fiveMinutes);
        int midnightHours = 0, afterMidnight = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            RandomSource rng;
            // Multiplying by 2654435761 wraps modulo 2^32 and spreads the 300 seeds over the whole
            // range.
            rng.seed(seed * 2654435761u);
            RandomSource ref = rng;
            ScriptedDialogs dialogs;
            const std::optional<Sheet> s = generate(rng, opts, dialogs);
            QVERIFY(s.has_value());
            // The reference takes the two opening draws and then one per clock for each drawing
            // kind, for example 2 + ClockCount * 3 with all four ticked; every step is taken with
            // Rastgele(2), so the test treats a draw as one step of the state whatever its range.
            for (int i = 0; i < 2 + ClockCount * drawingKinds; ++i)
                ref.Rastgele(2);
            QCOMPARE(rng.state(), ref.state());
            for (int k = 1; k <= ClockCount; ++k) {
                const QString text = s->SoruMetinleri(0, k);
                const Time t = parse(text);
                QVERIFY2(t.valid, qPrintable(text));
                // An hour above 23 is allowed only as the exact text "24:00".
                QVERIFY2(t.hour <= 23 || text == QLatin1String("24:00"), qPrintable(text));
                // "00:00" never appears, because midnight on the hour is written "24:00".
                QVERIFY2(t.hour != 0 || t.minute != 0, qPrintable(text));
                midnightHours += t.hour == 24;
                afterMidnight += t.hour == 0;
            }
        }
        // Over 300 seeds hour 24 appears, and minutes after it appear exactly when some ticked
        // kind can give a minute other than 0.
        QVERIFY(midnightHours > 0);
        QCOMPARE(afterMidnight > 0, minutesAfterMidnight);
    }

    // The last ticked kind, in the order of the boxes, decides the minutes.
    void minutesByKind_data()
    {
        QTest::addColumn<Options>("opts");
        QTest::addColumn<QList<int>>("minutes");
        const QList<int> whole{0}, half{0, 30}, quarters{0, 15, 30, 45};
        QList<int> fives;
        for (int m = 0; m < 60; m += 5)
            fives << m;
        QTest::newRow("Tam saat") << kinds(true, false, false, false) << whole;
        QTest::newRow("Yarım saat") << kinds(false, true, false, false) << half;
        QTest::newRow("Çeyrek saat") << kinds(false, false, true, false) << quarters;
        QTest::newRow("5'er dakika") << kinds(false, false, false, true) << fives;
        // Each ticked kind overwrites the minute in the order of the boxes, so a later box decides
        // even when earlier ones are also ticked.
        QTest::newRow("Tam and Çeyrek: Çeyrek decides") << kinds(true, false, true, false) << quarters;
        QTest::newRow("Yarım and Tam: Yarım decides") << kinds(true, true, false, false) << half;
        QTest::newRow("all four: 5'er decides") << kinds(true, true, true, true) << fives;
        QTest::newRow("Tam, 24'lük") << kinds(true, false, false, false, true) << whole;
    }
    void minutesByKind()
    {
        QFETCH(Options, opts);
        QFETCH(QList<int>, minutes);
        std::set<int> seen;
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            const std::optional<Sheet> s = generate(rng, opts, dialogs);
            QVERIFY(s.has_value());
            QVERIFY(dialogs.log.isEmpty());
            QCOMPARE(s->SoruMetinleri(0, 0), QString());
            for (int k = 1; k <= ClockCount; ++k) {
                const Time t = parse(s->SoruMetinleri(0, k));
                QVERIFY2(t.valid && minutes.contains(t.minute), qPrintable(s->SoruMetinleri(0, k)));
                seen.insert(t.minute);
            }
        }
        // The minutes seen over all seeds cover the whole allowed set, not merely a subset of it.
        QCOMPARE(int(seen.size()), minutes.size());
    }

    // Each clock's hour is the previous one plus d + 1 (d 4, 6 or 8), wrapped
    // into 1..12, or 1..24 with "24'lük olabilir"; never 0.
    void hourSequence_data()
    {
        QTest::addColumn<bool>("twentyFour");
        QTest::newRow("12 hours") << false;
        QTest::newRow("24 hours") << true;
    }
    void hourSequence()
    {
        QFETCH(bool, twentyFour);
        const int wrap = twentyFour ? 24 : 12;
        std::set<int> steps;
        std::set<int> hours;
        for (uint32_t seed : kSeeds) {
            for (int press = 0; press < 4; ++press) {
                RandomSource rng;
                rng.seed(seed + uint32_t(press) * 1000);
                ScriptedDialogs dialogs;
                const std::optional<Sheet> s = generate(rng, kinds(true, false, false, false, twentyFour), dialogs);
                QList<int> h;
                for (int k = 1; k <= ClockCount; ++k)
                    h << parse(s->SoruMetinleri(0, k)).hour;
                // The step is worked out from the first two hours: from 11 with step 6 on the
                // 12-hour clock, (11 + 6) % 12 + 1 = 6; the three candidates give different
                // results for both wraps, so at most one matches.
                int d = -1;
                for (int cand : {4, 6, 8})
                    if ((h[0] + cand) % wrap + 1 == h[1])
                        d = cand;
                QVERIFY2(d > 0, qPrintable(QString::number(h[0]) + " " + QString::number(h[1])));
                steps.insert(d);
                for (int k = 0; k < ClockCount; ++k) {
                    // Adding 1 after the modulo keeps every hour in 1 to wrap, so 0 never occurs
                    // and 12 or 24 does.
                    QVERIFY(h[k] >= 1 && h[k] <= wrap);
                    hours.insert(h[k]);
                    if (k > 0)
                        QCOMPARE(h[k], (h[k - 1] + d) % wrap + 1);
                }
            }
        }
        // Every step and every hour is reached across seeds and presses, so neither value is
        // stuck.
        QCOMPARE(steps, (std::set<int>{4, 6, 8}));
        QCOMPARE(int(hours.size()), wrap);
        if (twentyFour)
            QVERIFY(hours.count(24));
    }

    // No kind ticked: the message, no sheet (the window empties its time
    // boxes), and still the two draws of the starting hour and the hour step.
    void noKindTicked()
    {
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            RandomSource ref = rng;
            ScriptedDialogs dialogs;
            const std::optional<Sheet> s = generate(rng, kinds(false, false, false, false, true), dialogs);
            QVERIFY(!s.has_value());
            // The single notice is the only output, and no sheet comes back.
            QCOMPARE(dialogs.log, QStringList{"notice:En az birini seçmek zorundasınız."});
            // The start hour and the step are drawn before the boxes are checked, so even a failed
            // press moves the random state.
            ref.Rastgele(12);
            ref.Rastgele(3);
            QCOMPARE(rng.state(), ref.state());
        }
    }

    void drawOrder_data()
    {
        QTest::addColumn<Options>("opts");
        QTest::newRow("Tam") << kinds(true, false, false, false);
        QTest::newRow("Yarım, 24'lük") << kinds(false, true, false, false, true);
        QTest::newRow("Tam, Çeyrek, 5'er") << kinds(true, false, true, true);
        QTest::newRow("all four, 24'lük") << kinds(true, true, true, true, true);
    }
    void drawOrder()
    {
        QFETCH(Options, opts);
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            RandomSource r = rng;
            ScriptedDialogs dialogs;
            const std::optional<Sheet> s = generate(rng, opts, dialogs);
            // The start hour is drawn from 1 to 12 even on the 24-hour clock, and the step 2 *
            // draw + 4 is 4, 6 or 8.
            int h = r.Rastgele(12) + 1;
            const int d = 2 * r.Rastgele(3) + 4;
            QStringList expected{QString()};
            for (int k = 1; k <= 12; ++k) {
                // The hour moves before each clock, including the first, so clock 1 is already one
                // step past the start: from 3 with step 8 on the 12-hour clock it shows (3 + 8) %
                // 12 + 1 = 12.
                h = opts.twentyFourHour ? (h + d) % 24 + 1 : (h + d) % 12 + 1;
                int m = -1;
                // Each row ticks at least one kind, so m never stays -1.
                if (opts.onTheHour)
                    m = 0;
                if (opts.halfHour)
                    m = 30 * r.Rastgele(2);
                if (opts.quarterHour)
                    m = 15 * r.Rastgele(4);
                if (opts.fiveMinutes)
                    m = 5 * r.Rastgele(12);
                // Past 24:00 the hour is written 00.
                expected << QString::asprintf("%02d:%02d", h == 24 && m != 0 ? 0 : h, m);
            }
            QCOMPARE(s->SoruMetinleri.field(0), expected);
            // Matching states show that generate makes exactly the draws replayed here and no
            // others.
            QCOMPARE(rng.state(), r.state());
        }
    }
};

QTEST_GUILESS_MAIN(TestSaatGenerators)
#include "tst_saat_generators.moc"
