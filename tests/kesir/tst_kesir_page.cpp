/*
 * Checks the fraction worksheet page that buildQuickRep1 builds: where its 182 exercise cells sit,
 * how they are styled, and the frame, header and footer elements. It also checks how SayfayiDoldur
 * copies a question table into the cells and clears them, and what a filled sheet looks like once
 * rendered. Each test builds its own template. Tests that fill the page seed their RandomSource
 * with a fixed number so the same sheet comes back on every run. The rendering tests shift each
 * element box by printableOffsetPixels before reading pixels from renderPageImage, because boxes
 * are in page coordinates and the image is not.
 */
#include "core/fonts.h"
#include "core/page.h"
#include "core/pageoutput.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/kesir/cascade.h"
#include "topics/kesir/page.h"

#include <QtTest>

using namespace kesir;

class TestKesirPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void slotCells_data();
    void slotCells();
    void everyCellBox();
    void cellStyle();
    void frameAndHeaderFooter();
    void fillerCopiesAndClears();
    void textsFitTheirCells();
    void renderedSheet();
    void mixedNumberMarksStandApart_data();
    void mixedNumberMarksStandApart();
};

void TestKesirPage::initTestCase()
{
    // Runs once before any test, so every font-metric and rendering check below sees the same
    // substituted fonts.
    installFontSubstitutions();
}

void TestKesirPage::slotCells_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("box");

    // The data columns hold plain ints, so each role is stored as an int here and turned back into
    // a Cell in slotCells.
    const int numerator1 = int(Cell::Numerator1), denominator1 = int(Cell::Denominator1), whole1 = int(Cell::Whole1), operation = int(Cell::Operator),
              numerator2 = int(Cell::Numerator2), denominator2 = int(Cell::Denominator2), equals = int(Cell::Equals);
    // Names follow QRRichText n with n = (slot - 1) * 7 + role. Slot 1's first numerator is role
    // 1, so it is QRRichText1.
    QTest::newRow("slot 1 first numerator") << 1 << numerator1 << "QRRichText1" << QRect(60, 58, 24, 20);
    QTest::newRow("slot 1 first denominator") << 1 << denominator1 << "QRRichText2" << QRect(60, 76, 24, 17);
    QTest::newRow("slot 1 whole part") << 1 << whole1 << "QRRichText3" << QRect(42, 64, 16, 17);
    QTest::newRow("slot 1 equals") << 1 << equals << "QRRichText7" << QRect(136, 64, 10, 17);
    // Slot 2 is the one cell raised to top 56 instead of its row's 58. Its name is n = 1 * 7 + 5 =
    // 12.
    QTest::newRow("slot 2 second numerator raised") << 2 << numerator2 << "QRRichText12" << QRect(479, 56, 24, 20);
    QTest::newRow("slot 2 first numerator") << 2 << numerator1 << "QRRichText8" << QRect(428, 58, 24, 20);
    QTest::newRow("slot 2 operator") << 2 << operation << "QRRichText11" << QRect(453, 64, 24, 17);
    // The same role in slot 4 (row 2) sits at the row's usual numerator top of 120, showing that
    // the raise belongs to slot 2 alone.
    QTest::newRow("slot 4 second numerator not raised") << 4 << numerator2 << "QRRichText26" << QRect(479, 120, 24, 20);
    QTest::newRow("slot 4 second denominator") << 4 << denominator2 << "QRRichText27" << QRect(479, 137, 24, 17);
    // Slot 5 opens row 3, the first row whose non-numerator cells are 18 pixels high instead of
    // 17.
    QTest::newRow("slot 5 row 3 height 18") << 5 << denominator1 << "QRRichText30" << QRect(60, 208, 24, 18);
    // From row 3 the right column's second fraction and "=" sit one pixel further left (478 and
    // 504). The operator stays at 453.
    QTest::newRow("slot 6 right columns from row 3") << 6 << operation << "QRRichText39" << QRect(453, 194, 24, 18);
    QTest::newRow("slot 6 second fraction from row 3") << 6 << numerator2 << "QRRichText40" << QRect(478, 188, 24, 20);
    QTest::newRow("slot 14 row 7 middle line") << 14 << whole1 << "QRRichText94" << QRect(410, 518, 16, 18);
    // Slot 19 is odd, so it is in the left column. Row (19 + 1) / 2 = 10 gives numerator top 758.
    QTest::newRow("slot 19 row 10 numerator") << 19 << numerator2 << "QRRichText131" << QRect(110, 758, 24, 20);
    QTest::newRow("slot 25 first numerator") << 25 << numerator1 << "QRRichText169" << QRect(60, 990, 24, 20);
    // The last slot: n = 25 * 7 + 6 = 181 for its second denominator, and 182, the highest name,
    // for its "=".
    QTest::newRow("slot 26 second denominator") << 26 << denominator2 << "QRRichText181" << QRect(478, 1008, 24, 18);
    QTest::newRow("slot 26 equals") << 26 << equals << "QRRichText182" << QRect(504, 996, 10, 18);
}

