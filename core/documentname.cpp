/*
 * Builds titles fit for file names and adds a suffix to a typed path when it lacks one.
 */
#include "core/documentname.h"

QString documentTitle(const QStringList &parts)
{
    QStringList kept;
    for (QString part : parts) {
        part.replace(QLatin1Char('/'), QLatin1Char('.'));
        for (QChar &c : part) {
            // "3/4: A" becomes "3.4: A", then "3.4  A", and simplified() gives "3.4 A".
            if (c.category() == QChar::Other_Control || QStringLiteral("\\:*?\"<>|").contains(c))
                c = QLatin1Char(' ');
        }
        part = part.simplified();
        if (!part.isEmpty())
            kept << part;
    }
    return kept.join(QStringLiteral(" - "));
}

QString withSuffix(const QString &path, const QString &suffix)
{
    if (path.endsWith(suffix, Qt::CaseInsensitive))
        return path;
    QString bare = path;
    // Trailing points are dropped so "sheet." gives "sheet.pdf" rather than "sheet..pdf".
    while (bare.endsWith(QLatin1Char('.')))
        bare.chop(1);
    return bare + suffix;
}
