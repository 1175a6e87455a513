/*
 * Tests the two fraction-grid worksheet templates, one for fraction exercises and one for
 * decimals, which share slot cell names and the way they are filled. Each test builds a fresh page
 * with makeSheet, usually fills it from a QuestionTable through fillSheet or a topic's own filler,
 * then checks element geometry, list order, visibility or the rendered image. Pixel tests render
 * the page, move page boxes into image space with imageBox and find dark pixels with inkExtent;
 * textsPrintUncut compares that ink with the unclipped reference from roomyInk. initTestCase
 * installs font substitutions before any test renders, and each data-driven test reads the rows of
 * its _data twin through QFETCH.
 */
#include <QtTest>

#include "core/errors.h"
#include "core/fonts.h"
#include "core/pageoutput.h"
#include "topics/kesiralistirma/page.h"
#include "topics/ondalik/page.h"

#include <algorithm>

namespace {

// Picks which of the two templates a test row builds and which filler it uses.
enum class GridSheet { FractionExercises, Ondalik };

PageTemplate makeSheet(GridSheet sheet)
{
    // Returns a new template on each call, so no test sees another test's changes.
    return sheet == GridSheet::FractionExercises ? kesiralistirma::makeKesirAlistirmaPage() : ondalik::makeOndalikPage();
}

// A generation's page steps; on the decimal sheet as for a fraction kind.
void fillSheet(GridSheet sheet, PageTemplate &page, const QuestionTable &table, ColumnLayout layout)
{
    // The trailing true asks for the fraction kind, which decimalNumerators shows is what keeps
    // the decimal sheet's numerator cells visible.
    if (sheet == GridSheet::Ondalik)
        ondalik::fillOndalikPage(page, table, layout, true);
    else
        kesiralistirma::fillKesirAlistirmaPage(page, table, layout);
}

// Every field of every slot gets a text naming it, so a misplaced copy shows.
QuestionTable tableOfNames()
{
    // Worked values for slot 7: numerator "7", denominator "107", whole part "8" and text "metin
    // 7". The whole part cycles from 1 to 9, so only the other three fields are unique to their
    // slot.
    QuestionTable t = makeSlotTable();
    for (int q = 1; q <= kSlotCount; ++q) {
        t(SlotField::Pay, q) = QString::number(q);
        t(SlotField::Payda, q) = QString::number(100 + q);
        t(SlotField::Tam, q) = QString::number(q % 9 + 1);
        t(SlotField::Metin, q) = QStringLiteral("metin %1").arg(q);
    }
    return t;
}

// The order is numerator, denominator, whole part, text. It matches the field index that
// QuestionTable takes, so cellsOfSlot(q)[f] names the cell that field f of slot q fills.
QStringList cellsOfSlot(int q)
{
    return {numeratorCell(q), denominatorCell(q), wholeCell(q), textCell(q)};
}

bool isDark(QRgb c)
{
    // Any pixel whose gray value is below the midpoint counts as ink. This lets antialiased glyph
    // edges lighter than that count as blank.
    return qGray(c) < 128;
}

// Page box → image pixels.
QRect imageBox(const PageTemplate &page, const QRect &box)
{
    // Element boxes are given relative to the printable area, but the rendered image also holds
    // the margins. The printable offset shifts a box onto the pixels it was painted on.
    return box.translated(printableOffsetPixels(page));
}

// Rows and columns of a box that hold dark pixels.
QRect inkExtent(const QImage &img, const QRect &area)
{
    // The sentinels stay in place when no pixel is dark, and the function then returns a null
    // QRect, which callers test with isNull.
    int top = INT_MAX, bottom = INT_MIN, left = INT_MAX, right = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isDark(img.pixel(x, y))) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return top == INT_MAX ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The size of a text's ink when it has all the room it needs.
QSize roomyInk(const QString &text)
{
    // A scratch page with the same narrow margins and the same plain 16 px Comic Sans MS as the
    // slot cells. A 400 by 80 box is far larger than a 17 or 18 px cell, so the ink measured here
    // is the text's full, unclipped size.
    PageTemplate page(QStringLiteral("roomy"), MarginSet::Narrow);
    FontSpec font;
    font.family = QStringLiteral("Comic Sans MS");
    font.pixelSize = 16;
    const QRect box(100, 100, 400, 80);
    page.addRichText(QStringLiteral("cell"), box, font).text = text;
    return inkExtent(renderPageImage(page), imageBox(page, box)).size();
}

} // namespace

