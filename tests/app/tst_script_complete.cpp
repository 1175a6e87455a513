/*
 * Tests the bash completion of sorulik-script by sourcing its completion file in a fresh bash,
 * setting COMP_LINE and COMP_POINT as the shell would, calling _sorulik_script and printing
 * COMPREPLY. complete() returns the candidates sorted and without blank entries. sorted() puts
 * each row's expected words in the same order, so rows may list them in any order. One test ties
 * the offered steps and options to what --help prints. Another checks that completing never
 * carries out the steps typed so far, by leaving an empty working directory empty.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// The bash completion of sorulik-script (dist/sorulik-script.bash), run in
// bash as the shell runs it: the command line typed so far, the cursor at its
// end, and the words the shell would put in place of the text after the last
// ":", "=" or open quote.
class TestScriptComplete : public QObject
{
    Q_OBJECT
private:
    static QStringList complete(const QString &typed)
    {
        // The line is the program path, a space and the typed text. ${#2}, its length, puts the
        // cursor at its end.
        const QString line = QStringLiteral(SORULIK_SCRIPT " ") + typed;
        QProcess bash;
        // "bash" fills $0, so the completion file is $1 and the line is $2. --norc and --noprofile
        // keep user settings out of the result, and "|| exit 1" turns a failed source into a
        // nonzero exit.
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-c"),
                    QStringLiteral("source \"$1\" || exit 1; COMP_LINE=$2; COMP_POINT=${#2}; _sorulik_script; "
                                   "printf '%s\\n' \"${COMPREPLY[@]}\""),
                    QStringLiteral("bash"), QStringLiteral(SORULIK_SOURCE_DIR "/dist/sorulik-script.bash"), line});
        // On a 60-second timeout or a nonzero exit, the shell's error text becomes the only
        // candidate, so the comparison in candidates fails and shows it.
        if (!bash.waitForFinished(60000) || bash.exitCode() != 0)
            return {QStringLiteral("bash failed: ") + QString::fromUtf8(bash.readAllStandardError())};
        // An empty COMPREPLY still makes printf print one empty line. removeAll drops it, so "no
        // candidates" compares equal to an empty list.
        QStringList words = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'));
        words.removeAll(QString());
        words.sort();
        return words;
    }

    // Returns the standard output of the program run with --help; the exit status is not checked.
    static QString help()
    {
        QProcess p;
        p.start(QStringLiteral(SORULIK_SCRIPT), {QStringLiteral("--help")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Takes the list by value, so data rows can be written in readable order and sorted only here.
    static QStringList sorted(QStringList words)
    {
        words.sort();
        return words;
    }

private slots:
    // Words that lead further end in "." (windows) or "=" (lists, check boxes, pages). Spaces and
    // apostrophes in items come back backslash-escaped unless the word sits inside quotes.
    void candidates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        const QString fraction = QStringLiteral("select:TFormSorulikKesir.");
        // The prefix "render" matches three steps, each offered with its trailing colon.
        QTest::newRow("steps starting alike") << QStringLiteral("render")
                                              << QStringList{QStringLiteral("render-key:"), QStringLiteral("render-set:"),
                                                             QStringLiteral("render:")};
        QTest::newRow("option") << QStringLiteral("--p") << QStringList{QStringLiteral("--print-dir")};
        QTest::newRow("windows with lists")
            << QStringLiteral("select:TFormSorulikKe")
            << QStringList{QStringLiteral("TFormSorulikKesir."), QStringLiteral("TFormSorulikKesirAlistirma.")};
        // show offers a bare window name, with no trailing dot.
        QTest::newRow("a window alone") << QStringLiteral("show:TFormSorulikKesirA")
                                        << QStringList{QStringLiteral("TFormSorulikKesirAlistirma")};
        QTest::newRow("a window with a question table") << QStringLiteral("dump-table:TB")
                                                        << QStringList{QStringLiteral("TBilyaris")};
        // Windows without a question table are not offered for dump-table.
        QTest::newRow("a window without one") << QStringLiteral("dump-table:TFormHesap") << QStringList();
        QTest::newRow("lists of a window")
            << fraction + QStringLiteral("C")
            << QStringList{QStringLiteral("TFormSorulikKesir.ComboBox1="), QStringLiteral("TFormSorulikKesir.ComboBox2="),
                           QStringLiteral("TFormSorulikKesir.ComboBox3=")};
        QTest::newRow("buttons of a window")
            << QStringLiteral("click:TFormSorulikKesir.")
            << QStringList{QStringLiteral("TFormSorulikKesir.ButtonKesirBak"),
                           QStringLiteral("TFormSorulikKesir.ButtonKesirHazirla"),
                           QStringLiteral("TFormSorulikKesir.ButtonKesirYazdir")};
        QTest::newRow("items of a list")
            << fraction + QStringLiteral("ComboBox1=")
            << QStringList{QStringLiteral("Bölme"), QStringLiteral("Toplama"), QStringLiteral("Çarpma"),
                           QStringLiteral("Çıkarma")};
        QTest::newRow("items starting alike") << fraction + QStringLiteral("ComboBox1=Ç")
                                              << QStringList{QStringLiteral("Çarpma"), QStringLiteral("Çıkarma")};
        // ComboBox2 has no items until ComboBox1 is chosen earlier on the same line; the next row
        // shows them appearing.
        QTest::newRow("a list empty until the one above is chosen") << fraction + QStringLiteral("ComboBox2=") << QStringList();
        QTest::newRow("items filled by an earlier choice, spaces escaped")
            << fraction + QStringLiteral("ComboBox1=Toplama ") + fraction + QStringLiteral("ComboBox2=")
            << QStringList{QStringLiteral("Basit\\ Kesir"), QStringLiteral("Tam\\ Sayılı\\ Kesir")};
        // Inside an open double quote the whole word from the quote onward is replaced. So the
        // candidate carries the step prefix and keeps its space unescaped, and the earlier
        // single-quoted choices still count.
        QTest::newRow("the cascade in quotes")
            << QStringLiteral("'") + fraction + QStringLiteral("ComboBox1=Toplama' '") + fraction
                   + QStringLiteral("ComboBox2=Basit Kesir' \"") + fraction + QStringLiteral("ComboBox3=Paydaları F")
            << QStringList{fraction + QStringLiteral("ComboBox3=Paydaları Farklı")};
        QTest::newRow("an item after an escaped space")
            << fraction + QStringLiteral("ComboBox1=Toplama ") + fraction + QStringLiteral("ComboBox2=Tam\\ S")
            << QStringList{QStringLiteral("Tam\\ Sayılı\\ Kesir")};
        // The apostrophe in the item is escaped just like its spaces.
        QTest::newRow("an apostrophe escaped")
            << QStringLiteral("select:TFormSorulikAltAltaTamSayfa.ComboBox1=Toplama "
                              "select:TFormSorulikAltAltaTamSayfa.ComboBox2=20")
            << QStringList{QStringLiteral("20\\'den\\ Küçük\\ Sayılarla")};
        QTest::newRow("check boxes") << QStringLiteral("check:TFormSorulikSaat.CheckBox1")
                                     << QStringList{QStringLiteral("TFormSorulikSaat.CheckBox1=")};
        QTest::newRow("check box states") << QStringLiteral("check:TFormSorulikSaat.CheckBox1=")
                                          << QStringList{QStringLiteral("0"), QStringLiteral("1")};
        QTest::newRow("answers") << QStringLiteral("answer:") << QStringList{QStringLiteral("cancel"), QStringLiteral("no"),
                                                                             QStringLiteral("yes")};
        QTest::newRow("timers") << QStringLiteral("tick:TBilyaris.") << QStringList{QStringLiteral("TBilyaris.Timer1")};
        QTest::newRow("pages") << QStringLiteral("render:TFormSorulikKesir.")
                               << QStringList{QStringLiteral("TFormSorulikKesir.QuickRep1=")};
        // render-key completes only windows that have an answer key, and none beginning with TB
        // do.
        QTest::newRow("answer keys only where a window has them") << QStringLiteral("render-key:TB") << QStringList();
        // After "QuickRep1=" no words are offered, leaving file names to the shell.
        QTest::newRow("a file name is left to the shell") << QStringLiteral("render:TFormSorulikKesir.QuickRep1=")
                                                          << QStringList();
        QTest::newRow("no such window") << QStringLiteral("select:TFormYok.") << QStringList();
        QTest::newRow("no such step") << QStringLiteral("press:T") << QStringList();
        // The value after --clock gets no candidates.
        QTest::newRow("after --clock, a number") << QStringLiteral("--clock ") << QStringList();
    }
    void candidates()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QCOMPARE(complete(typed), sorted(expected));
    }

    // The steps offered are the ones --help lists, and the options too.
    void stepsAndOptionsAsHelpListsThem()
    {
        const QString text = help();
        QStringList verbs;
        // A line of --help that starts with two spaces and a lowercase word ending in ":" counts
        // as a step. It is captured with its colon, as completion offers it.
        const QRegularExpression step(QStringLiteral("^  ([a-z-]+:)"), QRegularExpression::MultilineOption);
        for (auto m = step.globalMatch(text); m.hasNext();)
            verbs << m.next().captured(1);
        // Dropping duplicates makes the count below one per step.
        verbs.removeDuplicates(); // a step may be listed in more than one form
        // Requiring at least 17 steps means a --help format the pattern no longer matches fails
        // here, showing the text, rather than comparing two empty lists.
        QVERIFY2(verbs.size() >= 17, qPrintable(text));
        // Nothing typed must offer every step; "-" must offer every option.
        QCOMPARE(complete(QString()), sorted(verbs));

        QStringList options;
        const QRegularExpression option(QStringLiteral("^  (--[a-z-]+)"), QRegularExpression::MultilineOption);
        for (auto m = option.globalMatch(text); m.hasNext();)
            options << m.next().captured(1);
        QCOMPARE(complete(QStringLiteral("-")), sorted(options));
    }

    // Whatever the earlier steps, completing never runs their effects: no file
    // is written.
    void completingWritesNothing()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The line holds a click and a render to a.pdf before the partial word "s". If completion
        // replayed them, a file would appear in the folder.
        const QString typed = QStringLiteral("click:TFormSorulikEski.Button1 render:TFormSorulikKesir.QuickRep1=a.pdf s");
        QProcess bash;
        // The working directory is the empty temporary folder, so a relative output file would
        // land there.
        bash.setWorkingDirectory(folder.path());
        bash.start(QStringLiteral("bash"),
                   {QStringLiteral("--norc"), QStringLiteral("-c"),
                    QStringLiteral("source \"$1\"; COMP_LINE=$2; COMP_POINT=${#2}; _sorulik_script"),
                    QStringLiteral("bash"), QStringLiteral(SORULIK_SOURCE_DIR "/dist/sorulik-script.bash"),
                    QStringLiteral(SORULIK_SCRIPT " ") + typed});
        QVERIFY(bash.waitForFinished(60000));
        QCOMPARE(bash.exitCode(), 0);
        // The folder must still be empty after completing.
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestScriptComplete)
#include "tst_script_complete.moc"
