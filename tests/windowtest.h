#pragma once

// What every window test needs: recording page output, scripted dialogs and a
// fixed clock installed as the platform; a user's choice in a list; and a
// fixture holding a fresh window per test with user steps by name.

#include "core/page.h"
#include "core/platform.h"
#include "testsupport.h"

#include <QComboBox>
#include <QDate>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

// Records previews and print jobs: "preview:NAME", "print:NAMExCOPIES" and,
// where a test sets `note`, a blank and the note's text. A test can act
// during each job (`duringJob`) or have every job fail with an error message.
class RecordingOutput : public TestPageOutput
{
public:
    QStringList jobs;
    std::function<QString(const PageTemplate &)> note;
    std::function<void()> duringJob;
    QString failure;
    QString printer; // the name printerName() gives

    void preview(const PageTemplate &page) override;
    bool print(const PageTemplate &page) override;
    QString printerName() const override { return printer; }
};

// The platform of a window test; `seconds` seeds the random source where a
// window seeds it from the clock. A clock given no date or no seconds reads
// the real ones.
struct TestPlatform
{
    RecordingOutput *output;
    ScriptedDialogs *dialogs;
    FixedClock *clock;
};
TestPlatform installTestPlatform(std::optional<QDate> today, std::optional<qint64> seconds = std::nullopt);

// A user's choice: only an enabled list can be opened and only one of its
// items picked; the list's change handler runs.
void choose(QComboBox *list, const QString &text);
void choose(QWidget &window, const QString &list, const QString &text);
QStringList itemsOf(const QComboBox *list);

// One user step in a window: "ComboBoxN=text" chooses in a list, "click:Name"
// presses a button, "answer:text" queues a dialog answer. Only reachable
// controls can be used. Empty result when the step ran, else what stopped it.
QString userStep(QWidget &window, ScriptedDialogs &dialogs, const QString &step);
// "Name.property" of a control: items, count, selected, enabled, visible, text.
QString controlProperty(QWidget &window, const QString &what);

// A fresh window per test on the test platform. A test class derives from
// it, calls setUp() in init() and drives the window by steps.
template <class W>
class WindowFixture : public QObject
{
protected:
    RecordingOutput *m_output = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    FixedClock *m_clock = nullptr;
    std::unique_ptr<W> m_window;

    void setUpWindow(std::optional<QDate> today, std::optional<qint64> seconds = std::nullopt)
    {
        setUpWindow([] { return std::make_unique<W>(); }, today, seconds);
    }
    // The window as `make` builds it: one known by its name, or built with arguments.
    void setUpWindow(const std::function<std::unique_ptr<W>()> &make, std::optional<QDate> today,
                     std::optional<qint64> seconds = std::nullopt)
    {
        const TestPlatform p = installTestPlatform(today, seconds);
        m_output = p.output;
        m_dialogs = p.dialogs;
        m_clock = p.clock;
        m_window = make();
        m_window->FormCreate();
    }

    W &w() { return *m_window; }
    PageTemplate &page(const QString &name) { return *w().pageTemplate(name); }
    QComboBox *list(const QString &name) { return w().template findChild<QComboBox *>(name); }

    QString step(const QString &s) { return userStep(w(), *m_dialogs, s); }
    QString steps(const QStringList &ss)
    {
        for (const QString &s : ss)
            if (const QString e = step(s); !e.isEmpty())
                return e;
        return {};
    }
    QString property(const QString &what) { return controlProperty(w(), what); }
    // Each "Name.property=value" holds.
    void checkAll(const QStringList &expected)
    {
        for (const QString &e : expected) {
            const QString what = e.section(u'=', 0, 0);
            const QString got = property(what);
            const QString want = e.section(u'=', 1);
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(what, got, want)));
        }
    }
};
