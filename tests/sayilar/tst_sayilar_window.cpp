// The whole-number window: its controls, its cascade with the persistent
// layout states, the generation sequence on the page, copies as jobs; and
// the same states through the scripted driver.

#include "windowtest.h"

#include "core/page.h"
#include "core/random.h"
#include "core/sheet/linepage.h"
#include "topics/sayilar/generators.h"
#include "topics/sayilar/window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <set>

namespace {

const QString kWindow = QStringLiteral("TFormSorulikSayilar");
const QString kPage = QStringLiteral("QuickRepSayilar");

QJsonObject control(const QJsonObject &window, const QString &name)
{
    for (const auto &c : window.value(QStringLiteral("controls")).toArray())
        if (c.toObject().value(QStringLiteral("name")).toString() == name)
            return c.toObject();
    return {};
}

} // namespace

class TestSayilarWindow : public WindowFixture<TFormSorulikSayilar>
{
    Q_OBJECT
private:
    PageTemplate &page() { return WindowFixture::page(kPage); }
    // Columns 0 and 1 are the two halves of the sheet, and lines run from 1 to 24. The tests read
    // column 1 to see whether the second half was filled.
    QString cell(int column, int line) { return page().text(lineCell(column, line)); }

private slots:
    // Each test starts from a freshly seeded random source and a new window built on a fixed date.
    // This makes every sheet repeatable, and the date can be compared with the page label later.
    void init()
    {
        randomSource().seed(20090602);
        setUpWindow(QDate(2009, 6, 2));
    }

    // Before any choice, no kind is selected, and generate, preview and print are all disabled.
    // The digit list holds 9 entries and the copies list holds 20. The table has one field of 49
    // slots, and the tests below compare slots 1 to 48 with the two 24-line columns.
    void startState()
    {
        QCOMPARE(list("ComboBox1")->currentIndex(), -1);
        QCOMPARE(list("ComboBox3")->count(), 9);
        QCOMPARE(list("ComboBox4")->count(), 20);
        QVERIFY(list("ComboBox2")->isEnabled());
        QVERIFY(!w().generateButton()->isEnabled());
        QVERIFY(!w().previewButton()->isEnabled());
        QVERIFY(!w().printButton()->isEnabled());
        QCOMPARE(w().questionTable()->fieldCount(), 1);
        QCOMPARE(w().questionTable()->slotCount(), 49);
    }

    // The window's sheet is the generator's, drawn with the chosen digit count.
    void sheetIsTheGenerators()
    {
        choose(w(), "ComboBox1", "Karşılaştırma");
        choose(w(), "ComboBox3", "5");
        // The random source is copied before the click so the generator, run on the copy, draws
        // the same numbers the window draws. Without the copy, the expected sheet would be built
        // from later numbers and would not match.
        RandomSource replay = randomSource();
        w().generateButton()->click();
        const Sheet expected = sayilar::generateComparison(replay, sayilar::Options{5}, *m_dialogs);
        QCOMPARE(*w().questionTable(), expected.SoruMetinleri);
        QCOMPARE(page().text(kLineInstructionCell), expected.instruction);
        for (int k = 1; k <= 24; ++k) {
            QCOMPARE(cell(0, k), expected.SoruMetinleri(0, k));
            QCOMPARE(cell(1, k), expected.SoruMetinleri(0, k + 24));
        }
        QVERIFY(page().element(kLineSeparator).visible);
        QVERIFY(w().previewButton()->isEnabled() && w().printButton()->isEnabled());
        // QRLabel53 stays empty, and QRLabel54 carries the fixture's date in day/month/year form.
        QCOMPARE(page().text("QRLabel53"), QString());
        QCOMPARE(page().text("QRLabel54"), QStringLiteral("02/06/2009"));
    }

