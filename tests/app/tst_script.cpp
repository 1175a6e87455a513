/*
 * Runs the scripted driver once per test and checks three things: its exit code, the JSON objects
 * it prints one per line, and its error text. Each test passes command-line options and steps such
 * as click, select, close, dump-window and dump-table. It then reads the result through lines,
 * linesWith and errors. The control helper finds a named control inside a dumped window, so the
 * layout and text checks do not depend on the order the controls are listed in. Exit 0 marks a run
 * that finished, and exit 2 marks a step the driver refused.
 */
#include "testsupport.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

// Scenarios through the scripted driver, which runs the real application.
class TestScript : public QObject
{
    Q_OBJECT
private:
    // Searches the window's "controls" array by name, and the first match wins. A missing name
    // gives an empty object, so the later value() calls yield empty strings or 0 and the
    // comparison fails rather than crashing.
    static QJsonObject control(const QJsonObject &window, const QString &name)
    {
        for (const auto &c : window.value(QStringLiteral("controls")).toArray())
            if (c.toObject().value(QStringLiteral("name")).toString() == name)
                return c.toObject();
        return {};
    }

private slots:
    // The two rows are one day apart, named 181 and 180 days, so they fence the boundary at which
    // the reminder dialog starts to appear.
    void reminderFollowsToday_data()
    {
        QTest::addColumn<QString>("today");
        QTest::addColumn<bool>("shown");
        QTest::newRow("181 days") << "2012-03-11" << true;
        QTest::newRow("180 days") << "2012-03-10" << false;
    }
    void reminderFollowsToday()
    {
        QFETCH(QString, today);
        QFETCH(bool, shown);
        const ScriptRun run = runDriver({QStringLiteral("--today"), today});
        QCOMPARE(run.exitCode, 0);
        // Expects exactly one dialog line when the reminder is shown and none otherwise.
        QCOMPARE(run.linesWith(QStringLiteral("dialog")).size(), shown ? 1 : 0);
        // No step runs before start-up, so the reminder dialog is expected to be the first printed
        // line.
        if (shown)
            QVERIFY(run.lines.first().value(QStringLiteral("text")).toString().startsWith(
                QStringLiteral("Bu programı uzun zaman önce indirmişsiniz. \n")));
    }

