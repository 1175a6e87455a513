#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The classic generator's output: a plain text file in the Turkish Windows
// code page 1254, one exercise per line, each line ended by CR LF.
namespace eski {

// The file's name, in the current working directory.
QString textFileName();

// The lines in code page 1254, CR LF after each. Empty when the code page is
// missing or a line holds a character it cannot write; `error` then says why.
QByteArray encodeLines(const QStringList &lines, QString *error);

// Replaces the file at `path` with exactly these lines; an earlier file stays
// as it was when that fails. Returns an empty text on success, else a message
// naming the file and the reason.
QString writeTextFile(const QString &path, const QStringList &lines);

} // namespace eski