// Grouped as template layout checks, then rendering checks, then checks of the fillers and of the
// column and kind switches.
class TestKesirGrid : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void slotTableHasTwentySixSlots();
    void slotCells_data();
    void slotCells();
    void fixedElements_data();
    void fixedElements();
    void layoutList_data();
    void layoutList();

    void numeratorsDrawnAfterEveryCellTheyTouch_data();
    void numeratorsDrawnAfterEveryCellTheyTouch();
    void barsPrintUnbroken_data();
    void barsPrintUnbroken();
    void textsPrintUncut_data();
    void textsPrintUncut();

    void fillerCopiesAndClears_data();
    void fillerCopiesAndClears();
    void columnLayout_data();
    void columnLayout();
    void decimalNumerators_data();
    void decimalNumerators();
    void answerLimits_data();
    void answerLimits();
};

void TestKesirGrid::initTestCase()
{
    // Runs once before every other slot, so each rendered page measures ink with the installed
    // substitutions in effect.
    installFontSubstitutions();
}

void TestKesirGrid::slotTableHasTwentySixSlots()
{
    const QuestionTable t = makeSlotTable();
    // Four fields, in the order pay, payda, tam, metin, which is also the order of cellsOfSlot.
    QCOMPARE(t.fieldCount(), 4);
    QCOMPARE(t.slotCount(), 27);
}

void TestKesirGrid::slotCells_data()
{
    QTest::addColumn<GridSheet>("sheet");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QRect>("numerator");
    QTest::addColumn<QRect>("denominator");
    QTest::addColumn<QRect>("whole");
    QTest::addColumn<QRect>("text");

    // In every row, odd slots sit in the left column and even slots in the right one. Slot q's
    // cells are QRRichText 7q-6 to 7q-3; for slot 5 that is 29 to 32.
    const auto K = GridSheet::FractionExercises;
    const auto O = GridSheet::Ondalik;
    const QStringList s1 = {"QRRichText1", "QRRichText2", "QRRichText3", "QRRichText4"};
    const QStringList s2 = {"QRRichText8", "QRRichText9", "QRRichText10", "QRRichText11"};
    const QStringList s5 = {"QRRichText29", "QRRichText30", "QRRichText31", "QRRichText32"};
    const QStringList s6 = {"QRRichText36", "QRRichText37", "QRRichText38", "QRRichText39"};
    const QStringList s25 = {"QRRichText169", "QRRichText170", "QRRichText171", "QRRichText172"};
    const QStringList s26 = {"QRRichText176", "QRRichText177", "QRRichText178", "QRRichText179"};

    // The numerator box covers rows 82 to 101 and the denominator starts at 100, so in this row
    // the two boxes share rows 100 and 101. In row 3 the numerator ends at 223 and the denominator
    // starts at 224.
    QTest::newRow("kesir, slot 1: row 1 left, 17 px cells")
        << K << 1 << s1 << QRect(60, 82, 24, 20) << QRect(60, 100, 24, 17) << QRect(44, 88, 16, 17)
        << QRect(90, 88, 295, 17);
    QTest::newRow("kesir, slot 2: row 1 right")
        << K << 2 << s2 << QRect(417, 82, 24, 20) << QRect(417, 100, 24, 17) << QRect(401, 88, 16, 17)
        << QRect(447, 88, 295, 17);
    QTest::newRow("kesir, slot 5: row 3 left, whole part at 214")
        << K << 5 << s5 << QRect(60, 204, 24, 20) << QRect(60, 224, 24, 18) << QRect(44, 214, 16, 18)
        << QRect(90, 210, 295, 18);
    QTest::newRow("kesir, slot 6: row 3 right, whole part at 210")
        << K << 6 << s6 << QRect(417, 204, 24, 20) << QRect(417, 224, 24, 18) << QRect(401, 210, 16, 18)
        << QRect(447, 210, 295, 18);
    QTest::newRow("kesir, slot 26: row 13 right")
        << K << 26 << s26 << QRect(417, 990, 24, 20) << QRect(417, 1008, 24, 18) << QRect(401, 996, 16, 18)
        << QRect(447, 996, 295, 18);
    // The decimal sheet widens the fraction cells from 24 to 38 px and moves the whole part and
    // the text to fit around them.
    QTest::newRow("ondalik, slot 1: wider fraction cells")
        << O << 1 << s1 << QRect(52, 82, 38, 20) << QRect(52, 100, 38, 17) << QRect(36, 88, 16, 17)
        << QRect(100, 88, 290, 17);
    QTest::newRow("ondalik, slot 6: right text 10 px narrower")
        << O << 6 << s6 << QRect(425, 204, 38, 20) << QRect(425, 224, 38, 18) << QRect(409, 210, 16, 18)
        << QRect(473, 210, 280, 18);
    QTest::newRow("ondalik, slot 25: row 13 left")
        << O << 25 << s25 << QRect(52, 990, 38, 20) << QRect(52, 1008, 38, 18) << QRect(36, 996, 16, 18)
        << QRect(100, 996, 290, 18);
    QTest::newRow("ondalik, slot 26: row 13 right")
        << O << 26 << s26 << QRect(425, 990, 38, 20) << QRect(425, 1008, 38, 18) << QRect(409, 996, 16, 18)
        << QRect(473, 996, 280, 18);
}

