/*
 * Checks the three page templates of the four operations window, each built by name through
 * build(): QuickRep1 for the column form, QuickRep2 for long division, and QuickRepYanyana for the
 * row form. Static checks cover element counts, unique names, boxes, fonts, the row form's slot
 * order and its off-grid cells. Action checks apply the page functions to one build and compare it
 * with an untouched second build. The fillers copy question-table rows into cells, CizgiAyarla
 * moves every rule and sign, and BuyukBosluk and NormalBosluk hide and show alternate rows. The
 * footer checks cover placeholder texts, the site name, ribbon ink and the glyphs of the footer
 * font.
 */
#include "core/brand.h"
#include "core/pageoutput.h"
#include "dortislem_page_testsupport.h"

#include <QRawFont>

#include <algorithm>
#include <map>

using namespace dortislem;
using namespace dortislemtest;

// The three page templates of the four operations window as data: element
// names, geometry, fonts, slot order, the fillers, the rule lines, spacing
// and footer cells.
class TestDortIslemPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test function, so the substitutions are in place for
    // every template built and rendered below.
    void initTestCase() { installFontSubstitutions(); }

    void elementCounts_data();
    void elementCounts();
    void geometry_data();
    void geometry();
    void rowFormSlotOrder();
    void rowFormOffGridCells_data();
    void rowFormOffGridCells();
    void fillers_data();
    void fillers();
    void ruleAndSign_data();
    void ruleAndSign();
    void spacing_data();
    void spacing();
    void footerCells_data();
    void footerCells();
};

void TestDortIslemPage::elementCounts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("richTexts");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("images");
    // The counts follow the slot layout. 150 rich texts are 50 slots × 3 cells, the 50 lines are
    // one rule per slot, and the 56 labels are 50 signs plus 6 others. Long division has 35 × 2
    // cells and 35 × 2 lines.
    QTest::newRow("column form: 50 slots of 3 cells, sign and rule") << "QuickRep1" << 150 << 56 << 50 << 2;
    QTest::newRow("long division: 35 slots of 2 cells and 2 lines") << "QuickRep2" << 70 << 6 << 70 << 2;
    QTest::newRow("row form: 100 cells, 3 separators") << "QuickRepYanyana" << 100 << 6 << 3 << 2;
}

void TestDortIslemPage::elementCounts()
{
    QFETCH(QString, page);
    const PageTemplate p = build(page);
    QCOMPARE(p.name(), page);
    QCOMPARE(p.marginSet(), MarginSet::Standard);
    std::map<ElementKind, int> counts;
    QSet<QString> names;
    for (const PageElement &e : p.elements()) {
        ++counts[e.kind];
        names.insert(e.name);
        QVERIFY2(e.visible, qPrintable(e.name));
        QVERIFY2(e.box.bottom() < 1085, qPrintable(e.name)); // within the printable height
    }
    // Names go into a set, so any duplicate name would leave the set smaller than the element
    // list.
    QCOMPARE(names.size(), int(p.elements().size()));
    QTEST(counts[ElementKind::RichText], "richTexts");
    QTEST(counts[ElementKind::Label], "labels");
    QTEST(counts[ElementKind::Line], "lines");
    QTEST(counts[ElementKind::Image], "images");
}

