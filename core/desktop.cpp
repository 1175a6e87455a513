#include "core/desktop.h"

#include "core/page.h"
#include "core/preview.h"
#include "core/window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>
#include <QUrl>

void WidgetPageOutput::preview(const PageTemplate &page)
{
    previewSheet(page, {});
}

void WidgetPageOutput::previewSheet(const PageTemplate &page, const SheetExtras &extras)
{
    QWidget *opener = QApplication::activeWindow();
    const QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    auto *window = new PreviewWindow(page, extras, PreviewServices{m_dialogs, *this, m_shell});
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Where the desktop does not honour the maximise request (no window
    // manager, or one that ignores it) the window would open at its tiny
    // minimum size: give it the whole screen first.
    if (screen)
        window->setGeometry(screen->availableGeometry());
    SorulikWindow::belongToMainWindow(window);
    window->showMaximized();
    window->raise();
    window->activateWindow();
}

bool DesktopShell::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
