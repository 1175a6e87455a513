#include "tools/eski/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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
    if (encoder.hasError()) {
        *error = QStringLiteral("bir alıştırmada Türkçe kod sayfasıyla (1254) yazılamayan bir harf var");
        return {};
    }
    return bytes;
}

namespace {

QString openFailure(const QFileInfo &target)
{
    if (target.isDir())
        return QStringLiteral("aynı adda bir klasör var");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("klasör bulunamadı");
    if (!folder.isWritable())
        return QStringLiteral("bu klasöre yazma izni yok");
    return QStringLiteral("dosya bu klasörde oluşturulamadı");
}

} // namespace

QString writeTextFile(const QString &path, const QStringList &lines)
{
    const QFileInfo target(path);
    const QString name = QDir::toNativeSeparators(target.absoluteFilePath());
    auto failed = [&](const QString &reason) {
        return QStringLiteral("\u201C%1\u201D dosyası yazılamadı: %2.").arg(name, reason);
    };

    QString encodingError;
    const QByteArray bytes = encodeLines(lines, &encodingError);
    if (!encodingError.isEmpty())
        return failed(encodingError);

    // The new lines go to a temporary file that replaces the old one only
    // when it is complete, so a full disk never leaves half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(openFailure(target));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return failed(QStringLiteral("diske yazılamadı, disk dolu olabilir"));
    }
    if (!file.commit()) {
        if (QFileInfo(path).isDir())
            return failed(QStringLiteral("aynı adda bir klasör var"));
        return failed(QStringLiteral("dosya kaydedilemedi, disk dolu ya da klasör yazmaya kapalı olabilir"));
    }
    return {};
}

} // namespace eski
