#pragma once

#include "core/results/book.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

#include <functional>

// The results book's database behind ResultsBook: one connection, the schema
// brought up to date, every write in one transaction with bound values. Used
// by the book only; the rest of the program goes through ResultsBook.
namespace results {

class Store
{
public:
    explicit Store(Location where);
    ~Store();
    Store(const Store &) = delete;
    Store &operator=(const Store &) = delete;

    struct Opened
    {
        BookState state = BookState::MemoryOnly;
        QString problem; // told to the teacher; empty when Open
        bool damaged = false; // the file is damaged (problem: what SQLite found)
    };
    // Connects and brings the schema up to date. `agree` asks the teacher a
    // yes/no question (setting a corrupt file aside).
    Opened open(const PasswordPrompt &password, const std::function<bool(const QString &)> &agree);

    struct Written
    {
        QString message; // empty when written
        bool refused = false; // the book can never take it, as it is
        bool damaged = false; // the file turned out damaged
        bool busy = false;    // another program holds the book; later may do
        bool ok() const { return message.isEmpty(); }
    };
    Written addClass(const ClassList &list);
    Written addClassSet(const ClassSet &set);
    Written record(const Result &result);

    QStringList classNames();
    std::vector<ClassPupil> pupils(const QString &className);
    std::optional<SheetFacts> sheet(const QString &code);
    ClassTable classTable(const QString &className);
    PupilSeries pupilSeries(const QString &className, const QString &pupil);
    std::optional<SheetStats> sheetStats(const QString &code);
    QList<QJsonObject> dump();

    // The reason of a failure, or empty.
    QString backup(const QString &file);
    QString restore(const QString &file);

    // A damaged file: asks the teacher whether to set it aside (renamed,
    // never overwritten) and begin a new book there.
    Opened setAside(const QString &damage, const std::function<bool(const QString &)> &agree);

private:
    QSqlDatabase db() const;
    bool sqlite() const { return m_where.kind == Location::Kind::Sqlite; }
    bool connect(const PasswordPrompt &password, QString &problem);
    Opened openSqlite(const std::function<bool(const QString &)> &agree);
    // Reopens a book that cannot be written as a file nothing changes.
    bool openUnchanging();
    bool isDamage(const QSqlError &e) const;
    bool isBusy(const QSqlError &e) const;
    Opened prepareSchema();
    // Runs `work` in one transaction (retried where the server asks for
    // it); the failure as the teacher reads it, or empty.
    Written transaction(const std::function<void()> &work);
    QString describe(const QSqlError &e) const;

    qint64 classId(const QString &name);
    qint64 classOfPupil(const QString &className, const QString &pupil);
    qint64 pupilId(qint64 classId, const QString &name);
    qint64 sheetId(const SheetFacts &sheet, const QVariant &setId, const QVariant &pupilId);
    std::optional<qint64> findPupil(const QString &className, const QString &pupil);
    // Copies every row of the book's tables from `from` into `to` (whose
    // tables are empty), ids kept.
    static void copyRows(QSqlDatabase from, QSqlDatabase to);

    Location m_where;
    QString m_name;
};

} // namespace results
