/*
 * Checks that a dialog with no queued answer stops a scripted run with exit 3 and empty error
 * text. The scenario chooses a division sheet with a fixed clock and date; clicking the prepare
 * button then raises an input box and, after it, a question. Answer steps placed before the click
 * feed those dialogs in order. When the answers run out, the run must end on a single "stopped"
 * line, and the later dump-table and print click must never run. With both answers queued, the
 * same steps finish with exit 0 and one table.
 */
#include "testsupport.h"

#include <QtTest>

// A dialog with no answer queued stops a scripted run: the dialog returns,
// the handler that asked ends as usual, and no later step runs.
class TestScriptStop : public QObject
{
    Q_OBJECT
private slots:
    void missingAnswerStopsTheRun_data()
    {
        QTest::addColumn<QStringList>("answers");
        // Only dialogs other than notices are listed, since the comparison below filters notices
        // out.
        QTest::addColumn<QStringList>("dialogsBefore"); // dialog lines written before the stop
        // With nothing queued the input box goes unanswered, so no dialog line precedes the stop.
        QTest::newRow("input box first, nothing queued") << QStringList{} << QStringList{};
        QTest::newRow("question after an answered input box")
            << QStringList{QStringLiteral("answer:7")} << QStringList{QStringLiteral("input")};
    }
    void missingAnswerStopsTheRun()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, dialogsBefore);
        const QString w = QStringLiteral("TFormSorulikAltAltaTamSayfa");
        QStringList args{QStringLiteral("--clock"), QStringLiteral("1700000000"), QStringLiteral("--today"),
                         QStringLiteral("2009-03-08"), QStringLiteral("select:%1.ComboBox1=Bölme").arg(w),
                         QStringLiteral("select:%1.ComboBox2=İleri seviye bölme (3-4-5. sınıf)").arg(w),
                         QStringLiteral("select:%1.ComboBox4=1").arg(w)};
        // Answers are placed before the click so they are already queued when the dialogs appear.
        args << answers;
        args << QStringLiteral("click:%1.ButtonHazirla").arg(w) << QStringLiteral("dump-table:%1").arg(w)
             << QStringLiteral("click:%1.ButtonYazdir").arg(w);
        const ScriptRun run = runDriver(args);
        QCOMPARE(run.exitCode, 3);
        // A stop is not an error, so standard error must stay empty.
        QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
        QVERIFY(!run.lines.isEmpty());
        // The stop is the last line and comes once; the steps after the
        // click never ran.
        QCOMPARE(run.linesWith(QStringLiteral("stopped")).size(), 1);
        QVERIFY(run.lines.last().contains(QStringLiteral("stopped")));
        // No table and no print line means the steps after the stopping click never ran.
        QVERIFY(run.linesWith(QStringLiteral("table")).isEmpty());
        QVERIFY(run.linesWith(QStringLiteral("print")).isEmpty());
        QStringList dialogs;
        for (const QJsonObject &line : run.linesWith(QStringLiteral("dialog")))
            if (line.value(QStringLiteral("dialog")).toString() != QLatin1String("notice"))
                dialogs << line.value(QStringLiteral("dialog")).toString();
        QCOMPARE(dialogs, dialogsBefore);
    }

    // With every answer queued the same steps run to the end.
    void answeredRunGoesOn()
    {
        const QString w = QStringLiteral("TFormSorulikAltAltaTamSayfa");
        // "answer:7" answers the input box and "answer:yes" the question that follows it.
        const ScriptRun run = runDriver({QStringLiteral("--clock"), QStringLiteral("1700000000"),
                                         QStringLiteral("--today"), QStringLiteral("2009-03-08"),
                                         QStringLiteral("select:%1.ComboBox1=Bölme").arg(w),
                                         QStringLiteral("select:%1.ComboBox2=İleri seviye bölme (3-4-5. sınıf)").arg(w),
                                         QStringLiteral("select:%1.ComboBox4=1").arg(w), QStringLiteral("answer:7"),
                                         QStringLiteral("answer:yes"), QStringLiteral("click:%1.ButtonHazirla").arg(w),
                                         QStringLiteral("dump-table:%1").arg(w)});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.linesWith(QStringLiteral("stopped")).isEmpty());
        QCOMPARE(run.linesWith(QStringLiteral("table")).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestScriptStop)
#include "tst_script_stop.moc"
