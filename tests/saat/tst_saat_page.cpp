// The clock page: twelve pictures, their framed time boxes, the two column
// lines, and every clock printed whole.

#include "core/fonts.h"
#include "core/page.h"
#include "core/pageoutput.h"
#include "topics/saat/page.h"

#include <QtTest>

namespace {

// Pixels with a gray level of 160 or more count as paper, so the white of the picture does not
// widen the bounds.
bool isInk(QRgb c)
{
    return qGray(c) < 160;
}

// Rows and columns of a picture that carry ink.
QRect inkBounds(const QImage &img, const QRect &area)
{
    // Uniting a null rectangle with a pixel gives that pixel, so the result stays empty when the
    // area has no ink.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(img.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestSaatPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void clocks_data()
    {
        QTest::addColumn<int>("clock");
        QTest::addColumn<QRect>("picture");
        QTest::addColumn<QRect>("timeBox");
        // The three columns start near 32, 272 and 520, but the pictures of clocks 8 and 11 start
        // at 279 and that of clock 10 at 26; picture heights are 212, 210 or 213 by row.
        QTest::newRow("1") << 1 << QRect(32, 53, 188, 212) << QRect(40, 271, 160, 20);
        QTest::newRow("2") << 2 << QRect(272, 53, 188, 212) << QRect(292, 271, 160, 20);
        QTest::newRow("3") << 3 << QRect(520, 53, 188, 212) << QRect(532, 271, 160, 20);
        QTest::newRow("4") << 4 << QRect(32, 297, 188, 210) << QRect(40, 513, 160, 20);
        QTest::newRow("5") << 5 << QRect(272, 297, 188, 210) << QRect(292, 513, 160, 20);
        QTest::newRow("6, time box 22 high") << 6 << QRect(520, 297, 188, 210) << QRect(532, 513, 160, 22);
        QTest::newRow("7") << 7 << QRect(32, 539, 188, 213) << QRect(40, 758, 160, 20);
        QTest::newRow("8") << 8 << QRect(279, 539, 188, 213) << QRect(292, 758, 160, 20);
        QTest::newRow("9") << 9 << QRect(520, 539, 188, 213) << QRect(532, 758, 160, 20);
        QTest::newRow("10") << 10 << QRect(26, 784, 188, 213) << QRect(40, 1003, 160, 20);
        QTest::newRow("11") << 11 << QRect(279, 784, 188, 213) << QRect(292, 1003, 160, 20);
        QTest::newRow("12") << 12 << QRect(520, 784, 188, 213) << QRect(532, 1003, 160, 20);
    }
    void clocks()
    {
        QFETCH(int, clock);
        QFETCH(QRect, picture);
        QFETCH(QRect, timeBox);
        const PageTemplate page = saat::makeSaatPage();
        // Picture elements are numbered two above their clock because QRImage1 and QRImage2 are
        // the header and footer strips.
        const PageElement &img = page.element(QStringLiteral("QRImage%1").arg(clock + 2));
        QCOMPARE(img.kind, ElementKind::Image);
        QCOMPARE(img.box, picture);
        // The picture is not centred in its box, so whatever falls past the box is cut off;
        // artworkFitsSmallestBox checks that this part is only white.
        QVERIFY(!img.center);
        QCOMPARE(img.imagePath, QStringLiteral(":/assets/saat.jpg"));
        const PageElement &t = page.element(QStringLiteral("QRRichText%1").arg(clock));
        QCOMPARE(t.box, timeBox);
        // Each time box is framed on all four sides, with the time centred.
        QCOMPARE(t.frame, unsigned(FrameTop | FrameBottom | FrameLeft | FrameRight));
        QCOMPARE(t.align, Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(t.font.family, QStringLiteral("Arial"));
        QCOMPARE(t.font.pixelSize, 19);
    }

    void linesAndFooter()
    {
        const PageTemplate page = saat::makeSaatPage();
        QCOMPARE(page.name(), QStringLiteral("QuickRepSayilar"));
        QCOMPARE(page.marginSet(), MarginSet::Standard);
        // The two vertical lines separating the three columns of clocks, 982 pixels long.
        QCOMPARE(page.element("QRShape1").box, QRect(226, 53, 9, 982));
        QCOMPARE(page.element("QRShape2").box, QRect(490, 53, 9, 982));
        QCOMPARE(page.element("QRImage1").box, QRect(8, 22, 713, 25));
        QCOMPARE(page.element("QRImage2").box, QRect(0, 1036, 714, 32));
        QCOMPARE(page.element("QRLabel54").box.topLeft(), QPoint(408, 1065));
    }

    // The picture is 184 x 221; its drawing ends inside the smallest picture
    // box (188 x 210), so the box cuts off only white.
    void artworkFitsSmallestBox()
    {
        QImage art(QStringLiteral(":/assets/saat.jpg"));
        QVERIFY(!art.isNull());
        // At 221 pixels the picture is taller than every picture box, whose heights are 210 to
        // 213.
        QCOMPARE(art.size(), QSize(184, 221));
        const QRect ink = inkBounds(art, art.rect());
        // The drawing touches neither the top nor the left edge of the picture.
        QVERIFY(ink.top() > 0 && ink.left() > 0);
        // The ink ends at least two rows above row 210, the height of the shortest box.
        QVERIFY2(ink.bottom() < 210 - 2, qPrintable(QString::number(ink.bottom())));
        QVERIFY(ink.right() < 188);
        // A clock, not a blank: the drawing fills most of its box.
        QVERIFY(ink.height() > 180 && ink.width() > 170);
    }

    // As printed, each clock shows as much ink as the whole picture has, and
    // its time box shows the time.
    void renderedWhole()
    {
        PageTemplate page = saat::makeSaatPage();
        QuestionTable t(1, 13);
        for (int k = 1; k <= 12; ++k)
            t(0, k) = QStringLiteral("%1:45").arg(k + 12);
        saat::fillSaatPage(page, t);
        const QImage img = renderPageImage(page);
        const QImage art(QStringLiteral(":/assets/saat.jpg"));
        const QRect artInk = inkBounds(art, art.rect());
        // The offset turns page coordinates into coordinates in the rendered image.
        const QPoint off = printableOffsetPixels(page);
        for (int k = 1; k <= 12; ++k) {
            const QRect box = page.element(QStringLiteral("QRImage%1").arg(k + 2)).box;
            const QRect ink = inkBounds(img, box.translated(off));
            // Same size as the ink of the whole picture means no part of the drawing was cut off
            // and nothing else was drawn inside the box.
            QCOMPARE(ink.size(), artInk.size());
            const QRect timeBox = page.element(QStringLiteral("QRRichText%1").arg(k)).box.translated(off);
            // Shrinking the box by 3 pixels on each side leaves the frame lines out, so any ink
            // left comes from the time text.
            QVERIFY(!inkBounds(img, timeBox.adjusted(3, 3, -3, -3)).isEmpty());
            QCOMPARE(page.text(QStringLiteral("QRRichText%1").arg(k)), t(0, k));
        }
    }
};

QTEST_MAIN(TestSaatPage)
#include "tst_saat_page.moc"
