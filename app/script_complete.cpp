#include "app/script_complete.h"
#include "app/script_usage.h"
#include "app/scriptplatform.h"

#include "app/windowset.h"
#include "core/platform.h"
#include "core/window.h"
#include "core/worksheetwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <memory>

namespace {


// Discards previews and reports every print as not done, so replayed steps leave no trace.
class NoOutput : public PageOutput
{
public:
    void preview(const PageTemplate &) override {}
    void previewSheet(const PageTemplate &, const SheetExtras &) override {}
    bool print(const PageTemplate &) override { return false; }
    bool printDocument(const std::vector<PageTemplate> &, const QString &) override { return false; }
};

// Refuses every request to open a file.
class NoShell : public Shell
{
public:
    bool openFile(const QString &) override { return false; }
};

// What follows a step's verb: the names it takes after the window's name.
enum class Names { None, Windows, Tables, Controls, Lists, Edits, Checks, Buttons, MenuItems, Timers, Pages, KeyPages };
// What follows "=".
enum class Value { None, Text, Count, Items, OneOrZero };

// One step's shape: its verb, the kind of names after the colon, and what may follow "=".
struct StepForm
{
    const char *verb;
    Names names;
    Value value;
};

// The steps the driver takes, as `--help` lists them (tst_script_complete
// checks that the two agree).
const StepForm kSteps[] = {
    {"select", Names::Lists, Value::Items},
    {"type", Names::Edits, Value::Text},
    {"check", Names::Checks, Value::OneOrZero},
    {"click", Names::Buttons, Value::None},
    {"menu", Names::MenuItems, Value::None},
    {"show", Names::Windows, Value::None},
    {"close", Names::Windows, Value::None},
    {"activate", Names::Windows, Value::None},
    {"focus", Names::Controls, Value::None},
    {"tick", Names::Timers, Value::Count},
    {"answer", Names::None, Value::None},
    {"dump-table", Names::Tables, Value::None},
    {"dump-page", Names::Pages, Value::None},
    {"dump-window", Names::Windows, Value::None},
    {"render", Names::Pages, Value::Text},
    {"render-key", Names::KeyPages, Value::Text},
    {"render-set", Names::KeyPages, Value::Text},
    {"code", Names::Tables, Value::None},
    {"open-code", Names::None, Value::None},
    {"pupil", Names::None, Value::None},
    {"mark-paper", Names::None, Value::None},
    {"dump-results", Names::None, Value::None},
};

// Exact match against kSteps in table order. An unknown verb gives nullptr, and wholeWords then
// offers nothing.
const StepForm *stepForm(const QString &verb)
{
    for (const StepForm &s : kSteps)
        if (verb == QLatin1String(s.verb))
            return &s;
    return nullptr;
}

// Steps that take the window alone; the others name a part of it after a dot.
bool windowAlone(Names n)
{
    // For these forms the window name is the whole argument, so no trailing dot is offered:
    // "close:W", not "close:W.".
    return n == Names::Windows || n == Names::Tables;
}

// Kind test for controlNames. It is true for T and any subclass of T, since qobject_cast accepts
// subclasses.
template <class T>
bool fits(const QWidget *w)
{
    return qobject_cast<const T *>(w) != nullptr;
}

// Keeps named descendants that controlKind recognises and that pass kind. An unnamed widget cannot
// be addressed in a step. Order follows findChildren.
QStringList controlNames(const SorulikWindow *window, bool (*kind)(const QWidget *))
{
    QStringList names;
    const auto children = window->findChildren<QWidget *>();
    for (const QWidget *w : children)
        if (!w->objectName().isEmpty() && !SorulikWindow::controlKind(w).isEmpty() && kind(w))
            names << w->objectName();
    return names;
}

// Skips Qt's internal "qt_" objects, which are not the window's own actions or timers.
template <class T>
QStringList objectNames(const SorulikWindow *window)
{
    QStringList names;
    const auto children = window->findChildren<T *>();
    for (const T *o : children)
        if (!o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
            names << o->objectName();
    return names;
}

// The names a step of this form may give after "W.", in the window's order.
QStringList partNames(SorulikWindow *window, Names names)
{
    switch (names) {
    case Names::Controls:
        // Any recognised control may take focus, so the kind test accepts all of them.
        return controlNames(window, [](const QWidget *) { return true; });
    case Names::Lists:
        return controlNames(window, fits<QComboBox>);
    case Names::Edits:
        return controlNames(window, fits<QLineEdit>);
    case Names::Checks:
        return controlNames(window, fits<QCheckBox>);
    case Names::Buttons:
        // QAbstractButton also covers check boxes, so a check box is offered for click as well as
        // for check.
        return controlNames(window, fits<QAbstractButton>);
    case Names::MenuItems:
        return objectNames<QAction>(window);
    case Names::Timers:
        return objectNames<QTimer>(window);
    case Names::KeyPages: {
        auto *worksheet = qobject_cast<WorksheetWindow *>(window);
        // Only a worksheet window with an answer key offers key pages. For any other window the
        // list is empty, so windowFits leaves it out of render-key and render-set.
        return worksheet && worksheet->hasAnswerKey() ? window->pageNames() : QStringList();
    }
    case Names::Pages:
        return window->pageNames();
    case Names::None:
    case Names::Windows:
    case Names::Tables:
        break;
    }
    return {};
}

// Any window fits a window-only step. A table step needs a question table. Every other form needs
// at least one part of its kind in the window.
bool windowFits(SorulikWindow *window, Names names)
{
    if (names == Names::Windows)
        return true;
    if (names == Names::Tables)
        return window->questionTable() != nullptr;
    return !partNames(window, names).isEmpty();
}

// Takes an earlier select, type or check step as the driver would, so that
// the lists it fills have their items. A step the driver would refuse is
// passed over: the run itself will name it, the completion only offers.
void replay(const WindowSet &windows, const QString &step)
{
    // Splits "verb:W.part=value". For example, "select:W.L=A" gives verb "select", window "W",
    // part "L" and value "A".
    const int colon = step.indexOf(QLatin1Char(':'));
    const QString verb = step.left(colon);
    if (colon < 0 || !QStringList{QStringLiteral("select"), QStringLiteral("type"), QStringLiteral("check")}.contains(verb))
        return;
    const QString arg = step.mid(colon + 1);
    const int eq = arg.indexOf(QLatin1Char('='));
    const int dot = arg.indexOf(QLatin1Char('.'));
    // The dot must come before "=", so a dot inside the value is not taken for the window's
    // separator.
    if (eq < 0 || dot < 0 || dot > eq)
        return;
    SorulikWindow *window = windows.find(arg.left(dot));
    QWidget *control = window ? window->findChild<QWidget *>(arg.mid(dot + 1, eq - dot - 1)) : nullptr;
    // Follows a user's limits: a control that is hidden, disabled or not recognised by controlKind
    // is left alone.
    if (!control || SorulikWindow::controlKind(control).isEmpty() || !control->isVisibleTo(window)
        || !control->isEnabled())
        return;
    const QString value = arg.mid(eq + 1);
    if (auto *list = qobject_cast<QComboBox *>(control); list && verb == QLatin1String("select")) {
        const int index = list->findText(value, Qt::MatchExactly);
        if (index >= 0) {
            list->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, the signal for a user's choice. Emitting it
            // runs the handlers that fill dependent lists.
            emit list->activated(index);
        }
    } else if (auto *edit = qobject_cast<QLineEdit *>(control); edit && verb == QLatin1String("type")) {
        edit->setText(value);
        // setText does not emit textEdited, so it is emitted here to run the handlers that react
        // to typing.
        emit edit->textEdited(value);
    } else if (auto *box = qobject_cast<QCheckBox *>(control); box && verb == QLatin1String("check")) {
        const bool tick = value == QLatin1String("1");
        // Only "1" or "0" is taken. click() toggles the box with the same signals a user's click
        // gives, and only when the state differs.
        if ((tick || value == QLatin1String("0")) && box->isChecked() != tick)
            box->click();
    }
}

// The options as `--help` lists them.
QStringList options()
{
    QStringList names;
    // Takes each line of the usage text that starts with two spaces and then "--name". An option
    // mentioned only inside other text is not matched.
    const QRegularExpression option(QStringLiteral("^  (--[a-z-]+)"), QRegularExpression::MultilineOption);
    for (auto m = option.globalMatch(scriptUsage()); m.hasNext();)
        names << m.next().captured(1);
    return names;
}

// Check steps offer "1" and "0", and select steps offer the list's current items. Text and count
// values are typed freely, so nothing is offered for them.
QStringList valueWords(const SorulikWindow *window, const QString &part, Value value)
{
    if (value == Value::OneOrZero)
        return {QStringLiteral("1"), QStringLiteral("0")};
    if (value != Value::Items)
        return {};
    auto *list = window->findChild<QComboBox *>(part);
    QStringList items;
    for (int i = 0; list && i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

// Returns every candidate regardless of what has been typed so far; scriptCompletions filters by
// prefix.
QStringList wholeWords(const WindowSet &windows, const QString &word)
{
    if (word.startsWith(QLatin1Char('-')))
        return options();

    QStringList words;
    const int colon = word.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        for (const StepForm &s : kSteps)
            words << QString::fromLatin1(s.verb) + QLatin1Char(':');
        return words;
    }
    const QString head = word.left(colon + 1); // "select:"
    const StepForm *form = stepForm(word.left(colon));
    // An unknown verb offers nothing.
    if (!form)
        return {};
    if (form->names == Names::None) {
        // Only an answer has words to offer; a code or a name is typed.
        if (head == QLatin1String("answer:"))
            for (const char *answer : {"yes", "no", "cancel"})
                words << head + QLatin1String(answer);
        return words;
    }

    const QString arg = word.mid(colon + 1);
    const int dot = arg.indexOf(QLatin1Char('.'));
    // Before the dot, window names are offered. For example, "type:" offers "type:W." for each
    // window with an edit, while "close:" offers "close:W".
    if (windowAlone(form->names) || dot < 0) {
        const QString after = windowAlone(form->names) ? QString() : QStringLiteral(".");
        for (const auto &w : windows.windows())
            if (windowFits(w.get(), form->names))
                words << head + w->objectName() + after;
        return words;
    }

    SorulikWindow *window = windows.find(arg.left(dot));
    if (!window)
        return {};
    const QString target = head + arg.left(dot + 1);
    const QString rest = arg.mid(dot + 1);
    const int eq = rest.indexOf(QLatin1Char('='));
    if (eq < 0) {
        // Text, item and flag values get a trailing "=". A tick count does not, so "tick:W.T" is
        // offered bare.
        const bool needsValue = form->value != Value::None && form->value != Value::Count;
        for (const QString &part : partNames(window, form->names))
            words << target + part + (needsValue ? QStringLiteral("=") : QString());
        return words;
    }
    const QString part = rest.left(eq);
    // An unknown part offers no values.
    if (!partNames(window, form->names).contains(part))
        return {};
    for (const QString &value : valueWords(window, part, form->value))
        words << target + part + QLatin1Char('=') + value;
    return words;
}

} // namespace

QStringList scriptCompletions(const QString &word, const QStringList &earlier)
{
    platform().setClock(std::make_unique<Clock>());
    // While completing, no dialog opens and nothing is printed or opened: an
    // earlier step's handler may ask or warn, and the shell is waiting.
    platform().setDialogs(std::make_unique<QuietDialogs>());
    platform().setOutput(std::make_unique<NoOutput>());
    platform().setShell(std::make_unique<NoShell>());
    platform().setTimersRun(false);

    // A fresh set is built on each call. Earlier steps are replayed in order, so each step sees
    // what the ones before it filled.
    WindowSet windows;
    windows.createAll();
    for (const QString &step : earlier)
        replay(windows, step);

    QStringList words;
    // Prefix filter: "sel" keeps "select:". Controls that share a name would give the same word
    // twice, hence removeDuplicates.
    for (const QString &w : wholeWords(windows, word))
        if (w.startsWith(word))
            words << w;
    words.removeDuplicates();
    return words;
}

// The first argument is the word being typed; the rest are the earlier words, written out as
// UTF-8, one per line.
int runScriptCompletion(const QStringList &arguments, FILE *out, FILE *err)
{
    if (arguments.isEmpty()) {
        std::fputs("sorulik-script: --complete needs the word being typed\n", err);
        return 2;
    }
    for (const QString &w : scriptCompletions(arguments.first(), arguments.mid(1))) {
        std::fputs(w.toUtf8().constData(), out);
        std::fputc('\n', out);
    }
    return 0;
}
