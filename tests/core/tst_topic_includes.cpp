// A topic (or tool) never includes another topic's (or tool's) files: what
// two of them share lives in core/. This test scans the source tree, and first
// proves on small fixtures that the scan finds such includes.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Only includes that point into these two folders can be foreign; core/ and any other folder are
// never reported.
const QStringList kOwnedFolders = {QStringLiteral("topics"), QStringLiteral("tools")};

// Every "file: include" below <root>/topics/X or <root>/tools/X that names a
// file of another folder of topics/ or tools/, written from the source root
// ("topics/Y/...") or relative to the file ("../Y/...", "../../topics/Y/...").
QStringList foreignIncludes(const QString &root)
{
    // MultilineOption lets ^ match at every line start, so only lines that begin with optional
    // blanks and then #include are taken. An include written inside comments or strings is
    // ignored.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[\"<]([^\">]+)[\">]"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    const QDir rootDir(root);
    for (const QString &area : kOwnedFolders) {
        QDirIterator it(rootDir.filePath(area), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = rootDir.relativeFilePath(path); // area/X/...
            // The including file's own folder, such as "topics/a", is the first two path sections
            // relative to the root.
            const QString own = relative.section(QLatin1Char('/'), 0, 1);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            auto matches = include.globalMatch(text);
            while (matches.hasNext()) {
                const QString target = matches.next().captured(1);
                // Where the include points, from the source root.
                QString resolved = target;
                // Only targets starting with "../" or "./" are resolved against the including
                // file's folder. Every other target is read as written from the source root, so a
                // bare "y.h" has area "y.h" and is skipped.
                if (target.startsWith(QLatin1String("../")) || target.startsWith(QLatin1String("./")))
                    resolved = rootDir.relativeFilePath(QFileInfo(path).dir().filePath(target));
                // cleanPath folds the ".." steps. For example, "../../b/y.h" from topics/a/sub
                // becomes topics/b/y.h, whose folder topics/b differs from topics/a.
                resolved = QDir::cleanPath(resolved);
                const QString targetArea = resolved.section(QLatin1Char('/'), 0, 0);
                // At least two slashes are needed for a path to name a file inside a topic or tool
                // folder. A file directly under topics/ has no owning folder to compare.
                if (!kOwnedFolders.contains(targetArea) || resolved.count(QLatin1Char('/')) < 2)
                    continue;
                if (resolved.section(QLatin1Char('/'), 0, 1) != own)
                    found << relative + QStringLiteral(": ") + target;
            }
        }
    }
    // Sorting makes the result independent of directory iteration order, so it compares equal to
    // the expected lists.
    found.sort();
    return found;
}

void writeFile(const QString &path, const QByteArray &text)
{
    // mkpath creates nested fixture folders such as topics/a/sub before the file is opened.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestTopicIncludes : public QObject
{
    Q_OBJECT
private slots:
    // The includes of each row are all written to one file. The two fixture headers exist
    // beforehand so that targets point at real files.
    void scanFindsForeignIncludes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("expected");
        const QString f = QStringLiteral("topics/a/x.cpp");
        QTest::newRow("another topic, from the root") << f << QByteArray("#include \"topics/b/y.h\"\n")
                                                       << QStringList{f + ": topics/b/y.h"};
        QTest::newRow("another topic, relative") << f << QByteArray("  #  include \"../b/y.h\"\n")
                                                  << QStringList{f + ": ../b/y.h"};
        QTest::newRow("a tool") << f << QByteArray("#include <tools/t/z.h>\n") << QStringList{f + ": tools/t/z.h"};
        QTest::newRow("tool includes a topic") << QStringLiteral("tools/t/w.h")
                                               << QByteArray("#include \"topics/a/x.h\"\n")
                                               << QStringList{"tools/t/w.h: topics/a/x.h"};
        QTest::newRow("deeper file of another topic")
            << QStringLiteral("topics/a/sub/x.h") << QByteArray("#include \"../../b/y.h\"\n")
            << QStringList{"topics/a/sub/x.h: ../../b/y.h"};
        QTest::newRow("own folder and core are fine")
            << f
            << QByteArray("#include \"topics/a/x.h\"\n#include \"core/sheet/slotgrid.h\"\n#include \"y.h\"\n"
                          "#include <QString>\n")
            << QStringList{};
        // Paths mentioned in a comment and a string literal must not count, because neither line
        // begins with #include.
        QTest::newRow("not an include") << f << QByteArray("// see topics/b/y.h\nconst char *p = \"topics/b\";\n")
                                        << QStringList{};
    }
    void scanFindsForeignIncludes()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeFile(dir.filePath(QStringLiteral("topics/a/x.h")), "#pragma once\n");
        writeFile(dir.filePath(QStringLiteral("topics/b/y.h")), "#pragma once\n");
        writeFile(dir.filePath(file), text);
        QCOMPARE(foreignIncludes(dir.path()), expected);
    }

    void noTopicIncludesAnother()
    {
        const QString root = QStringLiteral(SORULIK_SOURCE_DIR);
        // Without this check, a wrong root would yield an empty list and the test would pass
        // without scanning anything.
        QVERIFY(QDir(root).exists(QStringLiteral("topics")));
        const QStringList found = foreignIncludes(root);
        // The list is printed before the comparison fails, so the offending files and includes can
        // be read in the output.
        if (!found.isEmpty())
            qWarning().noquote() << "Move what they share into core/:\n" + found.join(QLatin1Char('\n'));
        QCOMPARE(found, QStringList());
    }
};

QTEST_APPLESS_MAIN(TestTopicIncludes)
#include "tst_topic_includes.moc"
