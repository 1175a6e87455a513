// The classic generator through the scripted driver, which runs the real
// application in a working folder of its own: the main-menu button, a
// whole press, and every way a press is refused.

#include "core/brand.h"
#include "eski_testsupport.h"

#include <QJsonArray>

using namespace eskitest;

namespace {

// W is the object name of the classic generator's window; every step built by step() addresses a
// control inside it.
const QString W = QStringLiteral("TFormSorulikEski");

// Builds one driver step in the form verb:window.rest. For example, step("select", "ComboBox1=2")
// gives "select:TFormSorulikEski.ComboBox1=2".
QString step(const char *verb, const QString &rest)
{
    return QString::fromLatin1(verb) + u':' + W + u'.' + rest;
}

// Every test puts these arguments before its own steps. They give the driver a fixed clock value
// and a fixed date, then click ButtonEski on the main window to open the classic window. The
// shared default clock is what lets two runs with the same steps be compared byte for byte.
QStringList start(qint64 clock = 1700000000)
{
    return {QStringLiteral("--clock"), QString::number(clock), QStringLiteral("--today"), QStringLiteral("2011-10-01"),
            QStringLiteral("click:TFormSorulikAna.ButtonEski")};
}

// Searches the "controls" array of a window dump and returns the first entry with the given name.
// If no entry matches, it returns an empty object, so a later value("visible").toBool() reads
// false rather than failing.
QJsonObject control(const QJsonObject &window, const QString &name)
{
    for (const auto &c : window.value(QStringLiteral("controls")).toArray())
        if (c.toObject().value(QStringLiteral("name")).toString() == name)
            return c.toObject();
    return {};
}

// Collects each output line that has a "dialog" key and formats it as "kind:text", for example
// "error:..." for a refused press. The result is empty when no dialog was shown, which is how a
// clean press is recognised.
QStringList errors(const ScriptRun &run)
{
    QStringList out;
    for (const QJsonObject &l : run.linesWith(QStringLiteral("dialog")))
        out << l.value(QStringLiteral("dialog")).toString() + u':' + l.value(QStringLiteral("text")).toString();
    return out;
}

// Stands in the file's place before a press that must fail. Comparing the bytes afterwards shows
// that the failed press left the earlier file untouched. The CRLF ending makes any rewrite or
// truncation visible.
const QByteArray kEarlier = "earlier sheet\r\n";

} // namespace