void TestDortIslemPage::geometry_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QRect>("box"); // width and height 0: a label sized to its text
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("align");

    const int right = Qt::AlignRight, left = Qt::AlignLeft;
    // The column form steps 150 px per column, five slots to a row. Slot 23 is in the third
    // column, at 30 + 2 × 150 = 330, and at the template's 50 px rule width its rule starts at the
    // cell's left edge.
    QTest::newRow("slot 1 upper number, first row 3 px lower")
        << "QuickRep1" << "QRRichText1" << QRect(30, 51, 50, 20) << 21 << right;
    // The 70 px result cell shares its right edge with the 50 px numbers: slot 5's numbers start
    // at 30 + 4 × 150 = 630, so its result starts at 680 − 70 = 610.
    QTest::newRow("slot 5 result line") << "QuickRep1" << "QRRichText165" << QRect(610, 97, 70, 20) << 21 << right;
    QTest::newRow("slot 7 lower number, even row 4 px lower")
        << "QuickRep1" << "QRRichText14" << QRect(180, 172, 50, 20) << 21 << right;
    QTest::newRow("slot 23 rule") << "QuickRep1" << "QRShape23" << QRect(330, 488, 50, 5) << 0 << 0;
    QTest::newRow("slot 44 sign") << "QuickRep1" << "QRLabel44" << QRect(480, 870, 0, 0) << 21 << left;
    QTest::newRow("slot 50 result line") << "QuickRep1" << "QRRichText210" << QRect(610, 998, 70, 20) << 21 << right;
    QTest::newRow("column form teacher") << "QuickRep1" << "QRLabel53" << QRect(56, 1064, 0, 0) << 13 << left;
    QTest::newRow("column form header ribbon") << "QuickRep1" << "QRImage1" << QRect(8, 22, 713, 25) << 0 << 0;

    QTest::newRow("slot 1 dividend") << "QuickRep2" << "QRRichText101" << QRect(0, 50, 70, 20) << 21 << right;
    QTest::newRow("slot 1 divisor") << "QuickRep2" << "QRRichText102" << QRect(78, 50, 36, 20) << 21 << left;
    QTest::newRow("slot 18 dividend") << "QuickRep2" << "QRRichText135" << QRect(304, 458, 70, 20) << 21 << right;
    // For slot 19, the vertical line sits 6 px left of the divisor (527 − 521), and the horizontal
    // line starts where the 3 px vertical line ends (524), 20 px below the top.
    QTest::newRow("slot 19 dividend off the grid") << "QuickRep2" << "QRRichText137" << QRect(451, 458, 70, 20) << 21 << right;
    QTest::newRow("slot 19 divisor off the grid") << "QuickRep2" << "QRRichText138" << QRect(527, 458, 36, 20) << 21 << left;
    QTest::newRow("slot 19 vertical line") << "QuickRep2" << "QRShape90" << QRect(521, 458, 3, 39) << 0 << 0;
    QTest::newRow("slot 19 horizontal line") << "QuickRep2" << "QRShape91" << QRect(524, 478, 39, 5) << 0 << 0;
    QTest::newRow("slot 31 dividend") << "QuickRep2" << "QRRichText311" << QRect(0, 858, 70, 20) << 21 << right;
    QTest::newRow("slot 35 divisor") << "QuickRep2" << "QRRichText320" << QRect(678, 858, 36, 20) << 21 << left;
    QTest::newRow("slot 35 vertical line") << "QuickRep2" << "QRShape122" << QRect(672, 858, 3, 39) << 0 << 0;
    QTest::newRow("slot 35 horizontal line") << "QuickRep2" << "QRShape123" << QRect(675, 878, 39, 5) << 0 << 0;
    QTest::newRow("division name caption") << "QuickRep2" << "QRLabel58" << QRect(40, 0, 0, 0) << 13 << left;
    QTest::newRow("division header ribbon") << "QuickRep2" << "QRImage3" << QRect(0, 20, 721, 25) << 0 << 0;
    QTest::newRow("division footer ribbon") << "QuickRep2" << "QRImage4" << QRect(0, 1032, 713, 33) << 0 << 0;
    QTest::newRow("division teacher") << "QuickRep2" << "QRLabel51" << QRect(56, 1064, 0, 0) << 13 << left;

    // Row-form cells are 166 × 20 and use 19 px text, smaller than the 21 px on the other two
    // pages.
    QTest::newRow("slot 1 mid second column") << "QuickRepYanyana" << "QRRichText211" << QRect(191, 618, 166, 20) << 19 << left;
    QTest::newRow("slot 40 top of first column") << "QuickRepYanyana" << "QRRichText250" << QRect(12, 58, 166, 20) << 19 << left;
    QTest::newRow("slot 100 foot of fourth column") << "QuickRepYanyana" << "QRRichText310" << QRect(552, 1013, 166, 20) << 19 << left;
    // Separators are tall, thin boxes, so geometry expects them to be vertical lines drawn with
    // the row form's 1 px pen.
    QTest::newRow("first separator") << "QuickRepYanyana" << "QRShape51" << QRect(176, 58, 9, 982) << 0 << 0;
    QTest::newRow("third separator") << "QuickRepYanyana" << "QRShape53" << QRect(536, 58, 10, 982) << 0 << 0;
    QTest::newRow("row form class caption") << "QuickRepYanyana" << "QRLabel67" << QRect(425, 0, 0, 0) << 13 << left;
    QTest::newRow("row form footer ribbon") << "QuickRepYanyana" << "QRImage6" << QRect(0, 1036, 714, 32) << 0 << 0;
    QTest::newRow("row form date") << "QuickRepYanyana" << "QRLabel65" << QRect(408, 1065, 0, 0) << 13 << left;
}

