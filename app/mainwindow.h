#pragma once

#include "core/window.h"

#include <QDate>

#include <functional>

class QLabel;
class WindowSet;

// Release date of this build.
constexpr quint16 kReleaseYear = 2011;
constexpr quint16 kReleaseMonth = 9;
constexpr quint16 kReleaseDay = 15;

// Approximate days between the release date and `today` (365-day years,
// 30-day months); the update reminder is due above 180.
int daysSinceRelease(const QDate &today);
bool reminderDue(const QDate &today);
QString lastUpdateText();
QString reminderNotice();

// The main menu: one button per topic or tool, the release-date line and
// the update reminder.
class TFormSorulikAna : public SorulikWindow
{
    Q_OBJECT
public:
    // Opens the sheet of a code in its window: the window, or nullptr with
    // the reason.
    using CodeOpener = std::function<SorulikWindow *(const QString &code, QString &refusal)>;

    TFormSorulikAna(WindowSet &windows, CodeOpener openCode);

    void FormCreate() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // "Kodla Hazırla": asks for a sheet's code and opens that sheet.
    void openByCode();

    WindowSet &m_windows;
    CodeOpener m_openCode;
    QLabel *m_panel2 = nullptr;
};
