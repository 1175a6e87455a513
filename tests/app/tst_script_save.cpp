/*
 * Checks how the driver's render steps fail. For each output verb and file type, the target is
 * either a full device node or a file under a size limit. Each such run must end with exit 2, an
 * error naming the file and the reason, and the target left as it was. A second test checks that
 * render-key is refused before a sheet is made and again after the operation changes. sheetMade
 * gives the shared steps, with fixed --clock and --today, so every run builds the same
 * column-addition sheet.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// What the driver's render steps do with a file that cannot be written, and
// with a key asked for before there is a sheet.
namespace {

const QString kWindow = QStringLiteral("TFormSorulikAltAltaTamSayfa");
// The existing content of the size-limited target, which must survive a failed write byte for
// byte.
const QByteArray kEarlier = "önceki dosya";

// For example, step("click", "ButtonHazirla") gives
// "click:TFormSorulikAltAltaTamSayfa.ButtonHazirla".
QString step(const QString &verb, const QString &rest)
{
    return verb + QLatin1Char(':') + kWindow + QLatin1Char('.') + rest;
}

// A sheet of column additions, made.
QStringList sheetMade()
{
    return {QStringLiteral("--clock"), QStringLiteral("1300000000"), QStringLiteral("--today"),
            QStringLiteral("2011-10-01"), step(QStringLiteral("select"), QStringLiteral("ComboBox1=Toplama")),
            step(QStringLiteral("select"), QStringLiteral("ComboBox2=Eldesiz Toplama")),
            step(QStringLiteral("click"), QStringLiteral("ButtonHazirla"))};
}

// How each write is made to fail: a device node that reports a full disk, or a file-size limit on
// the run.
enum class Disk { FullDevice, SizeLimit };

} // namespace

class TestScriptSave : public QObject
{
    Q_OBJECT

private slots:
    // Every kind of output on a full device or past a file-size limit: exit 2,
    // a message naming the file and the reason, and what had that name stays.
    void failedWriteStopsTheRun_data()
    {
        QTest::addColumn<QString>("verb");
        QTest::addColumn<QString>("file");
        QTest::addColumn<Disk>("disk");
        QTest::addColumn<QString>("reason");
        const QString full = QStringLiteral("diskte yer kalmadı");
        const QString limit = QStringLiteral("izin verilen en büyük dosya boyutunu aşıyor");
        struct Output
        {
            const char *verb;
            const char *file;
        };
        // Five outputs times two failure kinds give ten rows.
        for (const Output &o : {Output{"render", "sayfa.pdf"}, Output{"render", "sayfa.png"},
                                Output{"render-key", "anahtar.pdf"}, Output{"render-key", "anahtar.png"},
                                Output{"render-set", "set.pdf"}}) {
            QTest::addRow("%s %s, full device", o.verb, o.file) << o.verb << o.file << Disk::FullDevice << full;
            QTest::addRow("%s %s, file-size limit", o.verb, o.file) << o.verb << o.file << Disk::SizeLimit << limit;
        }
    }
    void failedWriteStopsTheRun()
    {
        QFETCH(QString, verb);
        QFETCH(QString, file);
        QFETCH(Disk, disk);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        if (disk == Disk::FullDevice) {
            // Making a device node may not be permitted; the row is then skipped rather than
            // failed.
            if (!makeFullDevice(path))
                QSKIP("this system allows no device node here");
        } else {
            QFile f(path);
            // The target already holds earlier content, so the test can check that it is kept.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kEarlier) == kEarlier.size());
        }
        // render-set takes an extra "3:" before the path; the other verbs take the path right
        // after "QuickRep1=".
        const QString target = verb == QLatin1String("render-set") ? QStringLiteral("QuickRep1=3:") + path
                                                                  : QStringLiteral("QuickRep1=") + path;
        const ScriptRun run =
            runDriverLimited(sheetMade() << step(verb, target), disk == Disk::SizeLimit ? 4096 : 0, dir.path());

        QCOMPARE(run.exitCode, 2);
        // The message shows the path with native separators, between typographic quotes.
        const QString expected = QStringLiteral("sorulik-script: \u201C%1\u201D dosyası yazılamadı: ")
                                     .arg(QDir::toNativeSeparators(path));
        QVERIFY2(run.errors.contains(expected), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(reason), qPrintable(run.errors));
        if (disk == Disk::FullDevice) {
            // The device node must still be a character device, not replaced by a regular file.
            QVERIFY(isCharacterDevice(path));
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), kEarlier);
        }
        // Only the target may remain, so no temporary or partial file is left beside it.
        // QDir::System is included so that a device node is listed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList{file});
    }

    // A key belongs to a sheet made: while "Bak" is disabled the window
    // offers none, and the driver refuses to write one.
    void keyNeedsASheet_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("written");
        QTest::newRow("before any sheet") << QStringList{} << false;
        QTest::newRow("after a sheet") << sheetMade() << true;
        // Choosing a new operation after the sheet makes the key unavailable again.
        QTest::newRow("after a sheet and a new choice of operation")
            << (sheetMade() << step(QStringLiteral("select"), QStringLiteral("ComboBox1=Çıkarma"))) << false;
    }
    void keyNeedsASheet()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("anahtar.png"));
        // steps is the copy made by QFETCH, so appending the render-key step leaves the test data
        // unchanged.
        const ScriptRun run = runDriver(steps << step(QStringLiteral("render-key"), QStringLiteral("QuickRep1=") + path));
        QCOMPARE(QFile::exists(path), written);
        if (written) {
            QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
            return;
        }
        QCOMPARE(run.exitCode, 2);
        // The refusal must say that no sheet was made and name the "Bak" button.
        QVERIFY2(run.errors.contains(QStringLiteral("no sheet made")), qPrintable(run.errors));
        QVERIFY2(run.errors.contains(QStringLiteral("\"Bak\"")), qPrintable(run.errors));
    }
};

QTEST_MAIN(TestScriptSave)
#include "tst_script_save.moc"
