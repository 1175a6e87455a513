/*
 * This test runs the scripted driver as a child process on random step lists and checks how each
 * run ends. initTestCase builds one WindowModel per window from in-process windows, creates the
 * full devices and earlier files in the temporary folder, and must run before explore. Explorer
 * produces chunks of steps for the current window, learns controls and pages from each process's
 * window dumps, and rolls back chunks that did not get through. explore grows each run from a
 * prefix of accepted steps replayed in every process, judging results with verdict and
 * failedSaveFault. m_models carries the pages found by one seed into the next, and checkRun
 * narrows a fault down by bisection before reportFault prints a shell replay.
 */
#include "app/windowset.h"
#include "core/platform.h"
#include "core/window.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <optional>
#include <random>

// Random steps over every window of the application through the scripted
// driver: whatever a user does, valid or not, the program answers with a
// finished run, a refused step (exit 2) or a dialog waiting for an answer
// (exit 3) - never a crash, another exit code or a hang.
//
// The windows, their controls, menu items and timers are found at run time,
// so a window added to the window list is covered without touching this test.
// Each run is grown a chunk at a time from what the driver's window dumps
// show (which controls are usable, which items a list holds); page names
// appear in the output once a sheet is previewed or printed.
//
// Some runs end with a save that cannot succeed: to a full device, or over an
// earlier file under a file-size limit. The run stops with a message naming
// the file, and the device and the earlier file stay as they were.
//
// A fault fails the test with the steps that reproduce it, as a command line.

namespace {

// A process still running after this many milliseconds is killed and reported as a hang. checkRun
// does not narrow hangs down, since every retry would wait this long again.
const int kRunTimeoutMs = 30000;
const QString kToday = QStringLiteral("2011-10-01");

// Targets of saves that cannot succeed, in the test's own folder: device
// nodes that refuse every write ("dolu.pdf", "dolu.png"), and earlier files
// ("korunan.pdf", "korunan.png") saved over under a limit smaller than any page.
const QString kFullStem = QStringLiteral("dolu");
// Saves to this stem run under kSizeLimit and must leave the file holding kKept. keepFiles
// rewrites the file after every such run, so each attempt starts from the same bytes.
const QString kKeptStem = QStringLiteral("korunan");
const QByteArray kKept = "önceki dosya";
// The limit is in bytes. replay turns it into 1024-byte blocks for ulimit -f, so 1024 becomes 1.
const qint64 kSizeLimit = 1024;

// A save that cannot succeed, and the limit the run has (0: none).
struct FailingSave
{
    QString file;
    // A limit of 0 with a file set means the target is a full device. A limit above 0 means an
    // earlier file written under that size limit.
    qint64 limit = 0;
    bool any() const { return !file.isEmpty(); }
};

struct SaveStep
{
    QString step;
    // This is the target's name relative to the test folder, used afterwards to check that the
    // target is unchanged.
    QString file;
};

enum class ControlType { List, Edit, Check, Button, Other };

struct Control
{
    QString name;
    ControlType type = ControlType::Other;
    // This is true only while the window shows the control both enabled and visible. Unusable
    // controls are never chosen by Explorer::control.
    bool usable = true;
    // Only lists get items here, and a list with no items is skipped by the select step.
    QStringList items;
};

struct WindowModel
{
    QString name;
    std::vector<Control> controls;
    QStringList menuItems;
    // Menu items come from named QAction objects and timers from named QTimer objects, as found in
    // initTestCase. Dumps do not refresh them.
    QStringList timers;
    // Pages start empty and are only learned from "preview" or "print" output lines. Steps that
    // need a page are not offered until one is known.
    QStringList pages;
    // Set when the window has a question table, so "dump-table" is only offered then.
    bool hasTable = false;

