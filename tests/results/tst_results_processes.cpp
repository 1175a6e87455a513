// Several copies of the program and one results book: what one process
// writes another reads; a writer killed in the middle leaves a sound book
// with every result it had kept; writers at the same time lose nothing, on
// SQLite and on a real PostgreSQL server.

#include "core/results/book.h"

#include "pgserver.h"
#include "testsupport.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// Runs the results-writer program as separate processes against one results book and checks what
// this process then reads back. In one test a writer adds results that are read here, then a
// second writer adds more to the same book. In another, a writer is killed with SIGKILL after a
// chosen number of "kept N" lines, and the SQLite file is then inspected through a connection of
// its own. In the third, many writers start at once on shared sheets, and every pupil's count is
// checked. The SQLite and PostgreSQL rows share each test body, and freshBook picks the address.
QString writer()
{
    return QStringLiteral(SORULIK_RESULTS_WRITER);
}

// The results of a pupil in the book at `where`, read by this process.
int resultsOf(const QString &where, const QString &pupil)
{
    QString error;
    const std::optional<results::Location> l = results::Location::parse(where, error);
    // An address that fails to parse gives -1, which no expected count equals, so the caller's
    // QCOMPARE fails instead of an empty optional being dereferenced.
    if (!l)
        return -1;
    ScriptedDialogs dialogs;
    // The book is destroyed when the function returns, so it is closed before the next writer
    // process starts.
    auto book = results::ResultsBook::open(*l, dialogs);
    // The writer records every result under class 4-A, and each result becomes one point in the
    // pupil's series, so this count equals the results written.
    return int(book->pupilSeries(QStringLiteral("4-A"), pupil).points.size());
}

} // namespace