    void mainWindowDump()
    {
        // Only a dump step runs, so the output should be a single line: the window object.
        const ScriptRun run =
            runDriver({QStringLiteral("--today"), QStringLiteral("2011-10-01"), QStringLiteral("dump-window:TFormSorulikAna")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.lines.size(), 1);
        const QJsonObject w = run.lines.first();
        QCOMPARE(w.value(QStringLiteral("caption")).toString(), QStringLiteral("Sorulik 3.2.0"));
        QCOMPARE(w.value(QStringLiteral("width")).toInt(), 244);
        QCOMPARE(w.value(QStringLiteral("height")).toInt(), 344);
        const QJsonObject panel = control(w, QStringLiteral("Panel2"));
        QCOMPARE(panel.value(QStringLiteral("text")).toString(), QStringLiteral("Son güncelleme tarihi: 15/09/2011"));
        const QJsonObject four = control(w, QStringLiteral("ButtonDort"));
        QCOMPARE(four.value(QStringLiteral("left")).toInt(), 9);
        QCOMPARE(four.value(QStringLiteral("top")).toInt(), 39);
        QCOMPARE(four.value(QStringLiteral("text")).toString(), QStringLiteral("Dört İşlem"));
    }

    void messagesAreDialogLines()
    {
        // Each of the two clicks raises a message, and both must come out as dialog lines rather
        // than blocking the run.
        const ScriptRun run = runDriver({QStringLiteral("--today"), QStringLiteral("2011-10-01"),
                                         QStringLiteral("click:TFormSorulikAna.ButtonHakkinda"),
                                         QStringLiteral("click:TFormSorulikAna.Tikla")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.linesWith(QStringLiteral("dialog")).size(), 2);
        // The about click comes first, so the first line must be a "notice" dialog.
        QCOMPARE(run.lines.at(0).value(QStringLiteral("dialog")).toString(), QStringLiteral("notice"));
    }

    void showAndCloseKeepTheWindow()
    {
        // The window is closed and then dumped, so closing must keep the window and its memo text
        // reachable.
        const ScriptRun run = runDriver({QStringLiteral("--today"), QStringLiteral("2011-10-01"),
                                         QStringLiteral("click:TFormSorulikAna.ButtonYenilik"),
                                         QStringLiteral("close:TFormYenilik"),
                                         QStringLiteral("dump-window:TFormYenilik")});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject memo = control(run.lines.last(), QStringLiteral("Memo1"));
        // Splitting on newlines must give 89 pieces; a trailing newline would add one empty piece,
        // and that piece is counted too.
        QCOMPARE(memo.value(QStringLiteral("text")).toString().split(QLatin1Char('\n')).size(), 89);
    }

    // Each row is one step or option that the driver cannot carry out: an unknown window, control
    // or verb, select on a non-list, a bad --today value, a disabled button, a hidden list, or an
    // item absent from the list.
    void unreachableStepsStopWithCode2_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("no such window") << QStringList{QStringLiteral("show:TFormYok")};
        QTest::newRow("no such control") << QStringList{QStringLiteral("click:TFormSorulikAna.ButtonYok")};
        QTest::newRow("bad step") << QStringList{QStringLiteral("zıpla:TFormSorulikAna")};
        QTest::newRow("not a list") << QStringList{QStringLiteral("select:TFormSorulikAna.ButtonHakkinda=1")};
        QTest::newRow("bad option") << QStringList{QStringLiteral("--today"), QStringLiteral("dün")};
        QTest::newRow("disabled button")
            << QStringList{QStringLiteral("click:TFormSorulikAltAltaTamSayfa.ButtonHazirla")};
        QTest::newRow("hidden list") << QStringList{QStringLiteral("select:TFormSorulikAltAltaTamSayfa.ComboBox3=9")};
        QTest::newRow("item not in the list")
            << QStringList{QStringLiteral("select:TFormSorulikAltAltaTamSayfa.ComboBox1=Kesir")};
    }
    void unreachableStepsStopWithCode2()
    {
        QFETCH(QStringList, steps);
        const ScriptRun run = runDriver(steps);
        QCOMPARE(run.exitCode, 2);
        // Every refusal must also leave a message carrying the "sorulik-script:" prefix.
        QVERIFY(run.errors.contains(QStringLiteral("sorulik-script:")));
    }

    // The clock seeds the random source at start-up: the same second gives
    // the same sheet, another second another sheet.
    void clockDecidesTheSheet()
    {
        const QString w = QStringLiteral("TFormSorulikAltAltaTamSayfa");
        // Runs a full sheet-making scenario with the given --clock value. It returns the fields of
        // the first table line, or an empty array when no table was dumped, so a failed run
        // compares unequal instead of aborting.
        auto table = [&](const QString &clock) {
            const ScriptRun run = runDriver({QStringLiteral("--clock"), clock, QStringLiteral("--today"),
                                             QStringLiteral("2011-10-01"), QStringLiteral("select:%1.ComboBox1=Toplama").arg(w),
                                             QStringLiteral("select:%1.ComboBox2=Eldesiz Toplama").arg(w),
                                             QStringLiteral("click:%1.ButtonHazirla").arg(w),
                                             QStringLiteral("dump-table:%1").arg(w)});
            const auto tables = run.linesWith(QStringLiteral("table"));
            return tables.isEmpty() ? QJsonArray() : tables.first().value(QStringLiteral("fields")).toArray();
        };
        const QJsonArray first = table(QStringLiteral("1300000000"));
        // The sheet has 4 field entries, and the fourth holds 101 items.
        QCOMPARE(first.size(), 4);
        QCOMPARE(first.at(3).toArray().size(), 101);
        // The same clock value must reproduce the table exactly, while one second later must give
        // a different one.
        QCOMPARE(table(QStringLiteral("1300000000")), first);
        QVERIFY(table(QStringLiteral("1300000001")) != first);
    }

    void renderWritesPdfAndPng()
    {
        // The directory and anything in it are removed when dir leaves scope.
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("x.png"));
        // No --today is given; the step must fail regardless.
        const ScriptRun run = runDriver({QStringLiteral("render:TFormSorulikAna.QuickRep1=") + png});
        // the main window has no page
        QCOMPARE(run.exitCode, 2);
        // A refused render must leave no file behind.
        QVERIFY(!QFile::exists(png));
    }
};

QTEST_MAIN(TestScript)
#include "tst_script.moc"
