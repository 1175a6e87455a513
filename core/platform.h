#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class PageTemplate;

// Everything the windows need from the world outside the process goes through
// these seams: the calendar, modal dialogs, page output and the desktop shell.
// The platform has none of its own: the desktop application installs the
// interactive versions, the scripted driver and the tests install theirs.

class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 secondsSinceEpoch() const;
    virtual QDate today() const;
};

// A clock that reads fixed values where they are set and the real ones elsewhere.
class FixedClock : public Clock
{
public:
    std::optional<qint64> seconds;
    std::optional<QDate> date;
    qint64 secondsSinceEpoch() const override { return seconds ? *seconds : Clock::secondsSinceEpoch(); }
    QDate today() const override { return date ? *date : Clock::today(); }
};

// Why an input box refuses a text, and which characters of it to select so
// the user sees what to mend (the whole text when nothing narrower is known).
struct InputRefusal
{
    QString message;
    int selectStart = 0;
    int selectLength = -1; // -1: the whole text
};

// Checks a typed text: nothing when it is taken, else why not.
using InputCheck = std::function<std::optional<InputRefusal>(const QString &)>;

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // Yes/No question; true only for Yes.
    virtual bool question(const QString &caption, const QString &text) = 0;
    // Input box; returns the edited text, or the proposed text when cancelled.
    virtual QString input(const QString &caption, const QString &prompt, const QString &proposed) = 0;
    virtual void notice(const QString &caption, const QString &text) = 0;
    virtual void error(const QString &text) = 0;

    // An input box that stays open while `check` refuses the text: the
    // refusal is shown in it, the text stays as typed, the part to mend is
    // selected. The taken text, or nothing when cancelled.
    virtual std::optional<QString> checkedInput(const QString &caption, const QString &prompt,
                                                const QString &proposed, const InputCheck &check);
    // A notice with a check box under it (`offer`, as "Bir daha gösterme");
    // true when the user ticked it.
    virtual bool noticeWithOffer(const QString &caption, const QString &text, const QString &offer);
    // Asks where to save a file, proposing `proposed` (a full path); the
    // chosen path, or empty when cancelled. `filter` as "PDF dosyası (*.pdf)".
    virtual QString saveFileName(const QString &caption, const QString &proposed, const QString &filter);
};

// What a preview offers beside its sheet: the sheet's answer key, class sets
// of fresh sheets made from the window's current settings (the sheets, then
// their keys; one per name of a class list when one is given; nothing when the
// settings make no sheet), and the sheet's code.
struct SheetExtras
{
    std::function<std::optional<PageTemplate>()> key;
    std::function<std::vector<PageTemplate>(int pupils, const QStringList &names)> makeSet;
    QString code;
};

class PageOutput
{
public:
    virtual ~PageOutput() = default;
    virtual void preview(const PageTemplate &page) = 0;
    // The preview of a worksheet, with what it offers beside the page.
    virtual void previewSheet(const PageTemplate &page, const SheetExtras &extras) = 0;
    // One print job holding page.copies() copies. Returns false after telling
    // the user why nothing was printed.
    virtual bool print(const PageTemplate &page) = 0;
    // One print job holding these pages in order (a class set).
    virtual bool printDocument(const std::vector<PageTemplate> &pages, const QString &name) = 0;
    // The printer print jobs go to, as the user knows it; empty when unknown.
    virtual QString printerName() const { return {}; }
};

class Shell
{
public:
    virtual ~Shell() = default;
    virtual bool openFile(const QString &path) = 0;
};

class Platform
{
public:
    Clock &clock() { return installed(m_clock.get(), "clock"); }
    Dialogs &dialogs() { return installed(m_dialogs.get(), "dialogs"); }
    PageOutput &output() { return installed(m_output.get(), "page output"); }
    Shell &shell() { return installed(m_shell.get(), "shell"); }
    // Timers of the tools run by themselves only when this is true; the
    // scripted driver steps them by hand.
    bool timersRun() const { return m_timersRun; }

    void setClock(std::unique_ptr<Clock> c) { m_clock = std::move(c); }
    void setDialogs(std::unique_ptr<Dialogs> d) { m_dialogs = std::move(d); }
    void setOutput(std::unique_ptr<PageOutput> o) { m_output = std::move(o); }
    void setShell(std::unique_ptr<Shell> s) { m_shell = std::move(s); }
    void setTimersRun(bool run) { m_timersRun = run; }

private:
    friend Platform &platform();
    Platform() = default;
    // A seam used before the program installed it is a programming error.
    template <class T>
    static T &installed(T *service, const char *what)
    {
        if (!service)
            missing(what);
        return *service;
    }
    [[noreturn]] static void missing(const char *what);

    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<PageOutput> m_output;
    std::unique_ptr<Shell> m_shell;
    bool m_timersRun = true;
};

Platform &platform();