void TestKesirGrid::slotCells()
{
    QFETCH(GridSheet, sheet);
    QFETCH(int, slot);
    QFETCH(QStringList, names);
    QFETCH(QRect, numerator);
    QFETCH(QRect, denominator);
    QFETCH(QRect, whole);
    QFETCH(QRect, text);

    const PageTemplate page = makeSheet(sheet);
    QCOMPARE(cellsOfSlot(slot), names);
    const QRect boxes[] = {numerator, denominator, whole, text};
    const Qt::Alignment aligns[] = {Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignLeft};
    // The numerator alone carries a bottom frame, which draws the fraction bar. Every cell has the
    // same plain font, is visible and does not stretch, and the alignment changes by cell kind.
    for (int i = 0; i < 4; ++i) {
        const PageElement &e = page.element(names[i]);
        QCOMPARE(e.kind, ElementKind::RichText);
        QCOMPARE(e.box, boxes[i]);
        QCOMPARE(e.align & Qt::AlignHorizontal_Mask, aligns[i]);
        QCOMPARE(e.frame, i == 0 ? Frames(FrameBottom) : Frames(FrameNone));
        QCOMPARE(e.font.family, QStringLiteral("Comic Sans MS"));
        QCOMPARE(e.font.pixelSize, 16);
        QVERIFY(!e.font.bold && !e.font.italic && !e.font.underline);
        QVERIFY(!e.autoStretch);
        QVERIFY(e.visible);
    }
}

void TestKesirGrid::fixedElements_data()
{
    QTest::addColumn<GridSheet>("sheet");
    QTest::newRow("kesir alıştırma") << GridSheet::FractionExercises;
    QTest::newRow("ondalık") << GridSheet::Ondalik;
}

void TestKesirGrid::fixedElements()
{
    QFETCH(GridSheet, sheet);
    const PageTemplate page = makeSheet(sheet);
    QCOMPARE(page.marginSet(), MarginSet::Narrow);

    const PageElement &instruction = page.element(QStringLiteral("QRRichText5"));
    // The instruction is the one cell with underlined text and spans the full printable width,
    // centred.
    QCOMPARE(instruction.box, QRect(35, 48, 718, 17));
    QCOMPARE(instruction.align & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QVERIFY(instruction.font.underline);
    QCOMPARE(instruction.font.pixelSize, 16);

    const PageElement &separator = page.element(QStringLiteral("QRShape1"));
    QCOMPARE(separator.kind, ElementKind::Line);
    QVERIFY(separator.vertical);
    // A 3 px vertical line at x 392 that runs from y 80 to 1024, between the two columns of slots.
    QCOMPARE(separator.box, QRect(392, 80, 3, 945));

    // Placement A of the header and footer, nothing else: 4 cells per slot.
    for (const char *name : {"QRLabel58", "QRLabel59", "QRLabel60", "QRImage3", "QRImage2", "QRLabel52",
                             "QRLabel53", "QRLabel54"})
        QVERIFY2(page.find(QString::fromLatin1(name)), name);
    QCOMPARE(page.element(QStringLiteral("QRLabel53")).box.topLeft(), QPoint(80, 1064));
    // Four cells per slot, plus the instruction and the separator, plus the eight header and
    // footer elements listed above.
    QCOMPARE(int(page.elements().size()), 4 * kSlotCount + 2 + 8);
    // In each group of seven numbers, the last three are not slot cells. For slot 1 these are 5, 6
    // and 7, and 5 is allowed because it is the instruction. No other element may use these names.
    for (int q = 1; q <= kSlotCount; ++q)
        for (int n = 7 * q - 2; n <= 7 * q; ++n)
            QVERIFY(n == 5 || !page.find(QStringLiteral("QRRichText%1").arg(n)));
}

void TestKesirGrid::layoutList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ColumnLayout>("layout");
    QTest::newRow("Tek Sütun") << QStringLiteral("Tek Sütun") << ColumnLayout::One;
    QTest::newRow("İki Sütun") << QStringLiteral("İki Sütun") << ColumnLayout::Two;
}

