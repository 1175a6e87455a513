/*
 * Drives the program from the command line with no visible use. runScript reads options and steps,
 * gives the platform a fixed clock and dialogs, output and shell that report through a shared
 * JsonOut, switches timers off, creates every window and hands each step to a Runner in order. A
 * step is "verb:argument"; a few verbs act at once, the rest are split into window, part and value
 * and dispatched through a table of member functions. Answers queued by "answer" steps sit in a
 * deque that the scripted dialogs share. A StepError ends the run with status 2; a stopped JsonOut
 * ends it with status 3.
 */
#include "app/script.h"
#include "app/script_usage.h"
#include "app/scriptplatform.h"

#include "app/opencode.h"
#include "app/sheetfacts.h"
#include "app/windowset.h"
#include "core/classlist.h"
#include "core/classset.h"
#include "core/handlers.h"
#include "core/page.h"
#include "core/pageoutput.h"
#include "core/platform.h"
#include "core/questiontable.h"
#include "core/results/book.h"
#include "core/window.h"
#include "core/worksheetwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <optional>
#include <memory>

namespace {

// Thrown by any step and caught only in runScript, where its message goes to the error stream and
// the run ends with status 2.
struct StepError
{
    QString message;
};

// Only widgets that have both a control kind and an object name are listed. Positions are mapped
// into the window's coordinates, and visibility is taken relative to the window, so a window that
// is not shown still reports its controls as visible. Check boxes add their state; lists add every
// item and the selected text, empty when nothing is selected.
QJsonObject dumpWindow(SorulikWindow *window)
{
    QJsonArray controls;
    const auto children = window->findChildren<QWidget *>();
    for (QWidget *w : children) {
        const QString kind = SorulikWindow::controlKind(w);
        if (kind.isEmpty() || w->objectName().isEmpty())
            continue;
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        QJsonObject c{{"name", w->objectName()},
                      {"kind", kind},
                      {"enabled", w->isEnabled()},
                      {"visible", w->isVisibleTo(window)},
                      {"text", SorulikWindow::controlText(w)},
                      {"left", at.x()},
                      {"top", at.y()},
                      {"width", w->width()},
                      {"height", w->height()}};
        if (auto *check = qobject_cast<QCheckBox *>(w))
            c.insert(QStringLiteral("checked"), check->isChecked());
        if (auto *list = qobject_cast<QComboBox *>(w)) {
            QJsonArray items;
            for (int i = 0; i < list->count(); ++i)
                items.append(list->itemText(i));
            c.insert(QStringLiteral("items"), items);
            c.insert(QStringLiteral("selected"), list->currentIndex() < 0 ? QString() : list->currentText());
        }
        controls.append(c);
    }
    return {{"window", window->objectName()},
            {"caption", window->windowTitle()},
            {"width", window->width()},
            {"height", window->height()},
            {"controls", controls}};
}

// Image and any value outside the three named cases fall through to the final return, so both
// report "image".
QString kindName(ElementKind k)
{
    switch (k) {
    case ElementKind::Label:
        return QStringLiteral("label");
    case ElementKind::RichText:
        return QStringLiteral("richtext");
    case ElementKind::Line:
        return QStringLiteral("line");
    case ElementKind::Image:
        break;
    }
    return QStringLiteral("image");
}

// Each box comes from page.effectiveBox rather than straight from the element.
QJsonObject dumpPage(const PageTemplate &page)
{
    QJsonArray elements;
    for (const auto &e : page.elements()) {
        const QRect box = page.effectiveBox(e);
        elements.append(QJsonObject{{"name", e.name},
                                    {"kind", kindName(e.kind)},
                                    {"left", box.left()},
                                    {"top", box.top()},
                                    {"width", box.width()},
                                    {"height", box.height()},
                                    {"visible", e.visible},
                                    {"text", e.text}});
    }
    return {{"page", page.name()}, {"elements", elements}};
}

// One step as given: its verb, the window it names, the control, page or timer
// after the window's name, and the value after "=".
struct Step
{
    QString text;
    QString target;
    QString value;
    bool hasValue = false;
    SorulikWindow *window = nullptr;
    QString part;
};

// The results book a run keeps its results in (--data), opened when a step
// first needs it so that answers queued before can answer its questions;
// without --data nothing is kept.
struct ResultsSession
{
    std::optional<results::Location> where;
    std::unique_ptr<results::ResultsBook> book;
    QString pupil;