void TestKesirPage::slotCells()
{
    QFETCH(int, slot);
    QFETCH(int, cell);
    QFETCH(QString, name);
    QFETCH(QRect, box);

    // The mapping from slot and role to a name is checked before the lookup, so a wrong name fails
    // here rather than as a missing element.
    QCOMPARE(cellName(slot, Cell(cell)), name);
    const PageTemplate page = buildQuickRep1();
    const PageElement *e = page.find(name);
    QVERIFY(e);
    QCOMPARE(e->kind, ElementKind::RichText);
    QCOMPARE(e->box, box);
}

// All 182 boxes from the row and column tables of the sheet, read the other
// way round: from each cell's name to its slot, row, column and role.
void TestKesirPage::everyCellBox()
{
    // Each table has one entry per row, 13 in all, indexed by row - 1. Numerators start at the
    // first table, single-line cells at the middle one, denominators at the last.
    const int numeratorTops[] = {58, 120, 188, 268, 350, 428, 508, 590, 668, 758, 836, 916, 990};
    const int middleTops[] = {64, 126, 194, 278, 356, 436, 518, 596, 676, 764, 844, 926, 996};
    const int denominatorTops[] = {76, 137, 208, 290, 368, 448, 530, 608, 688, 776, 856, 938, 1008};
    // whole part, first fraction, operator, second fraction, "="
    // The whole parts and signs moved from the original's 44, 84; 412; 454
    // so that the fraction bars touch no mark.
    const int left[] = {42, 60, 85, 110, 136};
    // Columns for rows 1 and 2 of the right side. rightLower moves the second fraction and "=" one
    // pixel left from row 3 on.
    const int rightUpper[] = {410, 428, 453, 479, 505};
    const int rightLower[] = {410, 428, 453, 478, 504};

    const PageTemplate page = buildQuickRep1();
    // 26 slots times 7 roles gives 182 names. Example n = 12: slot (11 / 7) + 1 = 2, role (11 % 7)
    // + 1 = 5, row (2 + 1) / 2 = 1.
    for (int n = 1; n <= 182; ++n) {
        const int slot = (n - 1) / 7 + 1;
        const int role = (n - 1) % 7 + 1;
        // Two slots share a row: slots 1 and 2 are row 1, and slots 25 and 26 are row 13.
        const int row = (slot + 1) / 2;
        // Odd slots use the left column and even slots the right. The right column's table depends
        // on whether the row is above row 3.
        const int *x = slot % 2 == 1 ? left : (row <= 2 ? rightUpper : rightLower);
        // Numerators keep height 20 in every row. The other cells are 17 high in rows 1 and 2 and
        // 18 high after that.
        const int h = row <= 2 ? 17 : 18;
        QRect expected;
        switch (role) {
        case 1: expected = QRect(x[1], numeratorTops[row - 1], 24, 20); break;
        case 2: expected = QRect(x[1], denominatorTops[row - 1], 24, h); break;
        case 3: expected = QRect(x[0], middleTops[row - 1], 16, h); break;
        case 4: expected = QRect(x[2], middleTops[row - 1], 24, h); break;
        // Only slot 2's second numerator takes the raised top 56. Every other second numerator
        // uses its row's numerator top.
        case 5: expected = QRect(x[3], slot == 2 ? 56 : numeratorTops[row - 1], 24, 20); break;
        case 6: expected = QRect(x[3], denominatorTops[row - 1], 24, h); break;
        case 7: expected = QRect(x[4], middleTops[row - 1], 10, h); break;
        }
        const QString name = QStringLiteral("QRRichText%1").arg(n);
        const PageElement *e = page.find(name);
        QVERIFY2(e, qPrintable(name));
        QVERIFY2(e->box == expected, qPrintable(QStringLiteral("%1 (slot %2, row %3)").arg(name).arg(slot).arg(row)));
        // Checks the reverse direction as well: cellName must give back the same name for the slot
        // and role.
        QCOMPARE(cellName(slot, Cell(role)), name);
    }
}

