#include "core/desktop.h"

#include "core/page.h"
#include "core/preview.h"
#include "core/window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QScreen>
#include <QUrl>

bool WidgetDialogs::question(const QString &caption, const QString &text)
{
    return QMessageBox::question(QApplication::activeWindow(), caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
        == QMessageBox::Yes;
}

QString WidgetDialogs::input(const QString &caption, const QString &prompt, const QString &proposed)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, proposed, &ok);
    return ok ? text : proposed;
}

void WidgetDialogs::notice(const QString &caption, const QString &text)
{
    QMessageBox::information(QApplication::activeWindow(), caption, text);
}

void WidgetDialogs::error(const QString &text)
{
    QMessageBox::critical(QApplication::activeWindow(), applicationTitle(), text);
}

void WidgetPageOutput::preview(const PageTemplate &page)
{
    QWidget *opener = QApplication::activeWindow();
    const QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    auto *window = new PreviewWindow(page);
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

void setUpPrinter(const PageTemplate &page, QPrinter &printer)
{
    printer.setFullPage(false);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, page.marginsMm(), QPageLayout::Millimeter));
    printer.setDocName(QStringLiteral("%1 - %2").arg(applicationTitle(), page.name()));
}

QString printPage(const PageTemplate &page, QPrinter &printer)
{
    setUpPrinter(page, printer);
    const int copies = qMax(1, page.copies());
    printer.setCopyCount(copies);
    // A printer that cannot make copies (PDF output) gets the pages repeated.
    const int pages = printer.supportsMultipleCopies() ? 1 : copies;

    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("Yazıcıya bağlanılamadı.");
    const double scale = printer.resolution() / 96.0;
    painter.scale(scale, scale);
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer.newPage())
            return QStringLiteral("Sayfa yazıcıya gönderilemedi.");
        renderPage(page, painter);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("Yazdırma işi tamamlanamadı.");
    return {};
}

bool WidgetPageOutput::print(const PageTemplate &page)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        platform().dialogs().error(QStringLiteral(
            "Yazdırılamadı: bu bilgisayarda varsayılan bir yazıcı yok.\nBir yazıcı kurup yeniden deneyiniz."));
        return false;
    }
    QProgressDialog progress(QStringLiteral("Yazdırılıyor: %1").arg(info.printerName()), QString(), 0, 0,
                             QApplication::activeWindow());
    progress.setWindowTitle(applicationTitle());
    progress.setMinimumDuration(0);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.show();
    QApplication::processEvents();

    QPrinter printer(info, QPrinter::HighResolution);
    const QString failure = printPage(page, printer);
    progress.close();
    if (!failure.isEmpty()) {
        platform().dialogs().error(QStringLiteral("Yazdırılamadı (%1): %2").arg(info.printerName(), failure));
        return false;
    }
    return true;
}

bool DesktopShell::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
