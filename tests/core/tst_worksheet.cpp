/*
 * The tests drive a FakeWorksheet window through the WindowFixture. In the fixture, m_output
 * records each print or preview job as text and m_dialogs logs error boxes. Clicking the generate
 * button fills the page template and enables preview and print. Printing then reads the copies
 * list and asks the output for jobs, and the note callback set after each window setup appends the
 * first question's text to every job. The failure tests inject errors through failWith,
 * duringGeneration or the output's failure text. They then check the logged message, which buttons
 * are enabled, and what the page still holds.
 */
#include "core/errors.h"
#include "core/platform.h"
#include "fakeworksheet.h"
#include "windowtest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestWorksheet : public WindowFixture<FakeWorksheet>
{
    Q_OBJECT
private slots:
    // Runs before every test, giving each one a fresh window without a fixed today date and a note
    // that adds the QRRichText1 text to each recorded job.
    void init()
    {
        setUpWindow(std::nullopt);
        m_output->note = [](const PageTemplate &page) { return page.text(QStringLiteral("QRRichText1")); };
    }

    void dateFieldAtCreation_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("text");
        QTest::newRow("5 March 2011") << QDate(2011, 3, 5) << "05/03/2011";
        QTest::newRow("15 November 2011") << QDate(2011, 11, 15) << "15/11/2011";
        QTest::newRow("1 January 2026") << QDate(2026, 1, 1) << "01/01/2026";
    }
    // The date field shows day/month/year with leading zeros. Preview and print stay disabled
    // because no sheet has been generated yet.
    void dateFieldAtCreation()
    {
        QFETCH(QDate, today);
        QFETCH(QString, text);
        setUpWindow(today);
        QCOMPARE(w().dateEdit()->text(), text);
        QVERIFY(!w().previewButton()->isEnabled());
        QVERIFY(!w().printButton()->isEnabled());
    }

    void footerLines_data()
    {
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("teacherLine");
        // An empty teacher name gives an empty line, without the prefix. Any other text, even
        // blanks or markup, is placed after the prefix exactly as typed.
        QTest::newRow("empty teacher") << "" << "05/03/2011" << "";
        QTest::newRow("Ali") << "Ali" << "05/03/2011" << "Hazırlayan: Ali";
        QTest::newRow("blanks only keep the prefix") << "  " << "" << "Hazırlayan:   ";
        QTest::newRow("markup stays text") << "<b>Ali</b>" << "yarın" << "Hazırlayan: <b>Ali</b>";
        QTest::newRow("Turkish letters") << "Ayşe Öğretmen" << "31/12/2011" << "Hazırlayan: Ayşe Öğretmen";
    }
    void footerLines()
    {
        QFETCH(QString, teacher);
        QFETCH(QString, date);
        QFETCH(QString, teacherLine);
        w().teacherEdit()->setText(teacher);
        w().dateEdit()->setText(date);
        w().generateButton()->click();
        const PageTemplate &page = *w().pageTemplate(QStringLiteral("QuickRep1"));
        QCOMPARE(page.text(QStringLiteral("QRLabel53")), teacherLine);
        // The date label takes the field's text as typed, even when it is not a date.
        QCOMPARE(page.text(QStringLiteral("QRLabel54")), date);
        QVERIFY(w().previewButton()->isEnabled());
        QVERIFY(w().printButton()->isEnabled());
    }

    void secondSheetLeavesNothingOfTheFirst()
    {
        w().generateButton()->click();
        // Only two slots are filled the second time, so the slots the first sheet filled beyond
        // them must now be empty.
        w().slotsToFill = 2;
        w().generateButton()->click();
        const PageTemplate &page = *w().pageTemplate(QStringLiteral("QuickRep1"));
        QCOMPARE(page.text(QStringLiteral("QRRichText1")), QStringLiteral("2.1"));
        QCOMPARE(page.text(QStringLiteral("QRRichText3")), QString());
        QCOMPARE(page.text(QStringLiteral("QRRichText5")), QString());
    }

    void copiesGiveSeparateJobs_data()
    {
        QTest::addColumn<QString>("copies");
        QTest::addColumn<int>("jobs");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("20") << "20" << 20;
    }
    // One job per copy, each recorded as the print of QuickRep1 followed by the noted question
    // text "1.1".
    void copiesGiveSeparateJobs()
    {
        QFETCH(QString, copies);
        QFETCH(int, jobs);
        w().generateButton()->click();
        selectItem(w().copiesList(), copies);
        w().printButton()->click();
        QCOMPARE(m_output->jobs.size(), jobs);
        for (const QString &job : m_output->jobs)
            QCOMPARE(job, QStringLiteral("print:QuickRep1x1 1.1"));
    }

    void copiesListIsReadBeforeEachJob()
    {
        w().generateButton()->click();
        selectItem(w().copiesList(), QStringLiteral("5"));
        // The selection changes to 2 during the first job, and exactly two jobs follow. This shows
        // the list is read again before each job and not only once at the start.
        m_output->duringJob = [this] { selectItem(w().copiesList(), QStringLiteral("2")); };
        w().printButton()->click();
        QCOMPARE(m_output->jobs.size(), 2);
    }

    void failedJobIsReportedOnce()
    {
        w().generateButton()->click();
        selectItem(w().copiesList(), QStringLiteral("4"));
        // With the output failing, printing stops after the first of four jobs and a single error
        // box is logged.
        m_output->failure = QStringLiteral("yazıcı yok");
        w().printButton()->click();
        QCOMPARE(m_output->jobs.size(), 1);
        QCOMPARE(m_dialogs->log, QStringList{QStringLiteral("error:yazıcı yok")});
    }

    // A failure inside a generation is shown as a clear message; the sheet
    // made before stays previewable and printable.
    void failedGenerationKeepsThePreviousSheet()
    {
        w().generateButton()->click();
        // failWith makes the next generation fail; the logged text shows the error reported as an
        // invalid whole number.
        w().failWith = QStringLiteral("x");
        w().generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{QStringLiteral("error:\"x\" geçerli bir tam sayı değil.")});
        QVERIFY(w().previewButton()->isEnabled());
        // The first sheet's text "1.1" is still in the template after the failed generation.
        QCOMPARE(w().pageTemplate(QStringLiteral("QuickRep1"))->text(QStringLiteral("QRRichText1")), QStringLiteral("1.1"));
    }

    // Whatever a handler throws is shown in an error box and the window
    // goes on working; nothing reaches the event loop.
    void errorsOfAnyKindAreShown_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("logged");
        QTest::newRow("conversion error") << 0 << "error:\"abc\" geçerli bir tam sayı değil.";
        QTest::newRow("standard exception") << 1 << "error:Beklenmeyen bir hata oluştu: bozuk";
        QTest::newRow("object of no error class") << 2 << "error:";
    }
    void errorsOfAnyKindAreShown()
    {
        QFETCH(int, kind);
        QFETCH(QString, logged);
        // Kind 0 throws from toWholeNumber before reaching the later lines. Kind 1 throws a
        // standard exception. Only kind 2 reaches the int throw.
        w().duringGeneration = [kind] {
            if (kind == 0)
                toWholeNumber(QStringLiteral("abc"));
            if (kind == 1)
                throw std::runtime_error("bozuk");
            throw 42;
        };
        w().generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{logged});
        // No earlier sheet exists here, so preview stays disabled after the failure.
        QVERIFY(!w().previewButton()->isEnabled());
        // With the hook cleared, a normal generation must succeed, showing the window kept working
        // after the error.
        w().duringGeneration = nullptr;
        w().generateButton()->click();
        QVERIFY(w().previewButton()->isEnabled());
    }

    void withoutCopiesListPrintsOnce()
    {
        // This window has no copies list. The new setup needs its note set again, because init's
        // setup was replaced.
        setUpWindow([] { return std::make_unique<FakeWorksheet>(0); }, std::nullopt);
        m_output->note = [](const PageTemplate &page) { return page.text(QStringLiteral("QRRichText1")); };
        QVERIFY(!w().copiesList());
        w().generateButton()->click();
        w().printButton()->click();
        w().previewButton()->click();
        // Without a copies list a print gives exactly one job. The preview job carries no note
        // text.
        QCOMPARE(m_output->jobs, (QStringList{QStringLiteral("print:QuickRep1x1 1.1"), QStringLiteral("preview:QuickRep1")}));
    }
};

QTEST_MAIN(TestWorksheet)
#include "tst_worksheet.moc"
