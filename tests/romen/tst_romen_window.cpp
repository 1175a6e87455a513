// The Roman numeral window: its controls, the largest number that holds
// back preview and print until the next sheet, and the driver's view of it.

#include "core/page.h"
#include "core/platform.h"
#include "core/random.h"
#include "windowtest.h"
#include "topics/romen/window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Object name of the window, used to address its controls in the driver commands.
const QString kWindow = QStringLiteral("TFormSorulikRomen");

// The largest numeral value in a sheet's texts (numerals up to XX).
int largestNumeral(const QStringList &texts)
{
    // Indexes 0 to 19 stand for the values 1 to 20.
    static const QStringList numerals{"I",  "II",  "III",  "IV",  "V",   "VI",  "VII",  "VIII",  "IX",  "X",
                                      "XI", "XII", "XIII", "XIV", "XV",  "XVI", "XVII", "XVIII", "XIX", "XX"};
    int largest = 0;
    for (const QString &t : texts)
        for (const QString &part : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            largest = qMax(largest, int(numerals.indexOf(part)) + 1);
    return largest;
}

} // namespace

class TestRomenWindow : public WindowFixture<TFormSorulikRomen>
{
    Q_OBJECT

    PageTemplate &page() { return WindowFixture::page(QStringLiteral("QuickRepSayilar")); }

private slots:
    void init()
    {
        // A fixed seed and date make every test start from the same draws; this date is the one
        // checked in the footer as "16/01/2010".
        randomSource().seed(20100116);
        setUpWindow(QDate(2010, 1, 16));
    }
    // Discarding the window after each test lets init build a fresh one with a fresh state.
    void cleanup() { m_window.reset(); }

    void atCreation()
    {
        // The choices are the three largest numbers the generator accepts, with preview and print
        // held back until a sheet exists.
        QCOMPARE(itemsOf(list("ComboBox1")), (QStringList{"10", "15", "20"}));
        QVERIFY(w().generateButton()->isEnabled());
        QVERIFY(!w().previewButton()->isEnabled());
        QVERIFY(!w().printButton()->isEnabled());
    }

    // Changing the largest number disables preview and print until the next
    // sheet, which then keeps within the new number.
    void largestNumberChange()
    {
        w().generateButton()->click();
        QVERIFY(w().previewButton()->isEnabled() && w().printButton()->isEnabled());
        // The first sheet uses the default largest number, and at this seed some numeral reaches
        // exactly 10.
        QCOMPARE(largestNumeral(w().questionTable()->field(0)), 10);
        choose(w(), "ComboBox1", QStringLiteral("20"));
        QVERIFY(!w().previewButton()->isEnabled() && !w().printButton()->isEnabled());
        QVERIFY(w().generateButton()->isEnabled());
        w().generateButton()->click();
        QVERIFY(w().previewButton()->isEnabled());
        // Above 15 shows that the new choice of 20 reached the generator.
        QVERIFY(largestNumeral(w().questionTable()->field(0)) > 15);
        choose(w(), "ComboBox1", QStringLiteral("15"));
        w().generateButton()->click();
        QCOMPARE(largestNumeral(w().questionTable()->field(0)), 15);
        // None of these steps raises a dialog.
        QVERIFY(m_dialogs->log.isEmpty());
    }

    // Slot k in cell QRRichText(k); the footer lines from the fields.
    void pageFilled()
    {
        w().teacherEdit()->setText(QStringLiteral("Ayşe"));
        w().generateButton()->click();
        for (int k = 1; k <= 100; ++k) {
            const QString text = page().text(QStringLiteral("QRRichText%1").arg(k));
            QCOMPARE(text, (*w().questionTable())(0, k));
            QVERIFY(text.endsWith(" ="));
        }
        // The footer label puts "Hazırlayan: " before the teacher field.
        QCOMPARE(page().text("QRLabel53"), QStringLiteral("Hazırlayan: Ayşe"));
        QCOMPARE(page().text("QRLabel54"), QStringLiteral("16/01/2010"));
        // With the copies box at index 1, one press of print records two jobs of one copy each.
        list("ComboBox4")->setCurrentIndex(1);
        w().printButton()->click();
        QCOMPARE(m_output->jobs, (QStringList{"print:QuickRepSayilarx1", "print:QuickRepSayilarx1"}));
    }

    void driver()
    {
        // The script shows the window, chooses 15, generates, dumps the table, then chooses 20 and
        // presses preview while it is disabled.
        const ScriptRun run =
            runDriver({"--clock", "1263600000", "show:" + kWindow, "select:" + kWindow + ".ComboBox1=15",
                       "click:" + kWindow + ".ButtonHazirla", "dump-table:" + kWindow,
                       "select:" + kWindow + ".ComboBox1=20", "click:" + kWindow + ".ButtonBak"});
        // The failed press on the disabled ButtonBak ends the run with exit code 2 and names the
        // button in the errors.
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.errors.contains("ButtonBak"));
        const auto tables = run.linesWith(QStringLiteral("table"));
        // Only the single dump-table command writes a table line.
        QCOMPARE(tables.size(), 1);
        const QJsonArray fields = tables[0].value("fields").toArray();
        QCOMPARE(fields.size(), 1);
        // One field of 101 slots: slot 0 stays empty and slots 1 to 100 each hold one exercise in
        // the sheet's format.
        QCOMPARE(fields[0].toArray().size(), 101);
        QCOMPARE(fields[0].toArray()[0].toString(), QString());
        static const QRegularExpression re(QStringLiteral("^[IVX]+ [+-] [IVX]+ =$"));
        for (int k = 1; k <= 100; ++k)
            QVERIFY(re.match(fields[0].toArray()[k].toString()).hasMatch());
    }
};

QTEST_MAIN(TestRomenWindow)
#include "tst_romen_window.moc"
