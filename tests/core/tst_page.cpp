/*
 * Tests the page template's header and footer placements, its auto-sized labels and its output as
 * PDF and as a page image. sheet() builds the common page: a header for a placement, two framed 19
 * px cells, a 3 px vertical line and a footer. Image tests turn template coordinates into image
 * pixels by adding printableOffsetPixels and count dark pixels inside chosen rectangles. PDF tests
 * run the external pdftotext and pdffonts tools and check their text output.
 */
#include "core/brand.h"
#include "core/fonts.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/pageoutput.h"
#include "core/platform.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

PageTemplate sheet(HeaderPlacement placement, MarginSet margins)
{
    // The header is added first and the footer last, so the cells and the line lie between them in
    // element order. The covering test below shows that later elements are drawn over earlier
    // ones.
    PageTemplate page(QStringLiteral("QuickRep1"), margins);
    addHeader(page, placement);
    FontSpec f;
    f.pixelSize = 19;
    // QRRichText1 is framed only at the bottom, and QRRichText2 on the left, right and bottom. The
    // image test relies on this.
    page.addRichText(QStringLiteral("QRRichText1"), QRect(100, 200, 120, 30), f, Qt::AlignRight, FrameBottom);
    page.addRichText(QStringLiteral("QRRichText2"), QRect(300, 200, 120, 30), f, Qt::AlignLeft,
                     FrameLeft | FrameRight | FrameBottom);
    // The line's box runs from x 380 and is 9 px wide, with a 3 px pen. The stroke is centred at
    // 380 + (9 - 3)/2 = 383, so it covers x 383-385.
    page.addLine(QStringLiteral("QRShape1"), QRect(380, 100, 9, 800), true, 3);
    addFooter(page, placement);
    return page;
}

QString pdfText(const QString &path)
{
    QProcess p;
    // -layout keeps the page's arrangement, and "-" sends the text to standard output. On a
    // timeout or a nonzero exit the function returns a marker string, so the later contains()
    // checks fail and print it.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Counts pixels whose gray value is below 128. Both edges of the QRect are included, from top to
// bottom and from left to right.
int darkPixels(const QImage &img, const QRect &area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}

} // namespace

class TestPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void headerAndFooterPlacements_data()
    {
        QTest::addColumn<int>("placement");
        QTest::addColumn<QString>("nameLabel");
        QTest::addColumn<QPoint>("nameAt");
        QTest::addColumn<QString>("headerImage");
        QTest::addColumn<QRect>("footerBox");
        QTest::addColumn<QPoint>("teacherAt");
        // Placement A has its own name label and header image and a shifted footer. B and C share
        // the header but differ in the footer box and the teacher position.
        QTest::newRow("A") << int(HeaderPlacement::A) << "QRLabel58" << QPoint(50, 0) << "QRImage3"
                           << QRect(24, 1032, 713, 33) << QPoint(80, 1064);
        QTest::newRow("B") << int(HeaderPlacement::B) << "QRLabel55" << QPoint(40, 0) << "QRImage1"
                           << QRect(0, 1032, 713, 33) << QPoint(56, 1064);
        QTest::newRow("C") << int(HeaderPlacement::C) << "QRLabel55" << QPoint(40, 0) << "QRImage1"
                           << QRect(0, 1036, 714, 32) << QPoint(55, 1065);
    }
    void headerAndFooterPlacements()
    {
        QFETCH(int, placement);
        QFETCH(QString, nameLabel);
        QFETCH(QPoint, nameAt);
        QFETCH(QString, headerImage);
        QFETCH(QRect, footerBox);
        QFETCH(QPoint, teacherAt);
        const PageTemplate page = sheet(HeaderPlacement(placement), MarginSet::Standard);
        QCOMPARE(page.element(nameLabel).text, QStringLiteral("Adı Soyadı:"));
        QCOMPARE(page.element(nameLabel).box.topLeft(), nameAt);
        QVERIFY(page.find(headerImage));
        QCOMPARE(page.element(QStringLiteral("QRImage2")).box, footerBox);
        QCOMPARE(page.element(QStringLiteral("QRLabel53")).box.topLeft(), teacherAt);
        // Before any text is set, the teacher label shows a dotted line.
        QCOMPARE(page.element(QStringLiteral("QRLabel53")).text, QStringLiteral("..............."));
    }

    void autoSizedLabelGrowsToTheRight()
    {
        PageTemplate page = sheet(HeaderPlacement::B, MarginSet::Standard);
        const PageElement &teacher = page.element(QStringLiteral("QRLabel53"));
        page.setText(QStringLiteral("QRLabel53"), QStringLiteral("Hazırlayan: Ali"));
        // effectiveBox is read again after each setText because the box follows the current text.
        // The left edge must stay fixed while the width more than doubles.
        const QRect shortBox = page.effectiveBox(teacher);
        page.setText(QStringLiteral("QRLabel53"), QStringLiteral("Hazırlayan: Ali Veli Kırkdokuzelli Öğretmen"));
        const QRect longBox = page.effectiveBox(teacher);
        QCOMPARE(longBox.left(), shortBox.left());
        QVERIFY(longBox.width() > shortBox.width() * 2);
    }

    // The whole page goes to PDF with its texts as text, Turkish letters and
    // markup-looking names included.
    void pdfCarriesHeaderAndFooterTexts()
    {
        PageTemplate page = sheet(HeaderPlacement::A, MarginSet::Narrow);
        // The markup in this name must come out in the PDF letter for letter and must not be
        // rendered as bold.
        page.setText(QStringLiteral("QRLabel53"), QStringLiteral("Hazırlayan: <b>Şükrü Çağlayan</b>"));
        page.setText(QStringLiteral("QRLabel54"), QStringLiteral("05/03/2011"));
        page.setText(QStringLiteral("QRRichText1"), QStringLiteral("4527"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("sayfa.pdf"));
        // Two copies are written, so every header text appears twice in the extracted text.
        QVERIFY(writePagePdf(page, path, 2));
        const QString text = pdfText(path);
        for (const QString &expected :
             {QStringLiteral("Adı Soyadı:"), QStringLiteral("Sınıfı:"), QStringLiteral("Nu.:"),
              QStringLiteral("Hazırlayan: <b>Şükrü Çağlayan</b>"), QStringLiteral("05/03/2011"), siteName(),
              QStringLiteral("4527")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
        QCOMPARE(text.count(QStringLiteral("Adı Soyadı:")), 2); // two copies, two pages
    }

    void pngDrawsBoxesWhereTheTemplateSays()
    {
        PageTemplate page = sheet(HeaderPlacement::B, MarginSet::Standard);
        page.setText(QStringLiteral("QRLabel53"), QString());
        const QImage img = renderPageImage(page);
        QCOMPARE(img.size(), QSize(793, 1123));
        const QPoint origin = printableOffsetPixels(page);
        // With the standard margins the template's origin lies at pixel (38, 19) of the image.
        QCOMPARE(origin, QPoint(38, 19));
        // an empty cell draws its frame sides only
        const QRect cell = QRect(100, 200, 120, 30).translated(origin);
        // The interior, inset by 2 px on each side, is blank. The bottom row is dark across more
        // than 100 of its 120 px. The left edge, apart from the bottom 2 rows, is blank because
        // the cell is framed only at the bottom.
        QVERIFY(darkPixels(img, QRect(cell.left() + 2, cell.top() + 2, cell.width() - 4, cell.height() - 4)) == 0);
        QVERIFY(darkPixels(img, QRect(cell.left(), cell.bottom(), cell.width(), 1)) > 100);
        QVERIFY(darkPixels(img, QRect(cell.left(), cell.top(), 1, cell.height() - 2)) == 0);
        // the 3-pixel line runs through the middle of its box
        QVERIFY(darkPixels(img, QRect(origin.x() + 383, origin.y() + 500, 3, 1)) == 3);
        // the header ribbon is drawn, the empty teacher label is not
        QVERIFY(darkPixels(img, QRect(origin.x() + 8, origin.y() + 22, 713, 25)) > 500);
        // The teacher label was emptied above, so its area near the footer stays blank.
        QVERIFY(darkPixels(img, QRect(origin.x() + 56, origin.y() + 1066, 200, 16)) == 0);
        // a filled cell draws its text inside its box
        page.setText(QStringLiteral("QRRichText1"), QStringLiteral("8888"));
        const QImage filled = renderPageImage(page);
        // The bottom is inset by 4 px so that the bottom frame is left out, and the dark pixels
        // can only come from the text.
        QVERIFY(darkPixels(filled, cell.adjusted(2, 2, -2, -4)) > 50);
    }

    // A single line in a cell lower than the font (the 17-pixel instruction
    // line in a 16-pixel underlined font) keeps its descenders.
    void descendersOfAShortCellStayWhole()
    {
        PageTemplate page(QStringLiteral("QuickRep1"), MarginSet::Narrow);
        FontSpec f;
        f.family = QStringLiteral("Comic Sans MS");
        f.pixelSize = 16;
        f.underline = true;
        // The cell is 17 px high for a 16 px underlined font. The first check wants ink in the 4
        // rows just below the cell. The second wants nothing from 12 px below it onward.
        const QRect cell(35, 48, 718, 17);
        page.addRichText(QStringLiteral("QRRichText5"), cell, f, Qt::AlignHCenter).text =
            QStringLiteral("Aşağıdaki Toplama İşlemlerini Yapınız");
        const QImage img = renderPageImage(page);
        const QRect onPage = cell.translated(printableOffsetPixels(page));
        QVERIFY(darkPixels(img, QRect(onPage.left(), onPage.bottom() + 1, onPage.width(), 4)) > 10);
        // and nothing of the line lies far outside its cell
        QCOMPARE(darkPixels(img, QRect(onPage.left(), onPage.bottom() + 12, onPage.width(), 10)), 0);
    }

    // A cell's white box covers whatever an earlier element drew beneath it,
    // and only that: a neighbour's frame just outside the box stays.
    void aLaterBoxCoversWhatLiesBeneathIt_data()
    {
        QTest::addColumn<QString>("beneath");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("frame") << QStringLiteral("frame");
        QTest::newRow("line") << QStringLiteral("line");
        QTest::newRow("picture") << QStringLiteral("picture");
    }
    void aLaterBoxCoversWhatLiesBeneathIt()
    {
        QFETCH(QString, beneath);
        PageTemplate page(QStringLiteral("QuickRep1"), MarginSet::Narrow);
        FontSpec f;
        f.pixelSize = 19;
        const QRect cover(100, 100, 160, 60);
        // Each data row places a different kind of element under the cover: text, a bottom frame
        // at y 139 inside the cover, a horizontal 3 px line, or a picture larger than the cover.
        if (beneath == QLatin1String("text"))
            page.addRichText(QStringLiteral("Beneath"), QRect(110, 110, 140, 30), f).text = QStringLiteral("8888 ğş");
        else if (beneath == QLatin1String("frame"))
            page.addRichText(QStringLiteral("Beneath"), QRect(110, 80, 140, 60), f, Qt::AlignLeft, FrameBottom);
        else if (beneath == QLatin1String("line"))
            page.addLine(QStringLiteral("Beneath"), QRect(110, 120, 140, 5), false, 3);
        else
            page.addImage(QStringLiteral("Beneath"), QRect(80, 30, 200, 200), QStringLiteral(":/assets/saat.jpg"));
        // the neighbour's frame ends on the row above the box
        page.addRichText(QStringLiteral("Above"), QRect(100, 70, 160, 30), f, Qt::AlignLeft, FrameBottom);
        const QPoint origin = printableOffsetPixels(page);
        // Before the cover is added something dark must lie in its area, so the zero count
        // afterwards shows real covering.
        QVERIFY(darkPixels(renderPageImage(page), cover.translated(origin)) > 0);
        page.addRichText(QStringLiteral("Cover"), cover, f);
        const QImage img = renderPageImage(page);
        QCOMPARE(darkPixels(img, cover.translated(origin)), 0);
        // Row 99 keeps more than 150 of its 160 dark pixels, so the cover's white fill stays
        // inside its own box.
        QVERIFY(darkPixels(img, QRect(origin.x() + 100, origin.y() + 99, 160, 1)) > 150);
    }

    // A text of more lines than its cell holds is cut at the cell's bottom;
    // a number wider than its cell still shows whole.
    void aCellCutsItsTextAtItsHeightOnly()
    {
        PageTemplate page(QStringLiteral("QuickRep1"), MarginSet::Narrow);
        FontSpec f;
        f.pixelSize = 19;
        const QRect cell(100, 100, 60, 24);
        // Three 19 px lines do not fit into 24 px. The rows below are cut off, and nothing appears
        // in the 60 rows beneath the cell.
        page.addRichText(QStringLiteral("Lines"), cell, f).text = QStringLiteral("111\n222\n333");
        const QRect narrow(100, 300, 20, 24);
        // Without word wrap, the eight digits run past the 20 px box to the right. The 80 px
        // beside it must show more than 50 dark pixels, because cells cut their text only at the
        // bottom.
        page.addRichText(QStringLiteral("Wide"), narrow, f).wordWrap = false;
        page.element(QStringLiteral("Wide")).text = QStringLiteral("88888888");
        const QImage img = renderPageImage(page);
        const QRect onPage = cell.translated(printableOffsetPixels(page));
        QVERIFY(darkPixels(img, onPage) > 20);
        QCOMPARE(darkPixels(img, QRect(onPage.left(), onPage.bottom() + 1, onPage.width(), 60)), 0);
        const QRect wide = narrow.translated(printableOffsetPixels(page));
        QVERIFY(darkPixels(img, QRect(wide.right() + 1, wide.top(), 80, wide.height())) > 50);
    }

    // However many pages a document has, each font is embedded once, and
    // every page's text is still text.
    void pdfEmbedsEachFontOnceAndKeepsItsText()
    {
        std::vector<PageTemplate> pages;
        // Four copies of the sheet, each numbered from 4527 to 4530 so every page's text can be
        // told apart.
        for (int i = 0; i < 4; ++i) {
            PageTemplate page = sheet(HeaderPlacement::A, MarginSet::Narrow);
            page.setText(QStringLiteral("QRRichText1"), QString::number(4527 + i));
            pages.push_back(page);
        }
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("takim.pdf"));
        QVERIFY(writeDocumentPdf(pages, path));
        const QString text = pdfText(path);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(text.contains(QString::number(4527 + i)), qPrintable(text));
        QProcess p;
        p.start(QStringLiteral("pdffonts"), {path});
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitCode(), 0);
        // pdffonts prints two heading lines and then one line per font. Tokens are counted from
        // the end because the type column can contain blanks. The fifth token from the end is the
        // embedded flag, followed by subset, unicode and the two-part object ID.
        QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.size() > 2);
        lines = lines.mid(2); // the heading and its rule
        QStringList names;
        for (const QString &line : lines) {
            const QStringList columns = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY(columns.size() >= 6);
            QCOMPARE(columns.at(columns.size() - 5), QStringLiteral("yes")); // embedded
            names << columns.first();
        }
        QVERIFY(!names.isEmpty());
        // removeDuplicates returns how many names it removed. Zero means that each font appears
        // only once across all four pages.
        QCOMPARE(names.removeDuplicates(), 0);
    }

    void hiddenElementsAreSkipped()
    {
        PageTemplate page = sheet(HeaderPlacement::B, MarginSet::Standard);
        // The line from sheet() is hidden, so the row that showed its 3 dark pixels in the image
        // test must now be blank.
        page.setVisible(QStringLiteral("QRShape1"), false);
        const QImage img = renderPageImage(page);
        const QPoint origin = printableOffsetPixels(page);
        QCOMPARE(darkPixels(img, QRect(origin.x() + 383, origin.y() + 500, 3, 1)), 0);
    }
};

// QTEST_MAIN creates an application object, which font handling and image rendering use.
QTEST_MAIN(TestPage)
#include "tst_page.moc"
