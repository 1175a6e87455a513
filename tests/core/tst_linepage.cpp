// The two-column line page of 24 lines per column with its instruction line
// and separator, in both placements the windows use.

#include "core/sheet/linepage.h"

#include <QtTest>

namespace {

// The two placements of the right column. Each gives the column's left x (370 or 380) and the
// separator's box: 3 px wide at x 364, or 9 px wide at x 360, both 945 px high.
const LinePageGeometry kRight370{370, QRect(364, 81, 3, 945)};
const LinePageGeometry kRight380{380, QRect(360, 80, 9, 945)};

// Collects the element names in page.elements() order. drawingOrder treats that order as the order
// of drawing.
QStringList elementNames(const PageTemplate &page)
{
    QStringList names;
    for (const PageElement &e : page.elements())
        names << e.name;
    return names;
}

} // namespace

class TestLinePage : public QObject
{
    Q_OBJECT
private slots:
    void geometry_data()
    {
        QTest::addColumn<LinePageGeometry>("geometry");
        QTest::newRow("right column at 370") << kRight370;
        QTest::newRow("right column at 380") << kRight380;
    }
    void geometry()
    {
        QFETCH(LinePageGeometry, geometry);
        const PageTemplate page = makeLinePage(QStringLiteral("QuickRepSayilar"), geometry);
        QCOMPARE(page.name(), QStringLiteral("QuickRepSayilar"));
        QCOMPARE(page.marginSet(), MarginSet::Standard);

        for (int k = 1; k <= 24; ++k) {
            const int top = 82 + 40 * (k - 1);
            const PageElement &left = page.element(QStringLiteral("QRRichText%1").arg(k));
            const PageElement &right = page.element(QStringLiteral("QRRichText%1").arg(k + 25));
            QCOMPARE(left.box, QRect(30, top, 330, k == 6 ? 22 : 20));
            QCOMPARE(right.box, QRect(geometry.rightLeft, top, 330, 20));
            QCOMPARE(left.autoStretch, k == 1);
            QVERIFY(!right.autoStretch);
            // Every line cell in both columns must be plain Arial at 19 px, left aligned,
            // unframed, empty and visible.
            for (const PageElement *e : {&left, &right}) {
                QCOMPARE(e->kind, ElementKind::RichText);
                QCOMPARE(e->font.family, QStringLiteral("Arial"));
                QCOMPARE(e->font.pixelSize, 19);
                QVERIFY(!e->font.bold && !e->font.italic && !e->font.underline);
                QCOMPARE(e->align, Qt::Alignment(Qt::AlignLeft));
                QCOMPARE(e->frame, Frames(FrameNone));
                QVERIFY(e->text.isEmpty());
                QVERIFY(e->visible);
            }
        }
        QCOMPARE(page.element(QStringLiteral("QRRichText1")).box.top(), 82);
        QCOMPARE(page.element(QStringLiteral("QRRichText24")).box.top(), 1002);

        const PageElement &instruction = page.element(QStringLiteral("QRRichText25"));
        QCOMPARE(instruction.box, QRect(30, 55, 667, 20));
        QCOMPARE(instruction.font.family, QStringLiteral("Arial"));
        QCOMPARE(instruction.font.pixelSize, 19);
        QVERIFY(instruction.font.underline);
        QVERIFY(!instruction.font.bold);
        QCOMPARE(instruction.align, Qt::Alignment(Qt::AlignHCenter));

        // The separator is a vertical line with pen width 1, and its box is exactly the geometry's
        // separator rectangle.
        const PageElement &separator = page.element(QStringLiteral("QRShape1"));
        QCOMPARE(separator.kind, ElementKind::Line);
        QVERIFY(separator.vertical);
        QCOMPARE(separator.penWidth, 1);
        QCOMPARE(separator.box, geometry.separator);

        // Header and footer of the standard pages.
        QCOMPARE(page.element(QStringLiteral("QRLabel55")).box.topLeft(), QPoint(40, 0));
        QCOMPARE(page.element(QStringLiteral("QRImage1")).box, QRect(8, 22, 713, 25));
        QCOMPARE(page.element(QStringLiteral("QRImage2")).box, QRect(0, 1032, 713, 33));
        QCOMPARE(page.element(QStringLiteral("QRLabel53")).box.topLeft(), QPoint(56, 1064));
        QCOMPARE(page.element(QStringLiteral("QRLabel54")).box.topLeft(), QPoint(408, 1064));
        QCOMPARE(page.element(QStringLiteral("QRLabel52")).box.topLeft(), QPoint(592, 1064));
    }

