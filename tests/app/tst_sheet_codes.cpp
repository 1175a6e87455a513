// A sheet's code rebuilds that very sheet and its key in a later run, at
// another clock and on another day; a mistyped code is refused. A class set
// from a class list puts each name on its sheet and its key.

#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The arguments of one line of the driver runs file, split as a shell splits
// them without expanding anything.
QStringList shellWords(const QString &line)
{
    // Walks the line one character at a time. A quote opens a span that lasts until the same quote
    // character comes again, so the other kind of quote inside it is kept literally, and the
    // quotes themselves are dropped. An opening quote also sets inWord, so "" yields an empty
    // word. Whitespace outside quotes ends a word. For select:W.C="a b" 'x' the words are
    // select:W.C=a b and x. Backslashes are kept as ordinary characters.
    QStringList words;
    QString word;
    bool inWord = false;
    QChar quote;
    for (QChar c : line) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                word += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            inWord = true;
        } else if (c.isSpace()) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // A word still open at the end of the line is kept, and this includes an unterminated quoted
    // one that runs to the end.
    if (inWord)
        words << word;
    return words;
}

struct SheetRun
{
    QStringList options;  // --clock, --today
    QStringList settings; // the steps up to and including the press
    QStringList teacher;  // the steps that type the teacher's name
    // The window captured from the press step, the TForm name before ".Button".
    QString window;
    // The page of the first render-key step after the press that names the same window. An empty
    // page means the run is not used.
    QString page;
};

