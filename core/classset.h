#pragma once

#include "core/platform.h"

#include <QHash>
#include <QSet>
#include <QString>

class PageTemplate;

// The pieces of a class set: many sheets made one after another from one
// reading of a window's settings.
namespace classset {

inline constexpr int kMaxPupils = 60;

// The dialogs of a class set: each question, input box and message is shown
// once; the sheets after the first get the answers given for the first.
class OnceDialogs : public Dialogs
{
public:
    explicit OnceDialogs(Dialogs &shown) : m_shown(shown) {}
    bool question(const QString &caption, const QString &text) override;
    QString input(const QString &caption, const QString &prompt, const QString &proposed) override;
    void notice(const QString &caption, const QString &text) override;
    void error(const QString &text) override;

private:
    Dialogs &m_shown;
    QHash<QString, bool> m_questions;
    QHash<QString, QString> m_inputs;
    QSet<QString> m_messages;
};

// What the footer's corner says of a sheet of a set: "Sayfa 7" on a sheet,
// "Sayfa 7 — cevap anahtarı" on its key; with a class list the key says
// whose it is: "Ayşe Yılmaz — cevap anahtarı".
QString sheetMark(int number, const QString &pupil, bool key);
// Writes that mark at the right end of the footer ribbon's band, in the
// footer's font, with the sheet's code before it (written whole, the mark
// giving up room for it); the ribbon shows through both.
void addSheetMark(PageTemplate &page, const QString &mark, const QString &code, bool key);
// Writes a pupil's name on the sheet's name line ("Adı Soyadı: Ayşe Yılmaz");
// a name longer than the line shrinks, then is cut with "…".
void writePupilName(PageTemplate &page, const QString &name);

} // namespace classset
