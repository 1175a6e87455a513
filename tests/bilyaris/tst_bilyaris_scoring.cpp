/*
 * Checks the per-question timing and scoring on a Counters value. newGame resets it, and each
 * secondPassed call is one tick. timeText gives the clock label, correctScore turns the reserve in
 * PuanSayaci into points, and answerQuestion judges a text against the answer and moves to the
 * next question. endMessage is checked on its own.
 */
#include "tools/bilyaris/game.h"

#include <QtTest>

using namespace bilyaris;

// The points of a correct answer by the ticks since its question was shown,
// the time label, the answer judging and the final message.
class TestBilyarisScoring : public QObject
{
    Q_OBJECT
private slots:
    // The rows show the reserve falling by 150 per tick from 11000 while the clock shows 61 minus
    // the ticks, e.g. 7 ticks give 11000 − 1050 = 9950, shown as 54, worth 9 points.
    void pointsByTicks_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("reserve");
        QTest::addColumn<int>("points");
        QTest::newRow("before the first tick") << 0 << "0" << 11000 << 11;
        QTest::newRow("first tick shows 60") << 1 << "60" << 10850 << 10;
        QTest::newRow("55 s, last 10") << 6 << "55" << 10100 << 10;
        QTest::newRow("54 s, first 9") << 7 << "54" << 9950 << 9;
        QTest::newRow("48 s, last 9") << 13 << "48" << 9050 << 9;
        QTest::newRow("47 s, first 8") << 14 << "47" << 8900 << 8;
        QTest::newRow("41 s, last 8") << 20 << "41" << 8000 << 8;
        QTest::newRow("40 s, first 7") << 21 << "40" << 7850 << 7;
        QTest::newRow("35 s, last 7") << 26 << "35" << 7100 << 7;
        QTest::newRow("34 s, first 6") << 27 << "34" << 6950 << 6;
        QTest::newRow("28 s, last 6") << 33 << "28" << 6050 << 6;
        QTest::newRow("27 s, first 5") << 34 << "27" << 5900 << 5;
        QTest::newRow("21 s, last 5") << 40 << "21" << 5000 << 5;
        QTest::newRow("20 s, first 4") << 41 << "20" << 4850 << 4;
        QTest::newRow("15 s, last 4") << 46 << "15" << 4100 << 4;
        QTest::newRow("14 s, first 3") << 47 << "14" << 3950 << 3;
        QTest::newRow("8 s, last 3") << 53 << "8" << 3050 << 3;
        QTest::newRow("7 s, first 2") << 54 << "7" << 2900 << 2;
        QTest::newRow("1 s, last 2") << 60 << "1" << 2000 << 2;
        QTest::newRow("time is up: 0 s, 1 point") << 61 << "0" << 1850 << 1;
        // 73 ticks reach 11000 − 73 × 150 = 50, and further ticks leave the reserve at 50; from
        // tick 61 on the clock stays at 0.
        QTest::newRow("the reserve stops at 50") << 73 << "0" << 50 << 1;
        QTest::newRow("one tick after the reserve stopped") << 74 << "0" << 50 << 1;
        QTest::newRow("long after, still 1 and never below 0 s") << 500 << "0" << 50 << 1;
    }
    void pointsByTicks()
    {
        QFETCH(int, ticks);
        QFETCH(QString, shown);
        QFETCH(int, reserve);
        QFETCH(int, points);

        Counters s;
        newGame(s);
        for (int i = 0; i < ticks; ++i)
            secondPassed(s);
        // With no tick yet the label is not compared; the row's "0" only names the case.
        if (ticks > 0)
            QCOMPARE(timeText(s), shown);
        QCOMPARE(s.PuanSayaci, reserve);
        QCOMPARE(correctScore(s.PuanSayaci), points);

        // A correct answer adds the points for the current reserve, counts one correct answer and
        // moves SoruNo from 1 to 2.
        QCOMPARE(answerQuestion(s, QStringLiteral("12"), QStringLiteral("12")), Outcome::Correct);
        QCOMPARE(s.Puan, points);
        QCOMPARE(s.DogruSayisi, 1);
        QCOMPARE(s.SoruNo, 2);
        // The next question starts with a full reserve; its first tick shows 60.
        QCOMPARE(s.PuanSayaci, 11000);
        secondPassed(s);
        QCOMPARE(timeText(s), QStringLiteral("60"));
    }

    // Before any game the clock shows 0 and stays there.
    void ticksBeforeAnyGame()
    {
        Counters s;
        for (int i = 0; i < 5; ++i) {
            secondPassed(s);
            QCOMPARE(timeText(s), QStringLiteral("0"));
        }
        // Without newGame the reserve starts at 0 and the ticks leave it there.
        QCOMPARE(s.PuanSayaci, 0);
    }

    // Answers are compared as exact texts.
    void judging_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("score");
        QTest::newRow("exact") << "7" << int(Outcome::Correct) << 11;
        QTest::newRow("leading zero") << "07" << int(Outcome::Wrong) << -3;
        QTest::newRow("leading blank") << " 7" << int(Outcome::Wrong) << -3;
        QTest::newRow("trailing blank") << "7 " << int(Outcome::Wrong) << -3;
        QTest::newRow("plus sign") << "+7" << int(Outcome::Wrong) << -3;
        QTest::newRow("not a number") << "yedi" << int(Outcome::Wrong) << -3;
        QTest::newRow("empty") << "" << int(Outcome::Empty) << 0;
    }
    // Only the exact text scores: at full reserve a correct answer gives 11, a wrong one −3 and an
    // empty one 0; each outcome raises its own counter, and SoruNo advances in every case.
    void judging()
    {
        QFETCH(QString, given);
        QFETCH(int, result);
        QFETCH(int, score);
        Counters s;
        newGame(s);
        QCOMPARE(int(answerQuestion(s, given, QStringLiteral("7"))), result);
        QCOMPARE(s.Puan, score);
        QCOMPARE(s.DogruSayisi, result == int(Outcome::Correct) ? 1 : 0);
        QCOMPARE(s.YanlisSayisi, result == int(Outcome::Wrong) ? 1 : 0);
        QCOMPARE(s.BosSayisi, result == int(Outcome::Empty) ? 1 : 0);
        QCOMPARE(s.SoruNo, 2);
    }

    void newGameResetsAllButTheSeconds()
    {
        // Every field starts from a non-default value, so each reset shows; the 11000 expected
        // below is the full reserve seen in pointsByTicks.
        Counters s{7, -12, 3, 5, 1, 2000, -4};
        newGame(s);
        QCOMPARE(s.SoruNo, 1);
        QCOMPARE(s.Puan, 0);
        QCOMPARE(s.DogruSayisi, 0);
        QCOMPARE(s.YanlisSayisi, 0);
        QCOMPARE(s.BosSayisi, 0);
        QCOMPARE(s.PuanSayaci, 11000);
        QCOMPARE(s.KalanSaniye, -4);
    }

    void finalMessage_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative keeps its minus") << -30 << "Oyun bitti. Toplam -30 puan aldınız.";
        QTest::newRow("zero") << 0 << "Oyun bitti. Toplam 0 puan aldınız.";
        QTest::newRow("all fifty at 11") << 550 << "Oyun bitti. Toplam 550 puan aldınız.";
    }
    void finalMessage()
    {
        QFETCH(int, score);
        QFETCH(QString, text);
        // The total is placed into the message as it is, with no clamping at zero.
        QCOMPARE(endMessage(score), text);
    }
};

QTEST_GUILESS_MAIN(TestBilyarisScoring)
#include "tst_bilyaris_scoring.moc"