void TestDortIslemPage::geometry()
{
    QFETCH(QString, page);
    QFETCH(QString, element);
    QFETCH(QRect, box);
    QFETCH(int, fontSize);
    QFETCH(int, align);
    const PageTemplate p = build(page);
    const PageElement &e = p.element(element);
    // A zero width marks an auto-sized label, whose size depends on its text, so only its kind,
    // autoSize flag and top-left corner are checked.
    if (box.width() == 0) {
        QCOMPARE(e.kind, ElementKind::Label);
        QVERIFY(e.autoSize);
        QCOMPARE(e.box.topLeft(), box.topLeft());
    } else {
        QCOMPARE(e.box, box);
    }
    if (e.kind == ElementKind::Line) {
        // A line counts as vertical exactly when its box is taller than wide; the pen is 1 px on
        // the row form and 3 px on the other two pages.
        QCOMPARE(e.vertical, box.height() > box.width());
        QCOMPARE(e.penWidth, page == "QuickRepYanyana" ? 1 : 3);
    }
    // Rows with font size 0 are lines and images, which carry no font to check; 13 px marks the
    // caption and footer labels in Comic Sans MS, and every other size is Arial.
    if (fontSize) {
        QCOMPARE(e.font.pixelSize, fontSize);
        QCOMPARE(e.font.family, fontSize == 13 ? QStringLiteral("Comic Sans MS") : QStringLiteral("Arial"));
        QCOMPARE(int(e.align & Qt::AlignHorizontal_Mask), align);
    }
}

void TestDortIslemPage::rowFormSlotOrder()
{
    // Reading each column top to bottom gives the sheet's odd order; the
    // second pair of columns repeats the first with 50 added.
    QList<int> firstPair[2];
    // Column 0 reads 40–49 then 25–39; column 1 reads 24 down to 11, then 1, then 10 down to 2,
    // then 50. That is 25 slots per column and 100 over four columns.
    for (int k = 40; k <= 49; ++k)
        firstPair[0] << k;
    for (int k = 25; k <= 39; ++k)
        firstPair[0] << k;
    for (int k = 24; k >= 11; --k)
        firstPair[1] << k;
    firstPair[1] << 1;
    for (int k = 10; k >= 2; --k)
        firstPair[1] << k;
    firstPair[1] << 50;

    const PageTemplate p = buildQuickRepRowForm();
    const int lefts[] = {12, 191, 372, 552};
    for (int column = 0; column < 4; ++column) {
        QList<QPair<int, int>> byTop; // top, slot
        for (int k = 1; k <= 100; ++k) {
            const QRect box = p.element(rowCell(k)).box;
            // Columns are matched by left edge within 2 px, so a cell such as slot 38, two px left
            // of its column, is still counted in that column.
            if (qAbs(box.left() - lefts[column]) <= 2)
                byTop << qMakePair(box.top(), k);
        }
        // Pairs sort by top first, which gives the top-to-bottom reading; equal tops would fall
        // back to slot number.
        std::sort(byTop.begin(), byTop.end());
        QList<int> order;
        for (const auto &entry : byTop)
            order << entry.second;
        // Columns 2 and 3 reuse the lists of columns 0 and 1 shifted by 50.
        QList<int> expected = firstPair[column % 2];
        if (column >= 2)
            for (int &k : expected)
                k += 50;
        QCOMPARE(order, expected);
    }
}