    // The returned pointer points into `controls` and lasts only until that vector is cleared or
    // grows.
    Control *control(const QString &controlName)
    {
        for (auto &c : controls)
            if (c.name == controlName)
                return &c;
        return nullptr;
    }
};

// QCheckBox derives from QAbstractButton, so it must be tested before the button case, or check
// boxes would be driven with click steps.
ControlType typeOf(const QWidget *w)
{
    if (qobject_cast<const QComboBox *>(w))
        return ControlType::List;
    if (qobject_cast<const QLineEdit *>(w))
        return ControlType::Edit;
    if (qobject_cast<const QCheckBox *>(w))
        return ControlType::Check;
    if (qobject_cast<const QAbstractButton *>(w))
        return ControlType::Button;
    return ControlType::Other;
}

// This maps the "kind" strings of a window dump. Unknown kinds become Other, which step never
// picks.
ControlType typeOfKind(const QString &kind)
{
    if (kind == QLatin1String("list"))
        return ControlType::List;
    if (kind == QLatin1String("edit"))
        return ControlType::Edit;
    if (kind == QLatin1String("check"))
        return ControlType::Check;
    if (kind == QLatin1String("button"))
        return ControlType::Button;
    return ControlType::Other;
}

// What a teacher (or a cat on the keyboard) types into a field.
const QStringList &typedTexts()
{
    // The texts include numbers at and past int limits, both decimal separators, markup and
    // entities, Turkish letters, format placeholders, quotes and control characters, an empty and
    // a blank string, 300 characters, and non-ASCII digits.
    static const QStringList texts = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5"),
        QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("25"), QStringLiteral("100"),
        QStringLiteral("1000"), QStringLiteral("-1"), QStringLiteral("-0"), QStringLiteral("3,5"), QStringLiteral("3.5"),
        QStringLiteral("0,001"), QStringLiteral("999999"), QStringLiteral("2147483647"), QStringLiteral("2147483648"),
        QStringLiteral("-2147483649"), QStringLiteral("99999999999999999999999"), QStringLiteral("1e308"),
        QStringLiteral("abc"), QStringLiteral("x"), QString(), QStringLiteral(" "), QStringLiteral("  7 "),
        QStringLiteral("<b>kalın</b>"), QStringLiteral("<img src=\"/etc/passwd\">"), QStringLiteral("<table><tr><td>x"),
        QStringLiteral("&lt;&amp;"), QStringLiteral("<a href=\"file:///etc\">a</a>"), QStringLiteral("Ayşe Öğretmen"),
        QStringLiteral("ğüşıöçĞÜŞİÖÇ"), QStringLiteral("İıIi"), QStringLiteral("%1 %2"), QStringLiteral("\\'\""),
        QStringLiteral("a\tb\nc"), QString(300, QLatin1Char('W')), QStringLiteral("٣"), QStringLiteral("½"),
    };
    return texts;
}

const QStringList &answerTexts()
{
    static const QStringList texts = {
        QStringLiteral("yes"), QStringLiteral("no"), QStringLiteral("cancel"), QString(), QStringLiteral("5"),
        QStringLiteral("abc"), QStringLiteral("99999999999"), QStringLiteral("-3"), QStringLiteral("Ayşe <b>Öğretmen</b>"),
    };
    return texts;
}

