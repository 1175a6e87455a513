/*
 * setUp installs a recording output, scripted dialogs and a fixed clock into the platform, seeds
 * the global random source, then builds the window and runs FormCreate. It links the output to the
 * window last, which print needs before it can read all templates' copy counts. Tests then change
 * state only through step and steps and read it back through property, checkAll and snapshot,
 * comparing templates in kTemplates order.
 */
#pragma once

// Shared by the four operations window tests: a fresh window per test with
// recording output and scripted dialogs, user steps by name and text, and
// control states read back as texts.

#include "core/fonts.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/dortislem/generators.h"
#include "topics/dortislem/page.h"
#include "topics/dortislem/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace dortislemtest {

// Records previews and print jobs, with the copy count every template holds
// while the job runs.
class RecordingOutput : public PageOutput
{
public:
    // Set by setUp once the window exists; print reads every template through it, so no print may
    // run before that.
    TFormSorulikAltAltaTamSayfa *window = nullptr;
    QStringList jobs;

    void preview(const PageTemplate &page) override { jobs << QStringLiteral("preview:") + page.name(); }
    // Always reports success; a job is logged as for example "print:QuickRep1x3 all:3,3,3", with
    // the printed template's copies first and then all three counts.
    bool print(const PageTemplate &page) override
    {
        QStringList counts;
        for (const char *name : {"QuickRep1", "QuickRep2", "QuickRepYanyana"})
            counts << QString::number(window->pageTemplate(QString::fromLatin1(name))->copies());
        jobs << QStringLiteral("print:%1x%2 all:%3").arg(page.name()).arg(page.copies()).arg(counts.join(u','));
        return true;
    }
};

// This order fixes the order of snapshots and of the counts in a print record.
inline const char *const kTemplates[] = {"QuickRep1", "QuickRep2", "QuickRepYanyana"};

// Every element's text and printable mark, footer lines aside.
inline QStringList snapshot(const PageTemplate &page)
{
    // Footer lines are skipped so that the footer written on every request does not show as a
    // template change.
    const FooterNames footer = dortislem::footerNames(page);
    QStringList out;
    for (const auto &e : page.elements())
        if (e.name != footer.teacher && e.name != footer.date)
            out << QStringLiteral("%1=%2%3").arg(e.name, e.text, e.visible ? QString() : QStringLiteral(" (hidden)"));
    return out;
}

class WindowFixture : public QObject
{
protected:
    // Ownership of both objects moves to the platform in setUp; these raw pointers are kept only
    // to inspect them.
    RecordingOutput *m_output = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    std::unique_ptr<TFormSorulikAltAltaTamSayfa> m_window;

    // A window created on 5 March 2011 with a seeded random source.
    void setUp()
    {
        installFontSubstitutions();
        auto o = std::make_unique<RecordingOutput>();
        // The pointer is taken before the move because the unique_ptr is empty afterwards.
        m_output = o.get();
        platform().setOutput(std::move(o));
        auto d = std::make_unique<ScriptedDialogs>();
        m_dialogs = d.get();
        platform().setDialogs(std::move(d));
        auto c = std::make_unique<FixedClock>();
        c->date = QDate(2011, 3, 5);
        platform().setClock(std::move(c));
        // Seeding before construction gives every test the same random state from the window's
        // first draw onward.
        randomSource().seed(20110308);
        m_window = std::make_unique<TFormSorulikAltAltaTamSayfa>();
        // FormCreate is called explicitly after construction, before any step.
        m_window->FormCreate();
        m_output->window = m_window.get();
    }

    TFormSorulikAltAltaTamSayfa &w() { return *m_window; }
    // The name must be one of the templates, because the result is dereferenced without a check.
    PageTemplate &page(const QString &name) { return *w().pageTemplate(name); }
    QComboBox *list(const QString &name) { return w().findChild<QComboBox *>(name); }

    // One user step: "ComboBoxN=text" chooses in a list, "click:Name" presses
    // a button, "answer:text" queues a dialog answer. Only reachable controls
    // can be used. Empty result when the step ran.
    QString step(const QString &s)
    {
        // Answers are queued without touching any control; they wait for the next input dialog.
        if (s.startsWith(QLatin1String("answer:"))) {
            m_dialogs->answers.push_back(s.mid(7));
            return {};
        }
        const bool click = s.startsWith(QLatin1String("click:"));
        // For a list step the name is the text before the first '='; section(u'=', 1) takes all
        // the rest, so an item text may contain '='.
        const QString name = click ? s.mid(6) : s.section(u'=', 0, 0);
        auto *control = w().findChild<QWidget *>(name);
        // A missing, hidden or disabled control returns a message instead of failing the test, so
        // a test can check that a step is refused.
        if (!control || !control->isVisibleTo(&w()) || !control->isEnabled())
            return QStringLiteral("%1 cannot be used").arg(name);
        if (click) {
            // A click step assumes the named control is a push button.
            qobject_cast<QPushButton *>(control)->click();
            return {};
        }
        auto *combo = qobject_cast<QComboBox *>(control);
        // The item must match exactly; near matches give the "no such item" message.
        const int index = combo->findText(s.section(u'=', 1), Qt::MatchExactly);
        if (index < 0)
            return QStringLiteral("%1 has no such item").arg(s);
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt emits only for user choices, so it is
        // emitted here to mimic the user.
        emit combo->activated(index);
        return {};
    }
    QString steps(const QStringList &ss)
    {
        // Stops at the first step that cannot run; later steps are not attempted.
        for (const QString &s : ss)
            if (const QString e = step(s); !e.isEmpty())
                return e;
        return {};
    }

    // "Name.property": items, count, selected, enabled, visible, text.
    QString property(const QString &what)
    {
        const QString name = what.section(u'.', 0, 0);
        const QString prop = what.section(u'.', 1);
        QWidget *c = w().findChild<QWidget *>(name);
        if (!c)
            return QStringLiteral("<no %1>").arg(name);
        auto *combo = qobject_cast<QComboBox *>(c);
        // "selected", "count" and the item list assume the control is a combo box; "text" assumes
        // a label or a button.
        if (prop == QLatin1String("enabled"))
            return c->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
        if (prop == QLatin1String("visible"))
            return c->isVisibleTo(&w()) ? QStringLiteral("1") : QStringLiteral("0");
        if (prop == QLatin1String("text")) {
            if (auto *l = qobject_cast<QLabel *>(c))
                return l->text();
            return qobject_cast<QAbstractButton *>(c)->text();
        }
        if (prop == QLatin1String("selected"))
            return combo->currentIndex() < 0 ? QString() : combo->currentText();
        if (prop == QLatin1String("count"))
            return QString::number(combo->count());
        // Any other property name falls through to the items, joined with '|'.
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(u'|');
    }

    void checkAll(const QStringList &expected)
    {
        for (const QString &e : expected) {
            // Each entry is "Name.property=value", split at the first '='.
            const QString what = e.section(u'=', 0, 0);
            const QString got = property(what);
            const QString want = e.section(u'=', 1);
            // QVERIFY2 returns from checkAll on the first mismatch, and the message shows the
            // property, the value read and the expected value.
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(what, got, want)));
        }
    }
};

} // namespace dortislemtest
