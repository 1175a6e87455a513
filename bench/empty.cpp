// The smallest Qt Widgets program: start-up and exit, the yardstick for the
// application's own start-up.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
