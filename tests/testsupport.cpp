/*
 * Implements the test doubles and helpers declared in testsupport.h. ScriptedDialogs answers each
 * box from the front of its answer queue and appends log lines, so a test can compare the log with
 * the dialogue it expects. The driver helpers run the scripted driver as a child process,
 * optionally under a file-size limit, and read its standard output as one JSON object per line;
 * FileSizeLimit applies the same limit to this process while it lives. The window helpers install
 * recording platform services and drive lists and buttons by object name.
 */
#include "testsupport.h"

#include "core/page.h"

bool ScriptedDialogs::question(const QString &caption, const QString &text)
{
    captions << caption;
    // The answer is read before it is popped so the log shows what was used; anything but exactly
    // "yes" (an empty queue, "no", "cancel") gives false.
    const QString a = answers.empty() ? QStringLiteral("no") : answers.front();
    if (!answers.empty())
        answers.pop_front();
    log << QStringLiteral("question:%1=%2").arg(text, a);
    return a == QStringLiteral("yes");
}

QString ScriptedDialogs::input(const QString &caption, const QString &prompt, const QString &proposed)
{
    captions << caption;
    // A "cancel" answer is consumed but keeps the proposed text, and so does an empty queue, so
    // this box never returns an empty string unless one is queued or proposed.
    QString a = proposed;
    if (!answers.empty()) {
        if (answers.front() != QStringLiteral("cancel"))
            a = answers.front();
        answers.pop_front();
    }
    log << QStringLiteral("input:%1=%2").arg(prompt, a);
    return a;
}

void ScriptedDialogs::notice(const QString &caption, const QString &text)
{
    captions << caption;
    log << QStringLiteral("notice:%1").arg(text);
}

void ScriptedDialogs::error(const QString &text)
{
    log << QStringLiteral("error:%1").arg(text);
}

std::optional<QString> ScriptedDialogs::checkedInput(const QString &caption, const QString &prompt, const QString &,
                                                     const InputCheck &check)
{
    // The proposed text is ignored; only queued answers are typed. Example: answers {"x", "12"}
    // with the check refusing "x" log "input:P=x", "error:…", "selected:…", "input:P=12" and
    // return "12".
    captions << caption;
    while (!answers.empty() && answers.front() != QStringLiteral("cancel")) {
        const QString typed = answers.front();
        answers.pop_front();
        log << QStringLiteral("input:%1=%2").arg(prompt, typed);
        const std::optional<InputRefusal> refused = check(typed);
        if (!refused)
            return typed;
        log << QStringLiteral("error:%1").arg(refused->message)
            << QStringLiteral("selected:%1").arg(typed.mid(refused->selectStart, refused->selectLength));
    }
    // Reached on a "cancel" answer, which is consumed here, or on an empty queue; both log
    // "input:P=cancel" and give no text.
    if (!answers.empty())
        answers.pop_front();
    log << QStringLiteral("input:%1=cancel").arg(prompt);
    return std::nullopt;
}

bool ScriptedDialogs::noticeWithOffer(const QString &caption, const QString &text, const QString &offer)
{
    // Going through notice() puts the caption and the "notice:" line before the optional "offer:"
    // line; the return value tells the caller whether the box was ticked.
    notice(caption, text);
    if (tickOffers)
        log << QStringLiteral("offer:%1").arg(offer);
    return tickOffers;
}

QString ScriptedDialogs::saveFileName(const QString &caption, const QString &proposed, const QString &)
{
    // The filter is ignored; an empty queue or a "cancel" answer returns a null QString, any other
    // answer is the path.
    captions << caption;
    log << QStringLiteral("save:%1=%2").arg(caption, proposed);
    if (answers.empty())
        return {};
    const QString a = answers.front();
    answers.pop_front();
    return a == QStringLiteral("cancel") ? QString() : a;
}

#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