    // Opens the book on first use only. Without a location it returns nullptr on every call; when
    // opening fails, book stays empty and the next call tries again.
    results::ResultsBook *open()
    {
        if (!book && where)
            book = results::ResultsBook::open(*where, platform().dialogs());
        return book.get();
    }
};

// Holds references only; the answers deque is the same one the scripted dialogs read from.
class Runner
{
public:
    Runner(JsonOut &out, WindowSet &windows, std::deque<QString> &answers, ResultsSession &results)
        : m_out(out)
        , m_windows(windows)
        , m_answers(answers)
        , m_results(results)
    {
    }

    // For "select:TFormX.Combo=Ali" the verb is "select", the target "TFormX.Combo", the value
    // "Ali", the window "TFormX" and the part "Combo". The bare "dump-results" is matched before
    // the colon test, because it has no colon. The window is looked up before the verb, so an
    // unknown verb naming an unknown window reports the window.
    void run(const QString &text)
    {
        if (text == QLatin1String("dump-results")) {
            dumpResults(QString());
            return;
        }
        // Only the first colon splits, so later colons stay in the argument, where render-set and
        // mark-paper need them.
        const int colon = text.indexOf(QLatin1Char(':'));
        if (colon < 0)
            throw StepError{QStringLiteral("bad step \"%1\"").arg(text)};
        const QString verb = text.left(colon);
        const QString arg = text.mid(colon + 1);

        if (verb == QLatin1String("answer")) {
            m_answers.push_back(arg);
            return;
        }
        if (verb == QLatin1String("open-code")) {
            openCode(arg);
            return;
        }
        if (verb == QLatin1String("pupil")) {
            if (arg.trimmed().isEmpty())
                throw StepError{QStringLiteral("pupil: needs a name")};
            m_results.pupil = arg.trimmed();
            return;
        }
        if (verb == QLatin1String("mark-paper")) {
            markPaper(arg);
            return;
        }
        if (verb == QLatin1String("dump-results")) {
            dumpResults(arg);
            return;
        }
        const Handler *handler = handlerFor(verb);
        Step step;
        step.text = text;
        step.target = arg;
        const int eq = arg.indexOf(QLatin1Char('='));
        // For "show" and "close" the whole argument, "=" included, names the window.
        if (eq >= 0 && !(handler && handler->wholeArgument)) {
            step.target = arg.left(eq);
            step.value = arg.mid(eq + 1);
            step.hasValue = true;
        }
        // The first dot splits, so "W.a.b" gives the part "a.b".
        const int dot = step.target.indexOf(QLatin1Char('.'));
        const QString windowName = dot < 0 ? step.target : step.target.left(dot);
        step.part = dot < 0 ? QString() : step.target.mid(dot + 1);
        step.window = m_windows.find(windowName);
        if (!step.window)
            throw StepError{QStringLiteral("no window %1").arg(windowName)};
        if (!handler)
            throw StepError{QStringLiteral("unknown step \"%1\"").arg(verb)};
        (this->*handler->run)(step);
    }

private:
    struct Handler
    {
        const char *verb;
        void (Runner::*run)(const Step &);
        // The whole argument names the window, "=" included.
        bool wholeArgument = false;
    };

    // Linear search of a fixed table; nullptr for a verb not listed.
    static const Handler *handlerFor(const QString &verb)
    {
        static const Handler handlers[] = {
            {"show", &Runner::show, true},
            {"close", &Runner::close, true},
            {"activate", &Runner::activate},
            {"focus", &Runner::focus},
            {"select", &Runner::select},
            {"type", &Runner::type},
            {"check", &Runner::check},
            {"click", &Runner::click},
            {"menu", &Runner::menu},
            {"tick", &Runner::tick},
            {"dump-table", &Runner::dumpTable},
            {"dump-page", &Runner::dumpPageStep},
            {"dump-window", &Runner::dumpWindowStep},
            {"render", &Runner::render},
            {"render-key", &Runner::renderKey},
            {"render-set", &Runner::renderSet},
            {"code", &Runner::code},
        };
        for (const auto &h : handlers)
            if (verb == QLatin1String(h.verb))
                return &h;
        return nullptr;
    }

    // FormActivate is called explicitly after show, so the window's activation code runs every
    // time.
    void show(const Step &s)
    {
        s.window->show();
        s.window->FormActivate();
    }