    // Right lines, left lines, the instruction, header and footer, the
    // separator last: a widened left line covers the right line beside it.
    void drawingOrder()
    {
        const PageTemplate page = makeLinePage(QStringLiteral("QuickRepSayilar"), kRight370);
        QStringList expected;
        for (int k = 26; k <= 49; ++k)
            expected << QStringLiteral("QRRichText%1").arg(k);
        for (int k = 1; k <= 24; ++k)
            expected << QStringLiteral("QRRichText%1").arg(k);
        expected << QStringLiteral("QRRichText25") << QStringLiteral("QRLabel55") << QStringLiteral("QRLabel56")
                 << QStringLiteral("QRLabel57") << QStringLiteral("QRImage1") << QStringLiteral("QRImage2")
                 << QStringLiteral("QRLabel53") << QStringLiteral("QRLabel54") << QStringLiteral("QRLabel52")
                 << QStringLiteral("QRShape1");
        // Both geometries give the same order, so the placement changes only the positions.
        QCOMPARE(elementNames(page), expected);
        QCOMPARE(elementNames(makeLinePage(QStringLiteral("QuickRepSayilar"), kRight380)), expected);
    }

    void cellNames()
    {
        // lineCell(column, line) maps column 0 to cells 1-24 and column 1 to cells 26-49, which
        // skips the instruction cell 25.
        QCOMPARE(lineCell(0, 1), QStringLiteral("QRRichText1"));
        QCOMPARE(lineCell(0, 24), QStringLiteral("QRRichText24"));
        QCOMPARE(lineCell(1, 1), QStringLiteral("QRRichText26"));
        QCOMPARE(lineCell(1, 24), QStringLiteral("QRRichText49"));
        QCOMPARE(kLineInstructionCell, QStringLiteral("QRRichText25"));
        QCOMPARE(kLineSeparator, QStringLiteral("QRShape1"));
    }

    void tableShapes()
    {
        // The numbered shape is one field of 49 slots. The two-field shape is two fields of 25
        // slots each.
        const QuestionTable numbered = makeLineTable(LineTable::Numbered);
        QCOMPARE(numbered.fieldCount(), 1);
        QCOMPARE(numbered.slotCount(), 49);
        const QuestionTable twoFields = makeLineTable(LineTable::TwoFields);
        QCOMPARE(twoFields.fieldCount(), 2);
        QCOMPARE(twoFields.slotCount(), 25);
    }

