#pragma once

#include "core/results/location.h"
#include "core/results/types.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Dialogs;

namespace results {

class Store;

// Asks the teacher for the database password once (masked where a desktop
// shows it); nothing when cancelled. The password is held by the open
// connection only, never written anywhere.
using PasswordPrompt = std::function<std::optional<QString>(const QString &prompt)>;

// The results book: every pupil's results, through one gate. The windows, the
// solving window, the game and the driver open it and ask it; none of them
// touches the database. Problems (a read-only, locked, corrupt or full
// database, one from a newer version) are told through the dialogs in
// Turkish; a result that cannot be written waits in memory and is written
// at the next chance, and the teacher is told of any still waiting when the
// book is closed.
class ResultsBook
{
public:
    // Opens the book at `where`, making it on first use (an SQLite file is
    // made with its folder; a PostgreSQL database gets the tables). A book
    // that cannot be opened for writing still opens: read-only when it can
    // be read, else in memory only, after the teacher was told why. A
    // corrupt file is set aside (renamed, never overwritten) and a new book
    // begun only when the teacher agrees. Without a prompt a password is
    // asked through the dialogs' input box.
    static std::unique_ptr<ResultsBook> open(const Location &where, Dialogs &dialogs, PasswordPrompt password = {});
    ~ResultsBook();
    ResultsBook(const ResultsBook &) = delete;
    ResultsBook &operator=(const ResultsBook &) = delete;

    const Location &location() const { return m_where; }
    BookState state() const { return m_state; }
    // What the teacher was told on opening (why the book is not Open, or
    // that another program held it); empty when all was well.
    QString problem() const { return m_problem; }

    // A class list as a class: new pupils are added, the known ones keep
    // their results and get the list's place and school number. False
    // (after telling why) when it could not be written.
    bool addClass(const ClassList &list);
    // A class set: each pupil's sheet, recorded together for the class.
    bool addClassSet(const ClassSet &set);

    // Keeps one result, in one transaction with its answers (the pupil, the
    // pupil's class and the sheet are added when new). Waiting: kept in
    // memory and written at the next chance; Refused: the result is not
    // well formed (the message says why) and is not kept.
    Recorded record(const Result &result, QString *refusal = nullptr);
    // Results kept in memory that could not be written yet.
    int waitingCount() const { return int(m_waiting.size()); }
    // Tries to write the waiting results; true when none is left waiting.
    bool writeWaiting();

    // What the book holds (waiting results not included).
    QStringList classNames();
    std::vector<ClassPupil> pupils(const QString &className);
    std::optional<SheetFacts> sheet(const QString &code);
    // The class: its pupils in list order × the sheets any of them did, by
    // date made; each cell the latest result's score.
    ClassTable classTable(const QString &className);
    // A pupil's results over time, oldest first.
    PupilSeries pupilSeries(const QString &className, const QString &pupil);
    // How each question of a sheet went; nothing for an unknown code.
    std::optional<SheetStats> sheetStats(const QString &code);
    // The whole book as JSON objects, one per class, pupil, sheet and result
    // (with every question's verdict), in that order.
    QList<QJsonObject> dump();

    // "Yedekle": a consistent copy of the whole book into an SQLite file,
    // while the book is open and others write to it; an earlier file of that
    // name stays as it was when the copy fails. False after telling why.
    bool backup(const QString &file);
    // "Yedekten Yükle": replaces the book's contents by those of a backup
    // file, in one transaction (a failed load leaves the book as it was).
    // A backup of an older version is read as it was; one that is damaged
    // or from a newer version is refused. False after telling why.
    bool restore(const QString &file);

private:
    ResultsBook(Location where, Dialogs &dialogs);
    // Tells the teacher why a write failed, once for each reason in a row.
    void tellWriteFailure(const QString &message);
    // The file turned out damaged while in use: no more writing to it; set
    // aside and a new book begun if the teacher agrees.
    void damaged(const QString &damage);

    Location m_where;
    Dialogs &m_dialogs;
    std::unique_ptr<Store> m_db;
    BookState m_state = BookState::MemoryOnly;
    QString m_problem;
    QString m_lastToldFailure;
    std::vector<Result> m_waiting;
};

} // namespace results