// m_dir keeps every SQLite file of all the rows until the test object is destroyed; PostgreSQL
// rows get a new database from TestPostgres instead.
class TestResultsProcesses : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // The address of a fresh book of the backend: a file of its own, or a
    // new database on the server.
    QString freshBook(const QString &backend, const QString &name)
    {
        if (backend == QLatin1String("sqlite"))
            return m_dir.filePath(name + QStringLiteral(".sqlite"));
        // An empty address from the server side means no database could be made; callers check for
        // it and report TestPostgres::problem().
        return TestPostgres::instance().freshDatabase(name);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void writtenByOneReadByAnother_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("SQLite file") << "sqlite";
        QTest::newRow("PostgreSQL server") << "postgresql";
    }
    void writtenByOneReadByAnother()
    {
        QFETCH(QString, backend);
        const QString where = freshBook(backend, QStringLiteral("okunan"));
        QVERIFY2(!where.isEmpty(), qPrintable(TestPostgres::instance().problem()));
        QProcess p;
        // The arguments are WHERE PUPIL COUNT with no SHEETS, so each of the 5 results goes on its
        // own sheet, W-Ayşe Yılmaz-1 to W-Ayşe Yılmaz-5.
        p.start(writer(), {where, QStringLiteral("Ayşe Yılmaz"), QStringLiteral("5")});
        QVERIFY(p.waitForFinished(60000));
        // An exit code of 0 is the writer's sign that every result was written; its standard error
        // carries the dialog and error lines that become the failure message.
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QCOMPARE(resultsOf(where, QStringLiteral("Ayşe Yılmaz")), 5);
        // And the other way: this process writes, a new one adds to it.
        QProcess again;
        // With SHEETS set to 2, the five new results go on sheets W-1, W-2, W-1, W-2, W-1, whose
        // codes differ from the first run's, so the pupil's total becomes 5 + 5 = 10.
        again.start(writer(), {where, QStringLiteral("Ayşe Yılmaz"), QStringLiteral("5"), QStringLiteral("2")});
        QVERIFY(again.waitForFinished(60000));
        QVERIFY2(again.exitCode() == 0, again.readAllStandardError().constData());
        QCOMPARE(resultsOf(where, QStringLiteral("Ayşe Yılmaz")), 10);
    }

    void killedWriterLeavesEveryKeptResult_data()
    {
        QTest::addColumn<int>("killAfter");
        QTest::newRow("after the first result") << 1;
        QTest::newRow("after 25 results") << 25;
        QTest::newRow("after 120 results") << 120;
    }
    void killedWriterLeavesEveryKeptResult()
    {
        QFETCH(int, killAfter);
        const QString file = m_dir.filePath(QStringLiteral("oldurulen-%1.sqlite").arg(killAfter));
        QProcess p;
        // A count of one million is far above the largest killAfter of 120, so the writer is still
        // running when it is killed unless it fails first.
        p.start(writer(), {file, QStringLiteral("Ali"), QStringLiteral("1000000")});
        QVERIFY(p.waitForStarted());
        int kept = 0;
        QByteArray pending;
        // Output can arrive in pieces that split a line, so bytes gather in pending and only
        // complete lines are parsed; mid(5) drops the "kept " prefix, so "kept 25" gives 25.
        while (kept < killAfter) {
            QVERIFY2(p.waitForReadyRead(60000), p.readAllStandardError().constData());
            pending += p.readAllStandardOutput();
            int nl;
            while ((nl = pending.indexOf('\n')) >= 0) {
                kept = pending.left(nl).mid(5).toInt();
                pending.remove(0, nl + 1);
            }
        }
        ::kill(pid_t(p.processId()), SIGKILL);
        // SIGKILL gives the writer no chance to finish, so the exit status must be CrashExit; a
        // normal exit would mean it ended on its own.
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        // Lines printed before the kill but not yet read are taken now, so kept ends as the last
        // result the writer reported, which can be above killAfter.
        pending += p.readAllStandardOutput();
        for (const QByteArray &line : pending.split('\n'))
            if (line.startsWith("kept "))
                kept = line.mid(5).toInt();

        int found = -1;
        QStringList integrity;
        QList<int> missing;
        {
            // This connection is opened on the file directly, so the checks below do not pass
            // through the results book code.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("after-kill"));
            db.setDatabaseName(file);
            QVERIFY(db.open());
            QSqlQuery q(db);
            // integrity_check returns a single row "ok" for a sound file and otherwise one row per
            // problem; all rows are collected for the comparison below.
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")));
            while (q.next())
                integrity << q.value(0).toString();
            QVERIFY(q.exec(QStringLiteral("SELECT COUNT(*) FROM results")));
            QVERIFY(q.next());
            found = q.value(0).toInt();
            // Every kept result is there with all its answers.
            for (int i = 1; i <= kept; ++i) {
                // The writer puts result i on sheet W-Ali-i with 40 questions, and the test
                // expects 40 answer rows for each; a failed query or any other count marks i as
                // missing.
                q.prepare(QStringLiteral("SELECT COUNT(*) FROM answers a JOIN results r ON r.id = a.result_id JOIN "
                                         "sheets s ON s.id = r.sheet_id WHERE s.code = ?"));
                q.addBindValue(QStringLiteral("W-Ali-%1").arg(i));
                if (!q.exec() || !q.next() || q.value(0).toInt() != 40)
                    missing << i;
            }
            db.close();
        }
        // This runs after the block has ended so that no QSqlDatabase or QSqlQuery still holds the
        // connection when it is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("after-kill"));
        QCOMPARE(integrity, QStringList{QStringLiteral("ok")});
        QCOMPARE(missing, QList<int>());
        // At most the one being written when killed is there beyond them.
        QVERIFY2(found == kept || found == kept + 1, qPrintable(QStringLiteral("%1 kept, %2 found").arg(kept).arg(found)));
    }

    void writersAtOnceLoseNothing_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<int>("writers");
        QTest::addColumn<int>("each");
        // On SQLite the writers share one file, so fewer writers each record more results there
        // than on the server.
        QTest::newRow("30 writers on a PostgreSQL server") << "postgresql" << 30 << 10;
        QTest::newRow("4 writers on one SQLite file") << "sqlite" << 4 << 25;
    }
    void writersAtOnceLoseNothing()
    {
        QFETCH(QString, backend);
        QFETCH(int, writers);
        QFETCH(int, each);
        const QString where = freshBook(backend, QStringLiteral("kalabalik"));
        QVERIFY2(!where.isEmpty(), qPrintable(TestPostgres::instance().problem()));
        // All on the same few sheets, and the book made by whichever comes first.
        std::vector<std::unique_ptr<QProcess>> running;
        // Every process is started before the first wait, so the writers overlap; with SHEETS set
        // to 3, a writer of 10 puts 4 results on W-1 and 3 each on W-2 and W-3.
        for (int w = 0; w < writers; ++w) {
            running.push_back(std::make_unique<QProcess>());
            running.back()->start(writer(), {where, QStringLiteral("Öğrenci %1").arg(w + 1), QString::number(each),
                                             QStringLiteral("3")});
        }
        for (int w = 0; w < writers; ++w) {
            QProcess &p = *running[size_t(w)];
            QVERIFY(p.waitForFinished(300000));
            // A crash or a nonzero exit means that at least one of this writer's results was not
            // written.
            QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                     qPrintable(QStringLiteral("writer %1: %2").arg(w + 1).arg(QString::fromLocal8Bit(p.readAllStandardError()))));
        }
        QString error;
        ScriptedDialogs dialogs;
        auto book = results::ResultsBook::open(*results::Location::parse(where, error), dialogs);
        // There must be one pupil per writer and three sheets in the class table, however many
        // writers shared them, and each pupil must have exactly `each` points.
        QCOMPARE(int(book->pupils(QStringLiteral("4-A")).size()), writers);
        const results::ClassTable t = book->classTable(QStringLiteral("4-A"));
        QCOMPARE(int(t.sheets.size()), 3);
        for (int w = 0; w < writers; ++w)
            QCOMPARE(int(book->pupilSeries(QStringLiteral("4-A"), QStringLiteral("Öğrenci %1").arg(w + 1)).points.size()),
                     each);
        int total = 0;
        // Each object that dump returns and that has a "result" key is counted; the total must be
        // writers × each, for example 30 × 10 = 300, so that no result was lost or doubled across
        // processes.
        for (const QJsonObject &line : book->dump())
            total += line.contains(QStringLiteral("result"));
        QCOMPARE(total, writers * each);
        // The reading process itself must have shown no dialog.
        QVERIFY(dialogs.log.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestResultsProcesses)
#include "tst_results_processes.moc"
