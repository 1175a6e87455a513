#include "core/savefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

SaveResult SaveResult::failed(const QString &path, const QString &reason)
{
    SaveResult result;
    result.m_message = QStringLiteral("\u201C%1\u201D dosyası yazılamadı: %2.")
                           .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), reason);
    return result;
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

// Qt reports a failed write in English, or not at all when only part of the
// data went out; the system's own error number says why in a few words.
QString writeFailure(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("diskte yer kalmadı");
    case EDQUOT:
        return QStringLiteral("diskte size ayrılan yer doldu");
    case EFBIG:
        return QStringLiteral("dosya, izin verilen en büyük dosya boyutunu aşıyor");
    case EROFS:
        return QStringLiteral("disk yalnızca okunabilir");
    case EIO:
        return QStringLiteral("disk yazma hatası verdi");
    default:
        return QStringLiteral("diske yazılamadı, disk dolu olabilir");
    }
}

// Every byte through one unbuffered write, so its count and the system's error
// number are those of the last call to the disk.
bool writeAll(QFileDevice &file, const QByteArray &content, int *error)
{
    errno = 0;
    const qint64 written = file.write(content);
    *error = errno;
    return written == content.size();
}

// A device or another special file takes the bytes itself; a temporary file
// renamed over it would put a plain file in its place.
SaveResult writeInPlace(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveResult::failed(path, QStringLiteral("aygıt yazmaya açılamadı"));
    int error = 0;
    if (!writeAll(file, content, &error))
        return SaveResult::failed(path, writeFailure(error));
    file.close();
    if (file.error() != QFileDevice::NoError)
        return SaveResult::failed(path, writeFailure(0));
    return {};
}

} // namespace

SaveResult saveFile(const QString &path, const QByteArray &content)
{
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir())
        return writeInPlace(path, content);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveResult::failed(path, openFailure(target));
    int error = 0;
    if (!writeAll(file, content, &error)) {
        file.cancelWriting();
        return SaveResult::failed(path, writeFailure(error));
    }
    if (!file.commit()) {
        if (QFileInfo(path).isDir())
            return SaveResult::failed(path, QStringLiteral("aynı adda bir klasör var"));
        return SaveResult::failed(
            path, QStringLiteral("dosya kaydedilemedi, disk dolu ya da klasör yazmaya kapalı olabilir"));
    }
    return {};
}

SaveResult saveFile(const QString &path, const ContentWriter &write)
{
    QByteArray content;
    {
        QBuffer buffer(&content);
        buffer.open(QIODevice::WriteOnly);
        if (!write(buffer))
            return SaveResult::failed(path, QStringLiteral("dosyanın içeriği hazırlanamadı"));
    }
    return saveFile(path, content);
}