// Every exercise cell: the fraction bar under numerators only, the alignments
// and the font of the sheet; and nothing beyond the 182 cells.
void TestKesirPage::cellStyle()
{
    const PageTemplate page = buildQuickRep1();
    // Counts elements of the RichText kind across the whole template, so any extra exercise cell
    // would change the total.
    int richTexts = 0;
    for (const auto &e : page.elements())
        richTexts += e.kind == ElementKind::RichText;
    QCOMPARE(richTexts, 26 * 7);
    // The first name past the last slot must not exist.
    QVERIFY(!page.find(QStringLiteral("QRRichText183")));

    for (int s = 1; s <= 26; ++s) {
        for (int c = 1; c <= 7; ++c) {
            const PageElement &e = page.element(cellName(s, Cell(c)));
            const bool numerator = Cell(c) == Cell::Numerator1 || Cell(c) == Cell::Numerator2;
            // The fraction bar is the bottom frame of the numerator cells. Every other cell has no
            // frame.
            QCOMPARE(e.frame, numerator ? Frames(FrameBottom) : Frames(FrameNone));
            // Only the whole part is right-aligned, so it sits against the first fraction. Every
            // other cell is centred.
            QCOMPARE(e.align, Cell(c) == Cell::Whole1 ? Qt::Alignment(Qt::AlignRight) : Qt::Alignment(Qt::AlignHCenter));
            QCOMPARE(e.font.family, QStringLiteral("Comic Sans MS"));
            QCOMPARE(e.font.pixelSize, 16);
            QVERIFY(!e.font.bold && !e.font.italic && !e.font.underline);
            QVERIFY(!e.autoStretch);
            // In the bare template only the "=" cells carry text. Every data cell starts empty.
            QCOMPARE(e.text, Cell(c) == Cell::Equals ? QStringLiteral("=") : QString());
        }
    }
}

void TestKesirPage::frameAndHeaderFooter()
{
    const PageTemplate page = buildQuickRep1();
    QCOMPARE(page.name(), QStringLiteral("QuickRep1"));
    QCOMPARE(page.marginSet(), MarginSet::Narrow);

    // The divider between the two columns: a vertical line at x 400, between the left "=" (which
    // ends before 146) and the right whole parts at 410. It starts at top 56, the top of the
    // raised slot 2 numerator.
    const PageElement &line = page.element(QStringLiteral("QRShape1"));
    QCOMPARE(line.kind, ElementKind::Line);
    QVERIFY(line.vertical);
    QCOMPARE(line.box, QRect(400, 56, 3, 969));
    QCOMPARE(line.penWidth, 1);

    QCOMPARE(page.element(QStringLiteral("QRLabel58")).box.topLeft(), QPoint(50, 0));
    QCOMPARE(page.element(QStringLiteral("QRImage3")).box, QRect(30, 22, 721, 25));
    QCOMPARE(page.element(QStringLiteral("QRImage2")).box, QRect(24, 1032, 713, 33));
    // These two footer labels are the ones the window fills with the teacher line and the date.
    QCOMPARE(page.element(QStringLiteral("QRLabel53")).box.topLeft(), QPoint(80, 1064));
    QCOMPARE(page.element(QStringLiteral("QRLabel54")).box.topLeft(), QPoint(432, 1064));
}

