/*
 * The tests call saveFile with a path and a callback that writes the content into a QIODevice. The
 * callback returns whether the content was made, and the returned SaveResult converts to bool and
 * carries a message. The replacement test writes directly and through a symbolic link, then checks
 * where the bytes landed and that no other entries appeared. The failure test builds one
 * troublesome target per row and records the folder listing before the save. After the failed save
 * it checks the message prefix and reason, an unchanged listing, and untouched earlier content,
 * device node and link.
 */
#include "core/savefile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

// The one writer of every file: a save that cannot finish says which file and
// why, and leaves whatever had that name as it was.
namespace {

// Written as the earlier file before a save, so that its bytes still being there after a failure
// shows the old file was left alone.
const QByteArray kEarlier = "önceki dosya";

// Returns an empty array when the file cannot be opened, so a missing file never equals kEarlier
// or "yeni".
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only when every byte was written, so a short write fails the QVERIFY that uses it.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Larger than any limit the tests set, so no part of it fits.
QByteArray bigContent()
{
    // 256 KiB is far above the 4096-byte limit set below, so the write cannot succeed even partly
    // under that limit.
    return QByteArray(256 * 1024, 'x');
}

// Selects which failing situation the failure test sets up: a full device reached directly or
// through a link, an earlier file under a file-size limit, a folder with the target's name, a
// missing parent folder, or a callback that reports failure.
enum class Target { FullDevice, LinkToFullDevice, EarlierFileUnderSizeLimit, Folder, MissingFolder, ContentNotMade };

} // namespace

class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void replacesTheEarlierFile_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("the file itself") << false;
        QTest::newRow("a link to it") << true;
    }
    // Through a link, the new bytes must land in the file the link points to, and the link must
    // stay a link. The entry count then shows that the save left no temporary or extra file beside
    // them.
    void replacesTheEarlierFile()
    {
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sayfa.pdf"));
        QVERIFY(writeFile(file, kEarlier));
        QString target = file;
        if (throughLink) {
            target = dir.filePath(QStringLiteral("bag.pdf"));
            QVERIFY(QFile::link(file, target));
        }
        // The callback reports success only if all 4 bytes were written, which is how the
        // content's readiness reaches saveFile.
        const SaveResult saved = saveFile(target, [](QIODevice &device) { return device.write("yeni") == 4; });
        QVERIFY2(saved, qPrintable(saved.message()));
        QCOMPARE(fileBytes(file), QByteArray("yeni"));
        QCOMPARE(QFileInfo(target).isSymLink(), throughLink);
        // QDir::System makes the listing include entries such as links and device nodes, so a
        // stray one would change the count.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), throughLink ? 2 : 1);
    }

    void failureSaysWhyAndKeepsWhatWasThere_data()
    {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a full device") << Target::FullDevice << "diskte yer kalmadı";
        QTest::newRow("a link to a full device") << Target::LinkToFullDevice << "diskte yer kalmadı";
        QTest::newRow("an earlier file under a file-size limit")
            << Target::EarlierFileUnderSizeLimit << "izin verilen en büyük dosya boyutunu aşıyor";
        QTest::newRow("a folder of that name") << Target::Folder << "aynı adda bir klasör var";
        QTest::newRow("a folder that does not exist") << Target::MissingFolder << "klasör bulunamadı";
        QTest::newRow("content that could not be made") << Target::ContentNotMade << "içeriği hazırlanamadı";
    }
    // Each case expects two things: a message that starts with the quoted native absolute path and
    // contains the row's reason, and a folder listing identical to the one taken before the save.
    void failureSaysWhyAndKeepsWhatWasThere()
    {
        QFETCH(Target, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString node = dir.filePath(QStringLiteral("dolu.pdf"));
        QString path = dir.filePath(QStringLiteral("sayfa.pdf"));
        switch (target) {
        case Target::FullDevice:
        case Target::LinkToFullDevice:
            // Creating a device node may be refused on some systems; the row is then skipped
            // instead of failing.
            if (!makeFullDevice(node))
                QSKIP("this system allows no device node here");
            // In the link case the save path is the link, while node stays the device, so the
            // later checks can look at both separately.
            if (target == Target::LinkToFullDevice)
                QVERIFY(QFile::link(node, path));
            else
                path = node;
            break;
        case Target::EarlierFileUnderSizeLimit:
        case Target::ContentNotMade:
            QVERIFY(writeFile(path, kEarlier));
            break;
        case Target::Folder:
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sayfa.pdf")));
            break;
        case Target::MissingFolder:
            // The parent folder "yok" is never created, so the save has no folder to write into.
            path = dir.filePath(QStringLiteral("yok/sayfa.pdf"));
            break;
        }
        // Taken after the setup and before the save. Any temporary file, replaced node or new
        // entry left behind would make the later listing differ.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        SaveResult saved;
        {
            // The optional keeps the limit object alive only inside these braces, which span just
            // the saveFile call.
            std::optional<FileSizeLimit> limit;
            if (target == Target::EarlierFileUnderSizeLimit)
                limit.emplace(4096);
            saved = saveFile(path, [target](QIODevice &device) {
                // The write of bigContent must succeed in full and the target must not be
                // ContentNotMade. So under the size limit, or on a full device, a failed write
                // alone already makes the callback report failure.
                return device.write(bigContent()) == bigContent().size() && target != Target::ContentNotMade;
            });
        }
        QVERIFY(!saved);
        // The expected message names the file by its absolute path with native separators, even
        // when the test passed a link or a relative form.
        const QString name = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
        QVERIFY2(saved.message().startsWith(QStringLiteral("\u201C%1\u201D dosyası yazılamadı: ").arg(name)),
                 qPrintable(saved.message()));
        QVERIFY2(saved.message().contains(reason), qPrintable(saved.message()));

        // Nothing new beside it, no temporary file left, the earlier file and
        // the device as they were.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        // The node must still be a character device, not replaced by a regular file holding the
        // partial content.
        if (target == Target::FullDevice || target == Target::LinkToFullDevice)
            QVERIFY(isCharacterDevice(node));
        if (target == Target::LinkToFullDevice)
            QVERIFY(QFileInfo(path).isSymLink());
        if (target == Target::EarlierFileUnderSizeLimit || target == Target::ContentNotMade)
            QCOMPARE(fileBytes(path), kEarlier);
    }
};

QTEST_MAIN(TestSaveFile)
#include "tst_savefile.moc"
