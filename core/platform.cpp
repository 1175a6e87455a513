#include "core/platform.h"

#include "core/desktop.h"
#include "core/page.h"

#include <QDateTime>

qint64 Clock::secondsSinceEpoch() const
{
    return QDateTime::currentSecsSinceEpoch();
}

QDate Clock::today() const
{
    return QDate::currentDate();
}

Platform::Platform()
    : m_clock(std::make_unique<Clock>())
    , m_dialogs(std::make_unique<WidgetDialogs>())
    , m_output(std::make_unique<WidgetPageOutput>())
    , m_shell(std::make_unique<DesktopShell>())
{
}

Platform &platform()
{
    static Platform instance;
    return instance;
}

QString siteName()
{
    return QStringLiteral("sorulik.org");
}

QString applicationTitle()
{
    return QStringLiteral("Sorulik");
}

bool PageOutput::printDocument(const std::vector<PageTemplate> &pages, const QString &name)
{
    Q_UNUSED(name);
    for (const PageTemplate &page : pages) {
        if (!print(page))
            return false;
    }
    return true;
}
