#include "app/application.h"
#include "app/windowset.h"
#include "core/window.h"

int main(int argc, char **argv)
{
    SorulikApplication app(argc, argv);
    WindowSet windows;
    windows.createAll();
    windows.find(QStringLiteral("TFormSorulikAna"))->showWindow();
    app.exec();
    return 0;
}
