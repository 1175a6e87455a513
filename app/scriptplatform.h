#pragma once

#include "core/platform.h"

#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <deque>
#include <optional>

// The scripted driver's services: dialogs answered from a queue, and previews,
// print jobs and requests to open files written as JSON lines instead of
// appearing. Anything that drives the windows without a desktop can install them.

// The driver's output. A run stops by saying why; after that nothing more is
// written, while the handler that was running returns as usual.
class JsonOut
{
public:
    explicit JsonOut(FILE *f)
        : m_file(f)
    {
    }
    void stop(const QString &why);
    bool stopped() const { return m_stopped; }
    void putLine(const QJsonObject &o);

private:
    FILE *m_file;
    bool m_stopped = false;
};

// Answers every question "no" and keeps every proposed text, silently: for
// runs where nobody is there to answer (completing a command line, timing).
class QuietDialogs : public Dialogs
{
public:
    bool question(const QString &, const QString &) override { return false; }
    QString input(const QString &, const QString &, const QString &proposed) override { return proposed; }
    void notice(const QString &, const QString &) override {}
    void error(const QString &) override {}
};

class ScriptDialogs : public Dialogs
{
public:
    ScriptDialogs(JsonOut &out, std::deque<QString> &answers)
        : m_out(out)
        , m_answers(answers)
    {
    }

    bool question(const QString &, const QString &text) override;
    QString input(const QString &, const QString &prompt, const QString &proposed) override;
    void notice(const QString &, const QString &text) override;
    void error(const QString &text) override;
    // Each refused answer is followed by the refusal as an error line with
    // the part the box selects; the box then takes the next queued answer,
    // and is cancelled when none is left.
    std::optional<QString> checkedInput(const QString &caption, const QString &prompt, const QString &proposed,
                                        const InputCheck &check) override;

private:
    // The next queued answer. With none queued the run stops; the dialog
    // still returns (as if cancelled) so that the handler ends normally and
    // nothing unwinds through the toolkit's frames.
    std::optional<QString> take();

    JsonOut &m_out;
    std::deque<QString> &m_answers;
};

class ScriptOutput : public PageOutput
{
public:
    ScriptOutput(JsonOut &out, QString printDir)
        : m_out(out)
        , m_dir(std::move(printDir))
    {
    }
    void preview(const PageTemplate &page) override;
    void previewSheet(const PageTemplate &page, const SheetExtras &) override { preview(page); }
    bool print(const PageTemplate &page) override;
    bool printDocument(const std::vector<PageTemplate> &pages, const QString &name) override;

private:
    JsonOut &m_out;
    QString m_dir;
    int m_jobs = 0;
};

class ScriptShell : public Shell
{
public:
    explicit ScriptShell(JsonOut &out)
        : m_out(out)
    {
    }
    bool openFile(const QString &path) override;

private:
    JsonOut &m_out;
};
