#include "core/pageoutput.h"
#include "dortislem_page_testsupport.h"

using namespace dortislem;
using namespace dortislemtest;

namespace {

// Separate marks (digits, stars) in a band of the page: runs of columns with ink.
int marksIn(const QImage &img, const PageTemplate &page, const QRect &box)
{
    const QPoint off = printableOffsetPixels(page);
    const QRect r = box.translated(off);
    int marks = 0;
    bool inMark = false;
    for (int x = r.left(); x <= r.right(); ++x) {
        bool ink = false;
        for (int y = r.top(); y <= r.bottom() && !ink; ++y)
            ink = isInk(img.pixel(x, y));
        marks += ink && !inMark;
        inMark = ink;
    }
    return marks;
}

} // namespace

// The four operations pages as printed: numbers, masks, brackets, row texts,
// teacher lines and the blank bands of the big spacing, read from rendered
// pages.
class TestDortIslemPageRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void renderedColumnForm();
    void renderedDivisionBracket();
    void renderedLongestRowText();
    void renderedStarMasks();
    void renderedTeacherLine_data();
    void renderedTeacherLine();
    void renderedBigSpacingLeavesBlankBands();
    void firstRowClearOfTheHeaderRibbon_data();
    void firstRowClearOfTheHeaderRibbon();
};

void TestDortIslemPageRender::renderedColumnForm()
{
    PageTemplate p = buildQuickRep1();
    QuestionTable t(4, 101);
    for (int k = 1; k <= 50; ++k) {
        t(UpperNumber, k) = QStringLiteral("4527");
        t(LowerNumber, k) = QStringLiteral("385");
    }
    AltAltaDoldur(p, t);
    CizgiAyarla(p, 62, QStringLiteral("x"));
    const QImage img = renderPageImage(p);
    for (int k : {1, 13, 50}) {
        const QPoint o = columnOrigin(k);
        // The lower number ends at the cells' right edge, where the rule ends.
        const auto number = inkSpan(img, p, QRect(o.x(), o.y() + 20, 50, 20));
        QVERIFY(number.second >= o.x() + 44 && number.second < o.x() + 50);
        const auto rule = inkSpan(img, p, QRect(o.x() - 20, o.y() + 41, 80, 3));
        QCOMPARE(rule.first, o.x() - 12);
        QCOMPARE(rule.second, o.x() + 49);
        // The sign stands left of the lower number, above the rule.
        const auto sign = inkSpan(img, p, QRect(o.x() - 12, o.y() + 22, 14, 18));
        QVERIFY(sign.first >= o.x() - 12);
        QVERIFY(sign.second >= 0 && sign.second < number.first);
    }
}

void TestDortIslemPageRender::renderedDivisionBracket()
{
    PageTemplate p = buildQuickRep2();
    QuestionTable t(4, 101);
    for (int k = 1; k <= 35; ++k) {
        t(UpperNumber, k) = QStringLiteral("40596");
        // The widest three-digit divisor.
        t(LowerNumber, k) = QStringLiteral("888");
    }
    BolmeDoldur(p, t);
    const QImage img = renderPageImage(p);
    const QPoint off = printableOffsetPixels(p);
    for (int k : {1, 19, 35}) {
        const DivisionCells c = divisionCells(k);
        const QRect v = p.element(c.vertical).box;
        const QRect h = p.element(c.horizontal).box;
        const int lineY = h.top() + 2;
        // The horizontal stroke runs unbroken from the vertical one.
        for (int x = v.left() + 1; x < h.right(); ++x)
            QVERIFY2(isInk(img.pixel(x + off.x(), lineY + off.y())), qPrintable(QString::number(x)));
        for (int y = v.top(); y < v.bottom(); ++y)
            QVERIFY(isInk(img.pixel(v.left() + 1 + off.x(), y + off.y())));
        // Both numbers are drawn, the dividend left of the stroke; the
        // stroke reaches past the divisor's last digit.
        const auto divisor = inkSpan(img, p, p.element(c.divisor).box);
        QVERIFY(divisor.first >= 0);
        QVERIFY2(h.right() >= divisor.second, qPrintable(QStringLiteral("%1 < %2").arg(h.right()).arg(divisor.second)));
        const auto dividend = inkSpan(img, p, p.element(c.dividend).box);
        QVERIFY(dividend.first >= 0 && dividend.second < v.left());
    }
}

