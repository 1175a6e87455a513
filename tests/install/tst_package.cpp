/*
 * Builds the Debian package with CPack from the build tree, installs it with dpkg into a private
 * root inside a temporary folder, then checks the package metadata, the installed files and how
 * the installed programs behave. initTestCase must run first because it fills m_deb and m_root,
 * which every other test reads. If initTestCase fails, Qt Test stops the whole run. Each check
 * shells out through run(), which merges stdout and stderr so a failure message shows everything a
 * tool printed. The tools it calls, such as lintian, appstreamcli, desktop-file-validate,
 * pdftotext and bash, must be on the path.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Builds the Debian package from this build, installs it with dpkg into a
// temporary root and runs what was installed.
class TestPackage : public QObject
{
    Q_OBJECT
private:
    // Owns both the package output folder and the install root, so both go away when the test
    // object is destroyed.
    QTemporaryDir m_work;
    QString m_deb;
    QString m_root;

    // Outcome of one child process. exitCode stays -1 when the process timed out, failed to start
    // or crashed, so any comparison with 0 treats all three as failure.
    struct Run
    {
        int exitCode = -1;
        QString out;
    };

    // Starts the program, waits up to timeoutMs (two minutes by default) and collects all of its
    // output. An empty folder leaves the test's own working directory in place.
    static Run run(const QString &program, const QStringList &arguments, const QString &folder = QString(),
                   int timeoutMs = 120000)
    {
        QProcess p;
        // Merging the channels puts error text into out, so it reaches the QVERIFY2 messages.
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (!folder.isEmpty())
            p.setWorkingDirectory(folder);
        p.start(program, arguments);
        Run r;
        // waitForFinished also returns false when the program never started, so a missing tool
        // lands here too, and errorString says why.
        if (!p.waitForFinished(timeoutMs)) {
            // Killing and then waiting means no child outlives the test. out then carries the
            // reason instead of partial output.
            p.kill();
            p.waitForFinished();
            r.out = QStringLiteral("%1 did not finish: %2").arg(program, p.errorString());
            return r;
        }
        // After a crash the exit code means nothing, so it is replaced by -1.
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAll());
        return r;
    }

    // Maps a path relative to /usr into the private root, e.g. "bin/sorulik" becomes m_root +
    // "/usr/bin/sorulik".
    QString installed(const QString &path) const { return m_root + QStringLiteral("/usr/") + path; }

    // Returns the whole file as UTF-8. An unreadable file gives an empty string, which then fails
    // the callers' contains checks instead of throwing.
    static QString readText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        const QString out = m_work.filePath(QStringLiteral("out"));
        // CPack runs in the build folder with the build's own config and a five-minute limit. -B
        // sends the .deb into the temporary out folder instead of the build folder.
        const Run cpack = run(QStringLiteral(SORULIK_CPACK),
                              {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), out,
                               QStringLiteral("--config"), QStringLiteral(SORULIK_BUILD_DIR "/CPackConfig.cmake")},
                              QStringLiteral(SORULIK_BUILD_DIR), 300000);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out));

        // The file name built below contains the Debian architecture, so dpkg is asked for it
        // instead of assuming it, e.g. amd64 on a 64-bit PC.
        const QString arch = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).out.trimmed();
        QVERIFY(!arch.isEmpty());
        m_deb = QDir(out).filePath(QStringLiteral("sorulik_%1_%2.deb").arg(QStringLiteral(SORULIK_VERSION), arch));
        // If the file is missing, the message lists what CPack did produce, which makes a name
        // mismatch obvious at once.
        QVERIFY2(QFile::exists(m_deb), qPrintable(QDir(out).entryList(QDir::Files).join(QLatin1Char(' '))));

        // A root of its own with an empty package database; its
        // dependencies are checked against this machine below.
        m_root = m_work.filePath(QStringLiteral("root"));
        // dpkg expects the info and updates folders and a status file to exist before it accepts a
        // root. The empty status file means no package is known there.
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/var/lib/dpkg/info")));
        QVERIFY(QDir().mkpath(m_root + QStringLiteral("/var/lib/dpkg/updates")));
        QFile status(m_root + QStringLiteral("/var/lib/dpkg/status"));
        QVERIFY(status.open(QIODevice::WriteOnly));
        status.close();
        // --force-depends lets the install succeed although the empty database satisfies none of
        // the Depends entries. --force-script-chrootless runs maintainer scripts without chrooting
        // into m_root, which would need root rights.
        const Run dpkg = run(QStringLiteral("dpkg"), {QStringLiteral("--root=") + m_root, QStringLiteral("--force-depends"),
                                                     QStringLiteral("--force-script-chrootless"), QStringLiteral("-i"), m_deb});
        QVERIFY2(dpkg.exitCode == 0, qPrintable(dpkg.out));
    }

    // One row per package name that the Depends field must mention.
    void dependencies_data()
    {
        QTest::addColumn<QString>("package");
        for (const char *p : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6", "libqt6sql6",
                              "libqt6sql6-sqlite", "libqt6sql6-psql", "zlib1g", "fonts-sil-andika", "fonts-liberation",
                              "fonts-dejavu-core", "xdg-utils", "qt6-translations-l10n"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    void dependencies()
    {
        QFETCH(QString, package);
        // dpkg-deb -f prints only the Depends field of the control data.
        const Run depends = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Depends")});
        QCOMPARE(depends.exitCode, 0);
        QStringList names;
        // Each comma-separated entry is cut to its first word, so a name followed by a
        // parenthesised version constraint counts as the bare name. In an alternative "a | b" only
        // a is seen.
        for (const QString &d : depends.out.trimmed().split(QLatin1Char(',')))
            names << d.trimmed().section(QLatin1Char(' '), 0, 0);
        QVERIFY2(names.contains(package), qPrintable(depends.out));
    }

    void dependenciesResolveOnThisMachine()
    {
        // This is only a simulation: apt-get resolves the .deb's dependencies against this
        // machine's package lists and installs nothing.
        const Run apt = run(QStringLiteral("apt-get"), {QStringLiteral("install"), QStringLiteral("--simulate"),
                                                        QStringLiteral("--no-install-recommends"), m_deb});
        QVERIFY2(apt.exitCode == 0, qPrintable(apt.out));
        // Exit code 0 alone could mean nothing was planned. The "Inst sorulik" line shows that the
        // package itself was scheduled.
        QVERIFY2(apt.out.contains(QStringLiteral("Inst sorulik")), qPrintable(apt.out));
    }

    void installedFiles_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *p : {"bin/sorulik", "bin/sorulik-script", "share/applications/org.sorulik.Sorulik.desktop",
                              "share/metainfo/org.sorulik.Sorulik.metainfo.xml",
                              "share/icons/hicolor/scalable/apps/org.sorulik.Sorulik.svg",
                              "share/icons/hicolor/48x48/apps/org.sorulik.Sorulik.png",
                              "share/icons/hicolor/256x256/apps/org.sorulik.Sorulik.png", "share/man/man1/sorulik.1.gz",
                              "share/man/man1/sorulik-script.1.gz", "share/doc/sorulik/copyright",
                              "share/doc/sorulik/changelog.gz", "share/bash-completion/completions/sorulik-script"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }
    // Each path gets three checks: it exists under the root, it is executable when it lies under
    // bin/, and the root's database records it as part of sorulik.
    void installedFiles()
    {
        QFETCH(QString, path);
        QVERIFY(QFile::exists(installed(path)));
        if (path.startsWith(QLatin1String("bin/")))
            QVERIFY(QFileInfo(installed(path)).isExecutable());
        // dpkg -L reads the file list from the database in m_root, so a file that exists but is
        // not owned by the package fails here.
        const Run listed = run(QStringLiteral("dpkg"), {QStringLiteral("--root=") + m_root, QStringLiteral("-L"),
                                                       QStringLiteral("sorulik")});
        // Whole lines are compared, in the form "/usr/bin/sorulik".
        QVERIFY(listed.out.split(QLatin1Char('\n')).contains(QStringLiteral("/usr/") + path));
    }

    void desktopEntry()
    {
        const QString path = installed(QStringLiteral("share/applications/org.sorulik.Sorulik.desktop"));
        const Run validate = run(QStringLiteral("desktop-file-validate"), {path});
        // Empty output is required as well as exit code 0, so warnings fail the test just like
        // errors.
        QVERIFY2(validate.exitCode == 0 && validate.out.trimmed().isEmpty(), qPrintable(validate.out));

        // Only whole lines match, so extra text on a key's line does not count as a hit.
        const QStringList lines = readText(path).split(QLatin1Char('\n'));
        for (const char *line : {"Name=Sorulik", "Comment=İlkokul için yazdırılabilir matematik ödev kâğıtları hazırlar",
                                 "Exec=sorulik", "Icon=org.sorulik.Sorulik", "Categories=Education;Math;"})
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
    }

    void metainfo()
    {
        const QString path = installed(QStringLiteral("share/metainfo/org.sorulik.Sorulik.metainfo.xml"));
        // --no-net keeps validation offline, so the result does not depend on network access.
        const Run validate = run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), path});
        QVERIFY2(validate.exitCode == 0, qPrintable(validate.out));
        const QString text = readText(path);
        // The launchable must name the installed desktop file, and a release entry must carry this
        // build's version.
        QVERIFY(text.contains(QStringLiteral("<launchable type=\"desktop-id\">org.sorulik.Sorulik.desktop</launchable>")));
        QVERIFY(text.contains(QStringLiteral("<release version=\"%1\"").arg(QStringLiteral(SORULIK_VERSION))));
    }

    void installedDriverRendersFromAnEmptyFolder()
    {
        // A fresh, empty working folder shows the driver needs nothing next to it and writes only
        // the requested file.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // After the two leading options, the arguments name form widgets and actions in order,
        // ending with rendering the report to kesir.pdf in the working folder.
        const Run r = run(installed(QStringLiteral("bin/sorulik-script")),
                          {QStringLiteral("--clock"), QStringLiteral("1700000000"), QStringLiteral("--today"),
                           QStringLiteral("2011-09-15"), QStringLiteral("select:TFormSorulikKesir.ComboBox1=Toplama"),
                           QStringLiteral("select:TFormSorulikKesir.ComboBox2=Basit Kesir"),
                           QStringLiteral("select:TFormSorulikKesir.ComboBox3=Paydaları Eşit"),
                           QStringLiteral("type:TFormSorulikKesir.Edit1=Ayşe Öğretmen"),
                           QStringLiteral("click:TFormSorulikKesir.ButtonKesirHazirla"),
                           QStringLiteral("render:TFormSorulikKesir.QuickRep1=kesir.pdf")},
                          folder.path());
        QVERIFY2(r.exitCode == 0, qPrintable(r.out));
        // Exactly one file must appear, so no log or temporary file may be left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kesir.pdf")});

        const QString pdf = folder.filePath(QStringLiteral("kesir.pdf"));
        // "-" sends the extracted text to stdout, where run() captures it. The typed name must
        // survive with its Turkish letters.
        const Run text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QCOMPARE(text.exitCode, 0);
        QVERIFY2(text.out.contains(QStringLiteral("Ayşe Öğretmen")), qPrintable(text.out));
        // The ribbons above and below come from inside the program.
        const Run images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QCOMPARE(images.exitCode, 0);
        // pdfimages -list prints one row per image with its encoding. \b keeps the match out of
        // longer words, and exactly two rows must say jpeg.
        QCOMPARE(images.out.count(QRegularExpression(QStringLiteral("\\bjpeg\\b"))), 2);
    }

    // Debian's own checker finds nothing to object to: no error, no warning.
    void lintian()
    {
        // Five-minute limit. --info adds an explanation to each tag, and those explanations then
        // appear in the failure message.
        const Run r = run(QStringLiteral("lintian"), {QStringLiteral("--info"), m_deb}, QString(), 300000);
        QStringList objections;
        for (const QString &line : r.out.split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("E: ")) || line.startsWith(QLatin1String("W: ")))
                objections << line;
        QVERIFY2(objections.isEmpty(), qPrintable(r.out));
        // Checked after the tag scan, so a nonzero exit with no E: or W: lines still fails.
        QVERIFY2(r.exitCode == 0, qPrintable(r.out));
    }

    // The changelog's latest entry is this version, so that the package's
    // history names what it holds.
    void changelogNamesThisVersion()
    {
        const QString changelog = installed(QStringLiteral("share/doc/sorulik/changelog.gz"));
        // The path is passed as $1, with "sh" as $0, instead of being pasted into the script, so
        // blanks or quotes in the temporary path cannot break the command.
        const Run r = run(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("gzip -dc \"$1\" | head -n 1"),
                                                 QStringLiteral("sh"), changelog});
        QCOMPARE(r.exitCode, 0);
        // A Debian changelog's first line has the form "package (version) distribution;
        // urgency=...". The part before ';' must therefore read exactly "sorulik (<version>)
        // unstable".
        QCOMPARE(r.out.section(QLatin1Char(';'), 0, 0),
                 QStringLiteral("sorulik (%1) unstable").arg(QStringLiteral(SORULIK_VERSION)));
    }

    // The installed completion asks the installed program.
    void installedCompletion()
    {
        // The line ends in the middle of a choice value, so the completion must offer values for
        // that field taken from the installed driver.
        const QString line =
            installed(QStringLiteral("bin/sorulik-script")) + QStringLiteral(" select:TFormSorulikKesir.ComboBox1=T");
        const QString completion = installed(QStringLiteral("share/bash-completion/completions/sorulik-script"));
        // --norc keeps user settings out, and "|| exit 1" turns a failed source into a nonzero
        // exit. COMP_POINT is the length of the line, which puts the cursor at its end. COMPREPLY
        // is printed one entry per line.
        const Run r = run(QStringLiteral("bash"),
                          {QStringLiteral("--norc"), QStringLiteral("-c"),
                           QStringLiteral("source \"$1\" || exit 1; COMP_LINE=$2; COMP_POINT=${#2}; _sorulik_script; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\""),
                           QStringLiteral("bash"), completion, line});
        QCOMPARE(r.exitCode, 0);
        // Of the four operation items listed in tst_kesir_generators, only "Toplama" starts with
        // T, so it must be the single reply.
        QCOMPARE(r.out, QStringLiteral("Toplama\n"));
    }

    void installedDriverVersion()
    {
        const Run r = run(installed(QStringLiteral("bin/sorulik-script")), {QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        // The text must match exactly, including the trailing newline.
        QCOMPARE(r.out, QStringLiteral("sorulik-script %1\n").arg(QStringLiteral(SORULIK_VERSION)));
    }
};

// The main function uses QCoreApplication. The .moc include is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