    void close(const Step &s) { s.window->close(); }

    void activate(const Step &s) { s.window->FormActivate(); }

    void focus(const Step &s) { reachable(s.window, s.part)->setFocus(); }

    // Only an exact match is taken, the first when items repeat. setCurrentIndex does not emit
    // activated, which Qt sends only for user choices, so it is emitted here to run the window's
    // handlers.
    void select(const Step &s)
    {
        auto *list = qobject_cast<QComboBox *>(reachable(s.window, s.part));
        if (!list)
            throw StepError{QStringLiteral("%1 is not a list").arg(s.target)};
        const int index = list->findText(s.value, Qt::MatchExactly);
        if (index < 0)
            throw StepError{QStringLiteral("%1 has no item \"%2\"").arg(s.target, s.value)};
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // setText does not emit textEdited, so it is emitted here, as if the user had typed the value.
    void type(const Step &s)
    {
        auto *edit = qobject_cast<QLineEdit *>(reachable(s.window, s.part));
        if (!edit)
            throw StepError{QStringLiteral("%1 is not an edit field").arg(s.target)};
        edit->setText(s.value);
        emit edit->textEdited(s.value);
    }

    // Only "1" and "0" are accepted. The box is clicked only when its state differs, so the
    // window's click handlers run as for a user and a box already in that state is left alone.
    void check(const Step &s)
    {
        auto *box = qobject_cast<QCheckBox *>(reachable(s.window, s.part));
        if (!box || (s.value != QLatin1String("1") && s.value != QLatin1String("0")))
            throw StepError{QStringLiteral("bad check step \"%1\"").arg(s.text)};
        if (box->isChecked() != (s.value == QLatin1String("1")))
            box->click();
    }

    void click(const Step &s)
    {
        // QAbstractButton, so check and radio buttons can also be clicked this way.
        auto *button = qobject_cast<QAbstractButton *>(reachable(s.window, s.part));
        if (!button)
            throw StepError{QStringLiteral("%1 is not a button").arg(s.target)};
        button->click();
    }

    // The action is found by the part's object name directly, not through reachable, and is
    // refused when disabled or hidden.
    void menu(const Step &s)
    {
        auto *action = s.window->findChild<QAction *>(s.part);
        if (!action || !action->isEnabled() || !action->isVisible())
            throw StepError{QStringLiteral("no menu item %1 to choose").arg(s.target)};
        runHandler([action] { action->trigger(); });
    }

    // The count defaults to 1; "=0" runs nothing, while a negative number or non-number is
    // refused. Each tick invokes the timer's timeout signal directly inside runHandler, and the
    // loop stops as soon as the output has stopped.
    void tick(const Step &s)
    {
        auto *timer = s.window->findChild<QTimer *>(s.part);
        if (!timer)
            throw StepError{QStringLiteral("no timer %1").arg(s.target)};
        bool ok = true;
        const int times = s.hasValue ? s.value.toInt(&ok) : 1;
        if (!ok || times < 0)
            throw StepError{QStringLiteral("bad tick count \"%1\"").arg(s.value)};
        for (int i = 0; i < times && !m_out.stopped(); ++i)
            runHandler([timer] { QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection); });
    }

    void dumpTable(const Step &s)
    {
        const QuestionTable *table = s.window->questionTable();
        if (!table)
            throw StepError{QStringLiteral("%1 has no question table").arg(s.window->objectName())};
        // One array per field of the table, each holding that field's strings.
        QJsonArray fields;
        for (int f = 0; f < table->fieldCount(); ++f)
            fields.append(QJsonArray::fromStringList(table->field(f)));
        m_out.putLine({{"table", s.window->objectName()}, {"fields", fields}});
    }

    void dumpPageStep(const Step &s) { m_out.putLine(dumpPage(page(s.window, s.part))); }

    void dumpWindowStep(const Step &s) { m_out.putLine(dumpWindow(s.window)); }

    void render(const Step &s) { write(page(s.window, s.part), s.value, QStringLiteral("render")); }

