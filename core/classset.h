#pragma once

#include "core/platform.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>

#include <vector>

class PageTemplate;
class QWidget;

// The pieces of a class set: many sheets made one after another from one
// window's settings, as if "Yeni Hazırla" were pressed once per pupil.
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

// Puts a Dialogs in place of the platform's for as long as it lives.
class DialogsInPlace
{
public:
    explicit DialogsInPlace(std::unique_ptr<Dialogs> dialogs);
    ~DialogsInPlace();
    DialogsInPlace(const DialogsInPlace &) = delete;
    DialogsInPlace &operator=(const DialogsInPlace &) = delete;

private:
    std::unique_ptr<Dialogs> m_saved;
};

// What a window's controls show and allow (enabled, hidden, chosen item,
// text, tick), taken before a class set and put back after it without
// running any change handler.
class ControlStates
{
public:
    explicit ControlStates(QWidget *window);
    void restore() const;

private:
    struct State
    {
        QPointer<QWidget> control;
        bool enabled = true;
        bool hidden = false;
        int index = -1;
        QString text;
        bool checked = false;
    };
    std::vector<State> m_states;
};

// The sheet's number in the footer's corner: "Sayfa 7" on a sheet,
// "Sayfa 7 — cevap anahtarı" on its key.
void addSheetNumber(PageTemplate &page, int number, bool key);

} // namespace classset