void TestDortIslemPage::rowFormOffGridCells_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QRect>("box");
    QTest::newRow("slot 38 two px left") << 38 << QRect(10, 978, 166, 20);
    QTest::newRow("slot 45 two px taller") << 45 << QRect(12, 258, 166, 22);
    QTest::newRow("slot 50 raised") << 50 << QRect(191, 1010, 166, 20);
    QTest::newRow("slot 58 one px lower") << 58 << QRect(552, 739, 166, 20);
    QTest::newRow("slot 67 one px lower") << 67 << QRect(552, 339, 166, 20);
    QTest::newRow("slot 70 one px lower") << 70 << QRect(552, 219, 166, 20);
    QTest::newRow("slot 82 one px lower") << 82 << QRect(372, 739, 166, 20);
    QTest::newRow("slot 88 two px left") << 88 << QRect(370, 978, 166, 20);
    QTest::newRow("slot 93 four px higher") << 93 << QRect(372, 174, 166, 20);
    QTest::newRow("slot 95 higher and taller") << 95 << QRect(372, 257, 166, 22);
    QTest::newRow("slot 96 one px higher") << 96 << QRect(372, 297, 166, 20);
}

void TestDortIslemPage::rowFormOffGridCells()
{
    QFETCH(int, slot);
    QFETCH(QRect, box);
    const PageTemplate p = buildQuickRepRowForm();
    QCOMPARE(p.element(rowCell(slot)).box, box);

    // Every other cell sits on the grid: a column's left edge and a line's top.
    if (slot != 38)
        return;
    const QList<int> offGrid = {38, 45, 50, 58, 67, 70, 82, 88, 93, 95, 96};
    for (int k = 1; k <= 100; ++k) {
        if (offGrid.contains(k))
            continue;
        const QRect b = p.element(rowCell(k)).box;
        QVERIFY2(QList<int>({12, 191, 372, 552}).contains(b.left()), qPrintable(rowCell(k)));
        // Grid tops are 58 plus a multiple of 40, up to 978 (24 positions), plus the foot at 1013,
        // which gives 25 cells per column.
        QVERIFY2(b.top() == 1013 || (b.top() >= 58 && b.top() <= 978 && (b.top() - 58) % 40 == 0),
                 qPrintable(rowCell(k)));
        QCOMPARE(b.size(), QSize(166, 20));
    }
}

void TestDortIslemPage::fillers_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("lastSlot");
    QTest::newRow("column form copies rows 0 to 2 of slots 1-50") << "QuickRep1" << 50;
    QTest::newRow("long division copies rows 0 and 1 of slots 1-35") << "QuickRep2" << 35;
    QTest::newRow("row form copies row 3 of slots 1-100") << "QuickRepYanyana" << 100;
}

