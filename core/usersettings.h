#pragma once

#include <QString>

#include <optional>

// What the program keeps between runs in the user's settings file
// (~/.config/Sorulik/Sorulik.conf, beside the last class list): the folder
// a file was last saved in, the preview's zoom and whether the update
// reminder is wanted.
namespace usersettings {

// The folder a sheet was last saved in; the user's documents folder
// ("Belgeler") before the first save or when that folder is gone.
QString saveFolder();
void rememberSaveFolder(const QString &folder);

// The preview's zoom as last chosen: a factor, or nothing for "fit the page
// to the window" (also before any choice).
std::optional<double> previewZoom();
void rememberPreviewZoom(std::optional<double> factor);

// True once the user ticked "Bir daha gösterme" under the update reminder.
bool reminderOff();
void setReminderOff(bool off);

} // namespace usersettings
