#pragma once

#include "core/platform.h"

#include <QStringList>

#include <deque>
#include <vector>

// Dialogs that record what was asked and answer from a queue; an empty queue
// answers "no" to questions and keeps the proposed text of input boxes.
class ScriptedDialogs : public Dialogs
{
public:
    std::deque<QString> answers;
    QStringList log;

    bool question(const QString &caption, const QString &text) override;
    QString input(const QString &caption, const QString &prompt, const QString &proposed) override;
    void notice(const QString &caption, const QString &text) override;
    void error(const QString &text) override;
};

// Dialogs for code under test that asks nothing; anything asked is recorded.
Dialogs &quietDialogs();

// A page output of a test: a document is printed as one job per page.
class TestPageOutput : public PageOutput
{
public:
    bool printDocument(const std::vector<PageTemplate> &pages, const QString &name) override;
};

#include <QJsonObject>

// One run of the scripted driver: its exit code, its JSON lines and what it
// wrote to standard error.
struct ScriptRun
{
    int exitCode = -1;
    QList<QJsonObject> lines;
    QString errors;

    QList<QJsonObject> linesWith(const QString &key) const;
};

ScriptRun runDriver(const QStringList &arguments);