void TestDortIslemPage::fillers()
{
    QFETCH(QString, page);
    QFETCH(int, lastSlot);
    PageTemplate p = build(page);
    const PageTemplate untouched = build(page);

    // slot -> (field, element) pairs this template shows
    auto cellsOf = [&](int k) {
        QList<QPair<int, QString>> cells;
        if (page == "QuickRep1") {
            const ColumnCells c = columnCells(k);
            cells = {{UpperNumber, c.upper}, {LowerNumber, c.lower}, {Result, c.result}};
        } else if (page == "QuickRep2") {
            const DivisionCells c = divisionCells(k);
            cells = {{UpperNumber, c.dividend}, {LowerNumber, c.divisor}};
        } else {
            cells = {{Row, rowCell(k)}};
        }
        return cells;
    };
    // Each page has its own filler; the lambda picks it by template name, so the same checks serve
    // all three pages.
    auto fill = [&](const QuestionTable &t) {
        if (page == "QuickRep1")
            AltAltaDoldur(p, t);
        else if (page == "QuickRep2")
            BolmeDoldur(p, t);
        else
            YanYanaDoldur(p, t);
    };

    // The first fill supplies every field of every slot; each shown cell must then hold the table
    // entry for its own field and slot.
    const QuestionTable full = labelledTable();
    fill(full);
    QSet<QString> written;
    for (int k = 1; k <= lastSlot; ++k)
        for (const auto &[field, name] : cellsOf(k)) {
            QCOMPARE(p.text(name), full(field, k));
            written.insert(name);
        }
    // Nothing else on the page changes: signs, footer and header keep their texts.
    for (const PageElement &e : untouched.elements())
        if (!written.contains(e.name))
            QCOMPARE(p.text(e.name), e.text);

    // A second sheet with empty slots leaves no text of the first one.
    QuestionTable sparse(4, 101);
    // Only every third slot (1, 4, 7, … 100) gets text. The others stay empty, so their cells must
    // be emptied rather than keep the first sheet's text.
    for (int k = 1; k <= 100; k += 3)
        for (int f = 0; f < 4; ++f)
            sparse(f, k) = QStringLiteral("n%1").arg(k);
    fill(sparse);
    for (int k = 1; k <= lastSlot; ++k)
        for (const auto &[field, name] : cellsOf(k))
            QCOMPARE(p.text(name), sparse(field, k));
}

void TestDortIslemPage::ruleAndSign_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("sign");
    // The rule is right-aligned to the cells' right edge at o.x + 50, so width 30 starts at x0 +
    // 20 and width 62 starts at x0 − 12.
    QTest::newRow("single digits: 30 px, rule from x0+20") << 30 << "+";
    QTest::newRow("two-digit tables: 40 px") << 40 << "x";
    QTest::newRow("three digits: 52 px") << 52 << "-";
    QTest::newRow("four digits: 62 px, 12 px left of the cells") << 62 << "x";
}

void TestDortIslemPage::ruleAndSign()
{
    QFETCH(int, width);
    QFETCH(QString, sign);
    PageTemplate p = buildQuickRep1();
    // QRLabel1 starts as "+"; this is checked before CizgiAyarla runs.
    QCOMPARE(p.text(QStringLiteral("QRLabel1")), QStringLiteral("+"));
    CizgiAyarla(p, width, sign);
    for (int k = 1; k <= 50; ++k) {
        const QPoint o = columnOrigin(k);
        const ColumnCells c = columnCells(k);
        // For all 50 slots, the rule sits 40 px and the sign 22 px below the slot origin, both
        // starting at the rule's left edge.
        QCOMPARE(p.element(c.rule).box, QRect(o.x() + 50 - width, o.y() + 40, width, 5));
        QCOMPARE(p.element(c.sign).box.topLeft(), QPoint(o.x() + 50 - width, o.y() + 22));
        QCOMPARE(p.text(c.sign), sign);
        // the numbers stay where they were
        QCOMPARE(p.element(c.upper).box, QRect(o.x(), o.y(), 50, 20));
        QCOMPARE(p.element(c.lower).box, QRect(o.x(), o.y() + 20, 50, 20));
    }
}

void TestDortIslemPage::spacing_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("printedSlots");
    QTest::addColumn<int>("hiddenElements");
    // The hidden counts follow from odd rows of five slots staying visible. On the column form, 25
    // hidden slots × 5 elements = 125. Long division's 35 slots form 7 rows, and rows 2, 4 and 6
    // hide 15 slots × 4 elements = 60.
    QTest::newRow("column form prints 25 of 50") << "QuickRep1" << 25 << 125;
    QTest::newRow("long division prints 20 of 35") << "QuickRep2" << 20 << 60;
    QTest::newRow("row form has no spacing") << "QuickRepYanyana" << 100 << 0;
}

