#include "testsupport.h"

bool ScriptedDialogs::question(const QString &, const QString &text)
{
    const QString a = answers.empty() ? QStringLiteral("no") : answers.front();
    if (!answers.empty())
        answers.pop_front();
    log << QStringLiteral("question:%1=%2").arg(text, a);
    return a == QStringLiteral("yes");
}

QString ScriptedDialogs::input(const QString &, const QString &prompt, const QString &proposed)
{
    QString a = proposed;
    if (!answers.empty()) {
        if (answers.front() != QStringLiteral("cancel"))
            a = answers.front();
        answers.pop_front();
    }
    log << QStringLiteral("input:%1=%2").arg(prompt, a);
    return a;
}

void ScriptedDialogs::notice(const QString &, const QString &text)
{
    log << QStringLiteral("notice:%1").arg(text);
}

void ScriptedDialogs::error(const QString &text)
{
    log << QStringLiteral("error:%1").arg(text);
}

#include <QJsonDocument>
#include <QProcess>

QList<QJsonObject> ScriptRun::linesWith(const QString &key) const
{
    QList<QJsonObject> out;
    for (const auto &l : lines)
        if (l.contains(key))
            out << l;
    return out;
}

ScriptRun runDriver(const QStringList &arguments)
{
    ScriptRun run;
    QProcess p;
    p.start(QStringLiteral(SORULIK_SCRIPT), arguments);
    if (!p.waitForFinished(120000)) {
        p.kill();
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
