// The measure window: its controls, the measure / level / column cascade,
// the sheet on the two-column page and its one-column form, copies as jobs.

#include "windowtest.h"

#include "core/page.h"
#include "core/random.h"
#include "core/sheet/linepage.h"
#include "topics/olculer/generators.h"
#include "topics/olculer/window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Page template name used for every cell lookup in these tests, and also inside the expected print
// job strings in copiesAreSeparateJobs.
const QString kPage = QStringLiteral("QuickRepSayilar");

} // namespace

class TestOlculerWindow : public WindowFixture<TFormSorulikOlculer>
{
    Q_OBJECT
private:
    PageTemplate &page() { return WindowFixture::page(kPage); }
    QString cell(int column, int line) { return page().text(lineCell(column, line)); }

private slots:
    // QtTest runs init before every test slot. The fixed seed and date make each slot start from
    // the same draws, so a sheet can be reproduced by replaying a copy of the random source.
    void init()
    {
        randomSource().seed(20090412);
        setUpWindow(QDate(2009, 4, 12));
    }

    // The level list stays empty until a measure is chosen. "Yeni Hazırla" becomes enabled only
    // once a level is picked. Choosing another measure refills the level list and clears the
    // level, which disables both generate and preview.
    void cascade()
    {
        QCOMPARE(itemsOf(list("ComboBox1")),
                 (QStringList{"Uzunluk Ölçüleri", "Zaman Ölçüleri", "Kütle Ölçüleri", "Sıvı Ölçüleri"}));
        QCOMPARE(list("ComboBox5")->count(), 0);
        QVERIFY(!w().generateButton()->isEnabled());
        choose(w(), "ComboBox1", "Uzunluk Ölçüleri");
        QCOMPARE(itemsOf(list("ComboBox5")), (QStringList{"Basit", "Orta", "Zor"}));
        // After the refill no level is selected (index -1), so the generate button is still
        // disabled at the next check.
        QCOMPARE(list("ComboBox5")->currentIndex(), -1);
        QVERIFY(!w().generateButton()->isEnabled());
        choose(w(), "ComboBox5", "Zor");
        QVERIFY(w().generateButton()->isEnabled());
        w().generateButton()->click();
        QVERIFY(w().previewButton()->isEnabled());
        // Switching measure after a sheet exists also disables preview, so the earlier sheet no
        // longer counts as ready.
        choose(w(), "ComboBox1", "Sıvı Ölçüleri");
        QCOMPARE(itemsOf(list("ComboBox5")), QStringList{"Basit"});
        QVERIFY(!w().generateButton()->isEnabled());
        QVERIFY(!w().previewButton()->isEnabled());
        choose(w(), "ComboBox1", "Kütle Ölçüleri");
        QCOMPARE(itemsOf(list("ComboBox5")), (QStringList{"Basit", "Zor"}));
    }

    void twoColumnsAndOne()
    {
        choose(w(), "ComboBox1", "Zaman Ölçüleri");
        choose(w(), "ComboBox5", "Zor");
        // The copy taken before the click sees the same draws the window will make.
        // generateTimeHard with default Options must then rebuild the exact table the window
        // shows.
        RandomSource replay = randomSource();
        w().generateButton()->click();
        ScriptedDialogs dialogs;
        const Sheet expected = olculer::generateTimeHard(replay, olculer::Options{}, dialogs);
        QCOMPARE(*w().questionTable(), expected.SoruMetinleri);
        QCOMPARE(page().text(kLineInstructionCell), QStringLiteral("Aşağıdaki alıştırmaları yapınız."));
        QVERIFY(page().element(kLineSeparator).visible);
        // The separator sits between the columns. The second column's cells start at x = 380, just
        // right of the separator's 360 + 9 edge.
        QCOMPARE(page().element(kLineSeparator).box, QRect(360, 80, 9, 945));
        QCOMPARE(page().element(lineCell(1, 1)).box.left(), 380);
        for (int k = 1; k <= 24; ++k) {
            QCOMPARE(cell(0, k), expected.SoruMetinleri(0, k));
            QCOMPARE(cell(1, k), expected.SoruMetinleri(1, k));
        }
        // Changing only the column choice keeps the current sheet. The one-column layout appears
        // only after the next click on generate.
        choose(w(), "ComboBox2", "Tek Sütun");
        QVERIFY(w().previewButton()->isEnabled()); // the column choice waits for the next sheet
        w().generateButton()->click();
        QVERIFY(!page().element(kLineSeparator).visible);
        for (int k = 1; k <= 24; ++k) {
            QVERIFY(!cell(0, k).isEmpty());
            // In the one-column form every left cell holds text and every right cell is an empty
            // string.
            QCOMPARE(cell(1, k), QString());
        }
    }

