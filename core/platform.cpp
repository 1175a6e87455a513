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

void Platform::missing(const char *what)
{
    qFatal("Sorulik: no %s installed before its first use", what);
}

Platform &platform()
{
    static Platform instance;
    return instance;
}
