/*
 * Starts the built script driver as a child process with chosen arguments and checks what `--help`
 * and `--version` print and how the process exits. The driver helper collects one run's exit code,
 * standard output and standard error. readmeSteps pulls the step forms out of the README's table,
 * so the help text can be checked against them. Each test slot starts its own processes, so the
 * slots share no state.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// `sorulik-script --help` and `--version`: they print and end at once, before
// any window exists, whatever else is on the command line.
class TestScriptUsage : public QObject
{
    Q_OBJECT
private:
    // The result of one driver run. exitCode stays -1 when the run timed out or did not exit
    // normally, so a comparison with 0 fails instead of passing by chance.
    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Starts the driver whose path is compiled in as SORULIK_SCRIPT and waits up to 60 seconds. A
    // run that overruns is killed and waited on, so no stray process outlives the test, and an
    // empty Run with exitCode -1 comes back.
    static Run driver(const QStringList &arguments)
    {
        QProcess p;
        p.start(QStringLiteral(SORULIK_SCRIPT), arguments);
        Run r;
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        // A crash is not a NormalExit, so its exit code is not used and -1 is kept.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        // Both streams are read only after the process has finished, so each is taken whole.
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // The step forms of the README's table, e.g. "select:W.C=TEXT".
    static QStringList readmeSteps()
    {
        QFile f(QStringLiteral(SORULIK_SOURCE_DIR "/README.md"));
        // An unreadable README gives an empty list, which the size check in helpNamesEveryStep
        // then reports.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromUtf8(f.readAll());
        QStringList steps;
        // Only a row's first cell counts, and only when it starts with a backtick right after "|
        // ". A cell may hold several code spans, and each becomes its own step: "| `a:X` `b:Y` |"
        // gives "a:X" and "b:Y".
        const QRegularExpression row(QStringLiteral("^\\| (`[^|]+`) \\|"), QRegularExpression::MultilineOption);
        const QRegularExpression code(QStringLiteral("`([^`]+)`"));
        for (auto m = row.globalMatch(text); m.hasNext();) {
            for (auto c = code.globalMatch(m.next().captured(1)); c.hasNext();)
                steps << c.next().captured(1);
        }
        return steps;
    }

private slots:
    void help_data()
    {
        // Each row puts --help after other arguments, a step or an option the driver does not
        // know, so the test checks that what comes before it does not change the outcome.
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("alone") << QStringList{QStringLiteral("--help")};
        QTest::newRow("after steps") << QStringList{QStringLiteral("show:TFormSorulikKesir"), QStringLiteral("--help")};
        QTest::newRow("with a bad option") << QStringList{QStringLiteral("--bogus"), QStringLiteral("--help")};
    }
    void help()
    {
        QFETCH(QStringList, arguments);
        const Run r = driver(arguments);
        QCOMPARE(r.exitCode, 0);
        // Nothing may go to standard error, not even about the unknown option.
        QCOMPARE(r.err, QString());
        QVERIFY(r.out.startsWith(QStringLiteral("Usage: sorulik-script [--clock SECONDS] [--today YYYY-MM-DD] "
                                                "[--print-dir DIR] [--data WHERE] STEP...\n")));
        for (const char *option : {"--clock SECONDS", "--today YYYY-MM-DD", "--print-dir DIR", "--version"})
            QVERIFY2(r.out.contains(QLatin1String(option)), option);
        // No window was made: the update reminder never came.
        QVERIFY(!r.out.contains(QStringLiteral("\"dialog\"")));
    }

    // Every step the README lists is named in the help, by its verb and its
    // argument form.
    void helpNamesEveryStep()
    {
        const QStringList steps = readmeSteps();
        // At least fifteen steps must be found, so a changed table layout cannot let the loop
        // below pass on an empty list. The failure message lists what was found.
        QVERIFY2(steps.size() >= 15, qPrintable(steps.join(QLatin1Char(' '))));
        const QString help = driver({QStringLiteral("--help")}).out;
        for (const QString &step : steps) {
            // Only the text before the first "=" is looked for, so "select:W.C=TEXT" becomes
            // "select:W.C". It must appear indented by two spaces, as an entry of the help's list.
            const QString form = step.section(QLatin1Char('='), 0, 0);
            QVERIFY2(help.contains(QStringLiteral("  ") + form), qPrintable(step));
        }
    }

    void version()
    {
        const Run r = driver({QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        // The whole output is compared: the name, a space, the version compiled in as
        // SORULIK_VERSION, and exactly one newline.
        QCOMPARE(r.out, QStringLiteral("sorulik-script %1\n").arg(QStringLiteral(SORULIK_VERSION)));
    }
};

// The test itself only starts processes and reads their output, so it runs without a GUI
// application object.
QTEST_GUILESS_MAIN(TestScriptUsage)
#include "tst_script_usage.moc"
