#pragma once

#include "core/platform.h"

#include <QStringList>

class QProcess;

#include <deque>
#include <vector>

// Dialogs that record what was asked and answer from a queue; an empty queue
// answers "no" to questions and keeps the proposed text of input boxes.
// A box that checks its text takes answers until one is taken: each refused
// one is logged as "error:REASON" and "selected:PART" (the part the box
// selects), and the box is cancelled when the queue runs out. A notice with
// a check box ticks it when `tickOffers` is set ("offer:TEXT" then follows
// its "notice:"). A save box logs "save:CAPTION=PROPOSED" and takes the next
// answer as the chosen path ("cancel" or none: cancelled). Every caption a
// box showed is kept in `captions`.
class ScriptedDialogs : public Dialogs
{
public:
    std::deque<QString> answers;
    QStringList log;
    QStringList captions;
    bool tickOffers = false;

    bool question(const QString &caption, const QString &text) override;
    QString input(const QString &caption, const QString &prompt, const QString &proposed) override;
    void notice(const QString &caption, const QString &text) override;
    void error(const QString &text) override;
    std::optional<QString> checkedInput(const QString &caption, const QString &prompt, const QString &proposed,
                                        const InputCheck &check) override;
    bool noticeWithOffer(const QString &caption, const QString &text, const QString &offer) override;
    QString saveFileName(const QString &caption, const QString &proposed, const QString &filter) override;
};

// A desktop shell that records the files and folders it was asked to open.
class TestShell : public Shell
{
public:
    QStringList opened;
    bool refuse = false;
    bool openFile(const QString &path) override
    {
        opened << path;
        return !refuse;
    }
};

// Dialogs for code under test that asks nothing; anything asked is recorded.
Dialogs &quietDialogs();

// A page output of a test: a document is printed as one job per page.
class TestPageOutput : public PageOutput
{
public:
    void previewSheet(const PageTemplate &page, const SheetExtras &) override { preview(page); }
    bool printDocument(const std::vector<PageTemplate> &pages, const QString &name) override;
};

#include <QJsonObject>

// One run of the scripted driver: its exit code, its JSON lines and what it
// wrote to standard error.
struct ScriptRun
{
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString errors;

    QList<QJsonObject> linesWith(const QString &key) const;
};

ScriptRun runDriver(const QStringList &arguments);

// A failing disk, made for one test only; never the machine's own devices
// (a save replaces its target and would put a plain file in their place).

// A device node at `path` that refuses every write for want of space, as the
// system's full device does. False where the system allows no such node.
bool makeFullDevice(const QString &path);
bool isCharacterDevice(const QString &path);

// Makes writes to files of the process about to start fail past `bytes`
// ("file too large") instead of ending it.
void limitFileSize(QProcess &process, qint64 bytes);

// The scripted driver in `folder` with writes to files limited to `bytes`
// (a larger write fails with "file too large" and does not end the process);
// 0: no limit.
ScriptRun runDriverLimited(const QStringList &arguments, qint64 bytes, const QString &folder = QString());

// While it lives, this process's writes to files past `bytes` fail instead of
// ending it.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    quint64 m_before = 0;
    void (*m_handler)(int) = nullptr;
};
