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
