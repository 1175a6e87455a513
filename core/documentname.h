#pragma once

#include <QString>
#include <QStringList>

// How a sheet is named where the teacher meets it outside the program: the
// suggested name of a saved file and the title of a print job.

// The parts that are not empty joined by " - " ("Dört İşlem - Eldeli
// Toplama - 13.12.2026"); a date's slashes become points, and characters a
// file name cannot hold on any desktop become blanks.
QString documentTitle(const QStringList &parts);

// `path` ending in `suffix` (".pdf"): added when the name typed has none, or
// another one, in any case of letters.
QString withSuffix(const QString &path, const QString &suffix);
