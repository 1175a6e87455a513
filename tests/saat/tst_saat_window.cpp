// The clock window: its controls, the message of a press without a kind
// (empty time boxes, no output), and the driver's view of it.

#include "core/page.h"
#include "core/platform.h"
#include "core/random.h"
#include "windowtest.h"
#include "topics/saat/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Object name the driver commands address: each show, check, click and dump target is this name,
// optionally followed by a dot and a child's object name.
const QString kWindow = QStringLiteral("TFormSorulikSaat");

} // namespace

// Fixture holding one TFormSorulikSaat per test: w() gives the window, m_window owns it, and
// m_dialogs->log records each notice the window raises.
class TestSaatWindow : public WindowFixture<TFormSorulikSaat>
{
    Q_OBJECT

    QCheckBox *check(int k) { return w().findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(k)); }
    PageTemplate &page() { return WindowFixture::page(QStringLiteral("QuickRepSayilar")); }
    // Reads the time boxes QRRichText1 to QRRichText12 in that order, so index 0 holds box 1;
    // after a press without a kind every entry is an empty string.
    QStringList times()
    {
        QStringList out;
        for (int k = 1; k <= 12; ++k)
            out << page().text(QStringLiteral("QRRichText%1").arg(k));
        return out;
    }

private slots:
    void init()
    {
        // The source is seeded before the window is built so each test draws the same times on
        // every run; the date given here is what QRLabel54 later shows as 23/01/2010.
        randomSource().seed(20100123);
        setUpWindow(QDate(2010, 1, 23));
    }
    // Destroying the window here means the next init builds a fresh one with the default ticks.
    void cleanup() { m_window.reset(); }

    void atCreation()
    {
        // At creation only CheckBox1 is ticked, and only the generate button works until a sheet
        // exists.
        QVERIFY(check(1)->isChecked());
        for (int k = 2; k <= 5; ++k)
            QVERIFY(!check(k)->isChecked());
        QCOMPARE(check(5)->layoutDirection(), Qt::RightToLeft);
        QVERIFY(w().generateButton()->isEnabled());
        QVERIFY(!w().previewButton()->isEnabled());
        QVERIFY(!w().printButton()->isEnabled());
    }

    // A sheet, then a press without a kind: the message, empty time boxes,
    // no output; ticking a kind again gives a sheet.
    void pressWithoutKind()
    {
        w().generateButton()->click();
        // With only kind 1 ticked, every time is five characters ending in ":00", e.g. "07:00".
        for (const QString &t : times())
            QVERIFY2(t.endsWith(":00") && t.size() == 5, qPrintable(t));
        QVERIFY(w().previewButton()->isEnabled());

        // After this CheckBox5 is the only tick, yet the notice still appears, so box 5 does not
        // count as a kind.
        check(1)->setChecked(false);
        check(5)->setChecked(true);
        w().generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{"notice:En az birini seçmek zorundasınız."});
        // The earlier sheet's twelve times are cleared rather than left in place, and preview and
        // print turn off again, while the date label keeps its value.
        QCOMPARE(times(), QStringList(12, QString()));
        QVERIFY(!w().previewButton()->isEnabled() && !w().printButton()->isEnabled());
        QCOMPARE(page().text("QRLabel54"), QStringLiteral("23/01/2010"));

        check(3)->setChecked(true);
        w().generateButton()->click();
        // With kind 3 added the minutes are 00, 15, 30 or 45.
        static const QRegularExpression quarter(QStringLiteral("^([01][0-9]|2[0-4]):(00|15|30|45)$"));
        for (const QString &t : times())
            QVERIFY2(quarter.match(t).hasMatch(), qPrintable(t));
        QVERIFY(w().previewButton()->isEnabled());
    }

    void driver()
    {
        // First run: ticks 4 and 5 beside the default 1, generates and dumps. Second run: unticks
        // 1 and 4 so only box 5 remains, then generates again to reach the no-kind path.
        const ScriptRun run = runDriver({"--clock", "1264204800", "show:" + kWindow,
                                         "check:" + kWindow + ".CheckBox4=1", "check:" + kWindow + ".CheckBox5=1",
                                         "click:" + kWindow + ".ButtonHazirla", "dump-table:" + kWindow,
                                         "check:" + kWindow + ".CheckBox1=0", "check:" + kWindow + ".CheckBox4=0",
                                         "click:" + kWindow + ".ButtonHazirla", "dump-table:" + kWindow,
                                         "dump-page:" + kWindow + ".QuickRepSayilar"});
        QCOMPARE(run.exitCode, 0);
        // One table line is written per dump-table command, so two are expected.
        const auto tables = run.linesWith(QStringLiteral("table"));
        QCOMPARE(tables.size(), 2);
        const QJsonArray first = tables[0].value("fields").toArray();
        QCOMPARE(first.size(), 1);
        // A single row of 13 fields; fields 1 to 12 are checked as times and field 0 is not
        // checked.
        QCOMPARE(first[0].toArray().size(), 13);
        // With kinds 1 and 4 ticked, every minute ends in 0 or 5.
        static const QRegularExpression five(QStringLiteral("^([01][0-9]|2[0-4]):[0-5][05]$"));
        for (int k = 1; k <= 12; ++k)
            QVERIFY(five.match(first[0].toArray()[k].toString()).hasMatch());
        // After the no-kind press every field of the second table is empty, as in
        // pressWithoutKind.
        for (const auto &v : tables[1].value("fields").toArray()[0].toArray())
            QCOMPARE(v.toString(), QString());
        QCOMPARE(run.linesWith("dialog").last().value("text").toString(),
                 QStringLiteral("En az birini seçmek zorundasınız."));
    }
};

QTEST_MAIN(TestSaatWindow)
#include "tst_saat_window.moc"
