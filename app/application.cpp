#include "app/application.h"

#include "core/fonts.h"
#include "core/handlers.h"
#include "core/platform.h"

SorulikApplication::SorulikApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(applicationTitle());
    setApplicationVersion(QStringLiteral("3.2.0"));
    installFontSubstitutions();
}

bool SorulikApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    runHandler([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
