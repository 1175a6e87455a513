#include "core/desktop.h"

#include "core/brand.h"
#include "core/page.h"
#include "core/pageoutput.h"
#include "core/preview.h"
#include "core/window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QScreen>
#include <QUrl>

#include <functional>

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
    previewSheet(page, {});
}

void WidgetPageOutput::previewSheet(const PageTemplate &page, const SheetExtras &extras)
{
    QWidget *opener = QApplication::activeWindow();
    const QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen();
    auto *window = new PreviewWindow(page, extras);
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

namespace {

QString failureText(PaintFailure failure)
{
    switch (failure) {
    case PaintFailure::None:
        break;
    case PaintFailure::Begin:
        return QStringLiteral("Yazıcıya bağlanılamadı.");
    case PaintFailure::NewPage:
        return QStringLiteral("Sayfa yazıcıya gönderilemedi.");
    case PaintFailure::End:
        return QStringLiteral("Yazdırma işi tamamlanamadı.");
    }
    return {};
}

// Sends the page to the printer, repeating it where the printer cannot make
// copies itself (PDF output). Returns an empty text on success, else what
// went wrong.
QString printPage(const PageTemplate &page, QPrinter &printer)
{
    setUpPageDevice(page, printer);
    printer.setDocName(QStringLiteral("%1 - %2").arg(applicationTitle(), page.name()));
    const int copies = qMax(1, page.copies());
    printer.setCopyCount(copies);
    const int pages = printer.supportsMultipleCopies() ? 1 : copies;
    return failureText(paintPages(page, printer, printer.resolution(), pages));
}

QString printPages(const std::vector<PageTemplate> &pages, const QString &name, QPrinter &printer)
{
    setUpPageDevice(pages.front(), printer);
    printer.setDocName(QStringLiteral("%1 - %2").arg(applicationTitle(), name));
    printer.setCopyCount(1);
    return failureText(paintDocument(pages, printer, printer.resolution()));
}

// One job on the default printer, with a progress box; false after telling
// the user why nothing was printed.
bool printJob(const std::function<QString(QPrinter &)> &paint)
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
    printer.setFullPage(false);
    QString failure = paint(printer);
    if (failure.isEmpty() && printer.printerState() == QPrinter::Error)
        failure = QStringLiteral("Yazdırma işi tamamlanamadı.");
    progress.close();
    if (!failure.isEmpty()) {
        platform().dialogs().error(QStringLiteral("Yazdırılamadı (%1): %2").arg(info.printerName(), failure));
        return false;
    }
    return true;
}

} // namespace

bool WidgetPageOutput::print(const PageTemplate &page)
{
    return printJob([&](QPrinter &printer) { return printPage(page, printer); });
}

bool WidgetPageOutput::printDocument(const std::vector<PageTemplate> &pages, const QString &name)
{
    if (pages.empty())
        return false;
    return printJob([&](QPrinter &printer) { return printPages(pages, name, printer); });
}

bool DesktopShell::openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
