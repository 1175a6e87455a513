// The clock answer key: hand-worked times, and every generated time's hands
// checked against the test's own reading of the face.

#include "core/key.h"
#include "core/pageoutput.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/saat/generators.h"
#include "topics/saat/key.h"
#include "topics/saat/page.h"

#include <QtTest>

#include <cmath>

using namespace saat;

class TestSaatKey : public QObject
{
    Q_OBJECT

private slots:
    // The hour angle is (hour % 12) * 30 + minute / 2 and the minute angle is minute * 6. For
    // 09:45 that gives 270 + 22.5 = 292.5 and 270.
    void placesHandsOfHandWorkedTimes_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<double>("hourAngle");
        QTest::addColumn<double>("minuteAngle");
        QTest::newRow("three o'clock") << "03:00" << 90.0 << 0.0;
        QTest::newRow("half past seven") << "07:30" << 225.0 << 180.0;
        QTest::newRow("quarter to ten") << "09:45" << 292.5 << 270.0;
        QTest::newRow("twelve") << "12:00" << 0.0 << 0.0;
        // Hour 24 is accepted and placed like 0, so 24:30 gives an hour angle of 15 and a minute
        // angle of 180.
        QTest::newRow("twenty-four") << "24:00" << 0.0 << 0.0;
        QTest::newRow("twenty-four thirty") << "24:30" << 15.0 << 180.0;
        QTest::newRow("quarter past midnight") << "00:15" << 7.5 << 90.0;
        QTest::newRow("five to one") << "00:55" << 27.5 << 330.0;
        QTest::newRow("eighteen five") << "18:05" << 182.5 << 30.0;
        QTest::newRow("one fifty-five") << "01:55" << 57.5 << 330.0;
    }
    void placesHandsOfHandWorkedTimes()
    {
        QFETCH(QString, time);
        QFETCH(double, hourAngle);
        QFETCH(double, minuteAngle);
        const ClockAnswer a = answerTime(time);
        QVERIFY(a.valid);
        QCOMPARE(a.hourAngle, hourAngle);
        QCOMPARE(a.minuteAngle, minuteAngle);
    }

    void unreadableTimesGetNoHands_data()
    {
        QTest::addColumn<QString>("time");
        // To be rejected: no text, a one-digit hour, minute 60, and hour 25, even though 24 is
        // accepted.
        QTest::newRow("empty") << "";
        QTest::newRow("one digit hour") << "7:30";
        QTest::newRow("sixty minutes") << "07:60";
        QTest::newRow("twenty-five") << "25:00";
    }
    void unreadableTimesGetNoHands()
    {
        QFETCH(QString, time);
        QVERIFY(!answerTime(time).valid);
    }

    void handTipsPointAtTheirAngle()
    {
        const QPointF c(100, 100);
        // Angles run clockwise from 12, and screen y grows downward. So 0 degrees at length 50
        // from (100, 100) ends at (100, 50), and 90 degrees ends at (150, 100).
        const QPointF up = ClockAnswer::tip(c, 0, 50), right = ClockAnswer::tip(c, 90, 50);
        const QPointF down = ClockAnswer::tip(c, 180, 50), left = ClockAnswer::tip(c, 270, 50);
        QVERIFY(qAbs(up.x() - 100) < 1e-9 && qAbs(up.y() - 50) < 1e-9);
        QVERIFY(qAbs(right.x() - 150) < 1e-9 && qAbs(right.y() - 100) < 1e-9);
        QVERIFY(qAbs(down.x() - 100) < 1e-9 && qAbs(down.y() - 150) < 1e-9);
        QVERIFY(qAbs(left.x() - 50) < 1e-9 && qAbs(left.y() - 100) < 1e-9);
        // The hour hand must be shorter and wider than the minute hand.
        QVERIFY(kHourHandLength < kMinuteHandLength && kHourHandWidth > kMinuteHandWidth);
    }

    // Every generated clock: read back from the hands' tips, the minute hand
    // gives the minutes and the hour hand the hour on a 12-hour face, moved on
    // by the minutes.
    void everyGeneratedClockReadsBackItsTime()
    {
        // Four settings of the five option flags, each run over 100 seeds.
        const Options kinds[] = {{true, false, false, false, false}, {false, true, false, false, true},
                                 {true, false, true, false, false}, {false, false, false, true, true}};
        for (const Options &o : kinds) {
            for (uint32_t seed = 1; seed <= 100; ++seed) {
                RandomSource rng;
                rng.seed(seed * 2246822519u);
                ScriptedDialogs dialogs;
                const std::optional<Sheet> sheet = generate(rng, o, dialogs);
                QVERIFY(sheet);
                const QuestionTable before = sheet->SoruMetinleri;
                const std::vector<ClockAnswer> answers = answerTable(sheet->SoruMetinleri);
                QVERIFY(sheet->SoruMetinleri == before);
                for (int k = 1; k <= ClockCount; ++k) {
                    const QString time = sheet->SoruMetinleri(0, k);
                    // The time text is "HH:MM": the hour is the first two characters and the
                    // minute comes after the colon.
                    const int hour = time.left(2).toInt(), minute = time.mid(3).toInt();
                    const ClockAnswer &a = answers.at(size_t(k));
                    QVERIFY2(a.valid, qPrintable(time));
                    const QPointF c = kDialCentre;
                    const QPointF m = ClockAnswer::tip(c, a.minuteAngle, kMinuteHandLength);
                    const QPointF h = ClockAnswer::tip(c, a.hourAngle, kHourHandLength);
                    // The angle clockwise from 12 of a tip, in degrees 0..360.
                    auto angleOf = [c](QPointF p) {
                        // atan2 takes (dx, -dy) so that 0 points up and angles grow clockwise on a
                        // y-down screen. A tip straight to the right gives dx > 0 and dy = 0,
                        // which is 90.
                        const double d = std::atan2(p.x() - c.x(), c.y() - p.y()) * 180.0 / M_PI;
                        // Rounding noise just below zero is clamped to 0. A real negative angle is
                        // wrapped by adding 360.
                        return d < -1e-9 ? d + 360.0 : qMax(d, 0.0);
                    };
                    // Six degrees per minute. A reading of 60 is also accepted, because an angle
                    // landing just under 360 reads as 60, not 0.
                    const double minuteRead = angleOf(m) / 6.0;
                    QVERIFY2(qAbs(minuteRead - minute) < 1e-6 || qAbs(minuteRead - 60) < 1e-6, qPrintable(time));
                    const double hourRead = angleOf(h) / 30.0; // 0..12, the hour with its fraction
                    // The hour hand moves on with the minutes on a 12-hour face. For 18:05 the
                    // expected value is fmod(18.0833, 12) = 6.0833, and 182.5 / 30 gives the same.
                    // A reading 12 above is accepted for angles that wrap.
                    const double expected = std::fmod(hour + minute / 60.0, 12.0);
                    QVERIFY2(qAbs(hourRead - expected) < 1e-6 || qAbs(hourRead - expected - 12) < 1e-6,
                             qPrintable(QStringLiteral("%1 read %2").arg(time).arg(hourRead)));
                    // The reported hour only has to agree modulo 12, so 18 and 6 both pass.
                    QCOMPARE(a.hour % 12, hour % 12);
                }
            }
        }
        // Answering an empty table must not draw from the shared random source either.
        const quint64 state = randomSource().state();
        answerTable(QuestionTable(1, SlotCount));
        QCOMPARE(randomSource().state(), state);
    }

    // The key page: two hands from each dial's centre, at angles the test
    // works out from the time box, over a sheet left as it was.
    void keyPageDrawsHandsOnEveryDial()
    {
        RandomSource rng;
        rng.seed(1700000321u);
        ScriptedDialogs dialogs;
        const std::optional<Sheet> sheet = generate(rng, {false, false, false, true, true}, dialogs);
        QVERIFY(sheet);
        PageTemplate page = makeSaatPage();
        fillSaatPage(page, sheet->SoruMetinleri);
        const PageTemplate before = page;
        const quint64 state = randomSource().state();

        const PageTemplate key = buildKeyPage(page, sheet->SoruMetinleri);

        QCOMPARE(randomSource().state(), state);
        QCOMPARE(page.elements().size(), before.elements().size());
        for (size_t i = 0; i < page.elements().size(); ++i) {
            QCOMPARE(page.elements()[i].text, before.elements()[i].text);
            // The page's boxes must also be unchanged, not only its texts.
            QCOMPARE(page.elements()[i].box, before.elements()[i].box);
        }
        // The key adds two line elements per clock: Yelkovan carries the minute angle and Akrep
        // the hour angle, as the expected degrees below show.
        QCOMPARE(key.elements().size(), page.elements().size() + 2 * ClockCount);
        QCOMPARE(key.text(QStringLiteral("QRLabel55")), QStringLiteral("CEVAP ANAHTARI"));
        for (int k = 1; k <= ClockCount; ++k) {
            const QString time = key.text(QStringLiteral("QRRichText%1").arg(k));
            const int hour = time.left(2).toInt(), minute = time.mid(3).toInt();
            // The dial's centre: where the clock artwork puts it, from its picture box's corner.
            const QPointF centre = QPointF(key.element(QStringLiteral("QRImage%1").arg(k + 2)).box.topLeft())
                                 + QPointF(92, 110);
            struct Hand
            {
                QString name;
                double degrees;
            };
            // For 07:30 the expected angles are 30 * 7.5 = 180 for Yelkovan and 210 + 15 = 225 for
            // Akrep.
            const Hand hands[] = {{QStringLiteral("Yelkovan%1").arg(k), minute * 6.0},
                                  {QStringLiteral("Akrep%1").arg(k), (hour % 12) * 30.0 + minute / 2.0}};
            for (const Hand &h : hands) {
                const PageElement &e = key.element(h.name);
                QCOMPARE(e.kind, ElementKind::Line);
                QCOMPARE(e.color, key::answerColor());
                QCOMPARE(e.segment.p1(), centre);
                const QPointF d = e.segment.p2() - centre;
                // Uses the same convention as angleOf: clockwise from 12, with y growing downward.
                double read = std::atan2(d.x(), -d.y()) * 180.0 / M_PI;
                if (read < -1e-9)
                    read += 360.0;
                QVERIFY2(qAbs(read - h.degrees) < 1e-6 || qAbs(read + 360 - h.degrees) < 1e-6,
                         qPrintable(QStringLiteral("%1 %2 reads %3").arg(time, h.name).arg(read)));
                // Inside the ring of numerals, whose rim is 80 px out.
                QVERIFY(std::hypot(d.x(), d.y()) <= kMinuteHandLength + 1e-9);
            }
            // On every dial the hour line must be shorter than the minute line.
            QVERIFY(key.element(QStringLiteral("Akrep%1").arg(k)).segment.length()
                    < key.element(QStringLiteral("Yelkovan%1").arg(k)).segment.length());
        }
        // The drawn key shows the answer colour on the dial; the sheet does not.
        const QImage drawn = renderPageImage(key);
        // allGray is false once any pixel has colour, so the key's coloured hands must show. The
        // bare page must render in grays only.
        QVERIFY(!drawn.allGray());
        QVERIFY(renderPageImage(page).allGray());
    }

    // On the clock picture: a clear ring between the numerals and the inner
    // ends of the ticks, and the minute hand ending inside the numerals.
    void minuteHandEndsInsideTheNumerals()
    {
        // Loads the clock artwork from the resources and scans every pixel of it.
        const QImage art(QStringLiteral(":/assets/saat.jpg"));
        QVERIFY(!art.isNull());
        const QPointF c = kDialCentre;
        // The hour ticks' ink begins 70 px out (from 72, with its square end
        // and its smoothing); the numerals end 3 px before that.
        constexpr double kClearFrom = 67, kTicksFrom = 69.5;
        double nearestNumeral = 1e9;
        for (int y = 0; y < art.height(); ++y) {
            for (int x = 0; x < art.width(); ++x) {
                const double d = std::hypot(x - c.x(), y - c.y());
                // Skips light pixels (gray of 128 or more), the centre dot within 8 px, and
                // everything from the ticks outward.
                if (qGray(art.pixel(x, y)) >= 128 || d < 8 || d >= kTicksFrom)
                    continue;
                // Any dark pixel left must lie under 67 px out. The band from there to the ticks
                // must stay clear.
                QVERIFY2(d < kClearFrom, qPrintable(QStringLiteral("ink at %1, %2, %3 px out").arg(x).arg(y).arg(d)));
                // Dark ink between the centre's dot and the ticks: a numeral.
                nearestNumeral = qMin(nearestNumeral, d);
            }
        }
        // The minute hand's length plus its width must stop short of the nearest numeral ink.
        // Being more than 80% of that distance keeps it from being much shorter.
        QVERIFY2(kMinuteHandLength + kMinuteHandWidth < nearestNumeral, qPrintable(QString::number(nearestNumeral)));
        QVERIFY(kMinuteHandLength > 0.8 * nearestNumeral);
    }

    // Past 24:00 the sheet writes the hour 00: on the key's page the hour
    // hand stands just past 12 and the minute hand on the minutes.
    void keyPageHandsPastMidnight_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<double>("hourAngle");
        QTest::addColumn<double>("minuteAngle");
        QTest::newRow("00:15") << "00:15" << 7.5 << 90.0;
        // At 00:45 the hour hand stands at 45 / 2 = 22.5 degrees and the minute hand at 45 * 6 =
        // 270.
        QTest::newRow("00:45") << "00:45" << 22.5 << 270.0;
        QTest::newRow("24:00") << "24:00" << 0.0 << 0.0;
    }
    void keyPageHandsPastMidnight()
    {
        QFETCH(QString, time);
        QFETCH(double, hourAngle);
        QFETCH(double, minuteAngle);
        PageTemplate page = makeSaatPage();
        QuestionTable table(1, SlotCount);
        // Every clock gets the same time, so each dial's hands must match the one expected pair of
        // angles.
        for (int k = 1; k <= ClockCount; ++k)
            table(0, k) = time;
        fillSaatPage(page, table);
        const PageTemplate key = buildKeyPage(page, table);
        for (int k = 1; k <= ClockCount; ++k) {
            const QPointF centre = QPointF(key.element(QStringLiteral("QRImage%1").arg(k + 2)).box.topLeft())
                                 + QPointF(92, 110);
            const QLineF minute = key.element(QStringLiteral("Yelkovan%1").arg(k)).segment;
            const QLineF hour = key.element(QStringLiteral("Akrep%1").arg(k)).segment;
            QCOMPARE(minute.p1(), centre);
            QCOMPARE(hour.p1(), centre);
            // Reads a line's direction with the same clockwise-from-12 convention and the same
            // clamp of rounding noise to 0.
            auto degrees = [](const QLineF &l) {
                const double d = std::atan2(l.dx(), -l.dy()) * 180.0 / M_PI;
                return d < -1e-9 ? d + 360.0 : qMax(d, 0.0);
            };
            QVERIFY2(qAbs(degrees(hour) - hourAngle) < 1e-6, qPrintable(QString::number(degrees(hour))));
            QVERIFY2(qAbs(degrees(minute) - minuteAngle) < 1e-6, qPrintable(QString::number(degrees(minute))));
        }
    }

    void emptyTimeBoxesGetNoHands()
    {
        PageTemplate page = makeSaatPage();
        const QuestionTable empty(1, SlotCount);
        fillSaatPage(page, empty);
        // Clocks with no time text get no hands, so the element count stays that of the page.
        QCOMPARE(buildKeyPage(page, empty).elements().size(), page.elements().size());
    }
};

QTEST_MAIN(TestSaatKey)
#include "tst_saat_key.moc"