// Both windows offer the same two texts, two columns first selected.
void TestKesirGrid::layoutList()
{
    QFETCH(QString, text);
    QFETCH(ColumnLayout, layout);
    // The match is exact: an empty string and a lower-case spelling both throw ConversionError
    // instead of falling back to a layout.
    QCOMPARE(columnLayoutItems(), (QStringList{QStringLiteral("Tek Sütun"), QStringLiteral("İki Sütun")}));
    QCOMPARE(columnLayoutItems().at(kDefaultColumnLayoutIndex), QStringLiteral("İki Sütun"));
    QCOMPARE(columnLayoutFromText(text), layout);
    QVERIFY_THROWS_EXCEPTION(ConversionError, columnLayoutFromText(QString()));
    QVERIFY_THROWS_EXCEPTION(ConversionError, columnLayoutFromText(QStringLiteral("tek sütun")));
}

void TestKesirGrid::numeratorsDrawnAfterEveryCellTheyTouch_data()
{
    fixedElements_data();
}

void TestKesirGrid::numeratorsDrawnAfterEveryCellTheyTouch()
{
    QFETCH(GridSheet, sheet);
    PageTemplate page = makeSheet(sheet);
    // Both sheets go through the fraction-exercise filler here, which fills text but does not
    // change the numerators' visibility.
    kesiralistirma::fillKesirAlistirmaPage(page, tableOfNames(), ColumnLayout::Two);
    const auto &elements = page.elements();

    int barsOverlapped = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        // The test treats list order as paint order. A label or rich-text cell that touches an
        // element's one-pixel bottom row must come earlier in the list, so that the bar is painted
        // over it.
        if (!(elements[i].frame & FrameBottom))
            continue;
        const QRect box = page.effectiveBox(elements[i]);
        const QRect bar(box.left(), box.bottom(), box.width(), 1);
        for (size_t j = 0; j < elements.size(); ++j) {
            const PageElement &other = elements[j];
            const bool opaque = other.kind == ElementKind::Label || other.kind == ElementKind::RichText;
            if (j == i || !opaque || !page.effectiveBox(other).intersects(bar))
                continue;
            QVERIFY2(j < i, qPrintable(other.name + QStringLiteral(" covers the bar of ") + elements[i].name));
            ++barsOverlapped;
        }
    }
    // Rows 1, 4, 7, 10 and 12 put the denominator over the bar's row.
    QVERIFY(barsOverlapped >= 10);

    // The designed order: slot cells, header and footer, numerators, instruction, separator.
    auto index = [&](const QString &name) {
        for (size_t i = 0; i < elements.size(); ++i)
            if (elements[i].name == name)
                return int(i);
        return -1;
    };
    int lastOther = -1, firstNumerator = INT_MAX, lastNumerator = -1;
    for (int q = 1; q <= kSlotCount; ++q) {
        lastOther = std::max({lastOther, index(denominatorCell(q)), index(wholeCell(q)), index(textCell(q))});
        firstNumerator = qMin(firstNumerator, index(numeratorCell(q)));
        lastNumerator = qMax(lastNumerator, index(numeratorCell(q)));
    }
    // The last of the denominator, whole and text cells comes before the header label QRLabel58.
    // The numerators come after QRLabel52, then the instruction, and the separator is painted last
    // of all.
    QVERIFY(lastOther < index(QStringLiteral("QRLabel58")));
    QVERIFY(index(QStringLiteral("QRLabel52")) < firstNumerator);
    QVERIFY(lastNumerator < index(QStringLiteral("QRRichText5")));
    QCOMPARE(index(QStringLiteral("QRShape1")), int(elements.size()) - 1);
}