    // Checks run in order: the window must have an answer key, the page must exist, and the
    // preview button must be enabled. The '&' is removed from that button's caption for the
    // message.
    void renderKey(const Step &s)
    {
        WorksheetWindow &window = worksheet(s.window);
        const PageTemplate &sheet = page(s.window, s.part);
        // A key belongs to a sheet made; the window offers it only from the preview.
        if (!window.previewButton()->isEnabled())
            throw StepError{QStringLiteral("%1 has no sheet made to write the key of (its \"%2\" button is disabled)")
                                .arg(s.window->objectName(), window.previewButton()->text().remove(QLatin1Char('&')))};
        const std::optional<PageTemplate> key = window.answerKey(sheet);
        if (!key)
            throw StepError{QStringLiteral("%1 has no answer key").arg(s.window->objectName())};
        write(*key, s.value, QStringLiteral("render-key"));
    }

    // render-set:W.T=N:FILE.pdf or render-set:W.T=@LIST:FILE.pdf
    void renderSet(const Step &s)
    {
        // Called only so that a missing page is refused before any work.
        WorksheetWindow &window = worksheet(s.window);
        page(s.window, s.part); // a page the window has
        const bool fromList = s.value.startsWith(QLatin1Char('@'));
        // A list path may hold a colon, so the last colon splits it: "@C:/lists/a.txt:out.pdf"
        // gives "@C:/lists/a.txt" and "out.pdf". For a count the first colon splits: "30:out.pdf"
        // gives 30 pupils.
        const int colon = fromList ? int(s.value.lastIndexOf(QLatin1Char(':'))) : int(s.value.indexOf(QLatin1Char(':')));
        const QString who = colon < 0 ? s.value : s.value.left(colon);
        const QString file = colon < 0 ? QString() : s.value.mid(colon + 1);
        if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            throw StepError{QStringLiteral("render-set needs a .pdf file: %1").arg(s.value)};
        int pupils = 0;
        QStringList names;
        if (fromList) {
            const classlist::List list = classlist::fromFile(who.mid(1));
            if (!list.ok())
                throw StepError{QStringLiteral("render-set: %1").arg(list.error)};
            names = list.names;
            pupils = int(names.size());
        } else {
            bool isNumber = false;
            pupils = who.toInt(&isNumber);
            if (!isNumber || pupils < 1 || pupils > classset::kMaxPupils)
                throw StepError{QStringLiteral("render-set needs a number of pupils from 1 to %1 or @ and a class "
                                               "list file: %2")
                                    .arg(classset::kMaxPupils)
                                    .arg(s.value)};
        }
        // names stays empty for a count. A stop during making returns quietly; otherwise the first
        // page must carry the name the step gave.
        const std::vector<PageTemplate> pages = window.classSet(pupils, names);
        if (m_out.stopped())
            return;
        if (pages.empty())
            throw StepError{QStringLiteral("%1 made no sheet with its settings").arg(s.window->objectName())};
        if (pages.front().name() != s.part)
            throw StepError{QStringLiteral("%1 makes %2 with its settings, not %3")
                                .arg(s.window->objectName(), pages.front().name(), s.part)};
        if (const SaveResult saved = writeDocumentPdf(pages, file); !saved)
            throw StepError{saved.message()};
    }

    // code:W
    void code(const Step &s)
    {
        auto *window = qobject_cast<WorksheetWindow *>(s.window);
        // An empty code is treated like a window that is not a worksheet: both are refused.
        const QString code = window ? window->sheetCode() : QString();
        if (code.isEmpty())
            throw StepError{QStringLiteral("%1 shows no sheet with a code").arg(s.window->objectName())};
        m_out.putLine({{"code", code}});
    }

    // open-code:CODE
    void openCode(const QString &code)
    {
        QString refusal;
        WorksheetWindow *window = nullptr;
        // A stop during opening ends the step quietly; an empty refusal becomes "no sheet made".
        runHandler([&] { window = openSheetCode(m_windows.windows(), code, refusal); });
        if (m_out.stopped())
            return;
        if (!window)
            throw StepError{QStringLiteral("open-code: %1").arg(refusal.isEmpty() ? QStringLiteral("no sheet made")
                                                                                  : refusal)};
    }

