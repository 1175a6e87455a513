/*
 * Gives the seams their default behaviour: the real clock, dialog fallbacks that ask only once,
 * and the single Platform instance.
 */
#include "core/platform.h"

#include <QDateTime>

qint64 Clock::secondsSinceEpoch() const
{
    return QDateTime::currentSecsSinceEpoch();
}

QDate Clock::today() const
{
    return QDate::currentDate();
}

std::optional<QString> Dialogs::checkedInput(const QString &caption, const QString &prompt, const QString &proposed,
                                             const InputCheck &check)
{
    // Dialogs that cannot keep a box open say why the text was refused.
    const QString typed = input(caption, prompt, proposed);
    const std::optional<InputRefusal> refused = check(typed);
    // A cancelled box gives back the proposed text, which is checked like a typed one.
    if (!refused)
        return typed;
    error(refused->message);
    return std::nullopt;
}

bool Dialogs::noticeWithOffer(const QString &caption, const QString &text, const QString &)
{
    notice(caption, text);
    // No check box is shown, so none can be ticked.
    return false;
}

QString Dialogs::saveFileName(const QString &, const QString &, const QString &)
{
    return {};
}

void Platform::missing(const char *what)
{
    qFatal("Sorulik: no %s installed before its first use", what);
}

Platform &platform()
{
    // Built on the first call; only this friend can construct a Platform.
    static Platform instance;
    return instance;
}
