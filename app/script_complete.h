#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// Shell completion of a sorulik-script command line (the bash completion
// asks `sorulik-script --complete WORD [EARLIER-WORD...]`): the whole words
// that may stand where WORD is being typed, i.e. options, steps, window names,
// control, menu item, timer and page names, and the items of a list. The
// earlier select, type and check steps are taken first, so that a list filled
// by an earlier choice offers its items. Nothing is shown, printed or written.
// Needs the application object.
QStringList scriptCompletions(const QString &word, const QStringList &earlier);

// `--complete WORD [EARLIER-WORD...]`: writes the completions, one a line.
// Exit code 0, or 2 without a word.
int runScriptCompletion(const QStringList &arguments, FILE *out, FILE *err);
