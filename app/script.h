#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// Runs the real application without showing anything and drives its
// windows step by step from a list of steps. Dialogs, previews, print jobs and
// requests to open files are written as JSON lines instead of appearing.
// Exit codes: 0 done, 2 a step a user could not take or a bad argument,
// 3 a dialog with no answer queued.
int runScript(const QStringList &arguments, FILE *out, FILE *err);