    // mark-paper:CODE=PUPIL:WRONG[:EMPTY]
    void markPaper(const QString &arg)
    {
        // For "ABC=Ayşe:1,7:3" the code is "ABC", the pupil "Ayşe", the wrong questions 1 and 7,
        // and the empty question 3. eq <= 0 also refuses an empty code before "=". "ABC=Ayşe:"
        // marks every question right.
        const int eq = arg.indexOf(QLatin1Char('='));
        const QStringList parts = eq < 0 ? QStringList() : arg.mid(eq + 1).split(QLatin1Char(':'));
        if (eq <= 0 || parts.size() < 2 || parts.size() > 3 || parts.at(0).trimmed().isEmpty())
            throw StepError{QStringLiteral("mark-paper needs CODE=PUPIL:WRONG, e.g. mark-paper:WB9W-JKHD-GTX2-G=Ayşe "
                                           "Yılmaz:1,7,12 (nothing after the last \":\" when all are right): %1")
                                .arg(arg)};
        const QString code = arg.left(eq).trimmed();
        const QString pupil = parts.at(0).trimmed();
        QString refusal;
        std::optional<results::SheetFacts> sheet;
        runHandler([&] { sheet = sheetFactsOfCode(m_windows.windows(), code, refusal); });
        if (m_out.stopped())
            return;
        if (!sheet)
            throw StepError{QStringLiteral("mark-paper: %1").arg(refusal.isEmpty() ? QStringLiteral("no sheet made")
                                                                                    : refusal)};
        const QList<int> wrong = questionNumbers(parts.at(1), sheet->questionCount);
        const QList<int> empty = parts.size() > 2 ? questionNumbers(parts.at(2), sheet->questionCount) : QList<int>();
        // The pupil comes from this step's argument, and the time from the platform clock, so a
        // run with --clock gives the same results each time.
        const results::Result result =
            results::paperResult(QString(), pupil, *sheet, wrong, empty, platform().clock().secondsSinceEpoch());
        // Without a results book the result is only printed, with "none" kept; a refused record
        // ends the run.
        QString kept = QStringLiteral("none");
        if (results::ResultsBook *book = m_results.open()) {
            QString why;
            switch (book->record(result, &why)) {
            case results::Recorded::Written:
                kept = QStringLiteral("written");
                break;
            case results::Recorded::Waiting:
                kept = QStringLiteral("waiting");
                break;
            case results::Recorded::Refused:
                throw StepError{QStringLiteral("mark-paper: %1").arg(why)};
            }
        }
        m_out.putLine({{"marked", sheet->code},
                       {"pupil", pupil},
                       {"topic", sheet->topic},
                       {"right", result.rightCount()},
                       {"questions", sheet->questionCount},
                       {"score", result.score()},
                       {"kept", kept}});
    }

    // "1,7,12": question numbers of a sheet of `count` questions.
    static QList<int> questionNumbers(const QString &text, int count)
    {
        QList<int> numbers;
        for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = part.trimmed().toInt(&ok);
            if (!ok || n < 1 || n > count)
                throw StepError{QStringLiteral("mark-paper: \"%1\" is not a question of the sheet (1 to %2)")
                                    .arg(part.trimmed())
                                    .arg(count)};
            numbers << n;
        }
        return numbers;
    }

    // dump-results
    void dumpResults(const QString &arg)
    {
        if (!arg.isEmpty())
            throw StepError{QStringLiteral("dump-results takes nothing after \":\"")};
        results::ResultsBook *book = m_results.open();
        if (!book)
            throw StepError{QStringLiteral("dump-results needs a results book: --data FILE or --data postgresql://...")};
        for (const QJsonObject &line : book->dump())
            m_out.putLine(line);
    }