void TestKesirPage::fillerCopiesAndClears()
{
    // Not const, because SayfayiDoldur writes its texts into the template.
    PageTemplate page = buildQuickRep1();
    RandomSource rng;
    rng.seed(2008);
    // The table is indexed as (field, slot). The loop below reads it the same way for each of
    // slots 1 to 26.
    const QuestionTable first = generateMultiplicationMixed(rng).SoruMetinleri;
    SayfayiDoldur(first, page);
    for (int s = 1; s <= 26; ++s) {
        QCOMPARE(page.text(cellName(s, Cell::Numerator1)), first(Numerator1, s));
        QCOMPARE(page.text(cellName(s, Cell::Denominator1)), first(Denominator1, s));
        QCOMPARE(page.text(cellName(s, Cell::Whole1)), first(Whole1, s));
        QCOMPARE(page.text(cellName(s, Cell::Operator)), first(Operator, s));
        QCOMPARE(page.text(cellName(s, Cell::Numerator2)), first(Numerator2, s));
        QCOMPARE(page.text(cellName(s, Cell::Denominator2)), first(Denominator2, s));
        // "=" is not a field of the table. It keeps the template's text after filling.
        QCOMPARE(page.text(cellName(s, Cell::Equals)), QStringLiteral("="));
    }

    // A sheet of proper fractions, then an unmatched choice: every data cell
    // follows the table, so nothing of the earlier sheet survives.
    SayfayiDoldur(generateAdditionProperEqual(rng).SoruMetinleri, page);
    // The proper-fraction sheet has empty whole parts. Empty cells in the table must blank the
    // mixed sheet's whole parts rather than leave them.
    for (int s = 1; s <= 26; ++s)
        QCOMPARE(page.text(cellName(s, Cell::Whole1)), QString());
    // Toplama with no relation chosen yields no result. The page is then filled from emptyTable()
    // below.
    QVERIFY(!kesir::generate(rng, {QStringLiteral("Toplama"), QStringLiteral("Basit Kesir"), QString()},
                             quietDialogs()));
    // An empty table blanks the six data roles of every slot. The "=" cells still show "=".
    SayfayiDoldur(emptyTable(), page);
    for (int s = 1; s <= 26; ++s) {
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(page.text(cellName(s, Cell(c))), QString());
        QCOMPARE(page.text(cellName(s, Cell::Equals)), QStringLiteral("="));
    }
}

// Every sheet the window can ask for keeps its texts inside the cell widths
// ("+ 4" in a 24-pixel operator cell, "12" under a bar).
void TestKesirPage::textsFitTheirCells()
{
    PageTemplate page = buildQuickRep1();
    RandomSource rng;
    // A fixed seed makes the same sixteen sheets every run.
    rng.seed(1207612800);
    int sheets = 0;
    for (const QString &operation : operationItems()) {
        for (const QString &kindName : kindItems()) {
            // Operations that need a relation are tried with each listed one. The others get a
            // single empty relation, so every combination the window allows is covered.
            const QStringList denominators = needsDenominator(operation) ? denominatorItems(operation) : QStringList{QString()};
            for (const QString &denominator : denominators) {
                // The result is dereferenced without a check, so each combination tried here must
                // produce a sheet.
                SayfayiDoldur(kesir::generate(rng, {operation, kindName, denominator}, quietDialogs())->SoruMetinleri, page);
                ++sheets;
                for (int s = 1; s <= 26; ++s) {
                    for (int c = 1; c <= 7; ++c) {
                        const PageElement &e = page.element(cellName(s, Cell(c)));
                        // Builds a QFont from the element's family and pixel size, so the
                        // measurement uses the font the page renders with.
                        QFont font(e.font.family);
                        font.setPixelSize(e.font.pixelSize);
                        QVERIFY2(QFontMetricsF(font).horizontalAdvance(e.text) <= e.box.width(),
                                 qPrintable(QStringLiteral("%1 %2 %3: \"%4\" in %5")
                                                .arg(operation, kindName, denominator, e.text, e.name)));
                    }
                }
            }
        }
    }
    // With two kinds and three relations for the two operations that take one: 2 * 3 + 2 * 3 + 2 +
    // 2 = 16 sheets.
    QCOMPARE(sheets, 16);
}