class TestEskiScript : public QObject
{
    Q_OBJECT
private slots:
    // Chooses a decimal division kind, picks one entry in each list, types a count of 6 and
    // presses the button. The test expects exactly one open request, for Sorulik.txt in the
    // working folder. It also expects six lines shaped like "12,5÷3,25=", the completion note
    // Label7 visible, and no dialog.
    void aWholePress()
    {
        QTemporaryDir dir;
        const ScriptRun run = runDriverIn(
            dir.path(), start() + QStringList{step("menu", "Ondalksaylarileblme1"), step("select", "ComboBox1=2"),
                                             step("select", "ComboBox2=2"), step("type", "Edit1=6"),
                                             step("click", "Button1"), QStringLiteral("dump-window:") + W});
        QCOMPARE(run.exitCode, 0);
        // The sheet is expected in the folder the driver runs in, not beside the program.
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Sorulik.txt"));
        QCOMPARE(run.linesWith(QStringLiteral("open")).size(), 1);
        // QFileInfo is compared instead of strings, so differences in path spelling do not matter
        // as long as both name the same file.
        QCOMPARE(QFileInfo(run.linesWith(QStringLiteral("open")).first().value(QStringLiteral("open")).toString()),
                 QFileInfo(path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        bool ok = false;
        const QStringList lines = fileLines(f.readAll(), &ok);
        QVERIFY(ok);
        QCOMPARE(lines.size(), 6);
        for (const QString &l : lines)
            QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+,[0-9]+÷[0-9]+,[0-9]+=$")).match(l).hasMatch(),
                     qPrintable(l));
        // The dump-window step is the only one that writes a "controls" line, so this line holds
        // the window state after the press.
        const QJsonObject window = run.linesWith(QStringLiteral("controls")).first();
        QVERIFY(control(window, QStringLiteral("Label7")).value(QStringLiteral("visible")).toBool());
        QVERIFY(errors(run).isEmpty());
    }

    // The caption timer draws from the one random source: a tick before a
    // press changes the exercises (of a kind that draws two numbers a line
    // and rejects none); the same steps give the same file.
    void aTickShiftsTheDraws()
    {
        // Runs the same multiplication-table press in a fresh folder, after the given extra steps.
        // It returns the written bytes, or empty bytes if the driver failed or no file could be
        // opened. The isEmpty checks below therefore catch a failed run.
        auto file = [](const QStringList &before) {
            QTemporaryDir dir;
            const ScriptRun run =
                runDriverIn(dir.path(), start() + before
                                            + QStringList{step("menu", "arpmtablosukarkaltrmalar1"),
                                                          step("select", "ComboBox1=9"), step("type", "Edit1=12"),
                                                          step("click", "Button1")});
            QFile f(QDir(dir.path()).filePath(QStringLiteral("Sorulik.txt")));
            return run.exitCode == 0 && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray plain = file({});
        const QByteArray ticked = file({step("tick", "Timer1")});
        QVERIFY(!plain.isEmpty());
        QVERIFY(!ticked.isEmpty());
        // A single tick must change the sheet. Repeating the ticked run must give the same bytes
        // again, so the output depends only on the steps taken.
        QVERIFY(plain != ticked);
        QCOMPARE(file({step("tick", "Timer1")}), ticked);
    }

    // Five ticks of Timer1 are sent, then the window is dumped. The dump is the last output line,
    // and its caption must be one of the three texts the timer draws from.
    void captionAfterTicks()
    {
        QTemporaryDir dir;
        const ScriptRun run = runDriverIn(dir.path(), start() + QStringList{step("tick", "Timer1=5"),
                                                                           QStringLiteral("dump-window:") + W});
        QCOMPARE(run.exitCode, 0);
        const QString caption = run.lines.last().value(QStringLiteral("caption")).toString();
        QVERIFY2((QStringList{QStringLiteral("Sorulik 2.02"), siteName(), QStringLiteral("www.") + siteName()})
                     .contains(caption),
                 qPrintable(caption));
    }

    // Each refusal names what to change, leaves the earlier file as it was,
    // shows no note and opens nothing.
    void refusedPresses_data()
    {
        // Each row gives the steps taken before the press and a fragment that the single error
        // dialog must contain. Each row name starts with the kind's code where one applies.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("message");
        QTest::newRow("201, largest 2 without zero")
            << QStringList{step("menu", "Tekbasamaklsaylarilekarma1"), step("select", "ComboBox1=2"),
                           step("type", "Edit1=5")}
            << "\u201CEn büyük sayı kaç olsun?\u201D için 3 ya da daha büyük bir sayı seçiniz veya \u201CSayılarda sıfır bulunsun\u201D kutusunu işaretleyiniz.";
        QTest::newRow("303, one digit")
            << QStringList{step("menu", "Eldesizarpma1"), step("select", "ComboBox1=1"), step("select", "ComboBox2=2"),
                           step("type", "Edit1=5")}
            << "\u201C1. sayı en fazla kaç basamaklı olsun?\u201D için en az 2 seçiniz";
        QTest::newRow("304, second factor at most 1")
            << QStringList{step("menu", "Tekbasamaklsaylarlaeldeliarpma1"), step("select", "ComboBox1=3"),
                           step("select", "ComboBox2=1"), step("type", "Edit1=5")}
            << "\u201C2. sayının değeri en fazla kaç olsun?\u201D için en az 2 seçiniz";
        QTest::newRow("305, second with one digit")
            << QStringList{step("menu", "okbasamaklsaylarlaarpma1"), step("select", "ComboBox1=3"),
                           step("select", "ComboBox2=1"), step("type", "Edit1=5")}
            << "\u201C2. sayı en fazla kaç basamaklı olsun?\u201D için en az 2 seçiniz";
        QTest::newRow("305, first with one digit")
            << QStringList{step("menu", "okbasamaklsaylarlaarpma1"), step("select", "ComboBox1=1"),
                           step("select", "ComboBox2=4"), step("type", "Edit1=5")}
            << "\u201C1. sayı en fazla kaç basamaklı olsun?\u201D için en az 2 seçiniz";
        // The count is written in words, so it cannot be read as an integer; the message quotes
        // the text back.
        QTest::newRow("a count that is no number")
            << QStringList{step("menu", "N20denkksaylarilekarma1"), step("type", "Edit1=on iki")}
            << "\u201CAlıştırma sayısı\u201D: \"on iki\" geçerli bir tam sayı değil.";
        // No count is typed at all, so Edit1 is left empty.
        QTest::newRow("no count")
            << QStringList{step("menu", "N20denkksaylarilekarma1")}
            << "\u201CAlıştırma sayısı\u201D kutusu boş";
        // Only ComboBox1 is chosen, and the press is refused for the second list.
        QTest::newRow("a list without a choice")
            << QStringList{step("menu", "leriblme345snf1"), step("select", "ComboBox1=4"), step("type", "Edit1=5")}
            << "\u201CBölen en fazla kaç basamaklı olsun?\u201D listesinden bir değer seçiniz.";
        QTest::newRow("a measure list without a choice")
            << QStringList{step("menu", "leriseviye1"), step("select", "ComboBox1=Litre"), step("type", "Edit1=5")}
            << "\u201CHangi tür sayıları içersin?\u201D listesinden bir değer seçiniz.";
        // 100001 is one more than the 100000 maximum that the message names.
        QTest::newRow("more lines than a sheet needs")
            << QStringList{step("menu", "N20denkksaylarilekarma1"), step("type", "Edit1=100001")}
            << "\u201CAlıştırma sayısı\u201D en fazla 100000 olabilir.";
    }
    void refusedPresses()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("Sorulik.txt"));
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write(kEarlier);
        }
        // Every row ends with the press followed by a window dump, so run.lines.last() is the dump
        // used for Label7 below.
        const ScriptRun run = runDriverIn(dir.path(), start() + steps
                                                          + QStringList{step("click", "Button1"),
                                                                        QStringLiteral("dump-window:") + W});
        QCOMPARE(run.exitCode, 0);
        const QStringList shown = errors(run);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(QStringLiteral("error:")), qPrintable(shown.first()));
        QVERIFY2(shown.first().contains(message), qPrintable(shown.first()));
        QVERIFY(run.linesWith(QStringLiteral("open")).isEmpty());
        // The completion note must stay hidden after a refusal.
        QVERIFY(!control(run.lines.last(), QStringLiteral("Label7")).value(QStringLiteral("visible")).toBool());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), kEarlier);
    }

    // Tests run as root, for whom no folder is read-only: the file cannot be
    // written because a folder holds its name.
    void aFileThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // A folder named Sorulik.txt takes the file's place, so the write fails even for root.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Sorulik.txt")));
        const ScriptRun run = runDriverIn(
            dir.path(), start() + QStringList{step("menu", "Zaman1"), step("type", "Edit1=5"), step("click", "Button1"),
                                             QStringLiteral("dump-window:") + W});
        QCOMPARE(run.exitCode, 0);
        const QStringList shown = errors(run);
        QCOMPARE(shown.size(), 1);
        // The expected message names the path in native separators, inside typographic quotes.
        const QString name = QDir::toNativeSeparators(QDir(dir.path()).filePath(QStringLiteral("Sorulik.txt")));
        QCOMPARE(shown.first(),
                 QStringLiteral("error:\u201C%1\u201D dosyası yazılamadı: aynı adda bir klasör var.").arg(name));
        QVERIFY(run.linesWith(QStringLiteral("open")).isEmpty());
        QVERIFY(!control(run.lines.last(), QStringLiteral("Label7")).value(QStringLiteral("visible")).toBool());
        // The folder in the file's place must still be a folder afterwards.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Sorulik.txt"))).isDir());
    }

    // A full disk or a file-size limit: the teacher is told, nothing is
    // opened, and what had the file's name stays as it was.
    void aDiskThatTakesNoMore_data()
    {
        QTest::addColumn<bool>("device");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a full device") << true << "diskte yer kalmadı";
        QTest::newRow("an earlier file under a file-size limit")
            << false << "izin verilen en büyük dosya boyutunu aşıyor";
    }
    void aDiskThatTakesNoMore()
    {
        QFETCH(bool, device);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Sorulik.txt"));
        // In the device row, makeFullDevice places a node at the file's path. The skip covers
        // systems that refuse to create one there. In the other row, an ordinary earlier file is
        // written in full first.
        if (device) {
            if (!makeFullDevice(path))
                QSKIP("this system allows no device node here");
        } else {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(kEarlier) == kEarlier.size());
        }
        // Two thousand lines: far more than the limit.
        const ScriptRun run = runDriverLimited(
            start() + QStringList{step("menu", "Zaman1"), step("type", "Edit1=2000"), step("click", "Button1")},
            device ? 0 : 4096, dir.path());
        QCOMPARE(run.exitCode, 0);
        const QStringList shown = errors(run);
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(
                     QStringLiteral("error:\u201C%1\u201D dosyası yazılamadı: ").arg(QDir::toNativeSeparators(path))),
                 qPrintable(shown.first()));
        QVERIFY2(shown.first().contains(reason), qPrintable(shown.first()));
        QVERIFY(run.linesWith(QStringLiteral("open")).isEmpty());
        // After the failure, the device row must still have a character device at the path. The
        // file row must still hold exactly the earlier bytes.
        if (device) {
            QVERIFY(isCharacterDevice(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), kEarlier);
        }
        // The folder must hold only the original name, so no temporary or partial file may be left
        // beside it. QDir::System is passed so that a device node is listed too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Sorulik.txt")});
    }

    void aFolderThatTakesNoFiles()
    {
        // The kernel's process folder refuses new files even to root.
        if (!QFileInfo(QStringLiteral("/proc/self")).isDir())
            QSKIP("no /proc here");
        // /proc is the working folder, so the press tries to create /proc/Sorulik.txt.
        const ScriptRun run = runDriverIn(QStringLiteral("/proc"), start() + QStringList{step("menu", "Zaman1"),
                                                                                        step("type", "Edit1=5"),
                                                                                        step("click", "Button1")});
        QCOMPARE(run.exitCode, 0);
        const QStringList shown = errors(run);
        QCOMPARE(shown.size(), 1);
        // Only the start of the message is fixed; the reason after the colon is not checked.
        QVERIFY2(shown.first().startsWith(QStringLiteral("error:\u201C/proc/Sorulik.txt\u201D dosyası yazılamadı: ")),
                 qPrintable(shown.first()));
        QVERIFY(run.linesWith(QStringLiteral("open")).isEmpty());
    }

    // Nothing to press before a kind is chosen, and none while help is shown.
    void noButtonWithoutAKind_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("at start") << QStringList{};
        // The "after help" row chooses a kind and then a help item. The help hides the settings,
        // including the button.
        QTest::newRow("after help") << QStringList{step("menu", "Eldelitoplamailemibasit1"), step("menu", "SrmTarihi1")};
    }
    void noButtonWithoutAKind()
    {
        QFETCH(QStringList, steps);
        QTemporaryDir dir;
        // Clicking a hidden Button1 ends the driver with exit code 2 and an error that mentions
        // "hidden". No sheet may appear in the folder.
        const ScriptRun run = runDriverIn(dir.path(), start() + steps + QStringList{step("click", "Button1")});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.errors.contains(QStringLiteral("hidden")));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Sorulik.txt"))));
    }
};

QTEST_MAIN(TestEskiScript)
#include "tst_eski_script.moc"
