#include "app/application.h"
#include "app/windowset.h"
#include "core/handlers.h"
#include "core/window.h"

int main(int argc, char **argv)
{
    SorulikApplication app(argc, argv);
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
