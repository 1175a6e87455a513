/*
 * Builds the preview window around a QPrintPreviewWidget that draws through paint(), which renders
 * shownPage(): either the sheet copy or the answer key made once at construction. Tool bar actions
 * and their shortcuts zoom, print or save what is shown, and the zoom choice is stored in the user
 * settings for the next preview. Saving and printing report through the status line. A save also
 * remembers its folder and reveals the open-folder button, which any later status message hides
 * again. The footer-code toggle writes a setting and hides the code on both page copies, and class
 * sets follow that choice.
 */
#include "core/preview.h"

#include "core/brand.h"
#include "core/classset.h"
#include "core/classsetdialog.h"
#include "core/documentname.h"
#include "core/footercode.h"
#include "core/pageoutput.h"
#include "core/platform.h"
#include "core/usersettings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

// The printer is high resolution and set to PDF output, so the preview lays out the page without a
// physical printer; setUpPageDevice gives it the template's paper before the view is built on it.
PreviewWindow::PreviewWindow(const PageTemplate &page, const SheetExtras &extras, const PreviewServices &services,
                             QWidget *parent)
    : QMainWindow(parent)
    , m_page(page)
    , m_extras(extras)
    , m_services(services)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("%1 - Önizleme").arg(applicationTitle()));
    // The key is made once here from the extras' callback; without a callback m_key stays empty
    // and no key button is added.
    if (m_extras.key)
        m_key = m_extras.key();
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    setUpPageDevice(m_page, *m_printer);

    // The view asks for pages through paintRequested, so every updatePreview call in this class
    // reaches paint() and redraws whichever page is shown.
    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &PreviewWindow::paint);
    setCentralWidget(m_view);

    // Every button says what it does and its key; the keys work anywhere in
    // the window.
    auto *bar = addToolBar(QStringLiteral("Önizleme"));
    bar->setMovable(false);
    // Adds a tool bar action with its shortcuts. The tooltip gets the first shortcut in the
    // platform's notation, e.g. tip "Sayfayı büyütür" with Ctrl++ becomes "Sayfayı büyütür
    // (Ctrl++)"; actions without keys keep the bare tip.
    auto action = [this, bar](const char *name, const QString &text, const QString &tip,
                              const QList<QKeySequence> &keys, auto slot) {
        QAction *a = bar->addAction(text, this, slot);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        a->setToolTip(keys.isEmpty() ? tip
                                     : QStringLiteral("%1 (%2)").arg(tip, keys.first().toString(QKeySequence::NativeText)));
        return a;
    };
    // Both Ctrl++ and Ctrl+= zoom in. The factors 1.25 and 0.8 are inverses, so one step in and
    // one step out return to the same zoom.
    action("Yakinlastir", QStringLiteral("Yakınlaştır"), QStringLiteral("Sayfayı büyütür"),
           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, [this] { zoomBy(1.25); });
    action("Uzaklastir", QStringLiteral("Uzaklaştır"), QStringLiteral("Sayfayı küçültür"),
           {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { zoomBy(0.8); });
    // Actual size is stored as the fixed factor 1.0, so the next preview opens at it too.
    action("GercekBoyut", QStringLiteral("%100"), QStringLiteral("Sayfayı kağıttaki boyutunda gösterir"), {}, [this] {
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_view->setZoomFactor(1.0);
        usersettings::rememberPreviewZoom(1.0);
    });
    // Fitting stores no zoom (nullopt), which makes the next preview fit as well instead of
    // reusing a factor.
    action("SayfayaSigdir", QStringLiteral("Sayfaya sığdır"),
           QStringLiteral("Bütün sayfayı pencereye sığdırır"), {}, [this] {
               fitToWindow();
               usersettings::rememberPreviewZoom(std::nullopt);
           });
    bar->addSeparator();
    action("Yazdir", QStringLiteral("Yazdır"), QStringLiteral("Gösterilen sayfayı varsayılan yazıcıya gönderir"),
           {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { printShown(); });
    action("PdfKaydet", QStringLiteral("PDF olarak kaydet"),
           QStringLiteral("Gösterilen sayfayı PDF dosyası olarak kaydeder"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
           [this] { askSave(false); });
    action("PngKaydet", QStringLiteral("PNG olarak kaydet"),
           QStringLiteral("Gösterilen sayfayı, mesajla paylaşmak için resim (PNG) olarak kaydeder"), {},
           [this] { askSave(true); });
    // The separator is added only when the key button or the class-set button will follow it.
    if (m_key || m_extras.makeSet)
        bar->addSeparator();
    if (m_key) {
        // Toggling the checkable button switches pages through showKey, which also keeps the check
        // in step when it is called from code.
        m_keyAction = bar->addAction(QStringLiteral("Cevap Anahtarı"));
        m_keyAction->setObjectName(QStringLiteral("CevapAnahtari"));
        m_keyAction->setCheckable(true);
        m_keyAction->setToolTip(QStringLiteral("Sayfa ile cevap anahtarı arasında geçer"));
        connect(m_keyAction, &QAction::toggled, this, &PreviewWindow::showKey);
    }
    if (m_extras.makeSet) {
        // Both entries go through the class-set dialog and differ only in whether the set is
        // printed or saved.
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
    // Plain text so paths are never read as markup; selectable so a saved path can be copied.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("Durum"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusBar()->addWidget(m_status);
    // Hidden until a save succeeds: showSaved reveals it and showStatus hides it again.
    m_openFolder = new QPushButton(QStringLiteral("Klasörü aç"), this);
    m_openFolder->setObjectName(QStringLiteral("KlasoruAc"));
    m_openFolder->setToolTip(QStringLiteral("Kaydedilen dosyanın bulunduğu klasörü dosya yöneticisinde açar"));
    m_openFolder->hide();
    connect(m_openFolder, &QPushButton::clicked, this, [this] {
        // Opens the folder of the last saved file; a failure is reported with that folder in
        // native separators.
        if (!m_services.shell.openFile(m_savedFolder))
            m_services.dialogs.error(
                QStringLiteral("Klasör açılamadı: %1").arg(QDir::toNativeSeparators(m_savedFolder)));
    });
    statusBar()->addWidget(m_openFolder);
    // The code label and its toggle exist only when the sheet has a code, so m_codeAction
    // otherwise stays null and the methods below check for it.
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
        // The check is set before toggled is connected, so it does not re-enter setCodeLeftOff;
        // the explicit call on the next line then hides the footer code on both copies before the
        // first paint.
        m_codeAction->setChecked(codeLeftOff());
        setCodeLeftOff(m_codeAction->isChecked());
        connect(m_codeAction, &QAction::toggled, this, &PreviewWindow::setCodeLeftOff);
    }
    bar->addSeparator();
    action("Kapat", QStringLiteral("Kapat"), QStringLiteral("Önizlemeyi kapatır"),
           {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });

    // A stored zoom is reapplied as a custom factor; without one the page is fitted to the window.
    if (const std::optional<double> zoom = usersettings::previewZoom()) {
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_view->setZoomFactor(*zoom);
    } else {
        fitToWindow();
    }
}

PreviewWindow::~PreviewWindow() = default;

namespace {

const QString kCodeLeftOffKey = QStringLiteral("onizleme/koduSayfayaYazma");

} // namespace

// Reads the stored choice, false when never set; it is static, so it can be asked without a
// window.
bool PreviewWindow::codeLeftOff()
{
    const QSettings settings(QStringLiteral("Sorulik"), QStringLiteral("Sorulik"));
    return settings.value(kCodeLeftOffKey, false).toBool();
}

// The setting is written only when it changes. Setting the check below emits toggled and re-enters
// this method with the same value. That inner call finds setting and check already equal, so it
// only repeats the hiding and the redraw.
void PreviewWindow::setCodeLeftOff(bool off)
{
    if (off != codeLeftOff()) {
        QSettings settings(QStringLiteral("Sorulik"), QStringLiteral("Sorulik"));
        settings.setValue(kCodeLeftOffKey, off);
    }
    if (m_codeAction && m_codeAction->isChecked() != off)
        m_codeAction->setChecked(off);
    // The sheet and its key copy both hide the code, so switching to the key keeps the same
    // choice.
    footercode::setHidden(m_page, off);
    if (m_key)
        footercode::setHidden(*m_key, off);
    m_view->updatePreview();
}

const PageTemplate &PreviewWindow::shownPage() const
{
    // Falls back to the sheet when the key is requested but none exists.
    return m_showKey && m_key ? *m_key : m_page;
}

void PreviewWindow::showKey(bool key)
{
    // A request for the key when there is none becomes a request for the sheet.
    key = key && m_key.has_value();
    // Returning on no change stops the re-entry caused by setChecked below, which emits toggled
    // back into this method.
    if (key == m_showKey)
        return;
    m_showKey = key;
    if (m_keyAction && m_keyAction->isChecked() != key)
        m_keyAction->setChecked(key);
    setWindowTitle(QStringLiteral("%1 - %2").arg(applicationTitle(), key ? QStringLiteral("Cevap Anahtarı")
                                                                             : QStringLiteral("Önizleme")));
    m_view->updatePreview();
}

void PreviewWindow::fitToWindow()
{
    m_view->setZoomMode(QPrintPreviewWidget::FitInView);
}

// Multiplies the current factor and clamps the result to 0.1..8.0, e.g. 7.0 × 1.25 = 8.75 is held
// at 8.0; the clamped factor is stored for the next preview.
void PreviewWindow::zoomBy(double factor)
{
    const double zoom = std::clamp(m_view->zoomFactor() * factor, 0.1, 8.0);
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->setZoomFactor(zoom);
    usersettings::rememberPreviewZoom(zoom);
}

QString PreviewWindow::statusText() const
{
    return m_status->text();
}

void PreviewWindow::showStatus(const QString &text)
{
    // Any plain status message hides the folder button, since the line no longer names a saved
    // file.
    m_status->setText(text);
    m_openFolder->hide();
}

void PreviewWindow::showSaved(const QString &path)
{
    const QFileInfo file(path);
    // The folder is kept for the button and stored as the folder the next save dialog proposes.
    m_savedFolder = file.absolutePath();
    usersettings::rememberSaveFolder(m_savedFolder);
    m_status->setText(QStringLiteral("Kaydedildi: %1").arg(QDir::toNativeSeparators(file.absoluteFilePath())));
    m_openFolder->show();
}

bool PreviewWindow::savePdf(const QString &path)
{
    // Writes the shown page; on failure the write's own message is shown and the status line stays
    // as it was.
    const SaveResult saved = writePagePdf(shownPage(), path, 1);
    if (!saved)
        m_services.dialogs.error(saved.message());
    else
        showSaved(path);
    return bool(saved);
}

bool PreviewWindow::savePng(const QString &path)
{
    // Same flow as savePdf, writing the shown page as a picture.
    const SaveResult saved = writePagePng(shownPage(), path);
    if (!saved)
        m_services.dialogs.error(saved.message());
    else
        showSaved(path);
    return bool(saved);
}

QString PreviewWindow::proposedName() const
{
    // An untitled sheet is proposed under the application title; while the key is shown,
    // documentTitle joins the title with "Cevap Anahtarı".
    const QString title = m_page.documentTitle().isEmpty() ? applicationTitle() : m_page.documentTitle();
    return m_showKey ? documentTitle({title, QStringLiteral("Cevap Anahtarı")}) : title;
}

void PreviewWindow::askSave(bool png)
{
    const QString suffix = png ? QStringLiteral(".png") : QStringLiteral(".pdf");
    const QString path = m_services.dialogs.saveFileName(
        png ? QStringLiteral("PNG olarak kaydet") : QStringLiteral("PDF olarak kaydet"),
        QDir(usersettings::saveFolder()).filePath(proposedName() + suffix),
        png ? QStringLiteral("PNG resmi (*.png)") : QStringLiteral("PDF dosyası (*.pdf)"));
    // An empty path means the dialog was cancelled; withSuffix adds the format's extension when
    // the chosen name lacks it.
    if (path.isEmpty())
        return;
    if (png)
        savePng(withSuffix(path, suffix));
    else
        savePdf(withSuffix(path, suffix));
}

bool PreviewWindow::printShown()
{
    // Works on a copy, so the one-copy count and the proposed name as job title leave the kept
    // page unchanged; the status line adds ": " and the printer's name when one is known.
    PageTemplate page = shownPage();
    page.setCopies(1);
    page.setDocumentTitle(proposedName());
    const bool printed = m_services.output.print(page);
    const QString printer = m_services.output.printerName();
    QString line = printed ? QStringLiteral("1 kopya yazıcıya gönderildi") : QStringLiteral("Yazdırılamadı");
    if (!printer.isEmpty())
        line += QStringLiteral(": ") + printer;
    showStatus(line);
    return printed;
}

std::vector<PageTemplate> PreviewWindow::makeClassSet(int pupils, const QStringList &names)
{
    // Empty when the sheet offers no class sets or the generator refuses; callers treat an empty
    // list as nothing to write.
    if (!m_extras.makeSet)
        return {};
    // A setting that stops a sheet has said why already.
    std::vector<PageTemplate> pages = m_extras.makeSet(pupils, names);
    // The footer-code choice applies to every page of the set, as it does to the preview.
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
        m_services.dialogs.error(saved.message());
    else
        showSaved(path);
    return bool(saved);
}

bool PreviewWindow::printClassSet(int pupils, const QStringList &names)
{
    const std::vector<PageTemplate> pages = makeClassSet(pupils, names);
    if (pages.empty())
        return false;
    // The count is the list's length when names are given, else pupils: 25 names with pupils 30
    // reports 25 pupils.
    const int sheets = names.isEmpty() ? pupils : int(names.size());
    const bool printed =
        m_services.output.printDocument(pages, QStringLiteral("Sınıf seti (%1 öğrenci)").arg(sheets));
    const QString printer = m_services.output.printerName();
    QString line = printed ? QStringLiteral("Sınıf seti (%1 öğrenci, %2 sayfa) yazıcıya gönderildi")
                                 .arg(sheets)
                                 .arg(pages.size())
                           : QStringLiteral("Sınıf seti yazdırılamadı");
    if (!printer.isEmpty())
        line += QStringLiteral(": ") + printer;
    showStatus(line);
    return printed;
}

bool PreviewWindow::saveClassSetAs(int pupils, const QStringList &names)
{
    const int sheets = names.isEmpty() ? pupils : int(names.size());
    // The file name joins the sheet's title (or the application title) with the sheet count; a
    // cancelled dialog returns false without writing.
    const QString title = m_page.documentTitle().isEmpty() ? applicationTitle() : m_page.documentTitle();
    const QString name = documentTitle({title, QStringLiteral("Sınıf seti (%1)").arg(sheets)});
    const QString path = m_services.dialogs.saveFileName(QStringLiteral("Sınıf seti - PDF olarak kaydet"),
                                                         QDir(usersettings::saveFolder()).filePath(name + QStringLiteral(".pdf")),
                                                         QStringLiteral("PDF dosyası (*.pdf)"));
    return !path.isEmpty() && saveClassSet(pupils, withSuffix(path, QStringLiteral(".pdf")), names);
}

void PreviewWindow::askClassSet(bool print)
{
    ClassSetDialog ask(this);
    // The dialog runs modally; cancelling it makes nothing.
    if (ask.exec() != QDialog::Accepted)
        return;
    const QStringList names = ask.names();
    const int pupils = ask.pupils();
    const bool written = print ? printClassSet(pupils, names) : saveClassSetAs(pupils, names);
    // The list comes back next time only once a set was made with it.
    if (written)
        ask.keepList();
}

void PreviewWindow::paint(QPrinter *printer)
{
    // The painter is scaled from the printer's resolution to page pixels before the shown page is
    // drawn.
    QPainter painter(printer);
    scaleToPagePixels(painter, printer->resolution());
    renderPage(shownPage(), painter);
}
