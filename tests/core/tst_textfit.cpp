// A text wider than its cell is drawn whole: the font shrinks just enough,
// never below the readable size; past that the text takes two lines within
// its line pitch.

#include "core/fonts.h"
#include "core/page.h"
#include "core/pageoutput.h"
#include "core/sheet/linepage.h"
#include "core/textfit.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QtTest>

namespace {

QFont arial(int pixelSize)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    return f;
}

qreal width(const QString &line, int pixelSize)
{
    QString ink = line;
    while (ink.endsWith(QLatin1Char(' ')))
        ink.chop(1);
    return QFontMetricsF(arial(pixelSize)).horizontalAdvance(ink);
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void fitted_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<int>("lines");
        QTest::newRow("fits as it is") << "kırk yedi bin yedi yüz yetmiş yedi" << 330 << 1;
        QTest::newRow("trailing blank takes no room") << "299 dakika = ........ saat + ........ dakika " << 330 << 1;
        QTest::newRow("6 digits, slightly too long: one smaller line")
            << "doksan dokuz bin dokuz yüz doksan dokuz" << 330 << 1;
        QTest::newRow("6 digits, longest: two lines") << "dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz" << 330 << 2;
        QTest::newRow("9 digits in the wide cell: one line")
            << "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz" << 688 << 1;
        QTest::newRow("9-digit row of five numbers: two lines")
            << "999999999, 999999999, 999999999, 999999999, 999999999" << 330 << 2;
        QTest::newRow("7-digit row of five numbers") << "9999999, 9999999, 9999999, 9999999, 9999999" << 330 << 2;
    }
    void fitted()
    {
        QFETCH(QString, text);
        QFETCH(int, cellWidth);
        QFETCH(int, lines);
        const TextFit fit = fitText(text, arial(19), cellWidth, 40, 16);
        QCOMPARE(fit.lines, lines);
        QVERIFY(fit.pixelSize >= 16 && fit.pixelSize <= 19);
        const QStringList parts = fit.text.split(QLatin1Char('\n'));
        QCOMPARE(parts.size(), lines);
        for (const QString &part : parts)
            QVERIFY2(width(part, fit.pixelSize) <= cellWidth, qPrintable(part));
        if (lines == 1) {
            QCOMPARE(fit.text, text);
            // Just enough: one pixel more would not fit.
            if (fit.pixelSize < 19)
                QVERIFY(width(text, fit.pixelSize + 1) > cellWidth);
            QCOMPARE(fit.baselineShift,
                     QFontMetricsF(arial(19)).ascent() - QFontMetricsF(arial(fit.pixelSize)).ascent());
        } else {
            // Broken at a blank, nothing lost, both lines within the pitch.
            QCOMPARE(parts.join(QLatin1Char(' ')).simplified(), text.simplified());
            QVERIFY(parts.at(1).startsWith(QStringLiteral("    ")));
            QVERIFY(2 * QFontMetricsF(arial(fit.pixelSize)).lineSpacing() + 2 <= 40);
            QVERIFY(width(text, 16) > cellWidth);
        }
    }

    // Number words part after their group word when that is as even.
    void breaksAfterGroupWord()
    {
        const TextFit fit =
            fitText(QStringLiteral("dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz"), arial(19), 330, 40, 16);
        QCOMPARE(fit.text, QStringLiteral("dokuz yüz doksan dokuz bin\n    dokuz yüz doksan dokuz"));
    }

    // On the line page no ink of a long question reaches past its cell: not
    // over the separator in two columns, not past the printable width in the
    // wide column.
    void longQuestionsStayInTheirCells_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("text");
        QTest::newRow("6-digit words, two columns") << false << "dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz";
        QTest::newRow("9-digit row, two columns") << false << "999999999, 999999999, 999999999, 999999999, 999999999";
        QTest::newRow("9-digit words, wide column")
            << true << "dokuz yüz doksan dokuz milyon dokuz yüz doksan dokuz bin dokuz yüz doksan dokuz";
    }
    void longQuestionsStayInTheirCells()
    {
        QFETCH(bool, wide);
        QFETCH(QString, text);
        PageTemplate page = makeLinePage(QStringLiteral("QuickRepSayilar"), {370, QRect(364, 81, 3, 945)});
        setLeftColumnWide(page, wide);
        setLineSeparatorVisible(page, false);
        page.setText(lineCell(0, 3), text);
        const QImage image = renderPageImage(page);
        const QPoint origin = printableOffsetPixels(page);
        const int top = origin.y() + 82 + 80 - 12;
        const int from = origin.x() + (wide ? 718 : 30 + 330);
        int ink = 0;
        for (int y = top; y < top + 44; ++y)
            for (int x = from; x < from + 30; ++x)
                ink += qGray(image.pixel(x, y)) < 128;
        QCOMPARE(ink, 0);
        // Something was drawn in the cell itself.
        int inside = 0;
        for (int y = top; y < top + 44; ++y)
            for (int x = origin.x() + 30; x < origin.x() + 200; ++x)
                inside += qGray(image.pixel(x, y)) < 128;
        QVERIFY(inside > 100);
    }

    // No blank to break at and too wide even at the readable size: still whole, smaller.
    void unbreakableShrinksFurther()
    {
        const QString text = QStringLiteral("1234567890123456789012345678901234567890");
        const TextFit fit = fitText(text, arial(19), 330, 40, 16);
        QCOMPARE(fit.lines, 1);
        QCOMPARE(fit.text, text);
        QVERIFY(fit.pixelSize < 16);
        QVERIFY(width(text, fit.pixelSize) <= 330);
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