void TestKesirGrid::barsPrintUnbroken_data()
{
    QTest::addColumn<GridSheet>("sheet");
    QTest::addColumn<bool>("emptyNumerators");
    QTest::newRow("kesir, numbers above the bars") << GridSheet::FractionExercises << false;
    QTest::newRow("kesir, Kesir Yazma: empty bars") << GridSheet::FractionExercises << true;
    QTest::newRow("ondalik, fraction kind") << GridSheet::Ondalik << false;
}

void TestKesirGrid::barsPrintUnbroken()
{
    QFETCH(GridSheet, sheet);
    QFETCH(bool, emptyNumerators);
    PageTemplate page = makeSheet(sheet);
    QuestionTable table = tableOfNames();
    // Clearing every numerator checks that the bar is drawn by the cell's frame even when the cell
    // holds no text.
    if (emptyNumerators)
        for (int q = 1; q <= kSlotCount; ++q)
            table(SlotField::Pay, q).clear();
    fillSheet(sheet, page, table, ColumnLayout::Two);
    const QImage img = renderPageImage(page);

    // The bar lies on the numerator box's last row or the one below it;
    // there each column of the box must be dark.
    for (int q = 1; q <= kSlotCount; ++q) {
        const QRect box = imageBox(page, page.element(numeratorCell(q)).box);
        // The first and last columns of the box are left out of the check, so only the inner
        // columns must be dark.
        for (int x = box.left() + 1; x < box.right(); ++x) {
            const bool dark = isDark(img.pixel(x, box.bottom())) || isDark(img.pixel(x, box.bottom() + 1));
            QVERIFY2(dark, qPrintable(QStringLiteral("bar of slot %1 broken at x %2").arg(q).arg(x)));
        }
    }
}

void TestKesirGrid::textsPrintUncut_data()
{
    QTest::addColumn<GridSheet>("sheet");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");

    // Each row puts a single text into an otherwise empty table, so the only ink near the cell is
    // that text.
    QTest::newRow("denominator in a 17 px cell") << GridSheet::FractionExercises << 1 << int(SlotField::Payda) << "9";
    QTest::newRow("numerator above the bar") << GridSheet::FractionExercises << 3 << int(SlotField::Pay) << "53";
    QTest::newRow("text with descenders, 17 px")
        << GridSheet::FractionExercises << 2 << int(SlotField::Metin) << "kesrini bileşik kesre çeviriniz.";
    QTest::newRow("decimal commas, 18 px") << GridSheet::Ondalik << 7 << int(SlotField::Metin) << "12,075 + 3,40 =";
    QTest::newRow("whole part 99 wider than its cell") << GridSheet::Ondalik << 4 << int(SlotField::Tam) << "99";
    QTest::newRow("1000 in the decimal denominator") << GridSheet::Ondalik << 26 << int(SlotField::Payda) << "1000";
}

void TestKesirGrid::textsPrintUncut()
{
    QFETCH(GridSheet, sheet);
    QFETCH(int, slot);
    QFETCH(int, field);
    QFETCH(QString, text);

    PageTemplate page = makeSheet(sheet);
    QuestionTable table = makeSlotTable();
    // The field index also selects the cell below through cellsOfSlot, because the two use the
    // same order.
    table(field, slot) = text;
    fillSheet(sheet, page, table, ColumnLayout::Two);
    // Nothing but the text may be dark around the cell.
    page.setVisible(kSeparatorLine, false);
    // Removing the bottom frames takes the bars' ink away as well, so it cannot be taken for
    // glyphs.
    for (int q = 1; q <= kSlotCount; ++q)
        page.element(numeratorCell(q)).frame = FrameNone;
    const QRect box = imageBox(page, page.element(cellsOfSlot(slot)[field]).box);
    const QImage img = renderPageImage(page);

    // The search area reaches 20 px past each side and 6 px above and below. Ink that spills out
    // of the cell is still found, so it can be measured against the cell's edges.
    const QRect ink = inkExtent(img, box.adjusted(-20, -6, 20, 6));
    QVERIFY(!ink.isNull());
    // Only the height must stay inside the cell. A wide text such as "99" in the 16 px whole-part
    // cell may run past the sides, but it must not lose any width to clipping.
    QVERIFY2(box.top() <= ink.top() && ink.bottom() <= box.bottom(), "text runs out of its cell's height");
    // Sub-pixel placement may shift the ink by a pixel, never cut a glyph.
    const QSize roomy = roomyInk(text);
    QVERIFY2(qAbs(ink.width() - roomy.width()) <= 1 && qAbs(ink.height() - roomy.height()) <= 1,
             qPrintable(QStringLiteral("ink %1x%2 in the cell, %3x%4 with room")
                            .arg(ink.width()).arg(ink.height()).arg(roomy.width()).arg(roomy.height())));
}