// The runs of the corpus that make a sheet and write its key.
std::vector<SheetRun> sheetRuns()
{
    // The runs file is read whole. An unreadable file gives no runs, and the count check in the
    // data function then reports it.
    QFile file(QStringLiteral(SORULIK_SOURCE_DIR "/tests/corpus/runs.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A press is a click on ButtonHazirla or ButtonKesirHazirla of any TForm window. The patterns
    // are static, so they are compiled once across the many calls.
    static const QRegularExpression press(QStringLiteral("^click:(TForm\\w+)\\.Button(Kesir)?Hazirla$"));
    static const QRegularExpression key(QStringLiteral("^render-key:(TForm\\w+)\\.(\\w+)="));
    std::vector<SheetRun> runs;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Blank lines and lines starting with '#' are skipped.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList words = shellWords(line);
        SheetRun run;
        bool pressed = false;
        for (int i = 0; i < words.size(); ++i) {
            const QString &w = words.at(i);
            // --clock and --today always take the next word as their value, wherever they stand.
            // They are kept apart from the steps, and the value is skipped. A trailing option with
            // no value gets an empty string from value().
            if (w == QLatin1String("--clock") || w == QLatin1String("--today")) {
                run.options << w << words.value(i + 1);
                ++i;
            } else if (!pressed) {
                run.settings << w;
                if (w.contains(QLatin1String(".Edit1=")))
                    run.teacher << w;
                if (const auto m = press.match(w); m.hasMatch()) {
                    pressed = true;
                    run.window = m.captured(1);
                }
            } else if (const auto m = key.match(w); m.hasMatch() && m.captured(1) == run.window) {
                run.page = m.captured(2);
                break;
            }
        }
        // A run that never presses, or presses but has no matching render-key, is left out.
        if (pressed && !run.page.isEmpty())
            runs.push_back(run);
    }
    return runs;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array rather than raising an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString pdfText(const QString &path, int page)
{
    // Runs pdftotext with both the first and last page set to page (numbered from 1) and "-" as
    // output, so only that page's text reaches standard output. It waits at most 30 seconds, and
    // an empty string comes back if nothing was printed.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                          QString::number(page), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString codeOf(const ScriptRun &run)
{
    // The first output line with a "code" key gives the code. With no such line the result is
    // empty, and the tests check for that.
    const auto lines = run.linesWith(QStringLiteral("code"));
    return lines.isEmpty() ? QString() : lines.first().value(QStringLiteral("code")).toString();
}

// A run at another clock on another day.
QStringList later()
{
    // These clock and date values differ from those of the runs that make codes in this file. A
    // rebuilt sheet that still matches therefore owes its content to the code, not to the clock or
    // the date.
    return {QStringLiteral("--clock"), QStringLiteral("1234567890"), QStringLiteral("--today"),
            QStringLiteral("2011-10-01")};
}

// Codes the first version of codes wrote (one line each: window, code, the
// question table it made as the driver printed it).
struct FirstCode
{
    QString window;
    QString code;
    QJsonObject table;
};

std::vector<FirstCode> firstCodes()
{
    // Each line holds three tab-separated fields. Any line without exactly three is skipped, and
    // this includes the empty one after a final newline. A third field that does not parse as a
    // JSON object gives an empty object.
    QFile file(QStringLiteral(SORULIK_SOURCE_DIR "/tests/app/firstcodes.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<FirstCode> codes;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 3)
            codes.push_back({QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]),
                             QJsonDocument::fromJson(parts[2]).object()});
    }
    return codes;
}

} // namespace

class TestSheetCodes : public QObject
{
    Q_OBJECT

private slots:
    // Runs of every worksheet window, with their settings, their clocks and
    // the answers their dialogs took: the code printed after the press, given
    // to a run at another clock on another day, gives the same question table
    // and the same pictures of the sheet and of its key, without asking again.
    void aCodeRebuildsItsSheetAndKey_data()
    {
        // A row carries only an index into sheetRuns(), and the test function reads the corpus
        // again, so both must see the same file.
        QTest::addColumn<int>("index");
        const std::vector<SheetRun> runs = sheetRuns();
        // More than a hundred runs must be found, which guards against a missing or truncated
        // corpus.
        QVERIFY(runs.size() > 100);
        // Every run that answers a dialog, and four runs of each window
        // spread over its settings.
        QHash<QString, std::vector<int>> plain;
        std::vector<int> chosen;
        for (size_t i = 0; i < runs.size(); ++i) {
            // A run counts as answering a dialog when any of its settings contains "answer:". All
            // such runs are kept, and the rest are grouped by window.
            if (runs[i].settings.join(QLatin1Char(' ')).contains(QLatin1String("answer:")))
                chosen.push_back(int(i));
            else
                plain[runs[i].window].push_back(int(i));
        }
        // Exactly nine windows must have plain runs. A new window, or one that loses all its plain
        // runs, changes this count.
        QCOMPARE(plain.size(), 9);
        for (const std::vector<int> &ofWindow : std::as_const(plain)) {
            const size_t n = ofWindow.size();
            // Up to four runs are taken per window, spread evenly. With n = 10 the picks are
            // positions 0, 2, 5 and 7 of that window's list (k*10/4 rounded down). With n below
            // four, all n are taken. The picks of one window never repeat, because k*n/4 grows
            // with k when n is at least 4.
            for (size_t k = 0; k < std::min<size_t>(4, n); ++k)
                chosen.push_back(ofWindow[k * n / std::min<size_t>(4, n)]);
        }
        // Sorting puts the rows in corpus order, whatever order the hash gave the windows.
        // Answering runs and plain runs never overlap, so no index appears twice.
        std::sort(chosen.begin(), chosen.end());
        for (int i : chosen)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i).arg(runs[size_t(i)].window))) << i;
    }

    void aCodeRebuildsItsSheetAndKey()
    {
        QFETCH(int, index);
        // The corpus is read again because only the index travels through the data row.
        const SheetRun r = sheetRuns().at(size_t(index));
        QTemporaryDir dir;
        auto out = [&](const QString &name) { return dir.filePath(name); };
        const QString w = r.window;
        // The first run replays the corpus run's own options and steps. It then asks for the code,
        // the table, and both pictures of the page the corpus named.
        const ScriptRun made = runDriver(r.options + r.settings
                                         + QStringList{QStringLiteral("code:") + w, QStringLiteral("dump-table:") + w,
                                                       QStringLiteral("render:%1.%2=%3").arg(w, r.page, out("a.png")),
                                                       QStringLiteral("render-key:%1.%2=%3").arg(w, r.page, out("ak.png"))});
        const QList<QJsonObject> dialogs = made.linesWith(QStringLiteral("dialog"));
        // When the run's last dialog is an error, the settings made no sheet, so the row is
        // skipped instead of failed. This check comes before the exit-code check, so such a run is
        // skipped whatever its exit code.
        if (!dialogs.isEmpty() && dialogs.last().value(QStringLiteral("dialog")).toString() == QLatin1String("error"))
            QSKIP("these settings make no sheet (an answer that is not a number)");
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors));
        const QString code = codeOf(made);
        QVERIFY(!code.isEmpty());

        // The rebuilding run gets another clock and date and repeats only the teacher steps of the
        // settings. Everything else about the sheet must come from the code.
        const ScriptRun rebuilt = runDriver(
            QStringList{QStringLiteral("--clock"), QStringLiteral("1234567890"), QStringLiteral("--today"),
                        QStringLiteral("2011-10-01")}
            + r.teacher
            + QStringList{QStringLiteral("open-code:") + code, QStringLiteral("code:") + w,
                          QStringLiteral("dump-table:") + w,
                          QStringLiteral("render:%1.%2=%3").arg(w, r.page, out("b.png")),
                          QStringLiteral("render-key:%1.%2=%3").arg(w, r.page, out("bk.png"))});
        QVERIFY2(rebuilt.exitCode == 0, qPrintable(rebuilt.errors));
        // Opening a code may ask fewer questions than making the sheet did, but never more.
        QVERIFY(rebuilt.linesWith(QStringLiteral("dialog")).size()
                <= made.linesWith(QStringLiteral("dialog")).size());
        // The rebuilt window gives back the very same code.
        QCOMPARE(codeOf(rebuilt), code);
        QCOMPARE(rebuilt.linesWith(QStringLiteral("table")), made.linesWith(QStringLiteral("table")));
        // The first picture must exist and be non-empty, so the byte comparisons below cannot pass
        // on two missing files.
        QVERIFY(!fileBytes(out("a.png")).isEmpty());
        QVERIFY2(fileBytes(out("b.png")) == fileBytes(out("a.png")), "the sheet's picture differs");
        QVERIFY2(fileBytes(out("bk.png")) == fileBytes(out("ak.png")), "the key's picture differs");
    }

    // The second option of the four operations chosen while the first still
    // shows the kind's own choice: the window shows a list no choice from the
    // top gives again, and its sheet has a code all the same, which rebuilds
    // the sheet, its key and the window as it was.
    void choicesInAnyOrderHaveACode_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("answers"); // the questions a kind asks on the press
        // Each row selects an operation in ComboBox1 and a kind in ComboBox2, then sets ComboBox4
        // to the row's value. Only the division row has answers, "yes" and "7", for the questions
        // its press asks.
        QTest::newRow("Eldesiz Toplama, 4") << QStringLiteral("Toplama") << QStringLiteral("Eldesiz Toplama")
                                            << QStringLiteral("4") << QStringList();
        QTest::newRow("Eldesiz Toplama, 3") << QStringLiteral("Toplama") << QStringLiteral("Eldesiz Toplama")
                                            << QStringLiteral("3") << QStringList();
        QTest::newRow("Eldeli Toplama, 4") << QStringLiteral("Toplama") << QStringLiteral("Eldeli Toplama")
                                           << QStringLiteral("4") << QStringList();
        QTest::newRow("Bol Sıfırlı Çıkarma, 3") << QStringLiteral("Çıkarma") << QStringLiteral("Bol Sıfırlı Çıkarma")
                                                << QStringLiteral("3") << QStringList();
        QTest::newRow("Çok basamaklı sayılarla eldeli, 4")
            << QStringLiteral("Çarpma") << QStringLiteral("Çok basamaklı sayılarla eldeli") << QStringLiteral("4") << QStringList();
        QTest::newRow("İleri seviye bölme, 3")
            << QStringLiteral("Bölme") << QStringLiteral("İleri seviye bölme (3-4-5. sınıf)") << QStringLiteral("3")
            << QStringList{QStringLiteral("answer:yes"), QStringLiteral("answer:7")};
    }

    void choicesInAnyOrderHaveACode()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kind);
        QFETCH(QString, second);
        QFETCH(QStringList, answers);
        QTemporaryDir dir;
        auto out = [&](const QString &name) { return dir.filePath(name); };
        const QString w = QStringLiteral("TFormSorulikAltAltaTamSayfa");
        // Division sheets are rendered from QuickRep2, and every other operation from QuickRep1.
        const QString page = operation == QLatin1String("Bölme") ? QStringLiteral("QuickRep2") : QStringLiteral("QuickRep1");
        // The same three dumps follow both runs, so the code, the table and the window's state can
        // be compared between them.
        const QStringList shown{QStringLiteral("code:") + w, QStringLiteral("dump-table:") + w,
                                QStringLiteral("dump-window:") + w};
        // The steps follow the order the window is filled: operation, kind, the second choice,
        // then the answers placed before the press that asks for them, then the press itself.
        const ScriptRun made = runDriver(
            QStringList{QStringLiteral("--clock"), QStringLiteral("1700000000"), QStringLiteral("--today"),
                        QStringLiteral("2011-03-20"), QStringLiteral("select:%1.ComboBox1=%2").arg(w, operation),
                        QStringLiteral("select:%1.ComboBox2=%2").arg(w, kind),
                        QStringLiteral("select:%1.ComboBox4=%2").arg(w, second)}
            + answers + QStringList{QStringLiteral("click:%1.ButtonHazirla").arg(w)} + shown
            + QStringList{QStringLiteral("render:%1.%2=%3").arg(w, page, out("a.png")),
                          QStringLiteral("render-key:%1.%2=%3").arg(w, page, out("ak.png"))});
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors));
        const QString code = codeOf(made);
        QVERIFY(!code.isEmpty());
        const ScriptRun rebuilt =
            runDriver(later() + QStringList{QStringLiteral("open-code:") + code} + shown
                      + QStringList{QStringLiteral("render:%1.%2=%3").arg(w, page, out("b.png")),
                                    QStringLiteral("render-key:%1.%2=%3").arg(w, page, out("bk.png"))});
        QVERIFY2(rebuilt.exitCode == 0, qPrintable(rebuilt.errors));
        QCOMPARE(codeOf(rebuilt), code);
        QCOMPARE(rebuilt.linesWith(QStringLiteral("table")), made.linesWith(QStringLiteral("table")));
        // The window dumps must match as well, so the list shown after the out-of-order choice
        // comes back as it was.
        QCOMPARE(rebuilt.linesWith(QStringLiteral("window")), made.linesWith(QStringLiteral("window")));
        QVERIFY2(fileBytes(out("b.png")) == fileBytes(out("a.png")), "the sheet's picture differs");
        QVERIFY2(fileBytes(out("bk.png")) == fileBytes(out("ak.png")), "the key's picture differs");
    }

    // Codes printed before the present kind of code open the very sheets
    // they were printed on.
    void firstVersionCodesStillOpen_data()
    {
        QTest::addColumn<int>("index");
        const std::vector<FirstCode> codes = firstCodes();
        // At least nine stored codes must be found. A missing file gives none and fails here.
        QVERIFY(codes.size() >= 9);
        for (size_t i = 0; i < codes.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(codes[i].window, codes[i].code))) << int(i);
    }

    void firstVersionCodesStillOpen()
    {
        QFETCH(int, index);
        const FirstCode c = firstCodes().at(size_t(index));
        // The old code is opened at the later clock and date and must give exactly the one table
        // stored with it.
        const ScriptRun run = runDriver(later() + QStringList{QStringLiteral("open-code:") + c.code,
                                                              QStringLiteral("dump-table:") + c.window,
                                                              QStringLiteral("code:") + c.window});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(run.linesWith(QStringLiteral("table")), QList<QJsonObject>{c.table});
        // The sheet now has a code of the present kind, which opens it too.
        const QString code = codeOf(run);
        // A code of the present kind is recognised by its leading '2'.
        QVERIFY(code.startsWith(QLatin1Char('2')));
        const ScriptRun again =
            runDriver({QStringLiteral("open-code:") + code, QStringLiteral("dump-table:") + c.window});
        QVERIFY2(again.exitCode == 0, qPrintable(again.errors));
        QCOMPARE(again.linesWith(QStringLiteral("table")), QList<QJsonObject>{c.table});
    }

    // The date line is kept as typed, in any form, and comes back on
    // another day.
    void theDateLineIsKeptAsTyped_data()
    {
        QTest::addColumn<QString>("date");
        // The rows are typed into Edit2 of TFormSorulikRomen: a slash form, a dotted form, a
        // spelled-out date and an empty field.
        QTest::newRow("the program's form") << QStringLiteral("05/03/2011");
        QTest::newRow("dots") << QStringLiteral("12.03.2011");
        QTest::newRow("words") << QStringLiteral("Pazartesi, 14 Mart 2011");
        QTest::newRow("empty") << QString();
    }

    void theDateLineIsKeptAsTyped()
    {
        QFETCH(QString, date);
        const QString w = QStringLiteral("TFormSorulikRomen");
        const QStringList page{QStringLiteral("dump-page:%1.QuickRepSayilar").arg(w)};
        // The date is typed before the press, and the code is asked for after it. --today differs
        // from every typed date, so a date found on the page must be the typed one.
        const ScriptRun made = runDriver(QStringList{QStringLiteral("--clock"), QStringLiteral("1700000000"),
                                                     QStringLiteral("--today"), QStringLiteral("2011-03-20"),
                                                     QStringLiteral("type:%1.Edit2=%2").arg(w, date),
                                                     QStringLiteral("click:%1.ButtonHazirla").arg(w),
                                                     QStringLiteral("code:") + w}
                                         + page);
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors));
        // The rebuilding run types nothing into Edit2. It only opens the code and dumps the page.
        const ScriptRun rebuilt = runDriver(later() + QStringList{QStringLiteral("open-code:") + codeOf(made)} + page);
        QVERIFY2(rebuilt.exitCode == 0, qPrintable(rebuilt.errors));
        const QList<QJsonObject> pages = rebuilt.linesWith(QStringLiteral("elements"));
        // There must be exactly one page dump, equal to the first run's.
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages, made.linesWith(QStringLiteral("elements")));
        // The typed text is looked for in the page dump serialized as JSON. With an empty date
        // there is nothing to look for, and the equality above is all that is checked.
        if (!date.isEmpty())
            QVERIFY(QJsonDocument(pages.first()).toJson().contains(date.toUtf8()));
    }

    // One character changed, or a code of another kind, stops the run with a
    // Turkish reason and leaves nothing written.
    void badCodesAreRefused()
    {
        QTemporaryDir dir;
        const QString w = QStringLiteral("TFormSorulikRomen");
        // ComboBox1 is set to 15 and the window is pressed, only to get a valid code to spoil.
        const ScriptRun made =
            runDriver({QStringLiteral("--clock"), QStringLiteral("1700000000"), QStringLiteral("select:") + w
                       + QStringLiteral(".ComboBox1=15"), QStringLiteral("click:") + w
                       + QStringLiteral(".ButtonHazirla"), QStringLiteral("code:") + w});
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors));
        const QString code = codeOf(made);
        QVERIFY(!code.isEmpty());
        QString changed = code;
        // The third character becomes 'X', or 'Y' if it already was 'X', so the changed code
        // differs from the valid one in exactly one place.
        changed[2] = changed[2] == QLatin1Char('X') ? QLatin1Char('Y') : QLatin1Char('X');
        const QString png = dir.filePath(QStringLiteral("x.png"));
        for (const QString &bad : {changed, QStringLiteral("ABCD-0OIL"), QStringLiteral("2")}) {
            // Each bad code must end the run with exit code 2 and an error that names the
            // open-code step, and the render step after it must leave no file.
            const ScriptRun run = runDriver({QStringLiteral("open-code:") + bad,
                                             QStringLiteral("render:%1.QuickRepSayilar=%2").arg(w, png)});
            QCOMPARE(run.exitCode, 2);
            QVERIFY2(run.errors.contains(QStringLiteral("open-code:")), qPrintable(run.errors));
            // The same picture path is used for every bad code, so a file written by any of them
            // would also fail the later checks.
            QVERIFY(!QFile::exists(png));
        }
        // Before any sheet a window has no code to give.
        QCOMPARE(runDriver({QStringLiteral("code:") + w}).exitCode, 2);
    }

    // "Kodla Hazırla" in the main menu asks for a code and opens its window
    // with that very sheet; a code that cannot be read gets the reason and
    // changes nothing.
    void theMainMenuOpensACode()
    {
        const QString w = QStringLiteral("TFormSorulikRomen");
        // A sheet is made once to get a valid code and the table it belongs to.
        const ScriptRun made = runDriver({QStringLiteral("--clock"), QStringLiteral("1700000000"),
                                          QStringLiteral("select:%1.ComboBox1=15").arg(w),
                                          QStringLiteral("click:%1.ButtonHazirla").arg(w), QStringLiteral("code:") + w,
                                          QStringLiteral("dump-table:") + w});
        QVERIFY2(made.exitCode == 0, qPrintable(made.errors));
        const QString code = codeOf(made);

        // A later clock and date shared by the three runs below, so those runs differ only in the
        // answer given.
        const QStringList start{QStringLiteral("--clock"), QStringLiteral("1600000000"), QStringLiteral("--today"),
                                QStringLiteral("2011-10-01")};
        // The answer is placed before the click on the main window's ButtonKodla, so the code
        // dialog receives it. The code is given in lower case, so reading it must not depend on
        // letter case.
        const ScriptRun opened = runDriver(start + QStringList{QStringLiteral("answer:") + code.toLower(),
                                                               QStringLiteral("click:TFormSorulikAna.ButtonKodla"),
                                                               QStringLiteral("dump-table:") + w});
        QVERIFY2(opened.exitCode == 0, qPrintable(opened.errors));
        QCOMPARE(opened.linesWith(QStringLiteral("table")), made.linesWith(QStringLiteral("table")));
        QCOMPARE(opened.linesWith(QStringLiteral("dialog")).size(), 1); // the code was asked for

        // The table the window shows when no code has been opened, used as the baseline for the
        // refused run.
        const ScriptRun untouched = runDriver(start + QStringList{QStringLiteral("dump-table:") + w});
        // The refused answer swaps the code's last character for 'X', or for 'Y' when it already
        // ends in 'X', so it is exactly one character off.
        const ScriptRun refused = runDriver(start + QStringList{QStringLiteral("answer:") + code.chopped(1)
                                                                    + (code.endsWith(QLatin1Char('X')) ? QStringLiteral("Y") : QStringLiteral("X")),
                                                                QStringLiteral("click:TFormSorulikAna.ButtonKodla"),
                                                                QStringLiteral("dump-table:") + w});
        // A wrong code typed into the dialog does not fail the run: the run exits with 0.
        QVERIFY2(refused.exitCode == 0, qPrintable(refused.errors));
        const QList<QJsonObject> dialogs = refused.linesWith(QStringLiteral("dialog"));
        // Two dialogs are expected: the one asking for the code and the one giving the reason,
        // whose text must contain "yanlış yazılmış".
        QCOMPARE(dialogs.size(), 2);
        QVERIFY2(dialogs.last().value(QStringLiteral("text")).toString().contains(QStringLiteral("yanlış yazılmış")),
                 qPrintable(dialogs.last().value(QStringLiteral("text")).toString()));
        // The table after a refusal equals the baseline, so a refused code changes nothing in the
        // window.
        QCOMPARE(refused.linesWith(QStringLiteral("table")), untouched.linesWith(QStringLiteral("table")));
    }

    // Thirty names from a semicolon CSV in the Turkish code page: each sheet
    // carries its pupil's name and code, each key says whose it is.
    void aClassListPutsEachNameOnItsSheetAndKey()
    {
        QTemporaryDir dir;
        // Six first names and five last names cycle together. Since 6 and 5 have no common factor,
        // a pair repeats only after 30 rows, so all thirty names differ. Row 7, for example, pairs
        // first[1] with last[2].
        const QStringList first{QStringLiteral("Ayşe"),  QStringLiteral("Çağrı"), QStringLiteral("İlker"),
                                QStringLiteral("Şule"),  QStringLiteral("Görkem"), QStringLiteral("Ümran")};
        const QStringList last{QStringLiteral("Yılmaz"), QStringLiteral("Öztürk"), QStringLiteral("Güneş"),
                               QStringLiteral("Doğan"), QStringLiteral("Işık")};
        QStringList names;
        // The header has four columns and lines end in CRLF. The name is the third column, and
        // school numbers run from 300 up.
        QString csv = QStringLiteral("Sıra;Okul No;Adı Soyadı;Cinsiyeti\r\n");
        for (int i = 0; i < 30; ++i) {
            names << first.at(i % first.size()) + QLatin1Char(' ') + last.at(i % last.size());
            csv += QStringLiteral("%1;%2;%3;K\r\n").arg(i + 1).arg(300 + i).arg(names.last());
        }
        const QString list = dir.filePath(QStringLiteral("5-A.csv"));
        {
            QFile f(list);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The list is encoded in windows-1254, so the Turkish letters are single bytes and not
            // UTF-8. The names only come out right if the list is read in that code page.
            QStringEncoder encoder("windows-1254");
            f.write(encoder.encode(csv));
        }
        const QString set = dir.filePath(QStringLiteral("set.pdf"));
        const QString w = QStringLiteral("TFormSorulikSaat");
        // CheckBox3 is ticked before the set is rendered. The render-set value is "@list:output",
        // the class list file followed by the PDF to write.
        const ScriptRun run = runDriver({QStringLiteral("--clock"), QStringLiteral("1700000000"),
                                         QStringLiteral("check:%1.CheckBox3=1").arg(w),
                                         QStringLiteral("render-set:%1.QuickRepSayilar=@%2:%3").arg(w, list, set)});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QSet<QString> codes;
        // A code is the run of digits 2–9, capital letters and '-' that follows "Kod: ".
        static const QRegularExpression kod(QStringLiteral("Kod: ([2-9A-Z-]+)"));
        // Pages 1 to 30 hold the sheets in list order, and pages 31 to 60 hold their keys in the
        // same order. Sheet n pairs with page 30+n, so the fourth pupil's key is page 34.
        for (int n = 1; n <= 30; ++n) {
            const QString sheet = pdfText(set, n);
            QVERIFY2(sheet.contains(QStringLiteral("Adı Soyadı: ") + names.at(n - 1)), qPrintable(sheet));
            QVERIFY2(sheet.contains(QStringLiteral("Sayfa %1").arg(n)), qPrintable(sheet));
            const QString key = pdfText(set, 30 + n);
            QVERIFY2(key.contains(names.at(n - 1) + QStringLiteral(" — cevap anahtarı")), qPrintable(key));
            const QString code = kod.match(sheet).captured(1);
            QVERIFY(!code.isEmpty());
            // A key must show the same code as its sheet.
            QCOMPARE(kod.match(key).captured(1), code);
            codes.insert(code);
        }
        // Thirty distinct codes are expected, one for each pupil.
        QCOMPARE(codes.size(), 30);
    }

    void unusableListsWriteNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The rows cover an empty file, a header with no names, 61 names, and "-", which marks a
        // list file that is never created.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("headings only") << QByteArray("Sıra;Adı Soyadı\n");
        QByteArray many;
        // Sixty-one lines, each with a different number, so they are not duplicates of one name.
        for (int i = 0; i < 61; ++i)
            many += "Ali Veli " + QByteArray::number(i) + "\n";
        QTest::newRow("61 names") << many;
        QTest::newRow("no such file") << QByteArray("-");
    }

    void unusableListsWriteNothing()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString list = dir.filePath(QStringLiteral("liste.txt"));
        // The "-" row writes no file, so the driver is given a path to nothing.
        if (bytes != "-") {
            QFile f(list);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const QString set = dir.filePath(QStringLiteral("set.pdf"));
        // Every row must be refused before any output: exit code 2, a reason mentioning "Sınıf
        // listesi", and no PDF on disk.
        const ScriptRun run = runDriver(
            {QStringLiteral("check:TFormSorulikSaat.CheckBox3=1"),
             QStringLiteral("render-set:TFormSorulikSaat.QuickRepSayilar=@%1:%2").arg(list, set)});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(QStringLiteral("Sınıf listesi")), qPrintable(run.errors));
        QVERIFY(!QFile::exists(set));
    }
};

QTEST_GUILESS_MAIN(TestSheetCodes)
#include "tst_sheet_codes.moc"
