// Every sheet and its key carry the sheet's code in the footer ribbon, whole,
// large and dark enough to read from a grey-scale print, touching nothing.

#include "core/page.h"
#include "core/pageoutput.h"
#include "testsupport.h"
#include "topics/dortislem/window.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Name of the footer element that the test looks up, checks for visibility, and hides to get the
// render without the code.
const QString kLabel = QStringLiteral("SayfaKodu");

// A pixel counts as ink when its grey level, from 0 for black to 255 for white, is below 200.
// Lighter changed pixels still have to darken the page, but they are left out of the ink box, the
// darkness figures and the touching check.
bool isInk(QRgb p)
{
    return qGray(p) < 200;
}

// Runs pdftotext with "-" as the output, so the text comes back on standard output, and waits up
// to 30 seconds. If the tool fails or is not found, the result is an empty string, and the later
// contains check fails.
QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The fixture owns the window under test, and w() reaches it. init gives each data row the same
// starting setup.
class TestFooterCode : public WindowFixture<TFormSorulikAltAltaTamSayfa>
{
    Q_OBJECT

private slots:
    // Runs before every data row, so each row starts from the same fixed date and value rather
    // than from whatever the previous row left.
    void init() { setUpWindow(QDate(2011, 10, 1), 1300000000); }