bool makeFullDevice(const QString &path)
{
    // Any mknod failure, such as lacking the privilege, yields false rather than an error, so a
    // test can skip when no node could be made.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

bool isCharacterDevice(const QString &path)
{
    struct stat st{};
    // False both when stat fails (no such path) and when the path is not a character device.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISCHR(st.st_mode);
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    // SIGXFSZ is ignored first so a write past the limit fails with an error instead of the
    // default action ending the process; the previous disposition is kept for the destructor.
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is changed and its old value kept; the hard limit stays as it was, so
    // the destructor can raise the soft limit back.
    m_before = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The limit is restored before the signal disposition, so by the time the old handler is back
    // no small limit remains in force.
    limit.rlim_cur = rlim_t(m_before);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_handler);
}

QList<QJsonObject> ScriptRun::linesWith(const QString &key) const
{
    QList<QJsonObject> out;
    // Lines keep their order; only top-level keys are matched.
    for (const auto &l : lines)
        if (l.contains(key))
            out << l;
    return out;
}

ScriptRun runDriver(const QStringList &arguments)
{
    // 0 means no limit, since runDriverLimited installs one only when bytes is positive.
    return runDriverLimited(arguments, 0);
}

void limitFileSize(QProcess &process, qint64 bytes)
{
    // Only calls that are safe between fork and exec.
    process.setChildProcessModifier([bytes] {
        // This runs in the child between fork and exec, so only the driver is limited; an ignored
        // signal stays ignored across exec, so the driver inherits it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}

ScriptRun runDriverLimited(const QStringList &arguments, qint64 bytes, const QString &folder)
{
    ScriptRun run;
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    if (bytes > 0)
        limitFileSize(p, bytes);
    p.start(QStringLiteral(SORULIK_SCRIPT), arguments);
    // On a two-minute timeout the child is killed and the run is returned with exitCode still -1
    // and no lines.
    if (!p.waitForFinished(120000)) {
        p.kill();
        run.errors = QStringLiteral("driver did not finish");
        return run;
    }
    // A crash also gives -1, the same as the default, so tests cannot tell a crash from a timeout
    // by the code alone.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.errors = QString::fromUtf8(p.readAllStandardError());
    // Blank lines are skipped; a line that is not a JSON object becomes an empty QJsonObject, so
    // the list keeps one entry per non-blank line.
    const QList<QByteArray> out = p.readAllStandardOutput().split('\n');
    for (const QByteArray &line : out)
        if (!line.trimmed().isEmpty())
            run.lines << QJsonDocument::fromJson(line).object();
    return run;
}

// Window tests (windowtest.h)

#include "core/fonts.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QLabel>

void RecordingOutput::preview(const PageTemplate &page)
{
    jobs << QStringLiteral("preview:") + page.name();
}

bool RecordingOutput::print(const PageTemplate &page)
{
    // For example a page named "A" with 3 copies gives "print:Ax3"; the note, when set, follows
    // after a space.
    QString line = QStringLiteral("print:%1x%2").arg(page.name()).arg(page.copies());
    if (note)
        line += QLatin1Char(' ') + note(page);
    jobs << line;
    // duringJob runs after the job is recorded and before any failure is reported, so a test can
    // act in the middle of a print.
    if (duringJob)
        duringJob();
    // The failure goes through the dialogs platform() currently holds, and a non-empty failure
    // makes the print return false.
    if (!failure.isEmpty())
        platform().dialogs().error(failure);
    return failure.isEmpty();
}

TestPlatform installTestPlatform(std::optional<QDate> today, std::optional<qint64> seconds)
{
    installFontSubstitutions();
    auto o = std::make_unique<RecordingOutput>();
    auto d = std::make_unique<ScriptedDialogs>();
    auto c = std::make_unique<FixedClock>();
    c->date = today;
    c->seconds = seconds;
    // The raw pointers are taken before ownership moves to platform(), so the returned
    // TestPlatform refers to the objects platform() now owns.
    const TestPlatform p{o.get(), d.get(), c.get()};
    platform().setOutput(std::move(o));
    platform().setDialogs(std::move(d));
    platform().setClock(std::move(c));
    return p;
}

void choose(QComboBox *list, const QString &text)
{
    // QVERIFY2 returns from this function on failure, so a missing, disabled or itemless list
    // leaves the selection unchanged and only marks the test failed.
    QVERIFY2(list, "no such list");
    QVERIFY2(list->isEnabled(), qPrintable(list->objectName() + QStringLiteral(" is disabled")));
    const int index = list->findText(text, Qt::MatchExactly);
    QVERIFY2(index >= 0, qPrintable(list->objectName() + QStringLiteral(" has no ") + text));
    list->setCurrentIndex(index);
    // activated is emitted by hand because setCurrentIndex emits only currentIndexChanged, and
    // re-choosing the current item still reaches a window that listens to activated.
    emit list->activated(index);
}

void choose(QWidget &window, const QString &list, const QString &text)
{
    choose(window.findChild<QComboBox *>(list), text);
}

QStringList itemsOf(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

QString userStep(QWidget &window, ScriptedDialogs &dialogs, const QString &s)
{
    if (s.startsWith(QLatin1String("answer:"))) {
        // mid(7) drops "answer:"; the answer is only queued, for the next box the window opens.
        dialogs.answers.push_back(s.mid(7));
        return {};
    }
    const bool click = s.startsWith(QLatin1String("click:"));
    // section(u'=', 0, 0) takes the name before the first '='; the item text at 344 keeps
    // everything after it, so item texts containing '=' stay whole.
    const QString name = click ? s.mid(6) : s.section(u'=', 0, 0);
    auto *control = window.findChild<QWidget *>(name);
    // A control must exist, be visible within the window and be enabled, as a user would need;
    // otherwise the message names it and the step does nothing.
    if (!control || !control->isVisibleTo(&window) || !control->isEnabled())
        return QStringLiteral("%1 cannot be used").arg(name);
    if (click) {
        qobject_cast<QAbstractButton *>(control)->click();
        return {};
    }
    auto *combo = qobject_cast<QComboBox *>(control);
    const int index = combo->findText(s.section(u'=', 1), Qt::MatchExactly);
    if (index < 0)
        return QStringLiteral("%1 has no such item").arg(s);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return {};
}

QString controlProperty(QWidget &window, const QString &what)
{
    const QString name = what.section(u'.', 0, 0);
    // Everything after the first dot is the property name.
    const QString prop = what.section(u'.', 1);
    QWidget *c = window.findChild<QWidget *>(name);
    if (!c)
        return QStringLiteral("<no %1>").arg(name);
    auto *combo = qobject_cast<QComboBox *>(c);
    if (prop == QLatin1String("enabled"))
        return c->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
    if (prop == QLatin1String("visible"))
        return c->isVisibleTo(&window) ? QStringLiteral("1") : QStringLiteral("0");
    if (prop == QLatin1String("text")) {
        if (auto *l = qobject_cast<QLabel *>(c))
            return l->text();
        return qobject_cast<QAbstractButton *>(c)->text();
    }
    if (prop == QLatin1String("selected"))
        return combo->currentIndex() < 0 ? QString() : combo->currentText();
    if (prop == QLatin1String("count"))
        return QString::number(combo->count());
    // "items" and any unknown property fall through to the list's items joined by '|'.
    return itemsOf(combo).join(u'|');
}

Dialogs &quietDialogs()
{
    // One function-local instance shared by every caller in the process, so its log and queue
    // accumulate across uses.
    static ScriptedDialogs dialogs;
    return dialogs;
}

bool TestPageOutput::printDocument(const std::vector<PageTemplate> &pages, const QString &name)
{
    Q_UNUSED(name);
    // Pages print in order and the first failing page stops the document; the name is unused.
    for (const PageTemplate &page : pages) {
        if (!print(page))
            return false;
    }
    return true;
}
