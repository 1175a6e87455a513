/*
 * Turns exercise lines into bytes in code page 1254 and saves them. writeTextFile encodes first
 * and passes bytes to saveFile only when encoding succeeded, so an encoding failure is reported
 * through SaveResult with the path and leaves the file untouched.
 */
#include "tools/eski/textfile.h"

#include "core/savefile.h"

#include <QStringEncoder>

namespace eski {

QString textFileName()
{
    return QStringLiteral("Sorulik.txt");
}

QByteArray encodeLines(const QStringList &lines, QString *error)
{
    QStringEncoder encoder("windows-1254");
    if (!encoder.isValid()) {
        *error = QStringLiteral("bu bilgisayarda Türkçe kod sayfası (1254) bulunamadı");
        return {};
    }
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    QByteArray bytes = encoder.encode(text);
    // A character the code page cannot hold sets the encoder's error state, and the bytes made so
    // far are dropped.
    if (encoder.hasError()) {
        *error = QStringLiteral("bir alıştırmada Türkçe kod sayfasıyla (1254) yazılamayan bir harf var");
        return {};
    }
    return bytes;
}

QString writeTextFile(const QString &path, const QStringList &lines)
{
    QString encodingError;
    const QByteArray bytes = encodeLines(lines, &encodingError);
    if (!encodingError.isEmpty())
        return SaveResult::failed(path, encodingError).message();
    return saveFile(path, bytes).message();
}

} // namespace eski
