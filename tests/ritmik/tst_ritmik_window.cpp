// The rhythmic counting window: its controls, one message per press, the
// previous sheet kept after a failed check, and the driver's view of it.

#include "app/windowset.h"
#include "core/page.h"
#include "core/platform.h"
#include "core/random.h"
#include "windowtest.h"
#include "topics/ritmik/page.h"
#include "topics/ritmik/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>


namespace {

// Drives the TFormSorulikRitmik window through WindowFixture. init seeds the shared random source
// and sets up the window for a fixed date, and cleanup drops the window. Controls are found by
// object name, and presses go through generateButton. Outcomes are read from the dialog log, the
// enabled state of the buttons, the box texts, the window's question table and the random source
// state. startUpAndMainMenu builds a whole WindowSet instead. driver runs the driver with a
// scripted command list and reads its JSON lines.
const QString kWindow = QStringLiteral("TFormSorulikRitmik");

// Returns all 250 box texts row by row, so comparing two snapshots covers both the given terms and
// the empty boxes.
QStringList givenTerms(PageTemplate &page)
{
    QStringList out;
    for (int q = 1; q <= 25; ++q)
        for (int c = 1; c <= 10; ++c)
            out << page.text(ritmik::boxName(q, c));
    return out;
}

} // namespace

class TestRitmikWindow : public WindowFixture<TFormSorulikRitmik>
{
    Q_OBJECT

    QCheckBox *stepBox(int k) { return w().findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(k)); }
    QLineEdit *edit(const char *name) { return w().findChild<QLineEdit *>(QString::fromLatin1(name)); }
    // Returns the page the window fills, looked up by its template name.
    PageTemplate &page() { return WindowFixture::page(QStringLiteral("QuickRepSayilar")); }