    // A new measure empties the level list; the column list still enables
    // "Yeni Hazırla", and that sheet is empty, with no draw and nothing of the
    // sheet before it: a sheet depends on its settings alone.
    void noLevelGivesEmptyCells()
    {
        choose(w(), "ComboBox1", "Uzunluk Ölçüleri");
        choose(w(), "ComboBox5", "Basit");
        w().generateButton()->click();
        choose(w(), "ComboBox1", "Zaman Ölçüleri");
        choose(w(), "ComboBox2", "İki Sütun");
        // The state is saved so the test can show that a click with no level chosen draws nothing
        // from the random source.
        const uint64_t before = randomSource().state();
        w().generateButton()->click();
        QCOMPARE(randomSource().state(), before);
        QCOMPARE(page().text(kLineInstructionCell), QString());
        for (int k = 1; k <= 24; ++k)
            QVERIFY(cell(0, k).isEmpty() && cell(1, k).isEmpty());
    }

    // With two copies chosen in ComboBox4, one print click yields two separate jobs, each marked
    // x1, rather than one job marked x2.
    void copiesAreSeparateJobs()
    {
        choose(w(), "ComboBox1", "Sıvı Ölçüleri");
        choose(w(), "ComboBox5", "Basit");
        // The name typed in Edit1 must appear in the QRLabel53 text after "Hazırlayan: ".
        qobject_cast<QLineEdit *>(w().findChild<QWidget *>("Edit1"))->setText("Ali");
        w().generateButton()->click();
        QCOMPARE(page().text("QRLabel53"), QStringLiteral("Hazırlayan: Ali"));
        choose(w(), "ComboBox4", "2");
        w().printButton()->click();
        QCOMPARE(m_output->jobs, (QStringList{"print:" + kPage + "x1", "print:" + kPage + "x1"}));
    }

    // Runs the driver with a fixed clock and date, then scripts these steps in order: open the
    // measure window from the main form, pick a measure and a level, generate, and dump the table
    // as JSON lines.
    void driverTable()
    {
        const QString W = QStringLiteral("TFormSorulikOlculer");
        const ScriptRun run = runDriver({"--clock", "1239500000", "--today", "2009-04-12",
                                         "click:TFormSorulikAna.ButtonOlculer",
                                         "select:" + W + ".ComboBox1=Uzunluk Ölçüleri", "select:" + W + ".ComboBox5=Orta",
                                         "click:" + W + ".ButtonHazirla", "dump-table:" + W});
        QCOMPARE(run.exitCode, 0);
        const QJsonArray fields = run.linesWith(QStringLiteral("fields")).first().value(QStringLiteral("fields")).toArray();
        // Two fields are expected, each with 25 entries: one more than the 24 lines per column
        // checked on the page.
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields.at(0).toArray().size(), 25);
        QCOMPARE(fields.at(1).toArray().size(), 25);
        // Entry 24 of the second field must end in a space or a question mark.
        QVERIFY(fields.at(1).toArray().at(24).toString().endsWith(QLatin1Char(' '))
                || fields.at(1).toArray().at(24).toString().endsWith(QLatin1Char('?')));
    }
};

// QTEST_MAIN, unlike QTEST_GUILESS_MAIN, builds an application object, which the window's widgets
// need.
QTEST_MAIN(TestOlculerWindow)
#include "tst_olculer_window.moc"