void TestDortIslemPageRender::renderedLongestRowText()
{
    // A missing-term sum of two four-digit numbers is the longest row text.
    PageTemplate p = buildQuickRepRowForm();
    QuestionTable t(4, 101);
    for (int k = 1; k <= 100; ++k)
        t(Row, k) = QStringLiteral("9999 + ..... = 19998");
    YanYanaDoldur(p, t);
    const QImage img = renderPageImage(p);
    const int separators[] = {180, 361, 541, 718};
    for (int k : {38, 45, 1, 50, 88, 93, 67, 100}) {
        const QRect box = p.element(rowCell(k)).box;
        int column = 0;
        while (box.left() > separators[column])
            ++column;
        // The whole text is on one line: its sum reaches the right part of the
        // cell and stops before the separator.
        const auto span = inkSpan(img, p, QRect(box.left(), box.top(), separators[column] - box.left(), 20));
        QVERIFY2(span.second > box.left() + 155, qPrintable(rowCell(k)));
        QVERIFY2(span.second < separators[column] - 1, qPrintable(rowCell(k)));
        QCOMPARE(inkIn(img, p, QRect(box.left(), box.top() + 20, 160, 2)), 0);
    }
}

void TestDortIslemPageRender::renderedStarMasks()
{
    // A hidden four-digit term shows four stars: the mask is a fraction of a
    // pixel wider than its 50-pixel cell in the substitute for Arial, and must
    // not lose a star to a second line.
    PageTemplate p = buildQuickRep1();
    QuestionTable t(4, 101);
    for (int k = 1; k <= 50; ++k) {
        t(UpperNumber, k) = QStringLiteral("* * * *");
        t(LowerNumber, k) = QStringLiteral("* * * *");
        t(Result, k) = QStringLiteral("* * * * *");
    }
    AltAltaDoldur(p, t);
    CizgiAyarla(p, 62, QStringLiteral("+"));
    const QImage img = renderPageImage(p);
    for (int k : {1, 7, 50}) {
        const QPoint o = columnOrigin(k);
        QCOMPARE(marksIn(img, p, QRect(o.x() - 20, o.y(), 70, 20)), 4);
        // right of the sign, which ends at the cell's left edge
        QCOMPARE(marksIn(img, p, QRect(o.x() + 1, o.y() + 20, 49, 20)), 4);
        QCOMPARE(marksIn(img, p, QRect(o.x() - 20, o.y() + 46, 70, 20)), 5);
    }
}

void TestDortIslemPageRender::renderedTeacherLine_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("teacher");
    for (const char *page : kPages) {
        // Surnames ending in letters whose ink reaches past their advance.
        for (const char *name : {"Ayşe Işık", "Ali Demir", "Elif Çelik", "Veli Kaya"})
            QTest::addRow("%s, %s", page, name) << QString::fromLatin1(page) << QString::fromUtf8(name);
    }
}

void TestDortIslemPageRender::renderedTeacherLine()
{
    // The teacher line is printed whole, on one line.
    QFETCH(QString, page);
    QFETCH(QString, teacher);
    PageTemplate p = build(page);
    const QString teacherCell = footerNames(p).teacher;
    const QString line = QStringLiteral("Hazırlayan: ") + teacher;
    p.setText(teacherCell, line);
    const PageElement &e = p.element(teacherCell);
    QFont f(e.font.family);
    f.setPixelSize(e.font.pixelSize);
    f.setBold(e.font.bold);
    const qreal width = QFontMetricsF(f).horizontalAdvance(line);
    const QImage img = renderPageImage(p);
    const auto span = inkSpan(img, p, QRect(e.box.left(), e.box.top(), 300, 20));
    QVERIFY2(span.second > e.box.left() + width - 4, qPrintable(QString::number(span.second)));
}

