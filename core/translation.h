#pragma once

class QCoreApplication;

// Makes the toolkit speak Turkish whatever the system's language: its standard
// buttons ("Evet", "Hayır", "Tamam", "İptal"), the edit fields' context menus
// and its dialogs. Loads Qt's own Turkish catalogue (qtbase_tr) from Qt's
// translations folder; the texts the application's own dialogs show are also
// given here, so they stay Turkish where that catalogue is missing. The
// locale is left to useTurkishLocale(). Returns whether Qt's catalogue was
// found.
bool installTurkishTranslation(QCoreApplication &app);

// Makes every text Qt writes itself from the locale Turkish, whatever the
// system's language: the file dialogs' sizes ("bayt", not "bytes"), dates and
// month and day names, the numbers of spin boxes. Run before the application
// object is made: Qt reads the system's locale once, at its first use. The C
// library's locale, which parses and prints numbers for other libraries, is
// left as the system has it.
void useTurkishLocale();
