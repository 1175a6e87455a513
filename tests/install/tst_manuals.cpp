/*
 * Turns a manual page into comparable lists. run starts an external program and collects its exit
 * status and both output streams. render, section and tags reduce a page to the sorted tags of one
 * section, while help and helpLines pull the matching entries from the driver's --help. sameItems
 * compares two such sorted lists and always prepares a message naming the entries only one side
 * has. The examples test parses EXAMPLES into shell scripts with their expected output, then runs
 * each in its own temporary folder with the built driver's folder first on PATH.
 */
#include "app/windowset.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The manual pages sorulik(1) and sorulik-script(1), read as a reader reads
// them: rendered by groff. The driver's page keeps in step with its --help,
// names every window, and its examples run as shown.
class TestManuals : public QObject
{
    Q_OBJECT
private:
    // Result of one external run. exitCode stays -1 when the program timed out, failed to start or
    // did not exit normally.
    struct Run
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    static Run run(const QString &program, const QStringList &arguments, const QString &folder = QString())
    {
        QProcess p;
        if (!folder.isEmpty())
            p.setWorkingDirectory(folder);
        p.start(program, arguments);
        Run r;
        // Waits up to 120 seconds; if the program has not finished, it is killed and waited for,
        // and only the reason is kept in err.
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            r.err = QStringLiteral("%1 did not finish: %2").arg(program, p.errorString());
            return r;
        }
        // A crash counts as -1 rather than as whatever exit code the process reported.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    static QString page(const QString &name)
    {
        // Pages are read as name plus ".1" from the build's dist folder.
        return QStringLiteral(SORULIK_BUILD_DIR "/dist/") + name + QStringLiteral(".1");
    }

    // Plain text, one paragraph a line (200 columns), groff's warnings all on.
    static Run render(const QString &name)
    {
        // -rLL=200n sets a 200-column line so a paragraph fits on one line. -P-cbou asks grotty
        // for no colour escapes and no bold, overstrike or underline, and -k runs the input
        // through preconv.
        Run r = run(QStringLiteral("groff"), {QStringLiteral("-k"), QStringLiteral("-man"), QStringLiteral("-Tutf8"),
                                              QStringLiteral("-ww"), QStringLiteral("-rLL=200n"), QStringLiteral("-P-cbou"),
                                              page(name)});
        // Whatever the device makes of "\-" and "-", commands read with ASCII hyphens.
        r.out.replace(QChar(0x2010), QLatin1Char('-')).replace(QChar(0x2212), QLatin1Char('-'));
        return r;
    }

    // The lines of one section, from its heading to the next.
    static QStringList section(const QString &text, const QString &heading)
    {
        QStringList lines;
        bool inside = false;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            // Any non-empty line starting in column 0 is a heading and ends the previous section.
            // Blank and indented lines belong to the current section, and only the exact heading
            // turns collection on.
            if (!line.isEmpty() && !line.front().isSpace()) {
                inside = line == heading;
                continue;
            }
            if (inside)
                lines << line;
        }
        return lines;
    }

    // The tags of a section's tagged paragraphs that match `tag`: they start
    // at the paragraph indent, seven columns in.
    static QStringList tags(const QStringList &lines, const QString &tag)
    {
        QStringList found;
        // Exactly seven spaces, then the tag, then a blank or the end of the line, so more deeply
        // indented body text is not taken as a tag. The result is sorted so that order on the page
        // does not matter.
        const QRegularExpression re(QStringLiteral("^ {7}(") + tag + QStringLiteral(")(?: |$)"));
        for (const QString &line : lines) {
            const auto m = re.match(line);
            if (m.hasMatch())
                found << m.captured(1);
        }
        found.sort();
        return found;
    }

    static QString help() { return run(QStringLiteral(SORULIK_SCRIPT), {QStringLiteral("--help")}).out; }

    static QStringList helpLines(const QString &tag)
    {
        QStringList found;
        // --help lists its entries two spaces in, and MultilineOption lets ^ match at every line
        // start. Each call runs the driver again.
        const QRegularExpression re(QStringLiteral("^  (") + tag + QStringLiteral(")(?: |$)"),
                                    QRegularExpression::MultilineOption);
        for (auto m = re.globalMatch(help()); m.hasNext();)
            found << m.next().captured(1);
        found.sort();
        return found;
    }

    static QString difference(const QStringList &a, const QStringList &b)
    {
        QStringList only;
        for (const QString &s : a)
            if (!b.contains(s))
                only << s;
        return only.join(QLatin1Char(' '));
    }

    // Fails naming what one side lists and the other does not.
    static bool sameItems(const QStringList &help, const QStringList &manual, QString *why)
    {
        *why = QStringLiteral("only in --help: [%1]; only in the manual page: [%2]")
                   .arg(difference(help, manual), difference(manual, help));
        // The message is filled even on success and is shown only on failure. Both lists must
        // already be sorted for equal sets to compare equal.
        return help == manual;
    }

