#pragma once

// Shared by the classic generator's tests: a window driven in this process
// with its file written into a temporary folder, and driver runs in a folder
// of their own.

#include "core/platform.h"
#include "core/random.h"
#include "windowtest.h"
#include "tools/eski/window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace eskitest {

class RecordingShell : public Shell
{
public:
    QStringList opened;
    bool openFile(const QString &path) override
    {
        opened << path;
        return true;
    }
};

// One press of "Ödev Hazırla >>": the menu item, then what the user fills in
// (an empty list text leaves the list without a choice).
struct Press
{
    QString item;
    QString count;
    QString list1;
    QString list2;
    bool check = false;
};

// The window of the classic generator in this process, writing into a
// temporary working folder, with recorded dialogs and shell requests.
class Bench
{
public:
    Bench()
    {
        platform().setTimersRun(false);
        m_dialogs = installTestPlatform(std::nullopt).dialogs;
        auto shell = std::make_unique<RecordingShell>();
        m_shell = shell.get();
        platform().setShell(std::move(shell));
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        window = std::make_unique<TFormSorulikEski>();
        window->FormCreate();
    }
    ~Bench() { QDir::setCurrent(m_previous); }

    ScriptedDialogs &dialogs() { return *m_dialogs; }
    RecordingShell &shell() { return *m_shell; }
    QString filePath() const { return QDir(m_dir.path()).filePath(QStringLiteral("Sorulik.txt")); }
    QString folder() const { return m_dir.path(); }

    template <class T>
    T *control(const QString &name) const
    {
        return window->findChild<T *>(name);
    }

    bool choose(const QString &menuItem)
    {
        QAction *a = window->findChild<QAction *>(menuItem);
        if (!a)
            return false;
        a->trigger();
        return true;
    }

    // Fills in and presses; false when a control the press needs is missing.
    bool press(const Press &p)
    {
        if (!choose(p.item))
            return false;
        control<QLineEdit>(QStringLiteral("Edit1"))->setText(p.count);
        if (!pick(QStringLiteral("ComboBox1"), p.list1) || !pick(QStringLiteral("ComboBox2"), p.list2))
            return false;
        control<QCheckBox>(QStringLiteral("CheckBox1"))->setChecked(p.check);
        control<QPushButton>(QStringLiteral("Button1"))->click();
        return true;
    }

    QByteArray bytes() const
    {
        QFile f(filePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<TFormSorulikEski> window;

private:
    bool pick(const QString &name, const QString &text)
    {
        if (text.isEmpty())
            return true;
        auto *list = control<QComboBox>(name);
        const int index = list->findText(text, Qt::MatchExactly);
        if (!list->isVisibleTo(window.get()) || index < 0)
            return false;
        list->setCurrentIndex(index);
        return true;
    }

    QTemporaryDir m_dir;
    QString m_previous;
    ScriptedDialogs *m_dialogs = nullptr;
    RecordingShell *m_shell = nullptr;
};

// The lines of a written file: every line must end in CR LF, and the bytes
// are read in code page 1254. `ok` is false for a bare LF, a missing final
// line end or bytes outside the code page.
inline QStringList fileLines(const QByteArray &bytes, bool *ok)
{
    *ok = true;
    QStringList lines;
    if (bytes.isEmpty())
        return lines;
    if (!bytes.endsWith("\r\n"))
        *ok = false;
    QStringDecoder decoder("windows-1254");
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        *ok = false;
    lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString &l : lines)
        if (l.contains(u'\n') || l.contains(u'\r'))
            *ok = false;
    return lines;
}

// A driver run in `folder` (its working directory, where the file lands).
inline ScriptRun runDriverIn(const QString &folder, const QStringList &arguments)
{
    ScriptRun run;
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(SORULIK_SCRIPT), arguments);
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        run.errors = QStringLiteral("driver did not finish");
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.errors = QString::fromUtf8(p.readAllStandardError());
    const QList<QByteArray> out = p.readAllStandardOutput().split('\n');
    for (const QByteArray &line : out)
        if (!line.trimmed().isEmpty())
            run.lines << QJsonDocument::fromJson(line).object();
    return run;
}

} // namespace eskitest
