/*
 * Keeps class lists, sheets and pupils' results in the results book, on SQLite or PostgreSQL,
 * through one named Qt SQL connection per Store. open connects, checks or brings the schema up to
 * date and reports a BookState; a damaged SQLite file may be set aside with the user's consent and
 * a fresh book started. Writes go through transaction, which turns thrown SqlFailure and Refusal
 * into a Written and retries PostgreSQL deadlocks. Readers go through reading, so a failed query
 * gives an empty answer; backup and restore move rows table by table through copyRows.
 */
#include "core/results/store.h"

#include "core/results/schema.h"

#include <QAtomicInteger>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include <map>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace results {

namespace {

// A failed statement, thrown inside a transaction and caught by it.
struct SqlFailure
{
    QSqlError error;
};
// A result the book can never take as it is.
struct Refusal
{
    QString message;
};

// copyRows copies the tables in this order and restore deletes from them in the reverse order.
const char *const kTables[] = {"classes", "pupils", "sheet_sets", "sheets", "results", "answers"};

// A null text is bound as NULL; the book keeps empty texts as such.
void bind(QSqlQuery &q, const QVariant &v)
{
    // Only a null QString is swapped for ""; a null QVariant of another type, such as the set and
    // pupil ids record passes to sheetId, still binds as NULL.
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        q.addBindValue(QStringLiteral(""));
    else
        q.addBindValue(v);
}

// Every failure throws SqlFailure, so callers never check the returned query; it is forward-only,
// which suits the single pass each caller makes over it.
QSqlQuery run(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A statement without values runs as it is: PostgreSQL prepares no
    // schema or session statements.
    if (values.isEmpty()) {
        if (!q.exec(sql))
            throw SqlFailure{q.lastError()};
        return q;
    }
    if (!q.prepare(sql))
        throw SqlFailure{q.lastError()};
    for (const QVariant &v : values)
        bind(q, v);
    if (!q.exec())
        throw SqlFailure{q.lastError()};
    return q;
}

// An empty result gives nullopt; the callers here call value() on it, so an absent row throws
// std::bad_optional_access.
std::optional<qint64> firstId(QSqlQuery q)
{
    if (q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}

// An invalid date gives a null QString, which bind stores as "" and sheetFrom reads back as an
// invalid QDate.
QString dayText(const QDate &d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

QString nextConnectionName()
{
    // One counter for the whole process gives each Store its own connection name, so several
    // stores, such as the copies backup and restore make, can be open at once.
    static QAtomicInteger<int> counter;
    return QStringLiteral("sorulik-results-%1").arg(counter.fetchAndAddRelaxed(1));
}

// Only a readable, non-empty file without the 16-byte SQLite header returns false; a missing file
// (a new book) or an empty one is left for the driver to create or report.
bool isSqliteFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return true; // unreadable: the driver says why
    if (f.size() == 0)
        return true;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

// Sets a file aside under a name of its own beside it; its journal and log
// go with it.
bool setFileAside(const QString &file, QString &asideName)
{
    // The name adds the local date and time to the second; if a file of that name already exists
    // nothing is moved and false is returned.
    asideName = file + QStringLiteral(".bozuk-") +
                QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFile::exists(asideName))
        return false;
    // std::rename is checked for the book itself; the -journal, -wal and -shm files are moved only
    // when present, and their renames are not checked.
    if (std::rename(QFile::encodeName(file).constData(), QFile::encodeName(asideName).constData()) != 0)
        return false;
    for (const QString &beside : {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFile::exists(file + beside))
            QFile::rename(file + beside, asideName + beside);
    return true;
}

} // namespace

Store::Store(Location where)
    : m_where(std::move(where))
    , m_name(nextConnectionName())
{
}

Store::~Store()
{
    {
        // The handle lives only in this scope, so it is gone before removeDatabase, which would
        // otherwise find the connection still in use.
        QSqlDatabase d = db();
        if (d.isValid())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Store::db() const
{
    // Passing false returns the named connection without opening it; before connect has run the
    // handle is invalid.
    return QSqlDatabase::database(m_name, false);
}

QString Store::describe(const QSqlError &e) const
{
    const QString where = m_where.display();
    // SQLite's or the server's own message is preferred; text() is used only when databaseText is
    // empty.
    const QString detail = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    QString what;
    if (sqlite()) {
        // Only the low byte of SQLite's extended result code is compared, so an extended code such
        // as 261 masks to 5 and counts as busy.
        switch (e.nativeErrorCode().toInt() & 0xff) {
        case 5: // busy
        case 6: // locked
            what = QStringLiteral("Sonuç defteri başka bir program tarafından kilitli tutuluyor");
            break;
        case 8: // read-only
            what = QStringLiteral("Sonuç defteri yalnızca okunabiliyor, yazılamıyor");
            break;
        case 13: // full
            what = QStringLiteral("Diskte yer kalmadı, sonuç defterine yazılamıyor");
            break;
        case 10: // input/output
            what = QStringLiteral("Sonuç defterine yazılırken disk hatası oldu (disk dolu ya da dosya boyu sınırına "
                                  "ulaşılmış olabilir)");
            break;
        case 11: // corrupt
        case 26: // not a database
            what = QStringLiteral("Sonuç defteri bozuk");
            break;
        default:
            what = QStringLiteral("Sonuç defterine yazılamadı");
        }
    } else {
        const QString state = e.nativeErrorCode();
        // These are standard SQLSTATEs: 53100 disk full, 25006 read-only transaction, 42501
        // insufficient privilege, 55P03, 40P01 and 40001 lock not available, deadlock and
        // serialization failure; class 08 and 57P mean a lost connection or server shutdown, and a
        // closed connection is reported the same way.
        if (state == QLatin1String("53100"))
            what = QStringLiteral("Veritabanı sunucusunun diskinde yer kalmadı, sonuç defterine yazılamıyor");
        else if (state == QLatin1String("25006") || state == QLatin1String("42501"))
            what = QStringLiteral("Sonuç defterine yazma izni yok; yalnızca okunabiliyor");
        else if (state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001"))
            what = QStringLiteral("Sonuç defteri başka bir program tarafından kilitli tutuluyor");
        else if (state.startsWith(QLatin1String("08")) || state.startsWith(QLatin1String("57P")) || !db().isOpen())
            what = QStringLiteral("Sonuç defterinin sunucusuyla bağlantı yok");
        else
            what = QStringLiteral("Sonuç defterine yazılamadı");
    }
    // The message gives the kind of failure, then the book's place, then the driver's detail in
    // parentheses.
    return QStringLiteral("%1: %2 (%3).").arg(what, where, detail.trimmed());
}

bool Store::connect(const PasswordPrompt &password, QString &problem)
{
    // A missing Qt driver plugin shows as an invalid handle, and the message then names the
    // package that provides it.
    QSqlDatabase d = QSqlDatabase::addDatabase(sqlite() ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), m_name);
    if (!d.isValid()) {
        problem = QStringLiteral("Sonuç defteri için gereken veritabanı sürücüsü (%1) kurulu değil; sonuçlar "
                                 "kaydedilemiyor.")
                      .arg(sqlite() ? QStringLiteral("libqt6sql6-sqlite") : QStringLiteral("libqt6sql6-psql"));
        return false;
    }
    if (sqlite()) {
        d.setDatabaseName(m_where.file);
        // A second program writing at the same time waits its turn instead of failing.
        d.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!d.open()) {
            problem = QStringLiteral("Sonuç defteri açılamadı: %1 (%2).").arg(m_where.display(), d.lastError().text());
            return false;
        }
        return true;
    }
    // The host may be a socket folder, which libpq recognizes by its leading '/'; a port of -1
    // leaves libpq's default.
    d.setHostName(m_where.host);
    if (m_where.port > 0)
        d.setPort(m_where.port);
    d.setUserName(m_where.user);
    d.setDatabaseName(m_where.database);
    // The connection is made without a password first: the server may not
    // want one, or libpq finds it in ~/.pgpass.
    d.setConnectOptions(QStringLiteral("connect_timeout=10"));
    // Because of connect_timeout, a server that does not answer makes this open fail after 10
    // seconds.
    if (!d.open()) {
        const QString text = d.lastError().databaseText() + d.lastError().driverText();
        // A password is asked for only when the error text mentions one and a prompt was given; a
        // cancelled prompt or a second failure falls through to the error below, so the user is
        // asked at most once.
        if (text.contains(QLatin1String("password"), Qt::CaseInsensitive) && password) {
            const std::optional<QString> typed =
                password(QStringLiteral("%1 için parola:").arg(m_where.display()));
            if (typed) {
                d.setPassword(*typed);
                if (d.open())
                    return true;
            }
        }
        problem = QStringLiteral("Sonuç defterinin sunucusuna bağlanılamadı: %1 (%2).")
                      .arg(m_where.display(), d.lastError().text().trimmed());
        return false;
    }
    return true;
}

Store::Opened Store::open(const PasswordPrompt &password, const std::function<bool(const QString &)> &agree)
{
    // For PostgreSQL, a failed connect returns an Opened with only problem set, and a failed
    // session setting ends open before the schema is touched.
    if (sqlite())
        return openSqlite(agree);
    Opened o;
    if (!connect(password, o.problem))
        return o;
    try {
        // A table another program holds locked makes a write fail after a
        // while instead of waiting for ever; notices are not for the teacher.
        run(db(), QStringLiteral("SET lock_timeout = '10s'"));
        run(db(), QStringLiteral("SET client_min_messages = warning"));
    } catch (const SqlFailure &f) {
        o.problem = describe(f.error);
        return o;
    }
    return prepareSchema();
}

// The order matters: a path that is not a file is refused, the parent folder is made, and a
// non-SQLite file goes to setAside before any driver touches it; only then is the connection
// opened and set up.
Store::Opened Store::openSqlite(const std::function<bool(const QString &)> &agree)
{
    Opened o;
    const QFileInfo info(m_where.file);
    if (info.exists() && !info.isFile()) {
        o.problem = QStringLiteral("Sonuç defterinin yerinde dosya olmayan bir şey var: %1.").arg(m_where.display());
        return o;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        o.problem = QStringLiteral("Sonuç defterinin klasörü oluşturulamadı: %1.").arg(info.absolutePath());
        return o;
    }
    if (!isSqliteFile(m_where.file))
        return setAside(QStringLiteral("dosya bir veritabanı değil"), agree);
    if (!connect({}, o.problem))
        return o;
    try {
        // SQLite leaves foreign keys off in each new connection, so they are switched on for this
        // one before any write.
        run(db(), QStringLiteral("PRAGMA foreign_keys = ON"));
        // Reading the schema meets a damaged first page at once; SQLite
        // checks every page it reads after that, and a damage met later
        // stops the writing then (no whole-file check here: it would cost
        // a second at every start with a year of results in the book).
        run(db(), QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        // A write appends to the log beside the book: other programs go on
        // reading meanwhile, and a result is kept in a few milliseconds. A
        // power cut may lose the last results; nothing can damage the book.
        run(db(), QStringLiteral("PRAGMA journal_mode = WAL"));
        // In WAL mode NORMAL syncs at checkpoints rather than at every commit.
        run(db(), QStringLiteral("PRAGMA synchronous = NORMAL"));
    } catch (const SqlFailure &f) {
        // A damaged file (code 11 or 26) goes to setAside with SQLite's own text; any other
        // failure, such as a read-only disk, falls back to openUnchanging, and only if that fails
        // too is the error reported.
        if (isDamage(f.error))
            return setAside(f.error.databaseText(), agree);
        // A book in log mode on a disk that cannot be written: read as it is.
        if (!openUnchanging()) {
            o.problem = describe(f.error);
            return o;
        }
    }
    // prepareSchema may also meet damage while reading the tables; that too is offered to
    // setAside.
    o = prepareSchema();
    if (o.damaged)
        return setAside(o.problem, agree);
    return o;
}

// Closes and drops the connection, then reopens the same name read-only through a file: URI with
// immutable=1, so SQLite neither writes nor uses the log or locks. Success needs only a readable
// schema; since this connection cannot write, the write in prepareSchema fails, and an up-to-date
// book becomes ReadOnly.
bool Store::openUnchanging()
{
    {
        QSqlDatabase d = db();
        if (d.isValid())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    d.setDatabaseName(QUrl::fromLocalFile(m_where.file).toString(QUrl::FullyEncoded) + QStringLiteral("?immutable=1"));
    d.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY"));
    if (!d.open())
        return false;
    try {
        run(d, QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    } catch (const SqlFailure &) {
        return false;
    }
    return true;
}

bool Store::isDamage(const QSqlError &e) const
{
    // Only SQLite reports damage; a PostgreSQL error is never damage, whatever its code.
    const int code = e.nativeErrorCode().toInt() & 0xff;
    return sqlite() && (code == 11 || code == 26);
}

bool Store::isBusy(const QSqlError &e) const
{
    // SQLite's busy (5) and locked (6), and PostgreSQL's lock not available, deadlock and
    // serialization failure all count as held by another program.
    if (sqlite()) {
        const int code = e.nativeErrorCode().toInt() & 0xff;
        return code == 5 || code == 6;
    }
    const QString state = e.nativeErrorCode();
    return state == QLatin1String("55P03") || state == QLatin1String("40P01") || state == QLatin1String("40001");
}

Store::Opened Store::setAside(const QString &damage, const std::function<bool(const QString &)> &agree)
{
    Opened o;
    {
        // The connection is closed and removed before asking, so the file is not held open while
        // it is renamed.
        QSqlDatabase d = db();
        if (d.isValid())
            d.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    const QString told = QStringLiteral("Sonuç defteri bozuk: %1 (%2). Dosyaya hiçbir şey yazılmadı.")
                             .arg(m_where.display(), damage);
    // agree gets the whole question; refusing leaves the file untouched and the state at its
    // default, with results kept in memory.
    if (!agree(told + QStringLiteral("\n\nBozuk dosya silinmeden yanına ayrı bir adla konsun ve yeni, boş bir "
                                     "sonuç defteri başlatılsın mı?"))) {
        o.problem = told + QStringLiteral(" Sonuçlar bu çalışmada yalnızca bellekte tutulacak.");
        return o;
    }
    QString aside;
    if (!setFileAside(m_where.file, aside)) {
        o.problem = told + QStringLiteral(" Bozuk dosya kenara konamadı; sonuçlar yalnızca bellekte tutulacak.");
        return o;
    }
    // openSqlite then starts over on the same path, now free, with an agree that always refuses,
    // so a second damage is never set aside in a loop.
    return openSqlite([](const QString &) { return false; });
}

Store::Opened Store::prepareSchema()
{
    Opened o;
    const int latest = schema::latest();
    // 0 means no tables at all (a new book); -1 means tables without schema_info, or a schema_info
    // with no row, which is not a results book.
    auto version = [this]() -> int {
        // Read once: another program may make the tables meanwhile.
        const QStringList tables = db().tables();
        if (!tables.contains(QStringLiteral("schema_info")))
            return tables.isEmpty() ? 0 : -1;
        QSqlQuery q = run(db(), QStringLiteral("SELECT version FROM schema_info"));
        return q.next() ? q.value(0).toInt() : -1;
    };
    int found = 0;
    try {
        found = version();
    } catch (const SqlFailure &f) {
        o.problem = describe(f.error);
        o.damaged = isDamage(f.error);
        if (o.damaged)
            o.problem = f.error.databaseText();
        return o;
    }
    // A non-book or a newer book is reported before any transaction starts, so nothing is written
    // to it.
    if (found < 0) {
        o.problem = QStringLiteral("%1 bir sonuç defteri değil; ona dokunulmadı, sonuçlar yalnızca bellekte "
                                   "tutulacak.")
                        .arg(m_where.display());
        return o;
    }
    if (found > latest) {
        o.problem = QStringLiteral("Sonuç defteri Sorulik'in daha yeni bir sürümüyle yazılmış (defterin sürümü %1, bu "
                                   "program en çok %2. sürümü okuyabilir): %3. Deftere dokunulmadı; sonuçlar yalnızca "
                                   "bellekte tutulacak. Sorulik'i güncelleyin.")
                        .arg(found)
                        .arg(latest)
                        .arg(m_where.display());
        return o;
    }
    // Brings the book up to date, or (already up to date) tries a write
    // that changes nothing to learn whether the book can be written.
    const std::vector<QStringList> steps = schema::steps(m_where.kind);
    const Written w = transaction([&] {
        // On PostgreSQL this transaction-scoped advisory lock makes two programs preparing the
        // same database take turns; it is released at commit or rollback. On SQLite, BEGIN
        // IMMEDIATE already admits only one writer.
        if (!sqlite())
            run(db(), QStringLiteral("SELECT pg_advisory_xact_lock(7264001)"));
        const int now = version(); // another program may have done it meanwhile
        // A version that became unusable since the first read throws Refusal, which rolls back and
        // makes prepareSchema start over and report it.
        if (now < 0 || now > latest)
            throw Refusal{QStringLiteral("changed")};
        // steps[v - 1] holds version v's statements, so a book at version 1 with latest 3 runs
        // steps[1] and then steps[2].
        for (int v = now + 1; v <= latest; ++v)
            for (const QString &statement : steps[size_t(v - 1)])
                run(db(), statement);
        run(db(), QStringLiteral("UPDATE schema_info SET version = ?"), {latest});
    });
    // A refusal repeats the whole check from the first read, so the user gets the non-book or
    // newer-book message.
    if (w.refused)
        return prepareSchema();
    if (w.damaged) {
        o.damaged = true;
        o.problem = w.message;
        return o;
    }
    // Busy counts as open only when no upgrade was needed; a busy upgrade falls through to the
    // next case.
    if (w.busy && found == latest) {
        // Held by another program just now: results wait and are written
        // as soon as it lets go.
        o.state = BookState::Open;
        o.problem = w.message;
        return o;
    }
    if (!w.ok()) {
        // A book up to date that cannot be written can still be read.
        o.state = found == latest && found > 0 ? BookState::ReadOnly : BookState::MemoryOnly;
        o.problem = w.message;
        return o;
    }
    o.state = BookState::Open;
    return o;
}

Store::Written Store::transaction(const std::function<void()> &work)
{
    // A closed connection is opened again first. SQLite uses BEGIN IMMEDIATE, which takes the
    // write lock at the start, so waiting on a busy book happens there rather than in the middle
    // of work.
    for (int attempt = 0;; ++attempt) {
        QSqlDatabase d = db();
        if (!d.isOpen() && !d.open())
            return {describe(d.lastError())};
        try {
            if (sqlite())
                run(d, QStringLiteral("BEGIN IMMEDIATE"));
            else if (!d.transaction())
                throw SqlFailure{d.lastError()};
            try {
                work();
                if (sqlite())
                    run(d, QStringLiteral("COMMIT"));
                else if (!d.commit())
                    throw SqlFailure{d.lastError()};
                return {};
            } catch (...) {
                if (sqlite()) {
                    // Rollback errors are ignored, so the original exception is the one rethrown
                    // and reported.
                    QSqlQuery(d).exec(QStringLiteral("ROLLBACK"));
                } else {
                    d.rollback();
                }
                throw;
            }
        } catch (const Refusal &r) {
            return {r.message, true};
        } catch (const SqlFailure &f) {
            const QString state = f.error.nativeErrorCode();
            // Only PostgreSQL deadlocks and serialization failures are retried, running the whole
            // work again: attempts 0 to 4 continue, so there are up to six tries in all.
            const bool retry = !sqlite() && (state == QLatin1String("40P01") || state == QLatin1String("40001"));
            if (retry && attempt < 5)
                continue;
            return {describe(f.error), false, isDamage(f.error), isBusy(f.error)};
        }
    }
}

qint64 Store::classId(const QString &name)
{
    // Inserts the class if absent, then reads its id, so two calls for one name give the same id;
    // it runs inside the caller's transaction and throws on failure.
    run(db(), QStringLiteral("INSERT INTO classes (name) VALUES (?) ON CONFLICT (name) DO NOTHING"), {name});
    return firstId(run(db(), QStringLiteral("SELECT id FROM classes WHERE name = ?"), {name})).value();
}

// A pupil named without a class is the one of that name when exactly one
// class has them, else one of the class with the empty name.
qint64 Store::classOfPupil(const QString &className, const QString &pupil)
{
    if (className.isEmpty()) {
        // Class ids come from pupils rows, so a class without a pupil of that name never counts; a
        // non-empty className skips this search.
        QSqlQuery q = run(db(), QStringLiteral("SELECT DISTINCT class_id FROM pupils WHERE name = ?"), {pupil});
        std::vector<qint64> ids;
        while (q.next())
            ids.push_back(q.value(0).toLongLong());
        if (ids.size() == 1)
            return ids.front();
    }
    return classId(className);
}

qint64 Store::pupilId(qint64 classId, const QString &name)
{
    // A new pupil gets the next position in the class: with positions 0 to 4 taken, 5; the first
    // gets 0. An existing pupil keeps its position, as the conflict does nothing.
    run(db(),
        QStringLiteral("INSERT INTO pupils (class_id, name, position) VALUES (?, ?, (SELECT COALESCE(MAX(position) + 1, 0) "
                       "FROM pupils WHERE class_id = ?)) ON CONFLICT (class_id, name) DO NOTHING"),
        {classId, name, classId});
    return firstId(run(db(), QStringLiteral("SELECT id FROM pupils WHERE class_id = ? AND name = ?"), {classId, name}))
        .value();
}

qint64 Store::sheetId(const SheetFacts &sheet, const QVariant &setId, const QVariant &pupilId)
{
    // A known code must keep its question count, or the whole transaction is refused with a
    // message naming both counts.
    QSqlQuery known = run(db(), QStringLiteral("SELECT id, question_count FROM sheets WHERE code = ?"), {sheet.code});
    if (known.next()) {
        const qint64 id = known.value(0).toLongLong();
        if (known.value(1).toInt() != sheet.questionCount)
            throw Refusal{QStringLiteral("\"%1\" kodlu kâğıt defterde %2 soruyla kayıtlı; bu sonuçta %3 soru var.")
                              .arg(sheet.code)
                              .arg(known.value(1).toInt())
                              .arg(sheet.questionCount)};
        // record passes a null setId, so its sheet keeps any set link it has; a class set replaces
        // both the set and the pupil.
        if (!setId.isNull())
            run(db(), QStringLiteral("UPDATE sheets SET set_id = ?, pupil_id = ? WHERE id = ?"), {setId, pupilId, id});
        return id;
    }
    run(db(),
        QStringLiteral("INSERT INTO sheets (code, topic, kind, made_on, question_count, set_id, pupil_id) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?) ON CONFLICT (code) DO NOTHING"),
        {sheet.code, sheet.topic, sheet.kind, dayText(sheet.madeOn), sheet.questionCount, setId, pupilId});
    // After the insert, the lookup runs again and finds the row, whether this call or another
    // program inserted it.
    return sheetId(sheet, setId, pupilId);
}

Store::Written Store::addClass(const ClassList &list)
{
    // Listed pupils are inserted or get their school number and list index as position; pupils
    // already in the class but missing from the list stay with their old positions.
    return transaction([&] {
        const qint64 cls = classId(list.name);
        for (size_t i = 0; i < list.pupils.size(); ++i)
            run(db(),
                QStringLiteral("INSERT INTO pupils (class_id, name, school_number, position) VALUES (?, ?, ?, ?) "
                               "ON CONFLICT (class_id, name) DO UPDATE SET school_number = excluded.school_number, "
                               "position = excluded.position"),
                {cls, list.pupils[i].name, list.pupils[i].schoolNumber, int(i)});
    });
}

Store::Written Store::addClassSet(const ClassSet &set)
{
    // Each call makes a new sheet_sets row, even for the same class and day; each sheet is tied to
    // it and to its pupil, who is added to the class if new.
    return transaction([&] {
        const qint64 cls = classId(set.className);
        const qint64 setId =
            firstId(run(db(), QStringLiteral("INSERT INTO sheet_sets (class_id, made_on) VALUES (?, ?) RETURNING id"),
                        {cls, dayText(set.madeOn)}))
                .value();
        for (const ClassSet::Sheet &s : set.sheets)
            sheetId(s.sheet, setId, pupilId(cls, s.pupil));
    });
}

Store::Written Store::record(const Result &result)
{
    return transaction([&] {
        // The pupil and sheet are found or made inside the same transaction, so a refused sheet
        // also undoes a pupil just added.
        const qint64 pupil = pupilId(classOfPupil(result.className, result.pupil), result.pupil);
        const qint64 sheet = sheetId(result.sheet, QVariant(), QVariant());
        const qint64 id =
            firstId(run(db(),
                        QStringLiteral("INSERT INTO results (pupil_id, sheet_id, source, taken_at, seconds, points, "
                                       "right_count, question_count) VALUES (?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"),
                        {pupil, sheet, sourceName(result.source), result.takenAt, result.seconds, result.points,
                         result.rightCount(), result.sheet.questionCount}))
                .value();
        // The answer insert is prepared once and run once per answer; a failed prepare or exec
        // throws and rolls back the result too.
        QSqlQuery q(db());
        if (!q.prepare(QStringLiteral("INSERT INTO answers (result_id, number, answer, verdict, seconds) "
                                      "VALUES (?, ?, ?, ?, ?)")))
            throw SqlFailure{q.lastError()};
        for (const Answer &a : result.answers) {
            q.addBindValue(id);
            q.addBindValue(a.number);
            // Going through bind keeps a null answer text from being stored as NULL.
            bind(q, a.text);
            q.addBindValue(verdictName(a.verdict));
            q.addBindValue(a.seconds);
            if (!q.exec())
                throw SqlFailure{q.lastError()};
        }
    });
}

namespace {

// Reads where a failure only means the answer is empty: a window shows an
// empty table rather than stopping.
template <class T, class F>
T reading(F &&f, T empty)
{
    // Only SqlFailure is turned into the empty value; other exceptions pass through.
    try {
        return f();
    } catch (const SqlFailure &) {
        return empty;
    }
}

SheetFacts sheetFrom(const QSqlQuery &q, int first)
{
    // Reads the five kSheetColumns in their order from column first on; queries that also select
    // s.id before them pass 1.
    SheetFacts s;
    s.code = q.value(first).toString();
    s.topic = q.value(first + 1).toString();
    s.kind = q.value(first + 2).toString();
    s.madeOn = QDate::fromString(q.value(first + 3).toString(), Qt::ISODate);
    s.questionCount = q.value(first + 4).toInt();
    return s;
}

const QString kSheetColumns = QStringLiteral("s.code, s.topic, s.kind, s.made_on, s.question_count");

} // namespace

QStringList Store::classNames()
{
    return reading(
        [&] {
            QStringList out;
            QSqlQuery q = run(db(), QStringLiteral("SELECT name FROM classes ORDER BY name"));
            while (q.next())
                out << q.value(0).toString();
            return out;
        },
        QStringList());
}

std::vector<ClassPupil> Store::pupils(const QString &className)
{
    return reading(
        [&] {
            std::vector<ClassPupil> out;
            QSqlQuery q = run(db(),
                              QStringLiteral("SELECT p.name, p.school_number FROM pupils p JOIN classes c ON c.id = "
                                             "p.class_id WHERE c.name = ? ORDER BY p.position, p.id"),
                              {className});
            while (q.next())
                out.push_back({q.value(0).toString(), q.value(1).toString()});
            return out;
        },
        std::vector<ClassPupil>());
}

std::optional<SheetFacts> Store::sheet(const QString &code)
{
    return reading(
        [&]() -> std::optional<SheetFacts> {
            QSqlQuery q = run(db(), QStringLiteral("SELECT %1 FROM sheets s WHERE s.code = ?").arg(kSheetColumns), {code});
            if (!q.next())
                return std::nullopt;
            return sheetFrom(q, 0);
        },
        std::optional<SheetFacts>());
}

ClassTable Store::classTable(const QString &className)
{
    ClassTable empty;
    empty.className = className;
    return reading(
        [&] {
            ClassTable t = empty;
            // rowOf maps a pupil id to its row and columnOf a sheet id to its column; pupils keep
            // their class position order.
            QHash<qint64, size_t> rowOf, columnOf;
            QSqlQuery pupils = run(db(),
                                   QStringLiteral("SELECT p.id, p.name, p.school_number FROM pupils p JOIN classes c ON "
                                                  "c.id = p.class_id WHERE c.name = ? ORDER BY p.position, p.id"),
                                   {className});
            while (pupils.next()) {
                rowOf.insert(pupils.value(0).toLongLong(), t.rows.size());
                t.rows.push_back({{pupils.value(1).toString(), pupils.value(2).toString()}, {}, {}});
            }
            QSqlQuery sheets =
                run(db(),
                    QStringLiteral("SELECT s.id, %1 FROM sheets s WHERE s.id IN (SELECT r.sheet_id FROM results r JOIN "
                                   "pupils p ON p.id = r.pupil_id JOIN classes c ON c.id = p.class_id WHERE c.name = ?) "
                                   "ORDER BY s.made_on, s.id")
                        .arg(kSheetColumns),
                    {className});
            // Columns are the sheets the class has results for, oldest made first; topics keep the
            // order of their first sheet, and topicOf gives each column's topic index.
            std::vector<int> topicOf;
            while (sheets.next()) {
                columnOf.insert(sheets.value(0).toLongLong(), t.sheets.size());
                t.sheets.push_back(sheetFrom(sheets, 1));
                if (!t.topics.contains(t.sheets.back().topic))
                    t.topics << t.sheets.back().topic;
                topicOf.push_back(int(t.topics.indexOf(t.sheets.back().topic)));
            }
            for (ClassTable::Row &row : t.rows) {
                row.scores.resize(t.sheets.size());
                row.topicAverages.resize(size_t(t.topics.size()));
            }
            // Oldest first: a later result on the same sheet takes the cell.
            QSqlQuery q = run(db(),
                              QStringLiteral("SELECT r.pupil_id, r.sheet_id, r.right_count, r.question_count FROM "
                                             "results r JOIN pupils p ON p.id = r.pupil_id JOIN classes c ON c.id = "
                                             "p.class_id WHERE c.name = ? ORDER BY r.taken_at, r.id"),
                              {className});
            while (q.next()) {
                const auto row = rowOf.constFind(q.value(0).toLongLong());
                const auto column = columnOf.constFind(q.value(1).toLongLong());
                // A pupil or sheet id missing from the maps leaves its result out.
                if (row == rowOf.cend() || column == columnOf.cend())
                    continue;
                // A cell holds a percentage: 7 right of 20 gives 35.0.
                t.rows[*row].scores[*column] = 100.0 * q.value(2).toInt() / q.value(3).toInt();
            }
            for (ClassTable::Row &row : t.rows) {
                std::vector<double> sum(size_t(t.topics.size()), 0.0);
                std::vector<int> count(size_t(t.topics.size()), 0);
                for (size_t c = 0; c < row.scores.size(); ++c)
                    if (row.scores[c]) {
                        sum[size_t(topicOf[c])] += *row.scores[c];
                        ++count[size_t(topicOf[c])];
                    }
                for (size_t k = 0; k < sum.size(); ++k)
                    if (count[k] > 0)
                        row.topicAverages[k] = sum[k] / count[k];
            }
            return t;
        },
        empty);
}

std::optional<qint64> Store::findPupil(const QString &className, const QString &pupil)
{
    // An exact class match wins; with an empty class name, a name found in exactly one class is
    // taken; otherwise nothing. This query throws on failure, which the reading in pupilSeries
    // catches.
    QSqlQuery q = run(db(),
                      QStringLiteral("SELECT p.id, c.name FROM pupils p JOIN classes c ON c.id = p.class_id WHERE "
                                     "p.name = ? ORDER BY c.name"),
                      {pupil});
    std::vector<std::pair<qint64, QString>> found;
    while (q.next())
        found.emplace_back(q.value(0).toLongLong(), q.value(1).toString());
    for (const auto &f : found)
        if (f.second == className)
            return f.first;
    if (className.isEmpty() && found.size() == 1)
        return found.front().first;
    return std::nullopt;
}

PupilSeries Store::pupilSeries(const QString &className, const QString &pupil)
{
    PupilSeries empty;
    empty.className = className;
    empty.pupil.name = pupil;
    return reading(
        [&] {
            // Once the pupil is found, className is replaced by the pupil's own class, so a search
            // with an empty class name reports the real one.
            PupilSeries s = empty;
            const std::optional<qint64> id = findPupil(className, pupil);
            if (!id)
                return s;
            QSqlQuery who = run(db(),
                                QStringLiteral("SELECT c.name, p.school_number FROM pupils p JOIN classes c ON c.id = "
                                               "p.class_id WHERE p.id = ?"),
                                {*id});
            if (who.next()) {
                s.className = who.value(0).toString();
                s.pupil.schoolNumber = who.value(1).toString();
            }
            QSqlQuery q = run(db(),
                              QStringLiteral("SELECT %1, r.taken_at, r.source, r.right_count, r.seconds, r.points, "
                                             "r.question_count FROM results r JOIN sheets s ON s.id = r.sheet_id WHERE "
                                             "r.pupil_id = ? ORDER BY r.taken_at, r.id")
                                  .arg(kSheetColumns),
                              {*id});
            while (q.next()) {
                PupilPoint p;
                p.sheet = sheetFrom(q, 0);
                p.takenAt = q.value(5).toLongLong();
                // An unknown source name is shown as Paper.
                p.source = sourceFromName(q.value(6).toString()).value_or(Source::Paper);
                p.rightCount = q.value(7).toInt();
                p.seconds = q.value(8).toInt();
                p.points = q.value(9).toInt();
                // The score uses the question count stored with the result, not the sheet's.
                p.score = 100.0 * p.rightCount / q.value(10).toInt();
                if (!s.topics.contains(p.sheet.topic))
                    s.topics << p.sheet.topic;
                s.points.push_back(p);
            }
            return s;
        },
        empty);
}

std::optional<SheetStats> Store::sheetStats(const QString &code)
{
    return reading(
        [&]() -> std::optional<SheetStats> {
            QSqlQuery head =
                run(db(), QStringLiteral("SELECT s.id, %1 FROM sheets s WHERE s.code = ?").arg(kSheetColumns), {code});
            if (!head.next())
                return std::nullopt;
            SheetStats st;
            const qint64 id = head.value(0).toLongLong();
            st.sheet = sheetFrom(head, 1);
            // One entry per question from 1 to questionCount, all counts zero; answers numbered
            // outside that range are skipped below.
            for (int n = 1; n <= st.sheet.questionCount; ++n)
                st.questions.push_back({n, 0, 0, 0});
            QSqlQuery count = run(db(), QStringLiteral("SELECT COUNT(*) FROM results WHERE sheet_id = ?"), {id});
            st.resultCount = count.next() ? count.value(0).toInt() : 0;
            QSqlQuery q = run(db(),
                              QStringLiteral("SELECT a.number, a.verdict, COUNT(*) FROM answers a JOIN results r ON "
                                             "r.id = a.result_id WHERE r.sheet_id = ? GROUP BY a.number, a.verdict"),
                              {id});
            while (q.next()) {
                const int n = q.value(0).toInt();
                if (n < 1 || n > st.sheet.questionCount)
                    continue;
                SheetStats::Question &question = st.questions[size_t(n - 1)];
                const int times = q.value(2).toInt();
                // An unknown verdict name is counted as wrong.
                switch (verdictFromName(q.value(1).toString()).value_or(Verdict::Wrong)) {
                case Verdict::Right:
                    question.right += times;
                    break;
                case Verdict::Wrong:
                    question.wrong += times;
                    break;
                case Verdict::Empty:
                    question.empty += times;
                    break;
                }
            }
            return st;
        },
        std::optional<SheetStats>());
}

QList<QJsonObject> Store::dump()
{
    return reading(
        [&] {
            // Everything goes into one flat list: classes, then pupils, sheets and results, each
            // object told by its first key; answers are grouped by result id first and attached to
            // their result.
            QList<QJsonObject> out;
            QSqlQuery classes = run(db(), QStringLiteral("SELECT name FROM classes ORDER BY name"));
            while (classes.next())
                out << QJsonObject{{"class", classes.value(0).toString()}};
            QSqlQuery pupils = run(db(),
                                   QStringLiteral("SELECT p.name, c.name, p.school_number FROM pupils p JOIN classes c ON "
                                                  "c.id = p.class_id ORDER BY c.name, p.position, p.id"));
            while (pupils.next())
                out << QJsonObject{{"pupil", pupils.value(0).toString()},
                                   {"class", pupils.value(1).toString()},
                                   {"schoolNumber", pupils.value(2).toString()}};
            QSqlQuery sheets = run(db(),
                                   QStringLiteral("SELECT %1, s.set_id, p.name FROM sheets s LEFT JOIN pupils p ON p.id = "
                                                  "s.pupil_id ORDER BY s.id")
                                       .arg(kSheetColumns));
            while (sheets.next()) {
                const SheetFacts f = sheetFrom(sheets, 0);
                QJsonObject o{{"sheet", f.code},
                              {"topic", f.topic},
                              {"kind", f.kind},
                              {"madeOn", dayText(f.madeOn)},
                              {"questions", f.questionCount},
                              {"classSet", !sheets.value(5).isNull()}};
                if (!sheets.value(6).isNull())
                    o.insert(QStringLiteral("for"), sheets.value(6).toString());
                out << o;
            }
            std::map<qint64, QJsonArray> answers;
            QSqlQuery a = run(db(), QStringLiteral("SELECT result_id, number, answer, verdict, seconds FROM answers "
                                                   "ORDER BY result_id, number"));
            while (a.next()) {
                QJsonObject o{{"number", a.value(1).toInt()}, {"verdict", a.value(3).toString()}};
                // An empty answer text, negative seconds and zero points are left out, so their
                // absence means none.
                if (!a.value(2).toString().isEmpty())
                    o.insert(QStringLiteral("answer"), a.value(2).toString());
                if (a.value(4).toInt() >= 0)
                    o.insert(QStringLiteral("seconds"), a.value(4).toInt());
                answers[a.value(0).toLongLong()].append(o);
            }
            QSqlQuery r = run(db(),
                              QStringLiteral("SELECT r.id, p.name, c.name, s.code, r.source, r.taken_at, r.seconds, "
                                             "r.points, r.right_count, r.question_count FROM results r JOIN pupils p ON "
                                             "p.id = r.pupil_id JOIN classes c ON c.id = p.class_id JOIN sheets s ON "
                                             "s.id = r.sheet_id ORDER BY r.taken_at, r.id"));
            while (r.next()) {
                // takenAt is stored as seconds since the epoch and written as an ISO time in UTC.
                QJsonObject o{{"result", r.value(3).toString()},
                              {"pupil", r.value(1).toString()},
                              {"class", r.value(2).toString()},
                              {"source", r.value(4).toString()},
                              {"takenAt", QDateTime::fromSecsSinceEpoch(r.value(5).toLongLong(), Qt::UTC)
                                              .toString(Qt::ISODate)},
                              {"right", r.value(8).toInt()},
                              {"questions", r.value(9).toInt()},
                              {"answers", answers[r.value(0).toLongLong()]}};
                if (r.value(6).toInt() >= 0)
                    o.insert(QStringLiteral("seconds"), r.value(6).toInt());
                if (r.value(7).toInt() != 0)
                    o.insert(QStringLiteral("points"), r.value(7).toInt());
                out << o;
            }
            return out;
        },
        QList<QJsonObject>());
}

void Store::copyRows(QSqlDatabase from, QSqlDatabase to)
{
    // Throws SqlFailure at the first failed read or write; the caller's transaction undoes the
    // partial copy.
    for (const char *table : kTables) {
        const QString name = QString::fromLatin1(table);
        // Column names come from the target table, so the source must have at least those columns;
        // ids are copied as they are.
        const QSqlRecord columns = to.record(name);
        QStringList names, marks;
        for (int i = 0; i < columns.count(); ++i) {
            names << columns.fieldName(i);
            marks << QStringLiteral("?");
        }
        QSqlQuery read = run(from, QStringLiteral("SELECT %1 FROM %2").arg(names.join(QStringLiteral(", ")), name));
        QSqlQuery write(to);
        if (!write.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(name, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
            throw SqlFailure{write.lastError()};
        while (read.next()) {
            for (int i = 0; i < names.size(); ++i)
                write.addBindValue(read.value(i));
            if (!write.exec())
                throw SqlFailure{write.lastError()};
        }
    }
}

QString Store::backup(const QString &file)
{
    // Returns an empty text on success, or a message for the teacher.
    const QFileInfo target(file);
    if (!QFileInfo(target.absolutePath()).isDir())
        return QStringLiteral("Yedek yazılamadı: %1 klasörü yok.").arg(target.absolutePath());
    // The copy is made under a name of its own beside the target and then
    // put in its place, so an earlier backup stays whole until then.
    QString part;
    {
        // QTemporaryFile only reserves a unique name beside the target; the file is removed when
        // it goes out of scope and again just below, since VACUUM INTO needs the target to be
        // absent or empty.
        QTemporaryFile name(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
        if (!name.open())
            return QStringLiteral("Yedek yazılamadı: %1 (%2).").arg(file, name.errorString());
        part = name.fileName();
    }
    QFile::remove(part);
    auto failed = [&](const QString &why) {
        QFile::remove(part);
        return QStringLiteral("Yedek yazılamadı: %1 (%2). Varsa önceki yedek olduğu gibi duruyor.").arg(file, why);
    };
    try {
        if (sqlite()) {
            // VACUUM INTO writes a consistent, compacted copy of the SQLite book in one statement.
            run(db(), QStringLiteral("VACUUM INTO ?"), {part});
        } else {
            Location copyAt;
            copyAt.file = part;
            // For PostgreSQL the copy is a new SQLite book made by open with the latest schema and
            // then filled row by row, so a backup is an SQLite file in both cases.
            Store copy(copyAt);
            const Opened made = copy.open({}, [](const QString &) { return false; });
            if (made.state != BookState::Open)
                return failed(made.problem);
            // One view of the book while others go on writing to it.
            run(db(), QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
            const Written w = copy.transaction([&] { copyRows(db(), copy.db()); });
            // The read-only transaction is ended whether the copy worked or not.
            QSqlQuery(db()).exec(QStringLiteral("COMMIT"));
            if (!w.ok())
                return failed(w.message);
        }
    } catch (const SqlFailure &f) {
        return failed(f.error.databaseText().isEmpty() ? f.error.text() : f.error.databaseText());
    }
    // std::rename puts the finished copy over any earlier backup in a single step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(file).constData()) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

QString Store::restore(const QString &file)
{
    // Every failure leaves the book unchanged: the delete and refill below run in one transaction.
    auto refused = [&](const QString &why) {
        return QStringLiteral("Yedek yüklenemedi: %1 (%2). Sonuç defteri olduğu gibi duruyor.").arg(file, why);
    };
    if (!QFileInfo(file).isFile())
        return refused(QStringLiteral("dosya yok"));
    // The backup is read from a copy, brought up to date there: the file
    // itself is never changed.
    QTemporaryDir work;
    const QString copyPath = work.filePath(QStringLiteral("yedek.sqlite"));
    if (!work.isValid() || !QFile::copy(file, copyPath))
        return refused(QStringLiteral("dosya okunamadı"));
    // The copy is made writable for its owner, so a read-only backup can still be brought up to
    // date.
    QFile::setPermissions(copyPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    Location copyAt;
    copyAt.file = copyPath;
    Store copy(copyAt);
    // Opening the copy brings an older backup up to the current schema; a damaged copy is never
    // set aside, since agree refuses.
    const Opened opened = copy.open({}, [](const QString &) { return false; });
    if (opened.state != BookState::Open)
        return refused(opened.problem);
    const Written w = transaction([&] {
        // Tables are emptied from the last of kTables to the first, then refilled in order by
        // copyRows.
        for (auto t = std::rbegin(kTables); t != std::rend(kTables); ++t)
            run(db(), QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(*t)));
        copyRows(copy.db(), db());
        // Each PostgreSQL sequence except the one for answers is moved past the copied ids: a
        // largest id of 41 makes the next id 42.
        if (!sqlite())
            for (const char *t : kTables)
                if (QByteArray(t) != "answers")
                    run(db(), QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'id'), "
                                             "COALESCE((SELECT MAX(id) FROM %1), 0) + 1, false)")
                                  .arg(QString::fromLatin1(t)));
    });
    if (!w.ok())
        return refused(w.message);
    return QString();
}

} // namespace results
