#include "app/application.h"
#include "app/windowset.h"
#include "core/desktop.h"
#include "core/handlers.h"
#include "core/platform.h"
#include "core/translation.h"
#include "core/window.h"

int main(int argc, char **argv)
{
    useTurkishLocale();
    SorulikApplication app(argc, argv);
    app.setDesktopIcon();
    Platform &desktop = platform();
    desktop.setClock(std::make_unique<Clock>());
    auto dialogs = std::make_unique<WidgetDialogs>();
    auto shell = std::make_unique<DesktopShell>();
    desktop.setOutput(std::make_unique<WidgetPageOutput>(*dialogs, *shell));
    desktop.setDialogs(std::move(dialogs));
    desktop.setShell(std::move(shell));
    WindowSet windows;
    // An error while the windows are made is shown like any other; the
    // program then ends normally.
    runHandler([&] {
        windows.createAll();
        windows.find(QStringLiteral("TFormSorulikAna"))->showWindow();
        app.exec();
    });
    return 0;
}