void TestKesirGrid::fillerCopiesAndClears_data()
{
    QTest::addColumn<GridSheet>("sheet");
    QTest::addColumn<ColumnLayout>("layout");
    QTest::newRow("kesir, two columns") << GridSheet::FractionExercises << ColumnLayout::Two;
    QTest::newRow("kesir, one column: hidden slots filled too") << GridSheet::FractionExercises << ColumnLayout::One;
    QTest::newRow("ondalik, two columns") << GridSheet::Ondalik << ColumnLayout::Two;
    QTest::newRow("ondalik, one column: hidden slots filled too") << GridSheet::Ondalik << ColumnLayout::One;
}

void TestKesirGrid::fillerCopiesAndClears()
{
    QFETCH(GridSheet, sheet);
    QFETCH(ColumnLayout, layout);
    PageTemplate page = makeSheet(sheet);
    // The same page is filled twice, so the second check also covers what the filler does to text
    // left by an earlier fill.
    const auto fill = [&](const QuestionTable &t) { fillSheet(sheet, page, t, layout); };
    // Set before both fills. The last check shows that neither fill touches the instruction cell.
    setInstruction(page, QStringLiteral("Aşağıdaki kesirleri yazınız."));

    const QuestionTable first = tableOfNames();
    fill(first);
    // All slots are compared, hidden or not, so a one-column fill must still copy the even slots'
    // texts.
    for (int q = 1; q <= kSlotCount; ++q)
        for (int f = 0; f < 4; ++f)
            QCOMPARE(page.text(cellsOfSlot(q)[f]), first(f, q));

    // A second sheet that leaves fields empty leaves nothing of the first.
    QuestionTable second = makeSlotTable();
    second(SlotField::Metin, 7) = QStringLiteral("7'de 4");
    second(SlotField::Tam, 26) = QStringLiteral("5");
    fill(second);
    for (int q = 1; q <= kSlotCount; ++q)
        for (int f = 0; f < 4; ++f)
            QCOMPARE(page.text(cellsOfSlot(q)[f]), second(f, q));

    QCOMPARE(page.text(QStringLiteral("QRRichText5")), QStringLiteral("Aşağıdaki kesirleri yazınız."));
}

void TestKesirGrid::columnLayout_data()
{
    const auto One = ColumnLayout::One;
    const auto Two = ColumnLayout::Two;
    QTest::addColumn<GridSheet>("sheet");
    QTest::addColumn<ColumnLayout>("before");
    QTest::addColumn<ColumnLayout>("layout");
    QTest::newRow("kesir, Tek Sütun") << GridSheet::FractionExercises << Two << One;
    QTest::newRow("kesir, İki Sütun after Tek Sütun") << GridSheet::FractionExercises << One << Two;
    QTest::newRow("ondalik, Tek Sütun") << GridSheet::Ondalik << Two << One;
    QTest::newRow("ondalik, İki Sütun after Tek Sütun") << GridSheet::Ondalik << One << Two;
}

void TestKesirGrid::columnLayout()
{
    QFETCH(GridSheet, sheet);
    QFETCH(ColumnLayout, before);
    QFETCH(ColumnLayout, layout);
    PageTemplate page = makeSheet(sheet);
    const QuestionTable table = tableOfNames();
    // Fills with the other layout first, so the check also covers switching back, such as showing
    // the right column again after a one-column fill.
    for (const ColumnLayout l : {before, layout})
        fillSheet(sheet, page, table, l);

    const bool two = layout == ColumnLayout::Two;
    QCOMPARE(page.element(kSeparatorLine).visible, two);
    for (int q = 1; q <= kSlotCount; ++q)
        for (const QString &cell : cellsOfSlot(q))
            QCOMPARE(page.element(cell).visible, q % 2 == 1 || two);
    QVERIFY(page.element(kInstructionCell).visible);
    QVERIFY(page.element(QStringLiteral("QRLabel53")).visible);
}