    // With "Sayı Yazma" and 8 digits, the layout is forced to "Tek Sütun" and the list is locked.
    // Every cell of column 0 widens to 1000, against 330 elsewhere in this test. The second column
    // and slots 25 to 48 stay empty.
    void eightDigitWordsTakeOneWideColumn()
    {
        choose(w(), "ComboBox1", "Sayı Yazma");
        choose(w(), "ComboBox3", "8");
        QCOMPARE(list("ComboBox2")->currentText(), QStringLiteral("Tek Sütun"));
        QVERIFY(!list("ComboBox2")->isEnabled());
        w().generateButton()->click();
        QVERIFY(!page().element(kLineSeparator).visible);
        for (int k = 1; k <= 24; ++k) {
            QCOMPARE(page().element(lineCell(0, k)).box.width(), 1000);
            QVERIFY(!cell(0, k).isEmpty());
            QCOMPARE(cell(1, k), QString());
            // questionTable() returns a pointer, so the slot is read through an explicit
            // operator() call.
            QCOMPARE(w().questionTable()->operator()(0, k + 24), QString());
        }
    }

    // Chosen 7 digits with number words, the layout list stays on one column
    // when the kind changes; only a new digit count frees it.
    void layoutListStaysUntilDigitsChange()
    {
        choose(w(), "ComboBox1", "Sayı Yazma");
        choose(w(), "ComboBox3", "7");
        // Changing the kind away from "Sayı Yazma" neither unlocks the list nor resets it.
        choose(w(), "ComboBox1", "Sayı Okuma");
        QVERIFY(!list("ComboBox2")->isEnabled());
        QCOMPARE(list("ComboBox2")->currentText(), QStringLiteral("Tek Sütun"));
        w().generateButton()->click();
        QVERIFY(!page().element(kLineSeparator).visible);
        // The lock keeps one column, but the cells keep the narrow 330 width, because the width of
        // 1000 only showed up with "Sayı Yazma".
        QCOMPARE(page().element(lineCell(0, 1)).box.width(), 330);
        QCOMPARE(cell(1, 1), QString());
        // A new digit count frees the list without changing its text, so "Tek Sütun" is still
        // chosen afterwards.
        choose(w(), "ComboBox3", "4");
        QVERIFY(list("ComboBox2")->isEnabled());
        QCOMPARE(list("ComboBox2")->currentText(), QStringLiteral("Tek Sütun"));
    }

    // After a wide sheet the list reads one column; choosing two columns
    // again brings the separator back at the next sheet.
    void wideSheetLeavesOneColumnChosen()
    {
        choose(w(), "ComboBox1", "Sayı Yazma");
        choose(w(), "ComboBox3", "9");
        w().generateButton()->click();
        // Changing the digits after a wide sheet leaves "Tek Sütun" in the list. Only an explicit
        // "İki Sütun" choice brings two columns back.
        choose(w(), "ComboBox3", "6");
        QCOMPARE(list("ComboBox2")->currentText(), QStringLiteral("Tek Sütun"));
        choose(w(), "ComboBox2", "İki Sütun");
        w().generateButton()->click();
        QVERIFY(page().element(kLineSeparator).visible);
        QCOMPARE(page().element(lineCell(0, 1)).box.width(), 330);
        QVERIFY(!cell(1, 24).isEmpty());
    }

    // Choosing a layout alone enables generation. Clicking then draws no random numbers, because
    // the source's state is unchanged. It fills no cell and no instruction, yet preview is still
    // enabled.
    void layoutBeforeKindGivesAnEmptySheet()
    {
        choose(w(), "ComboBox2", "Tek Sütun");
        QVERIFY(w().generateButton()->isEnabled());
        const uint64_t before = randomSource().state();
        w().generateButton()->click();
        QCOMPARE(randomSource().state(), before);
        for (int k = 1; k <= 24; ++k)
            QVERIFY(cell(0, k).isEmpty() && cell(1, k).isEmpty());
        QCOMPARE(page().text(kLineInstructionCell), QString());
        QVERIFY(w().previewButton()->isEnabled());
    }

