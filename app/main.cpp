#include "app/application.h"
#include "app/windowset.h"
#include "core/desktop.h"
#include "core/handlers.h"
#include "core/platform.h"
#include "core/window.h"

int main(int argc, char **argv)
{
    SorulikApplication app(argc, argv);
    app.setDesktopIcon();
    Platform &desktop = platform();
    desktop.setClock(std::make_unique<Clock>());
    desktop.setDialogs(std::make_unique<WidgetDialogs>());
    desktop.setOutput(std::make_unique<WidgetPageOutput>());
    desktop.setShell(std::make_unique<DesktopShell>());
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