// The string is wrapped in single quotes, and each embedded quote becomes '\''. For example, it's
// turns into 'it'\''s'.
QString shellQuoted(const QString &s)
{
    QString q = s;
    q.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

struct RunResult
{
    // finished stays false when the process was killed at the timeout. In that case every other
    // field keeps its default, and exitCode stays -1.
    bool finished = false;
    bool crashed = false;
    int exitCode = -1;
    QList<QJsonObject> lines;
    // These are output lines that did not parse as one JSON object. verdict reports the first of
    // them.
    QStringList badLines;
    QString errors;
};

// Builds runs chunk by chunk: each driver run repeats the steps that went
// through so far, adds a few new ones and dumps every window, so the next
// chunk only uses controls a user can reach at that point.
class Explorer
{
public:
    // With `classSets`, class sets and keys of the pages seen are asked for
    // all along, whatever the window holds.
    Explorer(std::vector<WindowModel> windows, unsigned seed, bool classSets = false)
        : m_start(std::move(windows))
        , m_rng(seed)
        , m_classSets(classSets)
    {
    }

    // m_state is reset to m_start, so controls learned during the previous run are dropped while
    // known pages are kept. A random window then becomes current.
    void startRun()
    {
        m_state = m_start;
        m_current = pick(int(m_state.size()));
    }

    QString showCurrent() const { return QStringLiteral("show:%1").arg(m_state[size_t(m_current)].name); }

    // The starting window is remembered for rollback. When answerFirst is set, an answer step
    // opens the chunk to reply to the dialog the last attempt left waiting, and it counts toward
    // `length`.
    QStringList chunk(int length, int runIndex, bool answerFirst)
    {
        m_chunkStart = m_current;
        QStringList steps;
        if (answerFirst)
            steps << QStringLiteral("answer:%1").arg(oneOf(answerTexts()));
        while (steps.size() < length)
            steps << step(runIndex);
        return steps;
    }

    // The chunk did not go through: the next one starts where it started.
    void rollback() { m_current = m_chunkStart; }

    // This gives one dump per window in m_state order. explore tells whether a run got through by
    // matching the last output lines against this same order.
    QStringList dumps() const
    {
        QStringList steps;
        for (const auto &w : m_state)
            steps << QStringLiteral("dump-window:%1").arg(w.name);
        return steps;
    }

    // The state the dumps at the end of a run show; pages named in the
    // output become known to the windows that own them.
    void learn(const RunResult &run, const std::function<bool(const QString &, const QString &)> &ownsPage)
    {
        // A page is added to both m_start and m_state, so the current run and all later runs and
        // seeds know it. ownsPage decides the owner, because the output line names only the page.
        for (const QJsonObject &line : run.lines) {
            if (line.contains(QStringLiteral("controls")))
                learnWindow(line);
            for (const char *key : {"preview", "print"}) {
                if (!line.contains(QLatin1String(key)))
                    continue;
                const QString page = line.value(QLatin1String(key)).toString();
                for (size_t i = 0; i < m_start.size(); ++i)
                    if (!m_start[i].pages.contains(page) && ownsPage(m_start[i].name, page)) {
                        m_start[i].pages << page;
                        m_state[i].pages << page;
                    }
            }
        }
    }

    // The windows as a run starts, with every page seen so far.
    const std::vector<WindowModel> &start() const { return m_start; }

    // Each page is written as "Window.page", for the summary logged at the end of explore.
    QStringList pagesKnown() const
    {
        QStringList pages;
        for (const auto &w : m_start)
            for (const QString &p : w.pages)
                pages << w.name + QLatin1Char('.') + p;
        return pages;
    }

    // A step no user could take, whatever the steps before it did; it ends
    // the run with exit code 2.
    QString refusedStep()
    {
        // The candidates are an unknown button, window, timer, menu and page, a negative tick, a
        // step without a colon, and an unknown verb. Per control, they add an item that is not in
        // a list, a check value of 2, or typing into a button.
        const WindowModel &w = m_state[size_t(m_current)];
        const QString &wn = w.name;
        QStringList wrong = {
            QStringLiteral("click:%1.YokBoyleBirDugme").arg(wn),
            QStringLiteral("show:TYokBoyleBirPencere"),
            QStringLiteral("tick:%1.%2=-1").arg(wn, w.timers.isEmpty() ? QStringLiteral("Timer1") : w.timers.first()),
            QStringLiteral("tick:%1.YokBoyleBirSaat").arg(wn),
            QStringLiteral("menu:%1.YokBoyleBirMenu").arg(wn),
            QStringLiteral("dump-page:%1.YokBoyleBirSayfa").arg(wn),
            QStringLiteral("adimsiz"),
            QStringLiteral("bilinmeyen:%1").arg(wn),
        };
        // Rendering to a .txt name is only a candidate once a page of the window is known.
        if (!w.pages.isEmpty())
            wrong << QStringLiteral("render:%1.%2=sayfa.txt").arg(wn, w.pages.first());
        for (const auto &c : w.controls) {
            if (c.type == ControlType::List) {
                wrong << QStringLiteral("select:%1.%2=Yok Böyle Bir Şey").arg(wn, c.name);
            } else if (c.type == ControlType::Check) {
                wrong << QStringLiteral("check:%1.%2=2").arg(wn, c.name);
            } else if (c.type == ControlType::Button) {
                wrong << QStringLiteral("type:%1.%2=5").arg(wn, c.name);
            }
        }
        return oneOf(wrong);
    }

    // A save of one of the current window's pages, or of its key, to `stem`
    // as PDF or PNG; none while no page of the window is known.
    std::optional<SaveStep> saveStep(const QString &stem)
    {
        const WindowModel &w = m_state[size_t(m_current)];
        if (w.pages.isEmpty())
            return std::nullopt;
        // Each choice is a coin flip, for example "render-key:Win.Page=korunan.png" with file
        // "korunan.png". Win and Page here are placeholders.
        const QString verb = chance(0.5) ? QStringLiteral("render") : QStringLiteral("render-key");
        const QString page = oneOf(w.pages);
        const QString file = stem + (chance(0.5) ? QStringLiteral(".pdf") : QStringLiteral(".png"));
        return SaveStep{QStringLiteral("%1:%2.%3=%4").arg(verb, w.name, page, file), file};
    }

private:
    // This returns a value from 0 to n-1, so n must be at least 1. Callers of pick and oneOf check
    // for emptiness first.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    template <class List>
    auto oneOf(const List &l) -> decltype(l.at(0))
    {
        return l.at(pick(int(l.size())));
    }

    // Only the window named in the dump is updated, and its controls are replaced wholesale. Menu
    // items, timers, pages and hasTable are left as they were.
    void learnWindow(const QJsonObject &dump)
    {
        for (auto &w : m_state) {
            if (w.name != dump.value(QStringLiteral("window")).toString())
                continue;
            w.controls.clear();
            for (const auto &v : dump.value(QStringLiteral("controls")).toArray()) {
                const QJsonObject c = v.toObject();
                Control control{c.value(QStringLiteral("name")).toString(),
                                typeOfKind(c.value(QStringLiteral("kind")).toString()),
                                c.value(QStringLiteral("enabled")).toBool() && c.value(QStringLiteral("visible")).toBool(),
                                {}};
                for (const auto &item : c.value(QStringLiteral("items")).toArray())
                    control.items << item.toString();
                w.controls.push_back(control);
            }
        }
    }

    // This returns a random usable control of the given type in the current window, or null when
    // there is none.
    const Control *control(ControlType type)
    {
        std::vector<const Control *> found;
        for (const auto &c : m_state[size_t(m_current)].controls)
            if (c.type == type && c.usable)
                found.push_back(&c);
        return found.empty() ? nullptr : oneOf(found);
    }

    // Under classSets, a window with a known page gets a class-set or key render 6% of the time,
    // and a set asks for 1 to 3. Otherwise r picks from 1000 slots: 90 switch windows, 210 select,
    // 180 type, 60 check, 230 click, 50 menu, 50 tick, 70 answer, 15 focus, 30 page output and 15
    // dump-window.
    QString step(int runIndex)
    {
        const WindowModel &w = m_state[size_t(m_current)];
        const QString &wn = w.name;
        if (m_classSets && !w.pages.isEmpty() && chance(0.06)) {
            if (chance(0.3))
                return QStringLiteral("render-key:%1.%2=anahtar-%3-%4.png").arg(wn, oneOf(w.pages)).arg(runIndex).arg(pick(1000));
            return QStringLiteral("render-set:%1.%2=%3:set-%4-%5.pdf")
                .arg(wn, oneOf(w.pages))
                .arg(1 + pick(3))
                .arg(runIndex)
                .arg(pick(1000));
        }
        // A branch with nothing to act on draws again. The loop ends because the answer and
        // dump-window branches return unconditionally.
        for (;;) {
            const int r = pick(1000);
            if (r < 90) {
                // The current window changes here, so later steps of the same chunk target the
                // newly chosen window.
                m_current = pick(int(m_state.size()));
                const QString other = m_state[size_t(m_current)].name;
                // The split is 80% show, 10% activate and 10% close.
                if (chance(0.8))
                    return QStringLiteral("show:%1").arg(other);
                return chance(0.5) ? QStringLiteral("activate:%1").arg(other) : QStringLiteral("close:%1").arg(other);
            } else if (r < 300) {
                const Control *c = control(ControlType::List);
                if (!c || c->items.isEmpty())
                    continue;
                return QStringLiteral("select:%1.%2=%3").arg(wn, c->name, oneOf(c->items));
            } else if (r < 480) {
                const Control *c = control(ControlType::Edit);
                if (!c)
                    continue;
                return QStringLiteral("type:%1.%2=%3").arg(wn, c->name, oneOf(typedTexts()));
            } else if (r < 540) {
                const Control *c = control(ControlType::Check);
                if (!c)
                    continue;
                return QStringLiteral("check:%1.%2=%3").arg(wn, c->name, chance(0.5) ? QStringLiteral("1") : QStringLiteral("0"));
            } else if (r < 770) {
                const Control *c = control(ControlType::Button);
                if (!c)
                    continue;
                return QStringLiteral("click:%1.%2").arg(wn, c->name);
            } else if (r < 820) {
                if (w.menuItems.isEmpty())
                    continue;
                return QStringLiteral("menu:%1.%2").arg(wn, oneOf(w.menuItems));
            } else if (r < 870) {
                if (w.timers.isEmpty())
                    continue;
                const QString timer = oneOf(w.timers);
                // A tick is plain 30% of the time, and otherwise carries a count from 0 to 29.
                return chance(0.3) ? QStringLiteral("tick:%1.%2").arg(wn, timer)
                                   : QStringLiteral("tick:%1.%2=%3").arg(wn, timer).arg(pick(30));
            } else if (r < 940) {
                return QStringLiteral("answer:%1").arg(oneOf(answerTexts()));
            } else if (r < 955) {
                const Control *c = control(oneOf(std::vector<ControlType>{ControlType::List, ControlType::Edit,
                                                                          ControlType::Check, ControlType::Button}));
                if (!c)
                    continue;
                return QStringLiteral("focus:%1.%2").arg(wn, c->name);
            } else if (r < 985) {
                if (w.pages.isEmpty())
                    continue;
                if (chance(0.5))
                    return QStringLiteral("dump-page:%1.%2").arg(wn, oneOf(w.pages));
                if (chance(0.5) && w.hasTable)
                    return QStringLiteral("dump-table:%1").arg(wn);
                // A window with a key writes it once a sheet is made, whatever
                // its questions are now; before, "Bak" is disabled and the step
                // is refused.
                if (chance(0.3))
                    return QStringLiteral("render-key:%1.%2=anahtar-%3-%4.%5")
                        .arg(wn, oneOf(w.pages))
                        .arg(runIndex)
                        .arg(pick(1000))
                        .arg(chance(0.5) ? QStringLiteral("png") : QStringLiteral("pdf"));
                return QStringLiteral("render:%1.%2=sayfa-%3-%4.%5")
                    .arg(wn, oneOf(w.pages))
                    .arg(runIndex)
                    .arg(pick(1000))
                    .arg(chance(0.5) ? QStringLiteral("png") : QStringLiteral("pdf"));
            } else {
                return QStringLiteral("dump-window:%1").arg(wn);
            }
        }
    }

    // m_start is the windows as each run begins, growing only in pages. m_state is the current
    // run's view, refreshed by dumps.
    std::vector<WindowModel> m_start;
    std::vector<WindowModel> m_state;
    std::mt19937 m_rng;
    bool m_classSets = false;
    int m_current = 0;
    // This is the index into m_state where the current chunk began, restored by rollback.
    int m_chunkStart = 0;
};

class NoOpening : public Shell
{
public:
    // These are paths the program asked to open. explore fails if any appear, since opening is
    // replaced by recording here.
    QStringList opened;
    bool openFile(const QString &path) override
    {
        opened << path;
        return true;
    }
};

class NoOutput : public TestPageOutput
{
public:
    void preview(const PageTemplate &) override {}
    // Preview does nothing and printing reports success, so the in-process windows have no output
    // of their own.
    bool print(const PageTemplate &) override { return true; }
};

} // namespace

