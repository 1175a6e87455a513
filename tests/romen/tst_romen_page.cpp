// The Roman numeral page: 100 cells in four columns, the cell of each slot,
// the separating lines, and exercises that stay on one line in their cell.

#include "core/fonts.h"
#include "core/page.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/romen/generators.h"
#include "topics/romen/page.h"

#include <QFontMetrics>
#include <QtTest>

#include <set>

using namespace romen;

class TestRomenPage : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests so that the font families named below resolve in the same way in
    // every test, including the width measurement.
    void initTestCase() { installFontSubstitutions(); }

    void slotsByRowAndColumn_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("slotsLeftToRight");
        // The slot numbers run down the first two columns as 1 to 25 and 26 to 50; the other two
        // columns do not follow a simple sequence (column 3 holds 90 to 99 in rows 1 to 10 and 75
        // onward from row 11, and column 4 counts down from 74 with 51 in row 15 and 100 in row
        // 25), so these rows pin down that layout.
        QTest::newRow("row 1") << 1 << QList<int>{1, 26, 90, 74};
        QTest::newRow("row 2") << 2 << QList<int>{2, 27, 91, 73};
        QTest::newRow("row 10") << 10 << QList<int>{10, 35, 99, 65};
        QTest::newRow("row 11") << 11 << QList<int>{11, 36, 75, 64};
        QTest::newRow("row 14") << 14 << QList<int>{14, 39, 78, 61};
        QTest::newRow("row 15") << 15 << QList<int>{15, 40, 79, 51};
        QTest::newRow("row 16") << 16 << QList<int>{16, 41, 80, 60};
        QTest::newRow("row 24") << 24 << QList<int>{24, 49, 88, 52};
        QTest::newRow("row 25") << 25 << QList<int>{25, 50, 89, 100};
    }
    void slotsByRowAndColumn()
    {
        QFETCH(int, row);
        QFETCH(QList<int>, slotsLeftToRight);
        const PageTemplate page = makeRomenPage();
        // Left edges of the four columns, 12, 191, 372 and 552, each holding a 160-pixel cell.
        const int lefts[] = {12, 191, 372, 552};
        for (int c = 1; c <= 4; ++c) {
            QCOMPARE(slotAt(row, c), slotsLeftToRight[c - 1]);
            // Rows 1 to 24 are 40 pixels apart from 58, so row 10 sits at 58 + 9 * 40 = 418; row
            // 25 is placed separately, at 1010 in the first two columns and 1013 in the last two.
            const int top = row < 25 ? 58 + 40 * (row - 1) : (c <= 2 ? 1010 : 1013);
            const PageElement &e = page.element(QStringLiteral("QRRichText%1").arg(slotsLeftToRight[c - 1]));
            QCOMPARE(e.box, QRect(lefts[c - 1], top, 160, 20));
        }
    }

    void cellsAndLines()
    {
        const PageTemplate page = makeRomenPage();
        QCOMPARE(page.name(), QStringLiteral("QuickRepSayilar"));
        QCOMPARE(page.marginSet(), MarginSet::Standard);
        std::set<int> shown;
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 25; ++r)
                shown.insert(slotAt(r, c));
        // 100 distinct slots from a 4 by 25 grid, running from 1 to 100, means every slot appears
        // in exactly one cell.
        QCOMPARE(int(shown.size()), 100);
        QCOMPARE(*shown.begin(), 1);
        QCOMPARE(*shown.rbegin(), 100);
        for (int k = 1; k <= 100; ++k) {
            const PageElement &e = page.element(QStringLiteral("QRRichText%1").arg(k));
            QCOMPARE(e.font.family, QStringLiteral("Times New Roman"));
            QCOMPARE(e.font.pixelSize, 19);
            QCOMPARE(e.frame, unsigned(FrameNone));
            QCOMPARE(e.align, Qt::Alignment(Qt::AlignLeft));
        }
        // Each line falls in a gap between cells: column 1 ends at 12 + 160 = 172, the line spans
        // 176 to 184, and column 2 starts at 191.
        QCOMPARE(page.element("QRShape1").box, QRect(176, 58, 9, 982));
        QCOMPARE(page.element("QRShape2").box, QRect(357, 58, 9, 982));
        QCOMPARE(page.element("QRShape3").box, QRect(536, 58, 10, 982));
        for (const char *n : {"QRShape1", "QRShape2", "QRShape3"}) {
            QCOMPARE(page.element(n).kind, ElementKind::Line);
            QVERIFY(page.element(n).vertical);
        }
        // The footer strip and the label that carries the teacher's name.
        QCOMPARE(page.element("QRImage2").box, QRect(0, 1036, 714, 32));
        QCOMPARE(page.element("QRLabel53").box.topLeft(), QPoint(55, 1065));
    }

    // The longest exercise, with room after the "=" for the answer, fits its
    // 160-pixel cell on one line.
    void longestExerciseFits()
    {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(19);
        const QFontMetrics fm(f);
        int widest = 0;
        for (int a = 1; a <= 20; ++a)
            for (int b = 1; b <= 20; ++b)
                widest = qMax(widest, fm.horizontalAdvance(romanNumeral(a) + " - " + romanNumeral(b) + " ="));
        // A limit of 150 keeps at least 10 of the cell's 160 pixels free after the "=" for the
        // written answer.
        QVERIFY2(widest < 150, qPrintable(QString::number(widest)));
    }

    void filled()
    {
        PageTemplate page = makeRomenPage();
        RandomSource rng;
        rng.seed(3);
        ScriptedDialogs dialogs;
        const QuestionTable t = generate(rng, Options{"20"}, dialogs).SoruMetinleri;
        // Each slot's text must land in the cell with the same number, whatever its row and
        // column.
        fillRomenPage(page, t);
        for (int k = 1; k <= 100; ++k)
            QCOMPARE(page.text(QStringLiteral("QRRichText%1").arg(k)), t(0, k));
    }
};

// The font measurements need a full GUI application, so the GUI-less main is not used here.
QTEST_MAIN(TestRomenPage)
#include "tst_romen_page.moc"