private slots:
    void renders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("sorulik") << QStringLiteral("sorulik");
        QTest::newRow("sorulik-script") << QStringLiteral("sorulik-script");
    }
    void renders()
    {
        QFETCH(QString, name);
        const Run r = render(name);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        // On failure, the first 400 characters of the page are shown.
        QVERIFY2(r.out.contains(QStringLiteral("Sorulik " SORULIK_VERSION)), qPrintable(r.out.left(400)));
        for (const char *heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "SEE ALSO"})
            QVERIFY2(!section(r.out, QLatin1String(heading)).join(QString()).trimmed().isEmpty(), heading);
        // NAME must contain the page's own name followed by " - ".
        QVERIFY(section(r.out, QStringLiteral("NAME")).join(QString()).contains(name + QStringLiteral(" - ")));
    }

    void everyStepAsHelpListsIt()
    {
        // A step is a lowercase, possibly hyphenated word, a colon and any run of non-blank
        // characters, as in "click:Window.Button".
        const QString step = QStringLiteral("[a-z-]+:\\S*");
        QString why;
        QVERIFY2(sameItems(helpLines(step), tags(section(render(QStringLiteral("sorulik-script")).out,
                                                         QStringLiteral("STEPS")),
                                                 step),
                           &why),
                 qPrintable(why));
        // --help must list at least 17 steps, so both lists being empty does not pass.
        QVERIFY(helpLines(step).size() >= 17);
    }

    void everyOptionAsHelpListsIt()
    {
        const QString option = QStringLiteral("--[a-z-]+");
        QString why;
        QVERIFY2(sameItems(helpLines(option),
                           tags(section(render(QStringLiteral("sorulik-script")).out, QStringLiteral("OPTIONS")), option),
                           &why),
                 qPrintable(why));
    }

    void exitCodesAsHelpListsThem()
    {
        // "Exit codes: 0 done; 2 a step ...; 3 a dialog ..."
        const QString text = help();
        // For "Exit codes: 0 done; 2 a step ...; 3 a dialog ...", the regex takes each number
        // after ':' or ';' that is followed by a blank, giving 0, 2 and 3. Without a blank line
        // after it, mid gets a negative length and the paragraph runs to the end of the text.
        const int from = text.indexOf(QStringLiteral("Exit codes:"));
        QVERIFY(from >= 0);
        const QString paragraph = text.mid(from, text.indexOf(QStringLiteral("\n\n"), from) - from);
        QStringList codes;
        const QRegularExpression code(QStringLiteral("[:;]\\s+(\\d+) "));
        for (auto m = code.globalMatch(paragraph); m.hasNext();)
            codes << m.next().captured(1);
        codes.sort();
        QCOMPARE(codes, (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("3")}));
        QString why;
        QVERIFY2(sameItems(codes,
                           tags(section(render(QStringLiteral("sorulik-script")).out, QStringLiteral("EXIT STATUS")),
                                QStringLiteral("\\d+")),
                           &why),
                 qPrintable(why));
    }

    void everyWindow()
    {
        QStringList windows;
        // Every window class the program registers must be a tag under WINDOWS. The message says
        // "the program" because this list comes from windowEntries, not from --help.
        for (const WindowEntry &e : windowEntries())
            windows << e.className;
        windows.sort();
        QString why;
        QVERIFY2(sameItems(windows,
                           tags(section(render(QStringLiteral("sorulik-script")).out, QStringLiteral("WINDOWS")),
                                QStringLiteral("T[A-Z][A-Za-z0-9]*")),
                           &why),
                 qPrintable(why.replace(QLatin1String("--help"), QLatin1String("the program"))));
    }

    // Each example (a subsection of EXAMPLES) runs in a folder of its own:
    // its commands, typed after "$ ", print exactly the lines shown.
    void examplesRunAsShown()
    {
        QStringList lines = section(render(QStringLiteral("sorulik-script")).out, QStringLiteral("EXAMPLES"));
        struct Example
        {
            QString title;
            QString script;
            QStringList expected;
        };
        QList<Example> examples;
        bool continued = false;
        for (const QString &line : lines) {
            // A line indented exactly three spaces is a subsection title and starts a new example,
            // while code lines sit eleven columns in. Lines before the first title or at other
            // indents are skipped.
            if (line.startsWith(QLatin1String("   ")) && !line.startsWith(QLatin1String("    "))) {
                examples.append({line.trimmed(), {}, {}});
                continue;
            }
            if (examples.isEmpty() || !line.startsWith(QString(11, QLatin1Char(' '))))
                continue;
            const QString code = line.mid(11);
            // A line starting with "$ " is a command with its prompt removed. A command ending in
            // " \\" keeps the backslash and takes the next line whole, so bash sees one continued
            // command. Every other code line is expected output.
            if (continued || code.startsWith(QLatin1String("$ "))) {
                examples.last().script += (continued ? code : code.mid(2)) + QLatin1Char('\n');
                continued = code.endsWith(QLatin1String(" \\"));
            } else {
                examples.last().expected << code;
            }
        }
        // At least two examples must be found, so a layout change that hides all of them fails
        // here.
        QVERIFY(examples.size() >= 2);

        const QString bin = QFileInfo(QStringLiteral(SORULIK_SCRIPT)).absolutePath();
        for (const Example &e : examples) {
            QVERIFY2(!e.script.isEmpty() && !e.expected.isEmpty(), qPrintable(e.title));
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            // bash -c gets the driver's folder as $1 and the script as $2 ($0 is "bash"). It puts
            // that folder first on PATH and evals the script in the temporary folder, so commands
            // resolve to the built programs.
            const Run r = run(QStringLiteral("bash"),
                              {QStringLiteral("-c"), QStringLiteral("PATH=\"$1:$PATH\"; eval \"$2\""), QStringLiteral("bash"),
                               bin, e.script},
                              folder.path());
            QStringList out = r.out.split(QLatin1Char('\n'));
            // The final newline leaves an empty last item, which is dropped before the
            // line-by-line comparison.
            if (!out.isEmpty() && out.last().isEmpty())
                out.removeLast();
            QVERIFY2(out == e.expected, qPrintable(QStringLiteral("%1\n%2\nprinted:\n%3\n%4")
                                                      .arg(e.title, e.script, r.out, r.err)));
        }
    }
};

QTEST_GUILESS_MAIN(TestManuals)
#include "tst_manuals.moc"