class TestSmokeRandomSteps : public QObject
{
    Q_OBJECT
private:
    // This is the working directory of every driver process. It holds the device nodes and earlier
    // files, and file names in steps are relative to it.
    QTemporaryDir m_dir;
    // The windows are created in-process only to read their controls and to answer which window
    // owns a page in learn.
    std::unique_ptr<WindowSet> m_windows;
    std::vector<WindowModel> m_models;
    NoOpening *m_shell = nullptr;
    // This is false when device nodes could not be made. In that case the full-device ending is
    // never chosen.
    bool m_fullDevices = false;

    // The driver runs in m_dir, optionally under a file-size limit. On timeout it is killed and an
    // unfinished result without output is returned. Otherwise stdout is split on newlines, and
    // each non-empty line is kept as a JSON object or recorded as a bad line.
    RunResult drive(const QStringList &arguments, qint64 sizeLimit = 0)
    {
        RunResult run;
        QProcess p;
        p.setWorkingDirectory(m_dir.path());
        if (sizeLimit > 0)
            limitFileSize(p, sizeLimit);
        p.start(QStringLiteral(SORULIK_SCRIPT), arguments);
        if (!p.waitForFinished(kRunTimeoutMs)) {
            p.kill();
            p.waitForFinished();
            return run;
        }
        run.finished = true;
        run.crashed = p.exitStatus() != QProcess::NormalExit;
        run.exitCode = p.exitCode();
        run.errors = QString::fromUtf8(p.readAllStandardError());
        for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
            if (line.isEmpty())
                continue;
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            if (error.error != QJsonParseError::NoError || !doc.isObject())
                run.badLines << QString::fromUtf8(line);
            else
                run.lines << doc.object();
        }
        return run;
    }

    // An empty result means the run is acceptable. Hangs and crashes are checked before exit
    // codes, an exit 2 needs stderr starting with "sorulik-script: ", and a non-JSON output line
    // is a fault as well.
    static QString verdict(const RunResult &run)
    {
        if (!run.finished)
            return QStringLiteral("no exit within %1 s (a hang)").arg(kRunTimeoutMs / 1000);
        if (run.crashed)
            return QStringLiteral("crashed");
        if (run.exitCode != 0 && run.exitCode != 2 && run.exitCode != 3)
            return QStringLiteral("exit code %1").arg(run.exitCode);
        if (run.exitCode == 2 && !run.errors.startsWith(QLatin1String("sorulik-script: ")))
            return QStringLiteral("exit code 2 without a message naming the step");
        if (!run.badLines.isEmpty())
            return QStringLiteral("output line that is not one JSON object: %1").arg(run.badLines.first());
        return {};
    }

    // The replay runs in a fresh temporary folder and rebuilds the failing target. A device is
    // recreated with mknod. An earlier file is rewritten, and the run is wrapped in a subshell
    // that ignores SIGXFSZ and sets ulimit -f, so oversized writes fail with an error instead of
    // killing the process.
    static QString replay(const QStringList &arguments, const FailingSave &failing)
    {
        QStringList quoted;
        for (const QString &a : arguments)
            quoted << shellQuoted(a);
        QString setUp;
        QString run = QStringLiteral("QT_QPA_PLATFORM=offscreen %1 %2")
                          .arg(QStringLiteral(SORULIK_SCRIPT), quoted.join(QLatin1Char(' ')));
        if (failing.any() && failing.limit == 0)
            setUp = QStringLiteral("mknod %1 c 1 7 && ").arg(failing.file);
        if (failing.limit > 0) {
            setUp = QStringLiteral("printf %1 > %2 && ").arg(shellQuoted(QString::fromUtf8(kKept)), failing.file);
            run = QStringLiteral("(trap '' XFSZ; ulimit -f %1 && %2)").arg(failing.limit / 1024).arg(run);
        }
        return QStringLiteral("cd \"$(mktemp -d)\" && %1%2").arg(setUp, run);
    }

    // The target must be untouched whether or not the run got through: the device must still be a
    // character device, and the earlier file must still hold kKept. Only when the run got through
    // must it also end with exit 2 and a message naming the file in native separators, or one of
    // the two messages that refuse the save before writing.
    QString failedSaveFault(const RunResult &run, const FailingSave &failing, bool through) const
    {
        const QString path = m_dir.filePath(failing.file);
        if (failing.limit == 0 && !isCharacterDevice(path))
            return QStringLiteral("a failed save replaced the device %1").arg(failing.file);
        if (failing.limit > 0) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly) || f.readAll() != kKept)
                return QStringLiteral("a failed save changed the earlier file %1").arg(failing.file);
        }
        if (!through)
            return {};
        if (run.exitCode != 2)
            return QStringLiteral("a save that cannot succeed ended with exit code %1").arg(run.exitCode);
        const QString named = QStringLiteral("\u201C%1\u201D dosyası yazılamadı: ").arg(QDir::toNativeSeparators(path));
        if (!run.errors.contains(named) && !run.errors.contains(QLatin1String("no sheet made"))
            && !run.errors.contains(QLatin1String("has no answer key")))
            return QStringLiteral("a failed save without a message naming the file");
        return {};
    }

    // The earlier files the failing saves are tried on, as they were.
    bool keepFiles()
    {
        for (const QString &ext : {QStringLiteral(".pdf"), QStringLiteral(".png")}) {
            QFile f(m_dir.filePath(kKeptStem + ext));
            if (!f.open(QIODevice::WriteOnly) || f.write(kKept) != kKept.size())
                return false;
        }
        return true;
    }