    // After a wide sheet, changing the kind disables preview and print until the next sheet is
    // made. The cells return to width 330 even before generating.
    void kindChangeDisablesOutputAndNarrows()
    {
        choose(w(), "ComboBox1", "Sayı Yazma");
        choose(w(), "ComboBox3", "9");
        w().generateButton()->click();
        choose(w(), "ComboBox1", "Sıralama");
        QVERIFY(!w().previewButton()->isEnabled());
        QVERIFY(!w().printButton()->isEnabled());
        QVERIFY(w().generateButton()->isEnabled());
        QCOMPARE(page().element(lineCell(0, 5)).box.width(), 330);
    }

    // With rounding and 1 digit, the window logs exactly one notice. The cell then holds a
    // two-digit number padded with three blanks, so the digit count was raised by one.
    void roundingRaisesOneDigit()
    {
        choose(w(), "ComboBox1", "Sayı Yuvarlama");
        choose(w(), "ComboBox3", "1");
        w().generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{"notice:" + sayilar::roundingWarning()});
        QVERIFY(QRegularExpression("^[1-9][0-9]   $").match(cell(0, 1)).hasMatch());
    }

    // Three copies become three separate single-copy print jobs, each "print:QuickRepSayilarx1". A
    // preview is one job whatever the copy count.
    void copiesAreSeparateJobs()
    {
        choose(w(), "ComboBox1", "Tek ve Çift Sayılar");
        w().generateButton()->click();
        choose(w(), "ComboBox4", "3");
        w().printButton()->click();
        w().previewButton()->click();
        const QString job = "print:" + kPage + "x1";
        QCOMPARE(m_output->jobs, (QStringList{job, job, job, "preview:" + kPage}));
    }

    // Long texts: the whole sheet in one size, the largest with which every
    // row stands whole on one line of what is printed of its cell.
    void longTextsFitTheirLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("digits");
        QTest::newRow("Sayı Yazma, 6 digits") << "Sayı Yazma" << "6";
        QTest::newRow("Sayı Yazma, 9 digits, wide") << "Sayı Yazma" << "9";
        QTest::newRow("Sıralama, 9 digits") << "Sıralama" << "9";
        QTest::newRow("Tek ve Çift, 9 digits") << "Tek ve Çift Sayılar" << "9";
        QTest::newRow("Sayı Okuma, 3 digits") << "Sayı Okuma" << "3";
    }
    // Over five sheets per data row, every non-empty cell must be fitted on one line at its
    // element's own pixel size. All cells of one sheet must share a single size. Unless that size
    // is 19, at least one row must overflow at one pixel more, so the size is the largest that
    // fits.
    void longTextsFitTheirLines()
    {
        QFETCH(QString, kind);
        QFETCH(QString, digits);
        choose(w(), "ComboBox1", kind);
        choose(w(), "ComboBox3", digits);
        std::set<QString> sizes;
        for (int sheet = 0; sheet < 5; ++sheet) {
            w().generateButton()->click();
            std::set<int> sheetSizes;
            bool fullAtOneMore = true; // one pixel larger, every row would still fit
            for (int column : {0, 1}) {
                for (int k = 1; k <= 24; ++k) {
                    const PageElement &e = page().element(lineCell(column, k));
                    if (e.text.isEmpty())
                        continue;
                    const TextFit fit = fittedText(page(), e);
                    QCOMPARE(fit.lines, 1);
                    QCOMPARE(fit.pixelSize, e.font.pixelSize);
                    sheetSizes.insert(fit.pixelSize);
                    QFont font(e.font.family);
                    font.setPixelSize(fit.pixelSize);
                    // The usable width is the cell's right edge clipped at 718. For example, a
                    // cell at left 30 and width 1000 gets 688, while one at left 30 and width 330
                    // keeps 330.
                    const int visible = qMin(e.box.left() + e.box.width(), 718) - e.box.left();
                    QString shown = e.text; // trailing blanks take no room; leading ones do
                    while (shown.endsWith(QLatin1Char(' ')))
                        shown.chop(1);
                    QVERIFY2(QFontMetricsF(font).horizontalAdvance(shown) <= visible, qPrintable(e.text));
                    font.setPixelSize(fit.pixelSize + 1);
                    // Any single row that no longer fits at one pixel more clears the flag for the
                    // whole sheet.
                    if (QFontMetricsF(font).horizontalAdvance(shown) > visible)
                        fullAtOneMore = false;
                }
            }
            QCOMPARE(sheetSizes.size(), size_t(1));
            QVERIFY(*sheetSizes.begin() == 19 || !fullAtOneMore);
            // The sizes are collected across the five sheets and only logged, for example as
            // "17px, 19px". They are not compared.
            sizes.insert(QStringLiteral("%1px").arg(*sheetSizes.begin()));
        }
        qInfo() << kind << digits << QStringList(sizes.begin(), sizes.end()).join(", ");
    }

    // The persistent layout states through the scripted driver.
    void driverKeepsTheLayoutStates()
    {
        const QString W = kWindow;
        // The steps set the lock (words, 7 digits, then a kind change) and dump the window while
        // it is locked. They then generate, dump the page and table, change digits to 3 to unlock,
        // dump the window again, and finally pick two columns.
        const ScriptRun run = runDriver({"--clock", "1244000000", "--today", "2009-06-02",
                                         "select:" + W + ".ComboBox1=Sayı Yazma", "select:" + W + ".ComboBox3=7",
                                         "select:" + W + ".ComboBox1=Sayı Okuma", "dump-window:" + W,
                                         "click:" + W + ".ButtonHazirla", "dump-page:" + W + "." + kPage,
                                         "dump-table:" + W, "select:" + W + ".ComboBox3=3", "dump-window:" + W,
                                         "select:" + W + ".ComboBox2=İki Sütun"});
        QCOMPARE(run.exitCode, 0);
        // Only window dumps carry "controls", and there are two dump-window steps, so the first
        // must show the list locked on "Tek Sütun" and the second unlocked.
        const auto windows = run.linesWith(QStringLiteral("controls"));
        QCOMPARE(windows.size(), 2);
        const QJsonObject locked = control(windows.at(0), QStringLiteral("ComboBox2"));
        QCOMPARE(locked.value(QStringLiteral("text")).toString(), QStringLiteral("Tek Sütun"));
        QCOMPARE(locked.value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(control(windows.at(1), QStringLiteral("ComboBox2")).value(QStringLiteral("enabled")).toBool(), true);
        // The one table dump shows a single field of 49 slots. Slot 1 is filled, but slot 25, the
        // first of the second column, is empty because the layout was one column.
        const auto tables = run.linesWith(QStringLiteral("fields"));
        QCOMPARE(tables.size(), 1);
        const QJsonArray fields = tables.first().value(QStringLiteral("fields")).toArray();
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields.at(0).toArray().size(), 49);
        QVERIFY(!fields.at(0).toArray().at(1).toString().isEmpty());
        QCOMPARE(fields.at(0).toArray().at(25).toString(), QString());
    }

    void driverPrintsCopiesAsJobs()
    {
        const QString W = kWindow;
        const ScriptRun run = runDriver({"--clock", "1244000000", "--today", "2009-06-02",
                                         "select:" + W + ".ComboBox1=Karşılaştırma", "click:" + W + ".ButtonHazirla",
                                         "select:" + W + ".ComboBox4=3", "click:" + W + ".ButtonYazdir"});
        QCOMPARE(run.exitCode, 0);
        // Three copies through the driver give three output lines carrying "print", each naming
        // the page template.
        const auto jobs = run.linesWith(QStringLiteral("print"));
        QCOMPARE(jobs.size(), 3);
        QCOMPARE(jobs.first().value(QStringLiteral("print")).toString(), kPage);
    }
};

QTEST_MAIN(TestSayilarWindow)
#include "tst_sayilar_window.moc"
