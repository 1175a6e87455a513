#pragma once

class QCoreApplication;

// Makes the toolkit speak Turkish whatever the system's language: its standard
// buttons ("Evet", "Hayır", "Tamam", "İptal"), the edit fields' context menus
// and its dialogs. Loads Qt's own Turkish catalogue (qtbase_tr) from Qt's
// translations folder; the texts the application's own dialogs show are also
// given here, so they stay Turkish where that catalogue is missing. The
// locale, and with it every number format, is left alone. Returns whether
// Qt's catalogue was found.
bool installTurkishTranslation(QCoreApplication &app);
