#include "core/desktop.h"

#include "core/brand.h"
#include "core/page.h"
#include "core/pageoutput.h"
#include "core/platform.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

#include <functional>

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
