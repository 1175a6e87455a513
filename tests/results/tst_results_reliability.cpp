// A results book in trouble: damaged, from a newer version, locked by another
// program, read-only or on a full disk. The teacher is told in Turkish,
// nothing already kept is lost or overwritten, results wait in memory and are
// written once they can be. Backups are whole copies taken while the book is
// open, and loading one replaces the book in one step.

#include "core/results/book.h"
#include "core/results/schema.h"

#include "pgserver.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Puts a results book through damage, a newer schema, locks, a size limit, a read-only store, an
// unreachable server and backups. For each case it checks the book's state, the Recorded value of
// each record, the dialogs logged by ScriptedDialogs and the file's bytes. Books are built by
// bookWithResults in m_dir and then changed behind the book's back, either by damage overwriting
// pages or text, or by onFile through its own SQLite connection. The log lines start with the
// dialog kind and a colon, which is what logSays searches for. Byte snapshots taken before opening
// show that a refused book is left exactly as it was.
results::Result resultOf(const QString &pupil, int n)
{
    // Each n gets its own sheet, GUV-n, with 10 questions; the list {n % 10 + 1} names one
    // question in 1..10, so n = 12 gives 3.
    results::SheetFacts sheet{QStringLiteral("GUV-%1").arg(n), QStringLiteral("Kesirler"), QStringLiteral("Toplama"),
                              QDate(2026, 3, 2), 10};
    return results::paperResult(QStringLiteral("4-A"), pupil, sheet, {n % 10 + 1}, {}, 1772400000 + n);
}

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

std::unique_ptr<results::ResultsBook> openAt(const QString &where, Dialogs &dialogs)
{
    QString error;
    // Precondition: where must parse, since the optional is dereferenced without a check.
    return results::ResultsBook::open(*results::Location::parse(where, error), dialogs);
}

int keptOf(results::ResultsBook &book, const QString &pupil)
{
    // Class 4-A matches resultOf, and one point is counted per result kept.
    return int(book.pupilSeries(QStringLiteral("4-A"), pupil).points.size());
}

// A statement on a book's file through a connection of its own.
bool onFile(const QString &file, const QString &sql)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("by-hand"));
        db.setDatabaseName(file);
        // Returns false if the file does not open or the statement fails; the inner block ends
        // before removeDatabase so no copy of the connection is left.
        ok = db.open() && QSqlQuery(db).exec(sql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("by-hand"));
    return ok;
}

bool logSays(const QStringList &log, const QString &kind, const QString &text)
{
    // A line matches when it begins with the kind and a colon, such as "error:", and contains the
    // text anywhere; the first match ends the search.
    for (const QString &line : log)
        if (line.startsWith(kind + QLatin1Char(':')) && line.contains(text))
            return true;
    return false;
}

} // namespace