void TestKesirGrid::decimalNumerators_data()
{
    // Successive generations as (layout, fraction kind); the last one counts.
    using Layouts = QList<ColumnLayout>;
    const auto Odd = ColumnLayout::One;
    const auto Iki = ColumnLayout::Two;
    QTest::addColumn<Layouts>("layouts");
    QTest::addColumn<QList<bool>>("fractionKinds");
    QTest::addColumn<int>("oddShown");
    QTest::addColumn<int>("evenShown");

    QTest::newRow("Kolay, İki Sütun: 26 bars") << Layouts{Iki} << QList<bool>{true} << 13 << 13;
    QTest::newRow("Zor, Tek Sütun: 13 bars") << Layouts{Odd} << QList<bool>{true} << 13 << 0;
    QTest::newRow("Toplama, İki Sütun: no bars") << Layouts{Iki} << QList<bool>{false} << 0 << 0;
    QTest::newRow("Okuma after Kolay: bars go") << Layouts{Iki, Iki} << QList<bool>{true, false} << 0 << 0;
    QTest::newRow("Kolay tek, Okuma iki, Kolay iki: 26 bars")
        << Layouts{Odd, Iki, Iki} << QList<bool>{true, false, true} << 13 << 13;
    QTest::newRow("Kolay iki, then Kolay tek: right bars hidden")
        << Layouts{Iki, Odd} << QList<bool>{true, true} << 13 << 0;
}

void TestKesirGrid::decimalNumerators()
{
    QFETCH(QList<ColumnLayout>, layouts);
    QFETCH(QList<bool>, fractionKinds);
    QFETCH(int, oddShown);
    QFETCH(int, evenShown);

    PageTemplate page = ondalik::makeOndalikPage();
    const QuestionTable table = tableOfNames();
    // Each generation's layout and kind is applied in turn to the same page. A numerator is shown
    // only if the last kind is the fraction kind and its slot's column is shown.
    for (int i = 0; i < layouts.size(); ++i)
        ondalik::fillOndalikPage(page, table, layouts[i], fractionKinds[i]);

    int odd = 0, even = 0;
    for (int q = 1; q <= kSlotCount; ++q)
        if (page.element(numeratorCell(q)).visible)
            ++(q % 2 ? odd : even);
    QCOMPARE(odd, oddShown);
    QCOMPARE(even, evenShown);

    // Only the numerators follow the kind; the other cells follow the layout.
    const bool two = layouts.last() == ColumnLayout::Two;
    for (int q = 1; q <= kSlotCount; ++q) {
        QCOMPARE(page.element(denominatorCell(q)).visible, q % 2 == 1 || two);
        QCOMPARE(page.element(textCell(q)).visible, q % 2 == 1 || two);
    }
}

// A key's answers right of a slot's text end 4 px before the separator in the
// left column, also when one column hides it, and 4 px inside the printable
// width of the narrow page (767 px) in the right one.
void TestKesirGrid::answerLimits_data()
{
    QTest::addColumn<GridSheet>("sheet");
    QTest::addColumn<ColumnLayout>("layout");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("limit");
    for (const GridSheet sheet : {GridSheet::FractionExercises, GridSheet::Ondalik}) {
        const char *name = sheet == GridSheet::FractionExercises ? "kesir" : "ondalik";
        // 388 is the separator's x of 392 less 4, and 763 is the printable width of 767 less 4.
        // Each limit is set by the slot's column, not by its row: slots 1 and 25 share one limit
        // and slots 2 and 26 the other.
        QTest::addRow("%s, first slot", name) << sheet << ColumnLayout::Two << 1 << 388;
        QTest::addRow("%s, last left slot", name) << sheet << ColumnLayout::Two << 25 << 388;
        QTest::addRow("%s, first right slot", name) << sheet << ColumnLayout::Two << 2 << 763;
        QTest::addRow("%s, last slot", name) << sheet << ColumnLayout::Two << 26 << 763;
        QTest::addRow("%s, Tek Sütun keeps the separator's edge", name) << sheet << ColumnLayout::One << 1 << 388;
    }
}

void TestKesirGrid::answerLimits()
{
    QFETCH(GridSheet, sheet);
    QFETCH(ColumnLayout, layout);
    QFETCH(int, slot);
    QFETCH(int, limit);
    PageTemplate page = makeSheet(sheet);
    fillSheet(sheet, page, tableOfNames(), layout);
    // Checked after a fill, so a one-column fill that hides the separator must not change the left
    // column's limit.
    QCOMPARE(slotAnswerLimit(page, slot), limit);
}

// Creates the application object and runs every private slot in declaration order. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestKesirGrid)
#include "tst_kesirgrid.moc"
