/*
 * Reads and writes the program's remembered choices in one QSettings store, named by kOrganisation
 * for both organisation and application. Each read and each write opens its own QSettings object,
 * so no state is held between calls.
 */
#include "core/usersettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kOrganisation = QStringLiteral("Sorulik");
const QString kSaveFolderKey = QStringLiteral("kaydet/klasor");
const QString kZoomKey = QStringLiteral("onizleme/yakinlik");
const QString kReminderKey = QStringLiteral("hatirlatma/gosterme");
const QString kFit = QStringLiteral("sigdir");

// The value kept under `key`; an empty one when nothing is kept.
QVariant kept(const QString &key)
{
    return QSettings(kOrganisation, kOrganisation).value(key);
}

void keep(const QString &key, const QVariant &value)
{
    QSettings settings(kOrganisation, kOrganisation);
    settings.setValue(key, value);
}

} // namespace

namespace usersettings {

QString saveFolder()
{
    const QString folder = kept(kSaveFolderKey).toString();
    // A remembered folder that no longer exists falls back to the documents folder, then to the
    // home folder.
    if (!folder.isEmpty() && QDir(folder).exists())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

void rememberSaveFolder(const QString &folder)
{
    keep(kSaveFolderKey, QDir::cleanPath(folder));
}

std::optional<double> previewZoom()
{
    const QString zoom = kept(kZoomKey).toString();
    bool ok = false;
    const double factor = zoom.toDouble(&ok);
    // The word written for fitting, an empty value before any choice, and any stored text that is
    // not a positive number all read as no factor.
    if (!ok || factor <= 0)
        return std::nullopt;
    return factor;
}

void rememberPreviewZoom(std::optional<double> factor)
{
    keep(kZoomKey, factor ? QString::number(*factor) : kFit);
}

bool reminderOff()
{
    return kept(kReminderKey).toBool();
}

void setReminderOff(bool off)
{
    keep(kReminderKey, off);
}

} // namespace usersettings
