#include "core/desktop.h"

#include "core/brand.h"
#include "core/page.h"
#include "core/pageoutput.h"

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

// The job's title in the printer's queue: what the teacher knows the sheet
// by, where the window gave it a title.
QString jobTitle(const PageTemplate &page, const QString &name)
{
    if (!page.documentTitle().isEmpty())
        return page.documentTitle();
    return QStringLiteral("%1 - %2").arg(applicationTitle(), name);
}

// Sends the page to the printer, repeating it where the printer cannot make
// copies itself (PDF output). Returns an empty text on success, else what
// went wrong.
QString printPage(const PageTemplate &page, QPrinter &printer)
{
    setUpPageDevice(page, printer);
    printer.setDocName(jobTitle(page, page.name()));
    const int copies = qMax(1, page.copies());
    printer.setCopyCount(copies);
    const int pages = printer.supportsMultipleCopies() ? 1 : copies;
    return failureText(paintPages(page, printer, printer.resolution(), pages));
}

QString printPages(const std::vector<PageTemplate> &pages, const QString &name, QPrinter &printer)
{
    setUpPageDevice(pages.front(), printer);
    printer.setDocName(jobTitle(pages.front(), name));
    printer.setCopyCount(1);
    return failureText(paintDocument(pages, printer, printer.resolution()));
}

// One job on the default printer, with a progress box; false after telling
// the user why nothing was printed.
bool printJob(Dialogs &dialogs, const std::function<QString(QPrinter &)> &paint)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        dialogs.error(QStringLiteral(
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
        dialogs.error(QStringLiteral("Yazdırılamadı (%1): %2").arg(info.printerName(), failure));
        return false;
    }
    return true;
}

} // namespace

bool WidgetPageOutput::print(const PageTemplate &page)
{
    return printJob(m_dialogs, [&](QPrinter &printer) { return printPage(page, printer); });
}

bool WidgetPageOutput::printDocument(const std::vector<PageTemplate> &pages, const QString &name)
{
    if (pages.empty())
        return false;
    return printJob(m_dialogs, [&](QPrinter &printer) { return printPages(pages, name, printer); });
}

QString WidgetPageOutput::printerName() const
{
    return QPrinterInfo::defaultPrinter().printerName();
}
