#include "app/application.h"

#include "core/brand.h"
#include "core/fonts.h"
#include "core/handlers.h"
#include "core/platform.h"
#include "core/translation.h"

#include <QIcon>

// The pictures live in the static library; nothing else references them.
static void registerPictures()
{
    Q_INIT_RESOURCE(assets);
}

SorulikApplication::SorulikApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(applicationTitle());
    setApplicationVersion(QStringLiteral(SORULIK_VERSION));
    // The menu entry's name: desktops match the windows to it and its icon.
    setDesktopFileName(QStringLiteral("org.sorulik.Sorulik"));
    registerPictures();
    installFontSubstitutions();
    if (!installTurkishTranslation(*this))
        qWarning("Qt'nin Türkçe çevirisi (qtbase_tr) bulunamadı: qt6-translations-l10n paketini kurunuz.");
}

void SorulikApplication::setDesktopIcon()
{
    QIcon icon;
    for (int size : {48, 64, 128})
        icon.addFile(QStringLiteral(":/assets/icon/sorulik-%1.png").arg(size));
    setWindowIcon(icon);
}

bool SorulikApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    runHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
