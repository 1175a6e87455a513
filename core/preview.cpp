#include "core/preview.h"

#include "core/brand.h"
#include "core/classset.h"
#include "core/classsetdialog.h"
#include "core/footercode.h"
#include "core/pageoutput.h"
#include "core/platform.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

PreviewWindow::PreviewWindow(const PageTemplate &page, const SheetExtras &extras, QWidget *parent)
    : QMainWindow(parent)
    , m_page(page)
    , m_extras(extras)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("%1 - Önizleme").arg(applicationTitle()));
    if (m_extras.key)
        m_key = m_extras.key();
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
    bar->addAction(QStringLiteral("Yazdır"), this, [this] { platform().output().print(shownPage()); });
    bar->addAction(QStringLiteral("PDF olarak kaydet"), this, [this] { askSave(false); });
    bar->addAction(QStringLiteral("PNG olarak kaydet"), this, [this] { askSave(true); })
        ->setToolTip(QStringLiteral("Gösterilen sayfayı, mesajla paylaşmak için resim (PNG) olarak kaydeder"));
    if (m_key || m_extras.makeSet)
        bar->addSeparator();
    if (m_key) {
        m_keyAction = bar->addAction(QStringLiteral("Cevap Anahtarı"));
        m_keyAction->setObjectName(QStringLiteral("CevapAnahtari"));
        m_keyAction->setCheckable(true);
        m_keyAction->setToolTip(QStringLiteral("Sayfa ile cevap anahtarı arasında geçer"));
        connect(m_keyAction, &QAction::toggled, this, &PreviewWindow::showKey);
    }
    if (m_extras.makeSet) {
        auto *menu = new QMenu(this);
        menu->addAction(QStringLiteral("PDF olarak kaydet..."), this, [this] { askClassSet(false); });
        menu->addAction(QStringLiteral("Yazdır..."), this, [this] { askClassSet(true); });
        auto *button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("SinifSeti"));
        button->setText(QStringLiteral("Sınıf seti"));
        button->setToolTip(QStringLiteral("Her öğrenciye farklı sorularla bir sayfa ve cevap anahtarları"));
        button->setMenu(menu);
        button->setPopupMode(QToolButton::InstantPopup);
        // The menu's arrow is drawn in the button's corner: room for it, so
        // it stands clear of the text's last letter.
        button->setMinimumWidth(button->sizeHint().width() + 12);
        bar->addWidget(button);
    }
    if (!m_extras.code.isEmpty()) {
        // In the status line, where a narrow screen never hides it.
        auto *code = new QLabel(QStringLiteral("Sayfa kodu: %1").arg(m_extras.code), this);
        code->setObjectName(QStringLiteral("SayfaKodu"));
        code->setTextInteractionFlags(Qt::TextSelectableByMouse);
        code->setToolTip(QStringLiteral("Bu kodla ana menüdeki \"Kodla Hazırla\" aynı sayfayı ve cevap anahtarını "
                                        "yeniden hazırlar."));
        statusBar()->addPermanentWidget(code);
        // The code printed in the footer can be left off the paper.
        m_codeAction = bar->addAction(QStringLiteral("Kodu sayfaya yazma"));
        m_codeAction->setObjectName(QStringLiteral("KoduSayfayaYazma"));
        m_codeAction->setCheckable(true);
        m_codeAction->setToolTip(QStringLiteral("Sayfanın altındaki kodu yazdırmaz ve kaydetmez; bu seçim bir "
                                                "sonraki önizlemede de geçerlidir"));
        m_codeAction->setChecked(codeLeftOff());
        setCodeLeftOff(m_codeAction->isChecked());
        connect(m_codeAction, &QAction::toggled, this, &PreviewWindow::setCodeLeftOff);
    }
    bar->addSeparator();
    bar->addAction(QStringLiteral("Kapat"), this, &QWidget::close);

    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->setZoomFactor(1.0);
}

PreviewWindow::~PreviewWindow() = default;

namespace {

const QString kCodeLeftOffKey = QStringLiteral("onizleme/koduSayfayaYazma");

} // namespace

bool PreviewWindow::codeLeftOff()
{
    const QSettings settings(QStringLiteral("Sorulik"), QStringLiteral("Sorulik"));
    return settings.value(kCodeLeftOffKey, false).toBool();
}

