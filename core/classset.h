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

// The sheet's number in the footer's corner: "Sayfa 7" on a sheet,
// "Sayfa 7 — cevap anahtarı" on its key.
void addSheetNumber(PageTemplate &page, int number, bool key);

} // namespace classset