    // Four rows: each of the two layout kinds, once for the sheet and once for its key.
    void theCodeIsReadableAndTouchesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("key");
        for (const QString &kind : {QStringLiteral("Alt alta işlem"), QStringLiteral("Yan yana işlem")}) {
            QTest::newRow(qPrintable(kind + QStringLiteral(", sheet"))) << kind << false;
            QTest::newRow(qPrintable(kind + QStringLiteral(", key"))) << kind << true;
        }
    }

    void theCodeIsReadableAndTouchesNothing()
    {
        QFETCH(QString, kind);
        QFETCH(bool, key);
        // Puts a name with non-ASCII letters into Edit1 before the sheet is made, so the footer is
        // checked with that text on the page.
        w().findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("Ayşe Işık Öğretmen"));
        // steps must report an empty string; any text it returns is what QCOMPARE prints on
        // failure.
        QCOMPARE(steps({QStringLiteral("ComboBox1=Toplama"), QStringLiteral("ComboBox2=Eldesiz Toplama"),
                        QStringLiteral("ComboBox6=") + kind, QStringLiteral("click:ButtonHazirla")}),
                 QString());
        const QString code = w().sheetCode();
        QVERIFY(!code.isEmpty());
        // For key rows, the answer key built from the current page is dereferenced, so answerKey
        // must return a page. Either way the page is copied, so the later setVisible leaves the
        // window alone.
        const PageTemplate page = key ? *w().answerKey(w().currentPage()) : w().currentPage();
        const PageElement *label = page.find(kLabel);
        QVERIFY2(label && label->visible, "no code in the footer");
        // fittedCaption gives the text and font as they are drawn. The size check below needs
        // pixelSize*3 >= 32, so 11 px passes (33) and 10 px fails (30).
        const FittedCaption fit = fittedCaption(*label);
        // The caption must be whole: a fitted text cut short or elided would not equal "Kod: "
        // plus the code.
        QCOMPARE(fit.text, QStringLiteral("Kod: ") + code);
        // 8 points and more: 96-dpi pixels are 3/4 of a point.
        QVERIFY2(fit.font.pixelSize * 3 >= 8 * 4, qPrintable(QString::number(fit.font.pixelSize)));

        // The same page is rendered with and without the code label, so every pixel that differs
        // between the two images comes from the code.
        PageTemplate without = page;
        without.setVisible(kLabel, false);
        const QImage with = renderPageImage(page);
        const QImage plain = renderPageImage(without);
        // ink starts as a null rectangle. Or-ing in a 1x1 rectangle for each ink pixel grows it
        // into their bounding box, because a union with a null rectangle is the other rectangle.
        QRect ink;
        // darkest starts at white (255) and only falls, while greySum and count give the mean grey
        // of the code's ink pixels.
        int darkest = 255;
        qint64 greySum = 0;
        int count = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                // Pixels the code does not change are skipped, so the checks below look only at
                // the code's own marks.
                if (with.pixel(x, y) == plain.pixel(x, y))
                    continue;
                // The code only darkens the page: it is drawn over nothing.
                QVERIFY2(qGray(with.pixel(x, y)) <= qGray(plain.pixel(x, y)),
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                // Changed pixels at 200 or lighter have already passed the darkening check and go
                // no further.
                if (!isInk(with.pixel(x, y)))
                    continue;
                ink |= QRect(x, y, 1, 1);
                darkest = qMin(darkest, qGray(with.pixel(x, y)));
                greySum += qGray(with.pixel(x, y));
                // The 3x3 check that follows reads the plain render. Any ink already on the page
                // at or next to one of the code's ink pixels therefore fails the test.
                ++count;
                // Touching nothing: white between it and any other ink.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        QVERIFY2(!isInk(plain.pixel(x + dx, y + dy)),
                                 qPrintable(QStringLiteral("the code at %1,%2 touches ink at %3,%4")
                                                .arg(x).arg(y).arg(x + dx).arg(y + dy)));
            }
        }
        // Requiring more than 100 ink pixels rejects a missing or tiny caption. It also means the
        // mean below never divides by zero, since a failed QVERIFY returns at once.
        QVERIFY(count > 100);
        // Black letters, which a grey-scale printer prints as black, not a light grey.
        QVERIFY2(darkest < 40, qPrintable(QString::number(darkest)));
        // The mean grey of the ink must be below 110, well under the 200 ink threshold, so the
        // letters as a whole print dark.
        QVERIFY2(greySum / count < 110, qPrintable(QString::number(greySum / count)));
        // Inside the footer ribbon, at the bottom of the page, right of its middle.
        const QPoint origin = printableOffsetPixels(page);
        // If no image element ends with serit_alt.jpg, ribbon stays null. A null rectangle
        // contains nothing, so the next check fails.
        QRect ribbon;
        for (const PageElement &e : page.elements())
            if (e.kind == ElementKind::Image && e.imagePath.endsWith(QLatin1String("serit_alt.jpg")))
                ribbon = e.box.translated(origin);
        QVERIFY2(ribbon.contains(ink), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        // The ink's left edge must lie past the ribbon's horizontal centre, which puts the whole
        // code in its right half.
        QVERIFY(ink.left() > ribbon.center().x());
        // Capitals as tall as 8-point print's.
        QVERIFY2(ink.height() >= 8, qPrintable(QString::number(ink.height())));
    }

    // Through the driver, in every topic: the sheet and its key written as
    // PDF carry "Kod: " and the code the driver reports.
    void everyTopicsSheetAndKeyCarryTheCode_data()
    {
        // settings are driver commands that make the sheet. window names the form, and page names
        // the report to render; an empty page marks the four-operations row.
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::newRow("four operations") << QStringList{QStringLiteral("select:TFormSorulikAltAltaTamSayfa.ComboBox1=Toplama"),
                                                        QStringLiteral("select:TFormSorulikAltAltaTamSayfa.ComboBox2=Eldesiz Toplama"),
                                                        QStringLiteral("click:TFormSorulikAltAltaTamSayfa.ButtonHazirla")}
                                         << QStringLiteral("TFormSorulikAltAltaTamSayfa") << QString();
        QTest::newRow("fractions") << QStringList{QStringLiteral("select:TFormSorulikKesir.ComboBox1=Toplama"),
                                                  QStringLiteral("select:TFormSorulikKesir.ComboBox2=Basit Kesir"),
                                                  QStringLiteral("select:TFormSorulikKesir.ComboBox3=Paydaları Eşit"),
                                                  QStringLiteral("click:TFormSorulikKesir.ButtonKesirHazirla")}
                                   << QStringLiteral("TFormSorulikKesir") << QStringLiteral("QuickRep1");
        QTest::newRow("decimals") << QStringList{QStringLiteral("select:TFormSorulikOndalik.ComboBox1=Ondalık Sayılarla Toplama"),
                                                 QStringLiteral("select:TFormSorulikOndalik.ComboBox3=İki Sütun"),
                                                 QStringLiteral("click:TFormSorulikOndalik.ButtonKesirHazirla")}
                                  << QStringLiteral("TFormSorulikOndalik") << QStringLiteral("QuickRepOndalik");
        QTest::newRow("numbers") << QStringList{QStringLiteral("select:TFormSorulikSayilar.ComboBox1=Sayı Okuma"),
                                                QStringLiteral("select:TFormSorulikSayilar.ComboBox2=İki Sütun"),
                                                QStringLiteral("select:TFormSorulikSayilar.ComboBox3=1"),
                                                QStringLiteral("click:TFormSorulikSayilar.ButtonHazirla")}
                                 << QStringLiteral("TFormSorulikSayilar") << QStringLiteral("QuickRepSayilar");
        QTest::newRow("measures") << QStringList{QStringLiteral("select:TFormSorulikOlculer.ComboBox1=Uzunluk Ölçüleri"),
                                                 QStringLiteral("select:TFormSorulikOlculer.ComboBox5=Basit"),
                                                 QStringLiteral("select:TFormSorulikOlculer.ComboBox2=İki Sütun"),
                                                 QStringLiteral("click:TFormSorulikOlculer.ButtonHazirla")}
                                  << QStringLiteral("TFormSorulikOlculer") << QStringLiteral("QuickRepSayilar");
        QTest::newRow("Roman numerals") << QStringList{QStringLiteral("select:TFormSorulikRomen.ComboBox1=10"),
                                                       QStringLiteral("click:TFormSorulikRomen.ButtonHazirla")}
                                        << QStringLiteral("TFormSorulikRomen") << QStringLiteral("QuickRepSayilar");
        QTest::newRow("clocks") << QStringList{QStringLiteral("check:TFormSorulikSaat.CheckBox1=1"),
                                               QStringLiteral("click:TFormSorulikSaat.ButtonHazirla")}
                                << QStringLiteral("TFormSorulikSaat") << QStringLiteral("QuickRepSayilar");
    }

    void everyTopicsSheetAndKeyCarryTheCode()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, window);
        QFETCH(QString, page);
        // The temporary directory and both PDFs are removed when it goes out of scope, after
        // pdfText has read them.
        QTemporaryDir dir;
        const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
        const QString key = dir.filePath(QStringLiteral("key.pdf"));
        // The four operations' page follows its kind: the one the press showed.
        const QString shown = page.isEmpty() ? QStringLiteral("QuickRep1") : page;
        // Fixed clock and date come first, then the row's settings that make the sheet. Only after
        // that are the code printed and the sheet and key rendered to the two paths, so the code
        // and the renders refer to the sheet just made.
        const ScriptRun run = runDriver(QStringList{QStringLiteral("--clock"), QStringLiteral("1700000000"),
                                                    QStringLiteral("--today"), QStringLiteral("2011-03-20")}
                                        + settings
                                        + QStringList{QStringLiteral("code:") + window,
                                                      QStringLiteral("render:%1.%2=%3").arg(window, shown, sheet),
                                                      QStringLiteral("render-key:%1.%2=%3").arg(window, shown, key)});
        // A non-zero exit fails the row and shows the driver's error text.
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        // Takes the "code" value of the first output line that carries one. value(0) gives an
        // empty entry when there is none, which the next check rejects.
        const QString code = run.linesWith(QStringLiteral("code")).value(0).value(QStringLiteral("code")).toString();
        QVERIFY(!code.isEmpty());
        // The sheet and the key must both carry the same code the driver reported.
        for (const QString &pdf : {sheet, key}) {
            const QString text = pdfText(pdf);
            QVERIFY2(text.contains(QStringLiteral("Kod: ") + code), qPrintable(text));
        }
    }
};

QTEST_MAIN(TestFooterCode)
#include "tst_footer_code.moc"