void PreviewWindow::setCodeLeftOff(bool off)
{
    if (off != codeLeftOff()) {
        QSettings settings(QStringLiteral("Sorulik"), QStringLiteral("Sorulik"));
        settings.setValue(kCodeLeftOffKey, off);
    }
    if (m_codeAction && m_codeAction->isChecked() != off)
        m_codeAction->setChecked(off);
    footercode::setHidden(m_page, off);
    if (m_key)
        footercode::setHidden(*m_key, off);
    m_view->updatePreview();
}

const PageTemplate &PreviewWindow::shownPage() const
{
    return m_showKey && m_key ? *m_key : m_page;
}

void PreviewWindow::showKey(bool key)
{
    key = key && m_key.has_value();
    if (key == m_showKey)
        return;
    m_showKey = key;
    if (m_keyAction && m_keyAction->isChecked() != key)
        m_keyAction->setChecked(key);
    setWindowTitle(QStringLiteral("%1 - %2").arg(applicationTitle(), key ? QStringLiteral("Cevap Anahtarı")
                                                                             : QStringLiteral("Önizleme")));
    m_view->updatePreview();
}

bool PreviewWindow::savePdf(const QString &path)
{
    const SaveResult saved = writePagePdf(shownPage(), path, 1);
    if (!saved)
        platform().dialogs().error(saved.message());
    return bool(saved);
}

bool PreviewWindow::savePng(const QString &path)
{
    const SaveResult saved = writePagePng(shownPage(), path);
    if (!saved)
        platform().dialogs().error(saved.message());
    return bool(saved);
}

void PreviewWindow::askSave(bool png)
{
    const QString suffix = png ? QStringLiteral(".png") : QStringLiteral(".pdf");
    const QString path = QFileDialog::getSaveFileName(
        this, png ? QStringLiteral("PNG olarak kaydet") : QStringLiteral("PDF olarak kaydet"),
        shownPage().name() + (m_showKey ? QStringLiteral(" - Cevap Anahtarı") : QString()) + suffix,
        png ? QStringLiteral("PNG resmi (*.png)") : QStringLiteral("PDF dosyası (*.pdf)"));
    if (path.isEmpty())
        return;
    if (png)
        savePng(path);
    else
        savePdf(path);
}

std::vector<PageTemplate> PreviewWindow::makeClassSet(int pupils, const QStringList &names)
{
    if (!m_extras.makeSet)
        return {};
    // A setting that stops a sheet has said why already.
    std::vector<PageTemplate> pages = m_extras.makeSet(pupils, names);
    if (m_codeAction && m_codeAction->isChecked())
        for (PageTemplate &page : pages)
            footercode::setHidden(page, true);
    return pages;
}

bool PreviewWindow::saveClassSet(int pupils, const QString &path, const QStringList &names)
{
    const std::vector<PageTemplate> pages = makeClassSet(pupils, names);
    if (pages.empty())
        return false;
    const SaveResult saved = writeDocumentPdf(pages, path);
    if (!saved)
        platform().dialogs().error(saved.message());
    return bool(saved);
}

bool PreviewWindow::printClassSet(int pupils, const QStringList &names)
{
    const std::vector<PageTemplate> pages = makeClassSet(pupils, names);
    if (pages.empty())
        return false;
    const int sheets = names.isEmpty() ? pupils : int(names.size());
    return platform().output().printDocument(pages, QStringLiteral("Sınıf seti (%1 öğrenci)").arg(sheets));
}

void PreviewWindow::askClassSet(bool print)
{
    ClassSetDialog ask(this);
    if (ask.exec() != QDialog::Accepted)
        return;
    const QStringList names = ask.names();
    const int pupils = ask.pupils();
    bool written = false;
    if (print) {
        written = printClassSet(pupils, names);
    } else {
        const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Sınıf seti - PDF olarak kaydet"),
                                                          QStringLiteral("Sınıf seti.pdf"),
                                                          QStringLiteral("PDF dosyası (*.pdf)"));
        written = !path.isEmpty() && saveClassSet(pupils, path, names);
    }
    // The list comes back next time only once a set was made with it.
    if (written)
        ask.keepList();
}

void PreviewWindow::paint(QPrinter *printer)
{
    QPainter painter(printer);
    scaleToPagePixels(painter, printer->resolution());
    renderPage(shownPage(), painter);
}