// Renders a filled sheet of mixed subtractions (saved for a look); every
// fraction bar is an unbroken black run exactly as wide as its cell.
void TestKesirPage::renderedSheet()
{
    PageTemplate page = buildQuickRep1();
    RandomSource rng;
    rng.seed(77);
    SayfayiDoldur(generateSubtractionMixedDifferent(rng).SoruMetinleri, page);
    // The footer labels get text with non-ASCII letters, so the saved image also shows them.
    page.setText(QStringLiteral("QRLabel53"), QStringLiteral("Hazırlayan: Ayşe Öğretmen"));
    page.setText(QStringLiteral("QRLabel54"), QStringLiteral("08/04/2008"));
    const QImage image = renderPageImage(page);
    QVERIFY(image.save(QStringLiteral("/tmp/kesir_sheet.png")));

    // Element boxes are in page coordinates. Translating by this origin maps them onto image
    // pixels.
    const QPoint origin = printableOffsetPixels(page);
    for (int s = 1; s <= 26; ++s) {
        for (Cell c : {Cell::Numerator1, Cell::Numerator2}) {
            const QRect box = page.element(cellName(s, c)).box.translated(origin);
            // The bar is the bottom frame, so it lies on the cell's last row, where
            // QRect::bottom() is top + height - 1.
            const int y = box.bottom();
            // Every pixel across the cell's width must be dark (gray below 128). A single light
            // pixel means a break in the bar.
            for (int x = box.left(); x <= box.right(); ++x)
                QVERIFY2(qGray(image.pixel(x, y)) < 128,
                         qPrintable(QStringLiteral("bar of %1 broken at x %2").arg(cellName(s, c)).arg(x)));
            // Second fractions have a gap before "=": the bar stops at its cell.
            if (c == Cell::Numerator2)
                QCOMPARE(qGray(image.pixel(box.right() + 1, y)), 255);
        }
        // "=" stands at least 2 px clear of the second fraction bar.
        const QRect bar = page.element(cellName(s, Cell::Numerator2)).box.translated(origin);
        // The scan starts 4 pixels left of the "=" box and walks column by column, stopping at the
        // first dark pixel right of the bar. If no ink is found, firstInk stays -1 and the check
        // below fails.
        const QRect equals = page.element(cellName(s, Cell::Equals)).box.translated(origin);
        int firstInk = -1;
        for (int x = equals.left() - 4; x <= equals.right() && firstInk < 0; ++x)
            for (int y = equals.top(); y <= equals.bottom() && firstInk < 0; ++y)
                if (qGray(image.pixel(x, y)) < 160 && x > bar.right())
                    firstInk = x;
        // Slot 1, untranslated: the bar ends at 110 + 24 - 1 = 133 and "=" ink starting at 136
        // leaves columns 134 and 135 blank, a gap of 2.
        QVERIFY2(firstInk - bar.right() - 1 >= 2,
                 qPrintable(QStringLiteral("slot %1: \"=\" %2 px from the bar").arg(s).arg(firstInk - bar.right() - 1)));
    }

    // Digits stand whole inside their cells: ink in every numerator and
    // denominator, none on the row over the bar or the denominator's last row.
    auto inkRows = [&](const QRect &box) {
        // Collects the offsets, from the box top, of rows holding any pixel darker than 160. Each
        // row is counted once.
        QList<int> rows;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                if (qGray(image.pixel(x, y)) < 160) {
                    rows << y - box.top();
                    break;
                }
            }
        }
        return rows;
    };
    for (int s = 1; s <= 26; ++s) {
        for (Cell c : {Cell::Numerator1, Cell::Numerator2, Cell::Denominator1, Cell::Denominator2}) {
            const PageElement &e = page.element(cellName(s, c));
            const bool numerator = c == Cell::Numerator1 || c == Cell::Numerator2;
            QRect box = e.box.translated(origin);
            if (numerator) {
                // Drops the bar row so the bar's ink does not count as a digit.
                box.setBottom(box.bottom() - 1); // the bar
            } else {
                // The numerator cell above reaches into some denominator cells.
                const Cell above = c == Cell::Denominator1 ? Cell::Numerator1 : Cell::Numerator2;
                // Row 1: the numerator spans 58 to 77 and the denominator starts at 76, so the
                // denominator's scan starts at 78.
                box.setTop(qMax(box.top(), page.element(cellName(s, above)).box.translated(origin).bottom() + 1));
            }
            const QList<int> rows = inkRows(box);
            QVERIFY2(!rows.isEmpty(), qPrintable(e.name));
            // The first and last rows of the box must stay blank, so no digit touches the box
            // edge.
            QVERIFY2(rows.first() > 0, qPrintable(QStringLiteral("%1 cut at its head").arg(e.name)));
            QVERIFY2(rows.last() < box.height() - 1, qPrintable(QStringLiteral("%1 cut at its foot").arg(e.name)));
            QFont font(e.font.family);
            font.setPixelSize(e.font.pixelSize);
            // The digits' tight height, rounded down. Up to one row less is allowed below for
            // anti-aliasing.
            const int digits = qFloor(QFontMetricsF(font).tightBoundingRect(e.text).height());
            QVERIFY2(rows.last() - rows.first() + 1 >= digits - 1,
                     qPrintable(QStringLiteral("%1 shows %2 of %3 rows")
                                    .arg(e.name)
                                    .arg(rows.last() - rows.first() + 1)
                                    .arg(digits)));
        }
    }
}

