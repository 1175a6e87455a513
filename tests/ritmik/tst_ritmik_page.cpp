// The rhythmic counting page: the grid of open-topped boxes, the names of
// the given boxes, the footer, and the terms as printed.

#include "core/fonts.h"
#include "core/page.h"
#include "core/pageoutput.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/ritmik/generators.h"
#include "topics/ritmik/page.h"

#include <QtTest>

#include <set>

using namespace ritmik;

namespace {

// Checks the page built by makeRitmikPage and filled by fillRitmikPage. It covers the names and
// geometry of the 25 by 10 box grid, the header and footer positions, which boxes receive each
// row's three terms, and the rendered image. Pixel checks go through inkIn, which shifts an
// element box by the printable offset and counts pixels darker than gray 128. A count of 0 means
// blank; higher counts mean drawn lines or digits.
bool isInk(QRgb c)
{
    return qGray(c) < 128;
}

int inkIn(const QImage &img, const PageTemplate &page, const QRect &box)
{
    const QRect r = box.translated(printableOffsetPixels(page));
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ink += isInk(img.pixel(x, y));
    return ink;
}

// Row tops are irregular. Row 1 is at 53 and row 2 at 98. Rows 3 to 24 are every 40 pixels from
// 138, and row 25 is at 1013 instead of the 1018 that pattern would give.
int rowTop(int r)
{
    return r == 1 ? 53 : r == 2 ? 98 : r == 25 ? 1013 : 138 + 40 * (r - 3);
}

} // namespace

class TestRitmikPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    // 250 boxes of 60 x 20, open at the top, on the documented rows and columns.
    void grid()
    {
        const PageTemplate page = makeRitmikPage();
        QCOMPARE(page.name(), QStringLiteral("QuickRepSayilar"));
        QCOMPARE(page.marginSet(), MarginSet::Standard);
        std::set<QString> names;
        for (int r = 1; r <= 25; ++r) {
            for (int c = 1; c <= 10; ++c) {
                const PageElement &e = page.element(boxName(r, c));
                names.insert(e.name);
                QCOMPARE(e.kind, ElementKind::RichText);
                // Columns start at 10 and step by 70, so each 60-wide box is followed by a
                // 10-pixel gap, and column 10 starts at 640.
                QCOMPARE(e.box, QRect(10 + 70 * (c - 1), rowTop(r), 60, 20));
                QCOMPARE(e.frame, unsigned(FrameBottom | FrameLeft | FrameRight));
                QCOMPARE(e.font.family, QStringLiteral("Arial"));
                QCOMPARE(e.font.pixelSize, 19);
                QCOMPARE(e.align, Qt::Alignment(Qt::AlignCenter));
                QVERIFY(!e.autoStretch);
            }
        }
        // The names must be 250 distinct ones, QRRichText1 to QRRichText250, so no two boxes share
        // an element.
        QCOMPARE(int(names.size()), 250);
        for (int n = 1; n <= 250; ++n)
            QVERIFY(names.count(QStringLiteral("QRRichText%1").arg(n)));
    }

    void givenBoxNames_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("boxes");
        // Columns 1 and 2 follow the row, for example 1 and 26 for row 1. In the rows listed,
        // column 3 runs from 90 for row 1 to 99 for row 10, then 75 for row 11 and 89 for row 25.
        QTest::newRow("row 1") << 1 << QStringList{"QRRichText1", "QRRichText26", "QRRichText90"};
        QTest::newRow("row 10") << 10 << QStringList{"QRRichText10", "QRRichText35", "QRRichText99"};
        QTest::newRow("row 11") << 11 << QStringList{"QRRichText11", "QRRichText36", "QRRichText75"};
        QTest::newRow("row 25") << 25 << QStringList{"QRRichText25", "QRRichText50", "QRRichText89"};
    }
    void givenBoxNames()
    {
        QFETCH(int, row);
        QFETCH(QStringList, boxes);
        QCOMPARE((QStringList{boxName(row, 1), boxName(row, 2), boxName(row, 3)}), boxes);
    }

    void headerAndFooter()
    {
        const PageTemplate page = makeRitmikPage();
        // The header labels sit at y 0 above the header image at y 22. The footer labels sit at y
        // 1065, inside the footer image that starts at 1036.
        QCOMPARE(page.element("QRLabel55").box.topLeft(), QPoint(40, 0));
        QCOMPARE(page.element("QRLabel56").box.topLeft(), QPoint(425, 0));
        QCOMPARE(page.element("QRLabel57").box.topLeft(), QPoint(565, 0));
        QCOMPARE(page.element("QRImage1").box, QRect(8, 22, 713, 25));
        QCOMPARE(page.element("QRImage2").box, QRect(0, 1036, 714, 32));
        QCOMPARE(page.element("QRLabel53").box.topLeft(), QPoint(55, 1065));
        QCOMPARE(page.element("QRLabel54").box.topLeft(), QPoint(408, 1065));
        QCOMPARE(page.element("QRLabel52").box.topLeft(), QPoint(592, 1065));
    }

    // The three terms of each row land in its first three boxes; the other
    // seven stay empty, and a second sheet leaves nothing of the first.
    void filled()
    {
        PageTemplate page = makeRitmikPage();
        QuestionTable t(1, EntryCount);
        // Terms are 100q + i, so any row or column mix-up shows as a wrong number.
        for (int q = 1; q <= 25; ++q)
            for (int i = 0; i < 3; ++i)
                t(0, entryIndex(q, i)) = QString::number(100 * q + i);
        fillRitmikPage(page, t);
        for (int q = 1; q <= 25; ++q) {
            for (int c = 1; c <= 10; ++c)
                QCOMPARE(page.text(boxName(q, c)), c <= 3 ? QString::number(100 * q + c - 1) : QString());
        }
        RandomSource rng;
        rng.seed(5);
        ScriptedDialogs dialogs;
        Options o;
        // steps[2] ticks 3'er, and every other field keeps its default.
        o.steps[2] = true;
        const std::optional<Sheet> s = generate(rng, o, dialogs);
        // After refilling, the first three boxes of each row must hold the generated entries.
        fillRitmikPage(page, s->SoruMetinleri);
        for (int q = 1; q <= 25; ++q)
            for (int i = 0; i < 3; ++i)
                QCOMPARE(page.text(boxName(q, i + 1)), s->SoruMetinleri(0, entryIndex(q, i)));
    }

    // As printed: a four-digit term sits inside its box, and a box shows its
    // left, right and bottom sides but no top.
    void rendered()
    {
        PageTemplate page = makeRitmikPage();
        QuestionTable t(1, EntryCount);
        for (int q = 1; q <= 25; ++q)
            for (int i = 0; i < 3; ++i)
                t(0, entryIndex(q, i)) = QStringLiteral("9999");
        fillRitmikPage(page, t);
        const QImage img = renderPageImage(page);
        for (int q : {1, 2, 3, 24, 25}) {
            const QRect box = page.element(boxName(q, 3)).box;
            // Two pixels in from the sides, the four digits must give more than 40 ink pixels.
            QVERIFY(inkIn(img, page, box.adjusted(2, 1, -2, -2)) > 40);
            // The top edge row is scanned 4 pixels in from each corner, which skips the side
            // lines, and must have no ink.
            QCOMPARE(inkIn(img, page, QRect(box.left() + 4, box.top(), box.width() - 8, 1)), 0);
            QVERIFY(inkIn(img, page, QRect(box.left() + 4, box.bottom(), box.width() - 8, 1)) > 40);
            // The side lines are checked along a 16-pixel run starting 2 pixels below the top.
            QVERIFY(inkIn(img, page, QRect(box.left(), box.top() + 2, 1, 16)) > 10);
            QVERIFY(inkIn(img, page, QRect(box.right(), box.top() + 2, 1, 16)) > 10);
            // Nothing spills out beside the box.
            QCOMPARE(inkIn(img, page, QRect(box.right() + 2, box.top(), 6, 20)), 0);
            const QRect empty = page.element(boxName(q, 4)).box;
            // The interior of column 4 stays blank, because only the first three columns are
            // filled.
            QCOMPARE(inkIn(img, page, empty.adjusted(2, 1, -2, -2)), 0);
        }
    }
};

QTEST_MAIN(TestRitmikPage)
#include "tst_ritmik_page.moc"