class TestResultsReliability : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Records count results for Ayşe on sheets GUV-1 to GUV-count; the book is destroyed on
    // return, so the file is closed before the caller damages it or opens it again.
    QString bookWithResults(const QString &name, int count)
    {
        const QString file = m_dir.filePath(name);
        ScriptedDialogs dialogs;
        auto book = openAt(file, dialogs);
        for (int i = 1; i <= count; ++i)
            book->record(resultOf(QStringLiteral("Ayşe"), i));
        return file;
    }

    void damage(const QString &file, const QString &how)
    {
        if (how == QLatin1String("not a database")) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The text repeated 200 times replaces the whole file, so it no longer has a database
            // header.
            f.write(QByteArray("Bu bir sonuç defteri değil.\n").repeated(200));
            return;
        }
        if (how == QLatin1String("last pages written over")) {
            // The open book looks sound; its newest pages are met by the next write.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            const qint64 pages = f.size() / 4096;
            QVERIFY(pages > 8);
            // With 4096-byte pages, a 40-page file has its last 10 pages overwritten from offset
            // (40 − 10) × 4096; more than 8 pages means at least 2 of them are hit.
            f.seek((pages - pages / 4) * 4096);
            f.write(QByteArray(int(pages / 4) * 4096, char(0xA5)));
            return;
        }
        // Pages after the first written over: the tables' pages are gone.
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.size() > 3 * 4096);
        f.seek(4096);
        f.write(QByteArray(2 * 4096, char(0xA5)));
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void damagedBookIsNeverWritten_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("not a database") << "not a database";
        QTest::newRow("pages written over") << "pages written over";
    }
    void damagedBookIsNeverWritten()
    {
        QFETCH(QString, how);
        // how.size() gives each row its own file name: 14 for "not a database", 18 for "pages
        // written over" and 23 for "last pages written over".
        const QString file = bookWithResults(QStringLiteral("bozuk-hayir-%1.sqlite").arg(how.size()), 30);
        damage(file, how);
        const QByteArray before = bytesOf(file);
        ScriptedDialogs dialogs;
        // The single answer "no" refuses the question about the damaged book, so the book must be
        // neither set aside nor replaced.
        dialogs.answers = {QStringLiteral("no")};
        {
            auto book = openAt(file, dialogs);
            QCOMPARE(book->state(), results::BookState::MemoryOnly);
            QVERIFY2(logSays(dialogs.log, QStringLiteral("question"), QStringLiteral("Sonuç defteri bozuk")),
                     qPrintable(dialogs.log.join('\n')));
            QCOMPARE(book->record(resultOf(QStringLiteral("Ali"), 1)), results::Recorded::Waiting);
        }
        // The book was destroyed at the end of the block with one result still waiting, and only
        // then is the error about that 1 result expected.
        QVERIFY2(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("1 sonuç sonuç defterine")),
                 qPrintable(dialogs.log.join('\n')));
        // A refused damaged book must keep every byte it had.
        QCOMPARE(bytesOf(file), before);
        // Nothing set aside, nothing beside it.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("bozuk-hayir-%1*").arg(how.size())}).size(), 1);
    }

    void damagedBookIsSetAsideWhenAgreed_data()
    {
        // This reuses both rows of the test above and adds a third, where the damage sits at the
        // end of the file and stays unseen on opening.
        damagedBookIsNeverWritten_data();
        QTest::newRow("damage met while writing") << "last pages written over";
    }
    void damagedBookIsSetAsideWhenAgreed()
    {
        QFETCH(QString, how);
        // There are 300 results here instead of 30, since the damage at the end of the file needs
        // more than 8 pages.
        const QString file = bookWithResults(QStringLiteral("bozuk-evet-%1.sqlite").arg(how.size()), 300);
        damage(file, how);
        const QByteArray before = bytesOf(file);
        ScriptedDialogs dialogs;
        // Answering "yes" agrees to set the damaged book aside, and the book must then be Open.
        dialogs.answers = {QStringLiteral("yes")};
        auto book = openAt(file, dialogs);
        QCOMPARE(book->state(), results::BookState::Open);
        // Damage at the end of the file is met by the first write, not on opening.
        QCOMPARE(dialogs.log.size(), how.startsWith(QLatin1String("last")) ? 0 : 1);
        // In the last-pages row the question comes during this record, and the record must still
        // return Written.
        QCOMPARE(book->record(resultOf(QStringLiteral("Ali"), 1)), results::Recorded::Written);
        QVERIFY2(logSays(dialogs.log, QStringLiteral("question"), QStringLiteral("Sonuç defteri bozuk")),
                 qPrintable(dialogs.log.join('\n')));
        QCOMPARE(keptOf(*book, QStringLiteral("Ali")), 1);
        // The set-aside file is named after the book with ".bozuk-" and a suffix, and its bytes
        // must equal the damaged file's, so the damage was moved away unchanged.
        const QStringList aside =
            QDir(m_dir.path()).entryList({QStringLiteral("bozuk-evet-%1.sqlite.bozuk-*").arg(how.size())});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(bytesOf(m_dir.filePath(aside.first())), before);
    }

    void newerBookIsLeftAlone()
    {
        const QString file = bookWithResults(QStringLiteral("yeni.sqlite"), 3);
        // The version is set one past schema::latest() through a separate connection, so the book
        // looks newer than this code.
        QVERIFY(onFile(file, QStringLiteral("UPDATE schema_info SET version = %1").arg(results::schema::latest() + 1)));
        const QByteArray before = bytesOf(file);
        ScriptedDialogs dialogs;
        {
            auto book = openAt(file, dialogs);
            QCOMPARE(book->state(), results::BookState::MemoryOnly);
            QVERIFY2(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("daha yeni bir sürümüyle")),
                     qPrintable(dialogs.log.join('\n')));
            // A newer book is only kept in memory: records wait, and the file bytes stay the same.
            QCOMPARE(book->record(resultOf(QStringLiteral("Ali"), 1)), results::Recorded::Waiting);
        }
        QCOMPARE(bytesOf(file), before);
    }

    void lockedBookWaitsInMemory()
    {
        const QString file = bookWithResults(QStringLiteral("kilitli.sqlite"), 1);
        ScriptedDialogs dialogs;
        auto book = openAt(file, dialogs);
        QCOMPARE(book->state(), results::BookState::Open);
        {
            // Another program holds the book locked while it writes.
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(file);
            QVERIFY(other.open());
            // BEGIN EXCLUSIVE on a second connection holds the file locked until COMMIT, so the
            // book's write fails and the result waits.
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QCOMPARE(book->record(resultOf(QStringLiteral("Ayşe"), 2)), results::Recorded::Waiting);
            QVERIFY2(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("kilitli")),
                     qPrintable(dialogs.log.join('\n')));
            // Exactly one result, the one recorded during the lock, is waiting.
            QCOMPARE(book->waitingCount(), 1);
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("COMMIT")));
            other.close();
        }
        // The connection is removed only after the block, once `other` is out of scope.
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Once the lock is gone, this record writes both the waiting result and its own, with a
        // notice about the 1 waiting result, giving 1 + 1 + 1 = 3.
        QCOMPARE(book->record(resultOf(QStringLiteral("Ayşe"), 3)), results::Recorded::Written);
        QCOMPARE(book->waitingCount(), 0);
        QVERIFY2(logSays(dialogs.log, QStringLiteral("notice"), QStringLiteral("Bekleyen 1 sonuç")),
                 qPrintable(dialogs.log.join('\n')));
        QCOMPARE(keptOf(*book, QStringLiteral("Ayşe")), 3);
    }

    void bookLockedWhenOpenedIsWrittenOnceFree()
    {
        const QString file = bookWithResults(QStringLiteral("acilista-kilitli.sqlite"), 1);
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(file);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        ScriptedDialogs dialogs;
        auto book = openAt(file, dialogs);
        // A lock held before opening still leaves the book Open, with an error about the lock,
        // rather than MemoryOnly.
        QCOMPARE(book->state(), results::BookState::Open);
        QVERIFY2(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("kilitli")),
                 qPrintable(dialogs.log.join('\n')));
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("COMMIT")));
        other.close();
        // The handle is emptied before removeDatabase so no copy of the connection is in use when
        // it is removed.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        QCOMPARE(book->record(resultOf(QStringLiteral("Ayşe"), 2)), results::Recorded::Written);
        QCOMPARE(keptOf(*book, QStringLiteral("Ayşe")), 2);
    }

    void fullDiskWaitsInMemory()
    {
        const QString file = bookWithResults(QStringLiteral("dolu.sqlite"), 1);
        ScriptedDialogs dialogs;
        auto book = openAt(file, dialogs);
        // recorded starts at 1 for the result from bookWithResults; the ++recorded also runs after
        // the record that returns Waiting, so if i = 5 waits, recorded is 5, counting the waiting
        // one.
        int recorded = 1;
        bool waited = false;
        {
            // Neither the book nor its journal may grow past this.
            const FileSizeLimit limit(QFileInfo(file).size());
            // There are up to 198 more records; if none of them waits, waited stays false and the
            // check below fails.
            for (int i = 2; i < 200 && !waited; ++i, ++recorded)
                waited = book->record(resultOf(QStringLiteral("Ayşe"), i)) == results::Recorded::Waiting;
        }
        QVERIFY(waited);
        QVERIFY2(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("disk")),
                 qPrintable(dialogs.log.join('\n')));
        // After the block, writeWaiting must put the waiting result in the file, so all recorded
        // results are kept.
        QVERIFY(book->writeWaiting());
        QCOMPARE(keptOf(*book, QStringLiteral("Ayşe")), recorded);
        // Destroying the book closes it before the file is checked through another connection.
        book.reset();
        QVERIFY(onFile(file, QStringLiteral("PRAGMA integrity_check")));
    }

    void readOnlyBookIsReadAndWaits_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("SQLite file on a read-only disk") << "sqlite";
        QTest::newRow("PostgreSQL database that takes no writes") << "postgresql";
    }
    void readOnlyBookIsReadAndWaits()
    {
        QFETCH(QString, backend);
        QString where;
        QString mounted;
        if (backend == QLatin1String("sqlite")) {
            mounted = m_dir.filePath(QStringLiteral("salt-okunur"));
            QVERIFY(QDir().mkpath(mounted));
            // Mounting a 1 MB tmpfs needs rights the test may lack; without them this row is
            // skipped rather than failed.
            if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                           QStringLiteral("size=1m"), QStringLiteral("tmpfs"), mounted}) != 0)
                QSKIP("no file system can be mounted here to be made read-only");
            where = QDir(mounted).filePath(QStringLiteral("defter.sqlite"));
        } else {
            where = TestPostgres::instance().freshDatabase(QStringLiteral("saltokunur"));
            QVERIFY2(!where.isEmpty(), qPrintable(TestPostgres::instance().problem()));
        }
        // Unmounts on every way out of the function, including failed checks that return early,
        // but only when a mount was made.
        auto cleanUp = qScopeGuard([&] {
            if (!mounted.isEmpty())
                QProcess::execute(QStringLiteral("umount"), {mounted});
        });
        {
            ScriptedDialogs dialogs;
            auto book = openAt(where, dialogs);
            // The book is first made and written while it can still be written, so there is a
            // result to read later.
            QCOMPARE(book->record(resultOf(QStringLiteral("Ayşe"), 1)), results::Recorded::Written);
        }
        if (!mounted.isEmpty()) {
            // remount,ro makes the same file system read-only and leaves the file in place.
            QCOMPARE(QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), mounted}),
                     0);
        } else {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("ro"));
            db.setHostName(TestPostgres::instance().socket());
            db.setUserName(QStringLiteral("sorulik"));
            db.setDatabaseName(QStringLiteral("postgres"));
            QVERIFY(db.open());
            // This is set from the postgres database on a separate connection, so later sessions
            // on that database take no writes.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("ALTER DATABASE saltokunur SET default_transaction_read_only = on")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("ro"));
        ScriptedDialogs dialogs;
        {
            auto book = openAt(where, dialogs);
            // Unlike MemoryOnly, ReadOnly still reads the book: the earlier result is counted,
            // while new ones wait.
            QCOMPARE(book->state(), results::BookState::ReadOnly);
            QVERIFY2(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("okunabiliyor")),
                     qPrintable(dialogs.log.join('\n')));
            QCOMPARE(keptOf(*book, QStringLiteral("Ayşe")), 1);
            QCOMPARE(book->record(resultOf(QStringLiteral("Ayşe"), 2)), results::Recorded::Waiting);
        }
        // The error about unkept results is expected once the book is destroyed with one waiting.
        QVERIFY2(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("kaydedilmedi")),
                 qPrintable(dialogs.log.join('\n')));
    }

    void unreachableServerKeepsTheProgramWorking()
    {
        ScriptedDialogs dialogs;
        // The server in this address cannot be reached; the program still gets a MemoryOnly book
        // that takes records as waiting and shows an empty class table.
        auto book = openAt(QStringLiteral("postgresql://sorulik@%2Fyok%2Fboyle-bir-klasor/sonuclar"), dialogs);
        QCOMPARE(book->state(), results::BookState::MemoryOnly);
        QVERIFY2(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("sunucusuna bağlanılamadı")),
                 qPrintable(dialogs.log.join('\n')));
        QCOMPARE(book->record(resultOf(QStringLiteral("Ali"), 1)), results::Recorded::Waiting);
        QCOMPARE(book->classTable(QStringLiteral("4-A")).rows.size(), size_t(0));
    }

    void backupAndLoadWhileOpen_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::newRow("SQLite file") << "sqlite";
        QTest::newRow("PostgreSQL server") << "postgresql";
    }
    void backupAndLoadWhileOpen()
    {
        QFETCH(QString, backend);
        const QString where = backend == QLatin1String("sqlite")
                                  ? m_dir.filePath(QStringLiteral("yedeklenen.sqlite"))
                                  : TestPostgres::instance().freshDatabase(QStringLiteral("yedeklenen"));
        QVERIFY(!where.isEmpty());
        ScriptedDialogs dialogs;
        auto book = openAt(where, dialogs);
        // These four written results are the ones the backup holds.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(book->record(resultOf(QStringLiteral("Ayşe"), i)), results::Recorded::Written);
        const QString copy = m_dir.filePath(QStringLiteral("yedek-%1.sqlite").arg(backend));
        // The backup is a SQLite file for both backends, so onFile can check it.
        QVERIFY(book->backup(copy));
        QVERIFY(onFile(copy, QStringLiteral("PRAGMA integrity_check")));
        // Three more are recorded after the backup, so the book has 7 while the copy has 4.
        for (int i = 5; i <= 7; ++i)
            book->record(resultOf(QStringLiteral("Ayşe"), i));
        QCOMPARE(keptOf(*book, QStringLiteral("Ayşe")), 7);
        // The copy is opened as a book of its own, dumped and closed when the lambda ends, to be
        // compared with the book after it is restored.
        const QList<QJsonObject> atBackup = [&] {
            ScriptedDialogs quiet;
            return openAt(copy, quiet)->dump();
        }();

        // A backup where there is no folder fails, telling why; the earlier one stays.
        const QByteArray earlier = bytesOf(copy);
        // No folder of that name exists in m_dir, so the backup must fail with an error and leave
        // the earlier copy's bytes unchanged.
        QVERIFY(!book->backup(m_dir.filePath(QStringLiteral("yok/yedek.sqlite"))));
        QVERIFY(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("Yedek yazılamadı")));
        QCOMPARE(bytesOf(copy), earlier);

        // Damaged and newer backups are refused and the book stays as it is.
        const QString damaged = m_dir.filePath(QStringLiteral("bozuk-yedek.sqlite"));
        QFile::copy(copy, damaged);
        // Spoiling a copy, never the backup itself, keeps the good backup for the restore at the
        // end.
        damage(damaged, QStringLiteral("not a database"));
        QVERIFY(!book->restore(damaged));
        const QString newer = m_dir.filePath(QStringLiteral("yeni-yedek-%1.sqlite").arg(backend));
        QFile::copy(copy, newer);
        QVERIFY(onFile(newer, QStringLiteral("UPDATE schema_info SET version = 99")));
        // A copy whose schema version was set to 99 must be refused as well.
        QVERIFY(!book->restore(newer));
        QVERIFY(logSays(dialogs.log, QStringLiteral("error"), QStringLiteral("Yedek yüklenemedi")));
        // After both refusals the book still has 7 results and the backup file is unchanged.
        QCOMPARE(keptOf(*book, QStringLiteral("Ayşe")), 7);
        QCOMPARE(bytesOf(copy), earlier);

        // Restoring the good backup replaces the content: 4 results and a dump equal to the one
        // read from the copy.
        QVERIFY(book->restore(copy));
        QCOMPARE(keptOf(*book, QStringLiteral("Ayşe")), 4);
        QCOMPARE(book->dump(), atBackup);
        // The book goes on after a load: new results take new numbers.
        QCOMPARE(book->record(resultOf(QStringLiteral("Ali"), 9)), results::Recorded::Written);
        QCOMPARE(bytesOf(copy), earlier);
    }
};

QTEST_GUILESS_MAIN(TestResultsReliability)
#include "tst_results_reliability.moc"