void TestKesirPage::mixedNumberMarksStandApart_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<int>("whole");
    // 4 signs times whole parts 1 to 9 gives 36 rows.
    for (const char *sign : {"+", "-", "x", "÷"})
        for (int whole = 1; whole <= 9; ++whole)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromUtf8(sign)).arg(whole)))
                << QString::fromUtf8(sign) << whole;
}

// "4 1/2 + 4 3/4" in every slot: two blank pixel columns between the whole
// part and the first fraction bar, between that bar and the sign, and between
// the second whole part and the second bar; else a bar runs into the marks
// beside it and reads as a minus sign after the whole part.
void TestKesirPage::mixedNumberMarksStandApart()
{
    QFETCH(QString, sign);
    QFETCH(int, whole);
    QuestionTable table = emptyTable();
    for (int s = kFirstSlot; s <= kLastSlot; ++s) {
        // "11" over "12" is a wide two-digit fraction. It makes the bars and their digits as wide
        // as a sheet gets.
        table(Numerator1, s) = QStringLiteral("11");
        table(Denominator1, s) = QStringLiteral("12");
        table(Whole1, s) = QString::number(whole);
        table(Numerator2, s) = QStringLiteral("3");
        table(Denominator2, s) = QStringLiteral("4");
        // The operator cell carries both the sign and the second whole part, for example "+ 4".
        table(Operator, s) = sign + QLatin1Char(' ') + QString::number(whole);
    }
    PageTemplate page = buildQuickRep1();
    SayfayiDoldur(table, page);
    const QImage image = renderPageImage(page);
    const QPoint origin = printableOffsetPixels(page);

    // Columns x0..x1 with ink in the rows of the middle line (whole part,
    // sign, second whole part), the bars' row included.
    auto inkColumns = [&](const QRect &band, int x0, int x1) {
        QList<int> columns;
        for (int x = x0; x <= x1; ++x) {
            for (int y = band.top(); y <= band.bottom(); ++y) {
                // The threshold 240 is looser than the 160 used elsewhere, so faint anti-aliased
                // edges also count as ink.
                if (qGray(image.pixel(x, y)) < 240) {
                    columns << x;
                    break;
                }
            }
        }
        return columns;
    };
    for (int s = kFirstSlot; s <= kLastSlot; ++s) {
        const QRect bar1 = page.element(cellName(s, Cell::Numerator1)).box.translated(origin);
        const QRect bar2 = page.element(cellName(s, Cell::Numerator2)).box.translated(origin);
        const QRect middle = page.element(cellName(s, Cell::Operator)).box.translated(origin);
        // Only the band's rows matter; its x and width are ignored. Slot 1: middle 64 to 80 and
        // bar bottom 77 give rows 64 to 80.
        const QRect band(0, middle.top(), 1, qMax(middle.bottom(), bar1.bottom()) - middle.top() + 1);
        const QString where = QStringLiteral("slot %1: ").arg(s);

        // The scan spans the 16 columns of the whole-part cell just left of the first bar.
        const QList<int> wholeInk = inkColumns(band, bar1.left() - 16, bar1.left() - 1);
        QVERIFY2(!wholeInk.isEmpty(), qPrintable(where + QStringLiteral("no whole part")));
        // With the bar starting at 60, the whole part's ink must end by 57, leaving columns 58 and
        // 59 blank.
        QVERIFY2(wholeInk.last() < bar1.left() - 2,
                 qPrintable(where + QStringLiteral("whole part at the bar (x %1, bar from %2)")
                                        .arg(wholeInk.last()).arg(bar1.left())));

        // Everything between the two bars: the sign and the second whole part.
        const QList<int> operatorInk = inkColumns(band, bar1.right() + 1, bar2.left() - 1);
        QVERIFY2(!operatorInk.isEmpty(), qPrintable(where + QStringLiteral("no sign")));
        // Ink may start no sooner than the third column after the first bar.
        QVERIFY2(operatorInk.first() > bar1.right() + 2,
                 qPrintable(where + QStringLiteral("sign at the first bar (x %1, bar to %2)")
                                        .arg(operatorInk.first()).arg(bar1.right())));
        // Ink must end at least two blank columns before the second bar starts.
        QVERIFY2(operatorInk.last() < bar2.left() - 2,
                 qPrintable(where + QStringLiteral("second whole part at the second bar (x %1, bar from %2)")
                                        .arg(operatorInk.last()).arg(bar2.left())));
    }
}

QTEST_MAIN(TestKesirPage)
#include "tst_kesir_page.moc"