void TestDortIslemPage::spacing()
{
    QFETCH(QString, page);
    QFETCH(int, printedSlots);
    QFETCH(int, hiddenElements);
    PageTemplate p = build(page);
    const PageTemplate before = build(page);
    // BuyukBosluk only hides elements; the box comparison below requires that nothing moves.
    BuyukBosluk(p);

    int hidden = 0;
    for (const PageElement &e : p.elements()) {
        hidden += !e.visible;
        QCOMPARE(e.box, before.element(e.name).box); // nothing moves
    }
    QCOMPARE(hidden, hiddenElements);

    int printed = 0;
    for (int k = 1; k <= 100; ++k) {
        // Slots run five per row, so slots 1–5 are row 1 and slot 6 starts row 2.
        const int row = (k - 1) / 5 + 1;
        QStringList names;
        if (page == "QuickRep1" && k <= 50) {
            const ColumnCells c = columnCells(k);
            names = {c.upper, c.lower, c.sign, c.rule, c.result};
        } else if (page == "QuickRep2" && k <= 35) {
            const DivisionCells c = divisionCells(k);
            names = {c.dividend, c.divisor, c.vertical, c.horizontal};
        } else if (page == "QuickRepYanyana") {
            names = {rowCell(k)};
        }
        if (names.isEmpty())
            continue;
        // All elements of a slot must share one visibility, taken from the first name in its list.
        const bool shown = p.element(names.first()).visible;
        for (const QString &n : names)
            QCOMPARE(p.element(n).visible, shown);
        // The row form hides nothing, so only the other two pages are tied to odd rows.
        if (page != "QuickRepYanyana")
            QCOMPARE(shown, row % 2 == 1);
        printed += shown;
    }
    QCOMPARE(printed, printedSlots);

    // NormalBosluk must bring back every element on the page, not only the slot cells counted
    // above.
    NormalBosluk(p);
    for (const PageElement &e : p.elements())
        QVERIFY2(e.visible, qPrintable(e.name));
}

void TestDortIslemPage::footerCells_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("site");
    QTest::newRow("column form") << "QuickRep1" << "QRLabel53" << "QRLabel54" << "QRLabel52";
    QTest::newRow("long division") << "QuickRep2" << "QRLabel51" << "QRLabel61" << "QRLabel62";
    QTest::newRow("row form") << "QuickRepYanyana" << "QRLabel64" << "QRLabel65" << "QRLabel63";
}

void TestDortIslemPage::footerCells()
{
    QFETCH(QString, page);
    const PageTemplate p = build(page);
    // footerNames finds the teacher, date and site cells, whose element names differ on each page.
    const FooterNames n = footerNames(p);
    QTEST(n.teacher, "teacher");
    QTEST(n.date, "date");
    QTEST(n.site, "site");
    // Teacher and date start as dotted placeholders, and the site cell holds siteName().
    QCOMPARE(p.text(n.teacher), QStringLiteral("..............."));
    QCOMPARE(p.text(n.date), QStringLiteral("..............."));
    QCOMPARE(p.text(n.site), siteName());
    QCOMPARE(p.element(n.teacher).font.bold, true);

    // Both ribbon pictures reach the page.
    const QImage img = renderPageImage(p);
    for (const PageElement &e : p.elements())
        if (e.kind == ElementKind::Image)
            QVERIFY2(inkIn(img, p, e.box) > 500, qPrintable(e.name));

    // Every Turkish letter of a teacher line has a glyph in the footer font.
    const QString line = QStringLiteral("Hazırlayan: Ayşe Öğretmen Işıkçı Ğİüç");
    // Checks the raw font resolved for the teacher label's family at 13 px bold, the size and
    // weight the label carries.
    QFont f(p.element(n.teacher).font.family);
    f.setPixelSize(13);
    f.setBold(true);
    const QRawFont raw = QRawFont::fromFont(f);
    for (const QChar ch : line)
        QVERIFY2(raw.supportsCharacter(ch), qPrintable(QString(ch)));
}

// QTEST_MAIN is used here because rendering and QRawFont need a GUI application.
QTEST_MAIN(TestDortIslemPage)
#include "tst_dortislem_page.moc"
