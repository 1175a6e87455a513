#pragma once

#include <QApplication>

// The application object: title, fonts, and a last net for errors that escape
// an event handler (shown in an error box; the event loop goes on).
class SorulikApplication : public QApplication
{
public:
    SorulikApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
    // The windows' icon on the desktop. Only the program sets it: the scripted
    // driver shows no window there, and decoding the pictures would take a
    // thirtieth of its start-up.
    void setDesktopIcon();
};