    // The file's suffix, in any case, picks PDF or PNG.
    void write(const PageTemplate &p, const QString &file, const QString &verb)
    {
        SaveResult saved;
        if (file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            saved = writePagePdf(p, file);
        else if (file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            saved = writePagePng(p, file);
        else
            throw StepError{QStringLiteral("%1 needs a .pdf or .png file: %2").arg(verb, file)};
        if (!saved)
            throw StepError{saved.message()};
    }

    // Only a worksheet window that has an answer key passes; any other window gives the same
    // error.
    WorksheetWindow &worksheet(SorulikWindow *window)
    {
        auto *w = qobject_cast<WorksheetWindow *>(window);
        if (!w || !w->hasAnswerKey())
            throw StepError{QStringLiteral("%1 has no answer key").arg(window->objectName())};
        return *w;
    }

    // The same limits a user meets: an empty name is refused without a search, and the control
    // must have a control kind, be visible within its window and be enabled.
    QWidget *reachable(SorulikWindow *window, const QString &name)
    {
        auto *w = name.isEmpty() ? nullptr : window->findChild<QWidget *>(name);
        if (!w || SorulikWindow::controlKind(w).isEmpty())
            throw StepError{QStringLiteral("%1 has no control %2").arg(window->objectName(), name)};
        if (!w->isVisibleTo(window))
            throw StepError{QStringLiteral("%1.%2 is hidden").arg(window->objectName(), name)};
        if (!w->isEnabled())
            throw StepError{QStringLiteral("%1.%2 is disabled").arg(window->objectName(), name)};
        return w;
    }

    PageTemplate &page(SorulikWindow *window, const QString &name)
    {
        PageTemplate *p = window->pageTemplate(name);
        if (!p)
            throw StepError{QStringLiteral("%1 has no page %2").arg(window->objectName(), name)};
        return *p;
    }

    JsonOut &m_out;
    WindowSet &m_windows;
    std::deque<QString> &m_answers;
    ResultsSession &m_results;
};

} // namespace

// Returns 0 for --help, --version and a completed run, 2 for a bad option or a failed step, and 3
// when the output has stopped. --help and --version are checked before anything else, so the other
// arguments are then ignored.
int runScript(const QStringList &arguments, FILE *out, FILE *err)
{
    auto fail = [err](const QString &message) {
        std::fprintf(err, "sorulik-script: %s\n", message.toUtf8().constData());
        return 2;
    };

    if (arguments.contains(QLatin1String("--help"))) {
        std::fputs(scriptUsage().toUtf8().constData(), out);
        return 0;
    }
    if (arguments.contains(QLatin1String("--version"))) {
        std::fprintf(out, "sorulik-script %s\n", SORULIK_VERSION);
        return 0;
    }

    auto clock = std::make_unique<FixedClock>();
    QString printDir;
    QStringList steps;
    std::optional<results::Location> data;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        // Advances i, so an option's value is never taken as a step; at the end it gives an empty
        // string, which the option then refuses.
        auto next = [&]() -> QString { return i + 1 < arguments.size() ? arguments.at(++i) : QString(); };
        if (a == QLatin1String("--clock")) {
            bool ok = false;
            const qint64 s = next().toLongLong(&ok);
            if (!ok)
                return fail(QStringLiteral("--clock needs whole seconds since 1970"));
            clock->seconds = s;
        } else if (a == QLatin1String("--today")) {
            const QDate d = QDate::fromString(next(), QStringLiteral("yyyy-MM-dd"));
            if (!d.isValid())
                return fail(QStringLiteral("--today needs a date as YYYY-MM-DD"));
            clock->date = d;
        } else if (a == QLatin1String("--print-dir")) {
            printDir = next();
            // The folder is created at once, even when a later option fails.
            if (printDir.isEmpty() || !QDir().mkpath(printDir))
                return fail(QStringLiteral("--print-dir needs a folder that can be created"));
        } else if (a == QLatin1String("--data")) {
            QString error;
            data = results::Location::parse(next(), error);
            if (!data)
                return fail(QStringLiteral("--data: %1").arg(error));
        } else if (a.startsWith(QLatin1String("--"))) {
            return fail(QStringLiteral("unknown option %1").arg(a));
        } else {
            // Options and steps may be mixed; steps keep their order.
            steps << a;
        }
    }

    // A run depends on its steps alone, never on what the user's settings
    // keep (the update reminder turned off, the last folder): the driver
    // reads and writes settings of its own, empty at the start of each run.
    QTemporaryDir ownSettings;
    // This must come before the windows are created so that any settings they read are the fresh
    // ones; the QTemporaryDir removes them when runScript returns.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ownSettings.path());

    JsonOut json(out);
    std::deque<QString> answers;
    platform().setClock(std::move(clock));
    platform().setDialogs(std::make_unique<ScriptDialogs>(json, answers));
    platform().setOutput(std::make_unique<ScriptOutput>(json, printDir));
    platform().setShell(std::make_unique<ScriptShell>(json));
    // Timers do not run by themselves during a run; "tick" steps fire them.
    platform().setTimersRun(false);

    WindowSet windows;
    ResultsSession results;
    results.where = data;
    // Only StepError is caught here; any other exception leaves runScript.
    try {
        windows.createAll();
        Runner runner(json, windows, answers, results);
        // The stop is checked before each step, so steps after a stop never run.
        for (const QString &step : steps) {
            if (json.stopped())
                break;
            runner.run(step);
        }
    } catch (const StepError &e) {
        return fail(e.message);
    }
    return json.stopped() ? 3 : 0;
}