private slots:
    void init()
    {
        // The source is seeded before the window is set up, so every test draws from the same
        // sequence.
        randomSource().seed(20100122);
        setUpWindow(QDate(2010, 1, 22));
    }
    void cleanup() { m_window.reset(); }

    void atCreation()
    {
        // Edit3 is the smallest field and Edit4 the largest. Edit4's four-character limit is what
        // driver checks by typing 12345.
        QCOMPARE(edit("Edit3")->maxLength(), 2);
        QCOMPARE(edit("Edit4")->maxLength(), 4);
        QCOMPARE(itemsOf(list("ComboBox1")), (QStringList{"Sadece ileri say", "Sadece geri say", "Karışık say"}));
        QCOMPARE(itemsOf(list("ComboBox2")), (QStringList{"Sadece katlar olsun", "Karışık olsun"}));
        // ComboBox4 has 20 entries. In printsCopies, index 2 gives three print jobs.
        QCOMPARE(list("ComboBox4")->count(), 20);
        for (int k = 1; k <= 10; ++k) {
            QVERIFY(!stepBox(k)->isChecked());
            QCOMPARE(stepBox(k)->font().family(), QStringLiteral("Comic Sans MS"));
            QVERIFY(stepBox(k)->font().bold());
        }
        QVERIFY(w().generateButton()->isEnabled());
        QVERIFY(!w().previewButton()->isEnabled());
        QVERIFY(!w().printButton()->isEnabled());
    }

    // A press that passes fills the boxes from the table and enables output;
    // a failed one shows its one message, disables output and leaves the
    // previous terms on the page, while the footer lines still follow the fields.
    void failedPressKeepsPreviousSheet()
    {
        stepBox(2)->setChecked(true);
        stepBox(5)->setChecked(true);
        w().generateButton()->click();
        QVERIFY(m_dialogs->log.isEmpty());
        QVERIFY(w().previewButton()->isEnabled() && w().printButton()->isEnabled());
        const QStringList first = givenTerms(page());
        const QuestionTable table = *w().questionTable();
        QCOMPARE(page().text(ritmik::boxName(1, 1)), table(0, 0));
        // The page and the table agree at both ends, row 1's first term and row 25's third term.
        QCOMPARE(page().text(ritmik::boxName(25, 3)), table(0, 74));
        QVERIFY(!first.at(0).isEmpty());

        stepBox(2)->setChecked(false);
        stepBox(5)->setChecked(false);
        w().teacherEdit()->setText(QStringLiteral("Ali"));
        // The state is captured to show that the failed press draws nothing.
        const uint64_t state = randomSource().state();
        w().generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{"notice:Ritmik saymalardan en az birini seçmek zorundasınız."});
        QVERIFY(!w().previewButton()->isEnabled() && !w().printButton()->isEnabled());
        QCOMPARE(givenTerms(page()), first);
        QCOMPARE(*w().questionTable(), table);
        QCOMPARE(randomSource().state(), state);
        // QRLabel53 is the footer label that the page tests place at (55, 1065).
        QCOMPARE(page().text(QStringLiteral("QRLabel53")), QStringLiteral("Hazırlayan: Ali"));

        m_dialogs->log.clear();
        stepBox(10)->setChecked(true);
        // Steps 2 and 5 are now cleared, so 10'ar alone sets the span threshold that 70 misses and
        // 80 meets.
        edit("Edit4")->setText(QStringLiteral("70"));
        w().generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{"notice:En büyük sayınız daha büyük olmalı."});
        QCOMPARE(givenTerms(page()), first);

        m_dialogs->log.clear();
        edit("Edit4")->setText(QStringLiteral("80"));
        w().generateButton()->click();
        QVERIFY(m_dialogs->log.isEmpty());
        QVERIFY(w().previewButton()->isEnabled());
        // The new sheet replaces the first one on the page.
        QVERIFY(givenTerms(page()) != first);
    }

    // A number field that is not a number ends the press with the error box;
    // the sheet and the buttons stay as they were.
    void numberNotANumber()
    {
        stepBox(3)->setChecked(true);
        w().generateButton()->click();
        const QStringList first = givenTerms(page());
        // "x" cannot be converted. The log gets one entry starting with "error:", and, unlike a
        // failed check, output stays enabled.
        edit("Edit3")->setText(QStringLiteral("x"));
        w().generateButton()->click();
        QCOMPARE(m_dialogs->log.size(), 1);
        QVERIFY(m_dialogs->log.at(0).startsWith("error:"));
        QVERIFY(w().previewButton()->isEnabled());
        QCOMPARE(givenTerms(page()), first);
    }

    void smallestBelowZero()
    {
        stepBox(1)->setChecked(true);
        edit("Edit3")->setText(QStringLiteral("-5"));
        w().generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{"notice:Küçük sayınız çok küçük değil mi?"});
        QVERIFY(!w().previewButton()->isEnabled());
    }

    void printsCopies()
    {
        stepBox(4)->setChecked(true);
        w().generateButton()->click();
        list("ComboBox4")->setCurrentIndex(2);
        w().printButton()->click();
        w().previewButton()->click();
        // Each copy is its own one-copy print job, so index 2 gives three jobs before the single
        // preview job.
        QCOMPARE(m_output->jobs, (QStringList{"print:QuickRepSayilarx1", "print:QuickRepSayilarx1",
                                              "print:QuickRepSayilarx1", "preview:QuickRepSayilar"}));
    }

    // Start-up creates the rhythmic counting window right after the four
    // operations, the clock window just before the empty Form1 and the Roman
    // numeral window last, after the release notes; the main-menu buttons
    // show them.
    void startUpAndMainMenu()
    {
        WindowSet windows;
        windows.createAll();
        QStringList order;
        // Object names are collected in creation order.
        for (const auto &w : windows.windows())
            order << w->objectName();
        QCOMPARE(order.indexOf("TFormSorulikRitmik"), order.indexOf("TFormSorulikAltAltaTamSayfa") + 1);
        QVERIFY(order.indexOf("TFormSorulikSaat") > order.indexOf("TFormSorulikRitmik"));
        QCOMPARE(order.indexOf("TFormSorulikSaat"), order.indexOf("TForm1") - 1);
        QCOMPARE(order.last(), QStringLiteral("TFormSorulikRomen"));
        QCOMPARE(order.indexOf("TFormSorulikRomen"), order.indexOf("TFormYenilik") + 1);
        auto *main = windows.find(QStringLiteral("TFormSorulikAna"));
        // Each window starts hidden, is shown by its main-menu button, and is closed again before
        // the next pair.
        for (const auto &[button, window] : {std::pair{"ButtonRitmik", "TFormSorulikRitmik"},
                                             std::pair{"ButtonSaat", "TFormSorulikSaat"},
                                             std::pair{"ButtonRomen", "TFormSorulikRomen"}}) {
            SorulikWindow *w = windows.find(QString::fromLatin1(window));
            QVERIFY(!w->isVisible());
            main->findChild<QPushButton *>(QString::fromLatin1(button))->click();
            QVERIFY2(w->isVisible(), window);
            w->close();
        }
    }

    // Through the driver: the table is 1 x 76, the formerly endless case
    // ends, and a failed press keeps the table of the sheet before it.
    void driver()
    {
        // The script fixes the clock and ticks 10'ar with largest 80, going up with multiples
        // only. It presses and dumps the table, unticks 10'ar, presses and dumps again, then types
        // 12345 into Edit4 and dumps the window.
        const ScriptRun run = runDriver(
            {"--clock", "1264118400", "show:" + kWindow, "check:" + kWindow + ".CheckBox10=1",
             "type:" + kWindow + ".Edit4=80", "select:" + kWindow + ".ComboBox1=Sadece ileri say",
             "select:" + kWindow + ".ComboBox2=Sadece katlar olsun", "click:" + kWindow + ".ButtonHazirla",
             "dump-table:" + kWindow, "check:" + kWindow + ".CheckBox10=0", "click:" + kWindow + ".ButtonHazirla",
             "dump-table:" + kWindow, "type:" + kWindow + ".Edit4=12345", "dump-window:" + kWindow});
        QCOMPARE(run.exitCode, 0);
        const auto tables = run.linesWith(QStringLiteral("table"));
        QCOMPARE(tables.size(), 2);
        const QJsonArray fields = tables[0].value("fields").toArray();
        QCOMPARE(fields.size(), 1);
        const QJsonArray entries = fields[0].toArray();
        QCOMPARE(entries.size(), 76);
        for (int q = 0; q < 25; ++q) {
            // Entries 3q and 3q + 2 are one row's first and third terms: the start is 10 or 20 and
            // the third term is 20 more.
            const int t = entries[3 * q].toString().toInt();
            QVERIFY(t == 10 || t == 20);
            QCOMPARE(entries[3 * q + 2].toString().toInt(), t + 20);
        }
        QCOMPARE(entries[75].toString(), QString());
        // The failed second press leaves the dumped table identical to the first.
        QCOMPARE(tables[1], tables[0]);
        const auto dialogs = run.linesWith(QStringLiteral("dialog"));
        QCOMPARE(dialogs.last().value("text").toString(),
                 QStringLiteral("Ritmik saymalardan en az birini seçmek zorundasınız."));
        // Four characters at most in the largest number.
        const QString window = QString::fromUtf8(QJsonDocument(run.linesWith("window").last()).toJson());
        QVERIFY2(window.contains("\"1234\""), qPrintable(window));
    }
};

QTEST_MAIN(TestRitmikWindow)
#include "tst_ritmik_window.moc"
