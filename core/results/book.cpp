/*
 * Puts one gate in front of the Store that tracks whether the book is Open, read-only or
 * memory-only, and reports problems through the dialogs. Results that cannot be written queue in
 * m_waiting in arrival order. record() and writeWaiting() flush that queue first, so later results
 * never overtake earlier ones. tellWriteFailure shows each failure message once until a write
 * succeeds. damaged() hands a broken file to the Store to set aside and takes the state it
 * reports, and the destructor makes a last flush and lists what stays unwritten.
 */
#include "core/results/book.h"

#include "core/platform.h"
#include "core/results/schema.h"
#include "core/results/store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QSqlQuery>

#include <map>

namespace results {

ResultsBook::ResultsBook(Location where, Dialogs &dialogs)
    : m_where(std::move(where))
    , m_dialogs(dialogs)
{
}

ResultsBook::~ResultsBook()
{
    // A final flush; whatever still waits is listed by pupil and sheet code in one error.
    if (m_waiting.empty() || writeWaiting())
        return;
    QStringList lost;
    for (const Result &r : m_waiting)
        lost << QStringLiteral("%1 — %2").arg(r.pupil, r.sheet.code);
    m_dialogs.error(QStringLiteral("%1 sonuç sonuç defterine (%2) yazılamadığı için kaydedilmedi:\n%3")
                        .arg(m_waiting.size())
                        .arg(m_where.display(), lost.join(QLatin1Char('\n'))));
}

std::unique_ptr<ResultsBook> ResultsBook::open(const Location &where, Dialogs &dialogs, PasswordPrompt password)
{
    // The constructor is private, so the book is built with new; with no prompt given, an empty
    // answer in the input box counts as cancelling.
    std::unique_ptr<ResultsBook> book(new ResultsBook(where, dialogs));
    book->m_db = std::make_unique<Store>(where);
    Store &store = *book->m_db;
    const Store::Opened opened = store.open(
        password ? password : [&dialogs](const QString &prompt) -> std::optional<QString> {
            const QString typed = dialogs.input(QStringLiteral("Sonuç defteri"), prompt, QString());
            if (typed.isEmpty())
                return std::nullopt;
            return typed;
        },
        [&dialogs](const QString &question) { return dialogs.question(QStringLiteral("Sonuç defteri"), question); });
    book->m_state = opened.state;
    book->m_problem = opened.problem;
    if (opened.problem.isEmpty())
        return book;
    // Open with a problem is reported as a write failure, so the same message is not shown again
    // while it lasts.
    if (opened.state == BookState::Open) {
        book->tellWriteFailure(opened.problem); // held by another program for now
    } else {
        // Said once: the results that wait are not told of again one by one.
        QString told = opened.problem;
        // The in-memory note is added only when the message does not already say so; keeping the
        // problem as last told makes later tellWriteFailure calls with it stay silent.
        if (!told.contains(QStringLiteral("bellekte")))
            told += QStringLiteral(" Sonuçlar bu çalışmada bellekte tutulacak; kapanırken kaydedilemeyenler size "
                                   "bildirilecek.");
        dialogs.error(told);
        book->m_lastToldFailure = opened.problem;
    }
    return book;
}

bool ResultsBook::addClass(const ClassList &list)
{
    // A book that is not Open writes nothing; the reason from opening is shown again only if
    // another message was shown in between.
    if (m_state != BookState::Open) {
        tellWriteFailure(m_problem);
        return false;
    }
    const Store::Written w = m_db->addClass(list);
    if (!w.ok())
        tellWriteFailure(w.message);
    return w.ok();
}

bool ResultsBook::addClassSet(const ClassSet &set)
{
    if (m_state != BookState::Open) {
        tellWriteFailure(m_problem);
        return false;
    }
    const Store::Written w = m_db->addClassSet(set);
    if (!w.ok())
        tellWriteFailure(w.message);
    return w.ok();
}

Recorded ResultsBook::record(const Result &result, QString *refusal)
{
    // A malformed result is refused before any write and is never queued.
    const QString fault = result.fault();
    if (!fault.isEmpty()) {
        if (refusal)
            *refusal = fault;
        return Recorded::Refused;
    }
    if (m_state == BookState::Open) {
        // Older results first, so that a pupil's series keeps its order.
        writeWaiting();
        // The new result goes straight to the store only when no older one still waits; otherwise
        // it is queued behind them.
        if (m_waiting.empty()) {
            const Store::Written w = m_db->record(result);
            if (w.ok()) {
                // A successful write ends the run of failures, so a recurring message will be
                // shown again.
                m_lastToldFailure.clear();
                return Recorded::Written;
            }
            if (w.refused) {
                if (refusal)
                    *refusal = w.message;
                return Recorded::Refused;
            }
            // The file is damaged: the result joins the queue, the file is set aside, and the
            // queue is retried against whatever book the teacher accepted.
            if (w.damaged) {
                m_waiting.push_back(result);
                damaged(w.message);
                return writeWaiting() ? Recorded::Written : Recorded::Waiting;
            }
            tellWriteFailure(w.message);
        }
    } else {
        tellWriteFailure(m_problem);
    }
    // Reached by every other failure and whenever the book is not Open.
    m_waiting.push_back(result);
    return Recorded::Waiting;
}

bool ResultsBook::writeWaiting()
{
    if (m_waiting.empty())
        return true;
    if (m_state != BookState::Open)
        return false;
    size_t written = 0;
    // written counts results already stored; a refused result is erased at that position and the
    // loop goes on without advancing.
    while (written < m_waiting.size()) {
        const Store::Written w = m_db->record(m_waiting[written]);
        if (w.refused) {
            // The book now knows the sheet otherwise: this result can never be written.
            m_dialogs.error(QStringLiteral("Bekleyen bir sonuç deftere yazılamaz ve kaydedilmedi (%1 — %2): %3")
                                .arg(m_waiting[written].pupil, m_waiting[written].sheet.code, w.message));
            m_waiting.erase(m_waiting.begin() + qsizetype(written));
            continue;
        }
        if (w.damaged) {
            // The stored results are dropped first, so the retry after setting the file aside
            // starts with the first unwritten one.
            m_waiting.erase(m_waiting.begin(), m_waiting.begin() + qsizetype(written));
            damaged(w.message);
            return writeWaiting();
        }
        // Any other failure stops the run and leaves that result and the rest queued in order.
        if (!w.ok()) {
            tellWriteFailure(w.message);
            break;
        }
        ++written;
    }
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + qsizetype(written));
    // The notice comes only after a failure had been told, e.g. three queued results written after
    // a locked-file message.
    if (written > 0 && !m_lastToldFailure.isEmpty() && m_waiting.empty()) {
        m_dialogs.notice(QStringLiteral("Sonuç defteri"),
                         QStringLiteral("Bekleyen %1 sonuç sonuç defterine yazıldı.").arg(written));
        m_lastToldFailure.clear();
    }
    return m_waiting.empty();
}