void TestDortIslemPageRender::renderedBigSpacingLeavesBlankBands()
{
    PageTemplate column = buildQuickRep1();
    PageTemplate division = buildQuickRep2();
    const QuestionTable t = labelledTable();
    AltAltaDoldur(column, t);
    BolmeDoldur(division, t);
    BuyukBosluk(column);
    BuyukBosluk(division);
    const QImage c = renderPageImage(column);
    const QImage d = renderPageImage(division);
    // even rows of the column form: from the row's top to its result line
    for (int top : {152, 352, 552, 752, 952})
        QCOMPARE(inkIn(c, column, QRect(0, top, 718, 66)), 0);
    QVERIFY(inkIn(c, column, QRect(0, 248, 718, 66)) > 0);
    for (int top : {170, 458, 730})
        QCOMPARE(inkIn(d, division, QRect(0, top, 718, 39)), 0);
    QVERIFY(inkIn(d, division, QRect(0, 306, 718, 39)) > 0);
}

void TestDortIslemPageRender::firstRowClearOfTheHeaderRibbon_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("one digit") << "7" << "8";
    QTest::newRow("four digits") << "4527" << "385";
    QTest::newRow("round digits") << "6090" << "3008";
}

// The first row's upper numbers stand at least as far below the header
// ribbon's ink (its flags over the first and last columns included) as the
// lower numbers stand below them: in every pixel column of each number.
void TestDortIslemPageRender::firstRowClearOfTheHeaderRibbon()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    PageTemplate p = buildQuickRep1();
    QuestionTable t(4, 101);
    for (int k = 1; k <= 50; ++k) {
        t(UpperNumber, k) = upper;
        t(LowerNumber, k) = lower;
    }
    AltAltaDoldur(p, t);
    const QImage img = renderPageImage(p);
    const QPoint off = printableOffsetPixels(p);
    // Darker than the faint ringing of the ribbon picture's edges.
    auto ink = [&](int x, int y) { return qGray(img.pixel(x, y)) < 200; };
    for (int k = 1; k <= 5; ++k) {
        const QRect upperCell = p.element(columnCells(k).upper).box.translated(off);
        const QRect lowerCell = p.element(columnCells(k).lower).box.translated(off);
        int underRibbon = 1000, betweenNumbers = 1000;
        for (int x = upperCell.left(); x <= upperCell.right(); ++x) {
            int ribbon = -1, top = -1, bottom = -1, lowerTop = -1;
            for (int y = 0; y < upperCell.top(); ++y)
                if (ink(x, y))
                    ribbon = y;
            for (int y = upperCell.top(); y <= upperCell.bottom(); ++y)
                if (ink(x, y)) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                }
            for (int y = lowerCell.top(); y <= lowerCell.bottom() && lowerTop < 0; ++y)
                if (ink(x, y))
                    lowerTop = y;
            if (ribbon >= 0 && top >= 0)
                underRibbon = qMin(underRibbon, top - ribbon - 1);
            if (bottom >= 0 && lowerTop >= 0)
                betweenNumbers = qMin(betweenNumbers, lowerTop - bottom - 1);
        }
        QVERIFY2(underRibbon < 1000 && betweenNumbers < 1000, qPrintable(QStringLiteral("slot %1").arg(k)));
        QVERIFY2(underRibbon >= betweenNumbers,
                 qPrintable(QStringLiteral("slot %1: %2 blank rows under the ribbon, %3 between the numbers")
                                .arg(k)
                                .arg(underRibbon)
                                .arg(betweenNumbers)));
    }
}

QTEST_MAIN(TestDortIslemPageRender)
#include "tst_dortislem_page_render.moc"
