#include "core/preview.h"

#include "core/platform.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

PreviewWindow::PreviewWindow(const PageTemplate &page, QWidget *parent)
    : QMainWindow(parent)
    , m_page(page)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("%1 - Önizleme").arg(applicationTitle()));
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    setUpPageDevice(m_page, *m_printer);

    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &PreviewWindow::paint);
    setCentralWidget(m_view);

    auto *bar = addToolBar(QStringLiteral("Önizleme"));
    bar->setMovable(false);
    bar->addAction(QStringLiteral("Yakınlaştır"), m_view, &QPrintPreviewWidget::zoomIn);
    bar->addAction(QStringLiteral("Uzaklaştır"), m_view, &QPrintPreviewWidget::zoomOut);
    bar->addAction(QStringLiteral("%100"), this, [this] {
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_view->setZoomFactor(1.0);
    });
    bar->addAction(QStringLiteral("Sayfaya sığdır"), m_view, &QPrintPreviewWidget::fitInView);
    bar->addSeparator();
    bar->addAction(QStringLiteral("Yazdır"), this, [this] { platform().output().print(m_page); });
    bar->addAction(QStringLiteral("PDF olarak kaydet"), this, [this] {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("PDF olarak kaydet"),
                                                          m_page.name() + QStringLiteral(".pdf"),
                                                          QStringLiteral("PDF dosyası (*.pdf)"));
        if (!path.isEmpty())
            savePdf(path);
    });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Kapat"), this, &QWidget::close);

    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->setZoomFactor(1.0);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::savePdf(const QString &path)
{
    if (!writePagePdf(m_page, path, 1))
        platform().dialogs().error(QStringLiteral("PDF dosyası yazılamadı: %1").arg(path));
}

void PreviewWindow::paint(QPrinter *printer)
{
    QPainter painter(printer);
    scaleToPagePixels(painter, printer->resolution());
    renderPage(m_page, painter);
}