void ResultsBook::damaged(const QString &damage)
{
    // Takes the state and problem the store reports after setting the file aside; a problem is
    // shown and kept as last told.
    const Store::Opened o =
        m_db->setAside(damage, [this](const QString &q) { return m_dialogs.question(QStringLiteral("Sonuç defteri"), q); });
    m_state = o.state;
    m_problem = o.problem;
    if (!o.problem.isEmpty()) {
        m_dialogs.error(o.problem);
        m_lastToldFailure = o.problem;
    }
}

void ResultsBook::tellWriteFailure(const QString &message)
{
    // Consecutive failures with the same message are shown once.
    if (message == m_lastToldFailure)
        return;
    m_lastToldFailure = message;
    m_dialogs.error(message + QStringLiteral("\nSonuçlar şimdilik bellekte tutuluyor; defter yazılabilir olunca "
                                             "kaydedilecek. Program kapanmadan önce yazılamazsa size bildirilecek."));
}

QStringList ResultsBook::classNames()
{
    // A memory-only book reads as empty; any other state, read-only included, reads from the
    // store.
    return m_state == BookState::MemoryOnly ? QStringList() : m_db->classNames();
}

std::vector<ClassPupil> ResultsBook::pupils(const QString &className)
{
    return m_state == BookState::MemoryOnly ? std::vector<ClassPupil>() : m_db->pupils(className);
}

std::optional<SheetFacts> ResultsBook::sheet(const QString &code)
{
    return m_state == BookState::MemoryOnly ? std::nullopt : m_db->sheet(code);
}

ClassTable ResultsBook::classTable(const QString &className)
{
    ClassTable t;
    t.className = className;
    return m_state == BookState::MemoryOnly ? t : m_db->classTable(className);
}

PupilSeries ResultsBook::pupilSeries(const QString &className, const QString &pupil)
{
    PupilSeries s;
    s.className = className;
    s.pupil.name = pupil;
    return m_state == BookState::MemoryOnly ? s : m_db->pupilSeries(className, pupil);
}

std::optional<SheetStats> ResultsBook::sheetStats(const QString &code)
{
    return m_state == BookState::MemoryOnly ? std::nullopt : m_db->sheetStats(code);
}

QList<QJsonObject> ResultsBook::dump()
{
    return m_state == BookState::MemoryOnly ? QList<QJsonObject>() : m_db->dump();
}

bool ResultsBook::backup(const QString &file)
{
    // A backup only needs a readable book, while restore below needs it Open.
    if (m_state == BookState::MemoryOnly) {
        m_dialogs.error(QStringLiteral("Sonuç defteri açık değil, yedeği alınamadı: %1").arg(m_problem));
        return false;
    }
    const QString failure = m_db->backup(file);
    if (!failure.isEmpty())
        m_dialogs.error(failure);
    return failure.isEmpty();
}

bool ResultsBook::restore(const QString &file)
{
    if (m_state != BookState::Open) {
        m_dialogs.error(QStringLiteral("Yedek yüklenemedi: %1").arg(m_problem));
        return false;
    }
    const QString failure = m_db->restore(file);
    if (!failure.isEmpty())
        m_dialogs.error(failure);
    return failure.isEmpty();
}

} // namespace results