    // Lines 1-24 of the left column and 25-48 of the right in either table shape.
    void fill_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("layout");
        QTest::newRow("questions 1-48, two columns") << int(LineTable::Numbered) << int(ColumnLayout::Two);
        QTest::newRow("questions 1-48, one column") << int(LineTable::Numbered) << int(ColumnLayout::One);
        QTest::newRow("two fields, two columns") << int(LineTable::TwoFields) << int(ColumnLayout::Two);
        QTest::newRow("two fields, one column") << int(LineTable::TwoFields) << int(ColumnLayout::One);
    }
    void fill()
    {
        QFETCH(int, shape);
        QFETCH(int, layout);
        const auto s = LineTable(shape);
        const bool two = ColumnLayout(layout) == ColumnLayout::Two;
        PageTemplate page = makeLinePage(QStringLiteral("QuickRepSayilar"), kRight380);
        // The separator is set to the opposite of what the fill should leave, so the visibility
        // check proves that fillLinePage sets it.
        setLineSeparatorVisible(page, !two); // the fill decides
        QuestionTable table = makeLineTable(s);
        // The numbered table holds question i in slot i of field 0. The two-field table holds
        // questions 1-24 in field 0 and 25-48 in field 1 at slot i - 24, so question 30 goes to
        // field 1, slot 6.
        for (int i = 1; i <= 48; ++i) {
            if (s == LineTable::Numbered)
                table(0, i) = QStringLiteral("q%1").arg(i);
            else
                table(i <= 24 ? 0 : 1, i <= 24 ? i : i - 24) = QStringLiteral("q%1").arg(i);
        }
        fillLinePage(page, table, s, ColumnLayout(layout));

        QCOMPARE(page.element(kLineSeparator).visible, two);
        // Left cell k shows question k. Right cell k + 25 shows question k + 24 in two columns and
        // stays empty in one column; for example cell 26 shows q25.
        for (int k = 1; k <= 24; ++k) {
            QCOMPARE(page.text(QStringLiteral("QRRichText%1").arg(k)), QStringLiteral("q%1").arg(k));
            QCOMPARE(page.text(QStringLiteral("QRRichText%1").arg(k + 25)),
                     two ? QStringLiteral("q%1").arg(k + 24) : QString());
            // One column empties the right questions of the table itself.
            QCOMPARE(lineQuestion(table, s, 1, k), two ? QStringLiteral("q%1").arg(k + 24) : QString());
            // lineQuestion reads the table back by column and line, whatever the table's shape.
            QCOMPARE(lineQuestion(table, s, 0, k), QStringLiteral("q%1").arg(k));
        }
        if (s == LineTable::Numbered)
            QVERIFY(table(0, 0).isEmpty());
        // The fill leaves the instruction cell untouched.
        QCOMPARE(page.text(kLineInstructionCell), QString()); // the generator's, not the fill's
    }

    void wideLeftColumn()
    {
        PageTemplate page = makeLinePage(QStringLiteral("QuickRepSayilar"), kRight370);
        // Widening sets every left cell to 1000 px while the right cells keep 330 px. Left cells
        // are drawn after right cells, so a wide left line covers its neighbour.
        setLeftColumnWide(page, true);
        for (int k = 1; k <= 24; ++k) {
            QCOMPARE(page.element(lineCell(0, k)).box.width(), 1000);
            QCOMPARE(page.element(lineCell(1, k)).box.width(), 330);
        }
        QCOMPARE(page.element(lineCell(0, 6)).box.height(), 22);
        setLeftColumnWide(page, false);
        for (int k = 1; k <= 24; ++k)
            QCOMPARE(page.element(lineCell(0, k)).box, QRect(30, 82 + 40 * (k - 1), 330, k == 6 ? 22 : 20));
    }

    void instructionAndSeparator()
    {
        PageTemplate page = makeLinePage(QStringLiteral("QuickRepSayilar"), kRight370);
        // setLineInstruction writes the text into cell 25, the instruction cell.
        setLineInstruction(page, QStringLiteral("Aşağıdaki alıştırmaları yapınız."));
        QCOMPARE(page.text(QStringLiteral("QRRichText25")), QStringLiteral("Aşağıdaki alıştırmaları yapınız."));
        setLineSeparatorVisible(page, false);
        QVERIFY(!page.element(QStringLiteral("QRShape1")).visible);
        setLineSeparatorVisible(page, true);
        QVERIFY(page.element(QStringLiteral("QRShape1")).visible);
    }

    // A key's answers end clear of the separator while it is drawn, and 4 px
    // inside the printable width (718 px) otherwise.
    void answerLimits_data()
    {
        QTest::addColumn<LinePageGeometry>("geometry");
        QTest::addColumn<bool>("separator");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("limit");
        // With the separator drawn, the left column's limit ends left of the separator's box: 360
        // for the 3 px separator at x 364, and 359 for the 9 px separator at x 360. With the
        // separator hidden, and for the right column, the limit is 714.
        QTest::newRow("370: left column beside the separator") << kRight370 << true << 0 << 360;
        QTest::newRow("380: left column beside the wide separator") << kRight380 << true << 0 << 359;
        QTest::newRow("370: left column alone") << kRight370 << false << 0 << 714;
        QTest::newRow("380: left column alone") << kRight380 << false << 0 << 714;
        QTest::newRow("370: right column") << kRight370 << true << 1 << 714;
        QTest::newRow("380: right column") << kRight380 << true << 1 << 714;
    }
    void answerLimits()
    {
        QFETCH(LinePageGeometry, geometry);
        QFETCH(bool, separator);
        QFETCH(int, column);
        QFETCH(int, limit);
        PageTemplate page = makeLinePage(QStringLiteral("QuickRepSayilar"), geometry);
        setLineSeparatorVisible(page, separator);
        QCOMPARE(lineAnswerLimit(page, column), limit);
        // Every limit must also stay below the page's printable width.
        QVERIFY(lineAnswerLimit(page, column) < page.printableWidth());
    }
};

QTEST_MAIN(TestLinePage)
#include "tst_linepage.moc"
