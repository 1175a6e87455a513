/*
 * Checks that WidgetPageOutput sends pages to the system's default queue and that the resulting
 * jobs have the expected pages. Each test builds a tag from the current time in milliseconds and
 * puts it in a page name or document title. It then polls the output directory for PDFs whose
 * names contain that tag and inspects them with the pdfinfo and pdftoppm command-line tools.
 * initTestCase must run first: it hands ScriptedDialogs to platform() and picks the directory, and
 * without a default printer or directory it skips the suite, or fails it under CI.
 */
#include "core/desktop.h"
#include "core/fonts.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/platform.h"
#include "testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Printing through the system's real print spooler: the test command starts
// CUPS with a PDF queue as the default printer; jobs arrive as PDF files.
class TestPrint : public QObject
{
    Q_OBJECT
private:
    // Directory the PDF queue writes finished jobs into. It is shared across runs, so only the
    // unique tag separates this run's files from older ones.
    QDir m_out;
    // Non-owning: the object is owned by platform() once initTestCase moves the unique_ptr in.
    // Tests require its log, which collects the messages shown, to stay empty on success.
    ScriptedDialogs *m_dialogs = nullptr;
    TestShell m_shell;

    QStringList jobFiles(const QString &tag) const
    {
        // Matches every file name containing the tag anywhere and ending in .pdf, sorted by name.
        return m_out.entryList({QStringLiteral("*%1*.pdf").arg(tag)}, QDir::Files, QDir::Name);
    }

    // Polls every 200 ms for up to 60 s until at least count files exist. On timeout it returns
    // whatever is there, so the caller's size check fails instead of hanging.
    QStringList waitForJobs(const QString &tag, int count)
    {
        QStringList files;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 60000) {
            files = jobFiles(tag);
            if (files.size() >= count)
                break;
            QTest::qWait(200);
        }
        // let the spooler finish writing the last file
        QTest::qWait(500);
        // The list is read again after the settle delay, so it may hold more than count files.
        return jobFiles(tag);
    }

    // Returns -1 when pdfinfo cannot run, times out or prints no "Pages:" line; any page-count
    // comparison then fails.
    static int pdfPages(const QString &path)
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {path});
        p.waitForFinished(20000);
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }

    // The tag becomes the page name. In copiesGoInOneJob, where no document title is set, this is
    // how the tag reaches the job file name.
    PageTemplate page(const QString &tag)
    {
        PageTemplate p(tag, MarginSet::Standard);
        addHeader(p, HeaderPlacement::B);
        FontSpec f;
        f.pixelSize = 19;
        // aDocumentIsOneJob overwrites this text so that otherwise identical pages print
        // differently.
        p.addRichText(QStringLiteral("QRRichText1"), QRect(100, 200, 120, 30), f, Qt::AlignRight, FrameBottom)
            .text = QStringLiteral("4527");
        addFooter(p, HeaderPlacement::B);
        return p;
    }

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        auto d = std::make_unique<ScriptedDialogs>();
        m_dialogs = d.get();
        platform().setDialogs(std::move(d));
        m_out = QDir(qEnvironmentVariable("SORULIK_PRINT_OUT", QStringLiteral("/var/spool/cups-pdf-test")));
        if (QPrinterInfo::defaultPrinter().isNull() || !m_out.exists()) {
            // A missing spooler is an error under CI but only a skip on a developer machine.
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("no print spooler with a default printer: scripts/print-spooler.sh must run first");
            QSKIP("no print spooler with a PDF queue here (scripts/print-spooler.sh starts one)");
        }
    }

    void copiesGoInOneJob_data()
    {
        QTest::addColumn<int>("copies");
        QTest::newRow("one copy") << 1;
        QTest::newRow("seven copies") << 7;
    }
    void copiesGoInOneJob()
    {
        QFETCH(int, copies);
        // The copy count is part of the tag, so the two data rows never match each other's files
        // even within one millisecond.
        const QString tag = QStringLiteral("SorulikTest%1x%2").arg(QDateTime::currentMSecsSinceEpoch()).arg(copies);
        PageTemplate p = page(tag);
        p.setCopies(copies);
        WidgetPageOutput output(*m_dialogs, m_shell);
        QVERIFY(output.print(p));
        QVERIFY2(m_dialogs->log.isEmpty(), qPrintable(m_dialogs->log.join(QLatin1Char('\n'))));
        const QStringList files = waitForJobs(tag, 1);
        QCOMPARE(files.size(), 1);
        // Copies must arrive as pages of a single job: seven copies means one file with 7 pages,
        // not 7 files.
        QCOMPARE(pdfPages(m_out.filePath(files.first())), copies);
    }

    // A job is titled as the teacher knows the sheet (topic, kind, date),
    // not by the name of its page.
    void theJobCarriesTheSheetsTitle()
    {
        const QString tag = QStringLiteral("Baslik%1").arg(QDateTime::currentMSecsSinceEpoch());
        PageTemplate p = page(QStringLiteral("QuickRep1"));
        p.setDocumentTitle(QStringLiteral("Saatler - ") + tag);
        WidgetPageOutput output(*m_dialogs, m_shell);
        QVERIFY(output.print(p));
        QCOMPARE(waitForJobs(tag, 1).size(), 1);
        // No job file named after the page may carry this run's tag, which shows the title
        // replaced the page name.
        QVERIFY(jobFiles(QStringLiteral("QuickRep1")).filter(tag).isEmpty());
    }

    // A class set goes to the printer as one job holding its three
    // different pages.
    void aDocumentIsOneJob()
    {
        const QString tag = QStringLiteral("SorulikSet%1").arg(QDateTime::currentMSecsSinceEpoch());
        std::vector<PageTemplate> pages;
        for (const QString &number : {QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("3333")}) {
            pages.push_back(page(tag));
            pages.back().setText(QStringLiteral("QRRichText1"), number);
        }
        WidgetPageOutput output(*m_dialogs, m_shell);
        // The tag is passed as the document title, which is how waitForJobs finds the job.
        QVERIFY(output.printDocument(pages, tag));
        QVERIFY2(m_dialogs->log.isEmpty(), qPrintable(m_dialogs->log.join(QLatin1Char('\n'))));
        const QStringList files = waitForJobs(tag, 1);
        QCOMPARE(files.size(), 1);
        const QString path = m_out.filePath(files.first());
        QCOMPARE(pdfPages(path), 3);
        // The spooler draws the pages anew, so their text cannot be read
        // back; as pictures the three differ.
        QTemporaryDir dir;
        QProcess raster;
        // Renders every page at 30 dpi as PNG files with prefix p. This resolution is enough for
        // the different numbers to change the pixels.
        raster.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), path,
                                                  dir.filePath(QStringLiteral("p"))});
        QVERIFY(raster.waitForFinished(60000));
        QSet<QByteArray> pictures;
        for (const QString &file : QDir(dir.path()).entryList({QStringLiteral("p*.png")}, QDir::Files)) {
            QFile f(dir.filePath(file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            pictures.insert(f.readAll());
        }
        // Byte-identical images collapse in the set, so a size of 3 means every page rendered
        // differently.
        QCOMPARE(pictures.size(), 3);
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