private slots:
    // Platform services are replaced before any window exists: a fixed clock, scripted dialogs,
    // silent output, a recording shell and stopped timers. The current directory is switched to
    // m_dir only while the windows are created, so files they write then land in the test folder.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The windows are created here only to find their controls, menu
        // items and timers; nothing is shown, printed or opened.
        auto clock = std::make_unique<FixedClock>();
        clock->seconds = 1700000000;
        clock->date = QDate::fromString(kToday, Qt::ISODate);
        platform().setClock(std::move(clock));
        platform().setDialogs(std::make_unique<ScriptedDialogs>());
        platform().setOutput(std::make_unique<NoOutput>());
        auto shell = std::make_unique<NoOpening>();
        m_shell = shell.get();
        platform().setShell(std::move(shell));
        platform().setTimersRun(false);
        const QString before = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        m_windows = std::make_unique<WindowSet>();
        m_windows->createAll();
        QDir::setCurrent(before);

        // Only widgets that SorulikWindow::controlKind recognises and that have an object name
        // become controls. Actions named with a "qt_" prefix are skipped.
        for (const auto &entry : windowEntries()) {
            SorulikWindow *window = m_windows->find(entry.className);
            QVERIFY2(window, qPrintable(entry.className));
            WindowModel model;
            model.name = entry.className;
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (SorulikWindow::controlKind(w).isEmpty() || w->objectName().isEmpty())
                    continue;
                Control c{w->objectName(), typeOf(w), w->isEnabled() && w->isVisibleTo(window), {}};
                if (auto *list = qobject_cast<QComboBox *>(w))
                    for (int i = 0; i < list->count(); ++i)
                        c.items << list->itemText(i);
                model.controls.push_back(c);
            }
            for (QAction *a : window->findChildren<QAction *>())
                if (!a->objectName().isEmpty() && !a->objectName().startsWith(QLatin1String("qt_")))
                    model.menuItems << a->objectName();
            for (QTimer *t : window->findChildren<QTimer *>())
                if (!t->objectName().isEmpty())
                    model.timers << t->objectName();
            model.hasTable = window->questionTable() != nullptr;
            m_models.push_back(model);
        }
        // At least two windows are required, so that window-switching steps have somewhere to go.
        QVERIFY(m_models.size() > 1);

        // Both device nodes must succeed, since saveStep may pick either extension.
        m_fullDevices = makeFullDevice(m_dir.filePath(kFullStem + QStringLiteral(".pdf")))
            && makeFullDevice(m_dir.filePath(kFullStem + QStringLiteral(".png")));
        if (!m_fullDevices)
            qInfo("no device nodes here: no saves to a full device");
        QVERIFY(keepFiles());
    }

    void randomSteps_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {8u, 1u, 2u, 3u, 5u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void randomSteps()
    {
        QFETCH(unsigned, seed);
        explore(seed, 240, false);
    }

    // Class sets and keys asked for from whatever the windows hold, bad input
    // included: a message or a set, never an abort.
    void classSetsAndKeysFromAnyInput_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (unsigned seed : {4u, 6u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void classSetsAndKeysFromAnyInput()
    {
        QFETCH(unsigned, seed);
        explore(seed, 160, true);
    }

private:
    // Runs keep being built until stepsPerSeed steps are accepted. Each run gets a clock offset by
    // seed and run index, a target length of 50 to 100, and a prefix opening with a show of a
    // random window. Every chunk of 10 to 20 steps is tried in a new process that replays the
    // prefix, the chunk and the dumps.
    void explore(unsigned seed, int stepsPerSeed, bool classSets)
    {
        Explorer explorer(m_models, seed, classSets);
        std::mt19937 sizes(seed * 7919u);
        auto between = [&sizes](int from, int to) { return std::uniform_int_distribution<int>(from, to)(sizes); };
        int accepted = 0, runs = 0, processes = 0, refused = 0, dialogs = 0, failedSaves = 0;
        QElapsedTimer clock;
        clock.start();
        while (accepted < stepsPerSeed) {
            const QStringList opening = {QStringLiteral("--clock"), QString::number(1700000000 + 1000 * qint64(seed) + runs),
                                         QStringLiteral("--today"), kToday};
            const int runLength = between(50, 100);
            explorer.startRun();
            QStringList prefix{explorer.showCurrent()};
            int refusedInARow = 0;
            bool answerFirst = false;
            while (prefix.size() < runLength && refusedInARow < 2) {
                const QStringList chunk = explorer.chunk(between(10, 20), runs, answerFirst);
                const QStringList dumps = explorer.dumps();
                // The chunk is the run's last when it reaches runLength. Only a last chunk may end
                // with a refused step or a failing save, placed after the dumps.
                const bool last = prefix.size() + chunk.size() >= runLength;
                QStringList steps = prefix + chunk + dumps;
                const bool endRefused = last && between(0, 1) == 1;
                FailingSave failing;
                if (endRefused) {
                    // Two in three end with a save that cannot succeed instead.
                    const int ending = between(0, 2);
                    std::optional<SaveStep> save;
                    if (ending == 1 && m_fullDevices)
                        save = explorer.saveStep(kFullStem);
                    else if (ending == 2)
                        save = explorer.saveStep(kKeptStem);
                    if (save) {
                        failing = FailingSave{save->file, ending == 2 ? kSizeLimit : 0};
                        steps << save->step;
                    } else {
                        steps << explorer.refusedStep();
                    }
                }
                const RunResult run = drive(opening + steps, failing.limit);
                ++processes;
                failedSaves += failing.any();
                checkRun(run, opening, steps, failing);
                if (QTest::currentTestFailed())
                    return;
                // The run got through when its last lines are the window dumps in order; for
                // example, with five windows the last five lines must name them. A process that
                // stopped at a refused step or a waiting dialog never prints them.
                bool through = run.lines.size() >= dumps.size();
                for (int i = 0; through && i < dumps.size(); ++i)
                    through = run.lines.at(run.lines.size() - dumps.size() + i).value(QStringLiteral("window"))
                        == dumps.at(i).section(QLatin1Char(':'), 1);
                if (failing.any()) {
                    const QString fault = failedSaveFault(run, failing, through);
                    if (!fault.isEmpty()) {
                        reportFault(fault, opening, steps, failing);
                        return;
                    }
                    if (!keepFiles())
                        QFAIL("the earlier files cannot be written again");
                } else if (through && endRefused && run.exitCode != 2) {
                    reportFault(QStringLiteral("a step no user could take went through"), opening, steps, failing);
                    return;
                }
                // Without a refused ending, getting through also needs exit 0. With one, exit 2 is
                // expected, so only the dumps count.
                if (!endRefused)
                    through = through && run.exitCode == 0;
                // An accepted chunk joins the prefix, and its dumps update the explorer. A
                // rejected one is rolled back: after exit 3 the next chunk opens with an answer,
                // and two rejections in a row end the run early.
                if (through) {
                    prefix += chunk;
                    accepted += chunk.size();
                    explorer.learn(run, [this](const QString &window, const QString &page) {
                        return m_windows->find(window)->pageTemplate(page) != nullptr;
                    });
                    refusedInARow = 0;
                    answerFirst = false;
                } else {
                    explorer.rollback();
                    ++refusedInARow;
                    answerFirst = run.exitCode == 3;
                    refused += run.exitCode == 2;
                    dialogs += run.exitCode == 3;
                }
            }
            ++runs;
        }
        qInfo("%d steps in %d runs, %d driver processes (%d refused a step, %d waited for an answer, %d ended "
              "with a save that cannot succeed), %lld ms; pages: %s",
              accepted, runs, processes, refused, dialogs, failedSaves, qint64(clock.elapsed()),
              qPrintable(explorer.pagesKnown().join(QLatin1Char(' '))));
        // Later seeds start from the pages this one found.
        m_models = explorer.start();
        // The recording shell must stay empty through the whole seed.
        QVERIFY2(m_shell->opened.isEmpty(), qPrintable(m_shell->opened.join(QLatin1Char(' '))));
    }

    // A fault fails the test with the shortest list of steps that still
    // shows it, ready to paste into a shell.
    void checkRun(const RunResult &run, const QStringList &opening, const QStringList &steps, const FailingSave &failing)
    {
        // The smallest failing prefix is found by bisection, assuming longer prefixes keep
        // failing. For example, with 40 steps and a fault from step 23, mid 20 passes, then 30, 25
        // and 23 fail and 22 passes, leaving 23.
        const QString fault = verdict(run);
        if (fault.isEmpty())
            return;
        int shortest = steps.size();
        if (run.finished) {
            int lo = 1;
            while (lo < shortest) {
                const int mid = (lo + shortest) / 2;
                if (verdict(drive(opening + steps.mid(0, mid), failing.limit)).isEmpty())
                    lo = mid + 1;
                else
                    shortest = mid;
            }
        }
        // A hang is not narrowed down: every try would wait for the whole timeout.
        const QString last = steps.at(shortest - 1);
        // The last kept step is named only for finished runs, since a hang's list is not
        // shortened.
        const QString where = run.finished ? QStringLiteral(" at step \"%1\"").arg(last) : QString();
        reportFault(QStringLiteral("%1%2; stderr: %3").arg(fault, where, run.errors.trimmed()), opening,
                    steps.mid(0, shortest), failing);
    }

    // QTest shortens long messages, so the replay goes to standard error whole.
    void reportFault(const QString &fault, const QStringList &opening, const QStringList &steps,
                     const FailingSave &failing)
    {
        // The whole message and replay go to stderr. The QTest failure shows only the first 400
        // characters of the fault.
        const QString message = QStringLiteral("%1\nreplay:\n%2\n").arg(fault, replay(opening + steps, failing));
        std::fputs(message.toUtf8().constData(), stderr);
        QVERIFY2(false, qPrintable(fault.left(400) + QStringLiteral(" (replay on standard error)")));
    }
};

QTEST_MAIN(TestSmokeRandomSteps)
#include "tst_smoke_random_steps.moc"
