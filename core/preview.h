#pragma once

#include "core/page.h"
#include "core/platform.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// What a preview uses of the world: boxes for errors and file names, the
// printer, and the desktop to open the folder of a saved file.
struct PreviewServices
{
    Dialogs &dialogs;
    PageOutput &output;
    Shell &shell;
};

// The on-screen preview of one filled page: opens maximised with the page
// fitted to the window (or at the zoom last chosen), offers zooming,
// printing and saving as PDF or PNG, and leaves the other windows usable.
// After a save or a print its status line says what went where.
// It keeps its own copy of the page, so a new sheet made meanwhile does not
// change what is on screen. A worksheet's preview also switches to the
// sheet's answer key ("Cevap Anahtarı"; printing and saving take what is
// shown), makes class sets ("Sınıf seti") and shows the sheet's code, which
// it can leave off the paper ("Kodu sayfaya yazma").
class PreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    PreviewWindow(const PageTemplate &page, const SheetExtras &extras, const PreviewServices &services,
                  QWidget *parent = nullptr);
    ~PreviewWindow() override;

    // What is on screen: the sheet, or its key.
    const PageTemplate &shownPage() const;
    bool hasKey() const { return m_key.has_value(); }
    bool showsKey() const { return m_showKey; }
    void showKey(bool key);

    // Saves what is shown as a PDF file, or as a PNG picture (to share in a
    // message). False (after telling why) when the file was not written; an
    // earlier file of that name stays as it was.
    bool savePdf(const QString &path);
    bool savePng(const QString &path);
    // A class set of `pupils` sheets and their keys (one sheet per name when
    // a class list is given), saved as one PDF file or sent to the printer as
    // one job. False (after telling why) when nothing was made or written.
    bool saveClassSet(int pupils, const QString &path, const QStringList &names = {});
    bool printClassSet(int pupils, const QStringList &names = {});
    // Prints what is shown (one copy) and says so in the status line.
    bool printShown();
    // The code of the sheet, shown in the tool bar; empty when it has none.
    QString sheetCode() const { return m_extras.code; }
    // "Kodu sayfaya yazma": the code printed in the footer is left off what
    // the preview shows, prints and saves (its class sets too); remembered
    // in the user's settings for the next preview.
    static bool codeLeftOff();
    void setCodeLeftOff(bool off);

    // "PDF olarak kaydet", "PNG olarak kaydet": asks where, proposing the
    // sheet's title (with " - Cevap Anahtarı" for the key) in the folder
    // used last; the format's extension is added when the name has none.
    void askSave(bool png);
    // The class set's file, proposed as the sheet's title with
    // " - Sınıf seti (N)".
    bool saveClassSetAs(int pupils, const QStringList &names);
    // The name proposed for what is shown, without folder or extension.
    QString proposedName() const;
    // What the status line says after the last save or print.
    QString statusText() const;

private:
    void paint(QPrinter *printer);
    std::vector<PageTemplate> makeClassSet(int pupils, const QStringList &names);
    void askClassSet(bool print);
    // A file was written: the status line names it, with "Klasörü aç".
    void showSaved(const QString &path);
    void showStatus(const QString &text);
    // The zoom chosen by the user, kept for the next preview.
    void zoomBy(double factor);
    void fitToWindow();

    PageTemplate m_page;
    std::optional<PageTemplate> m_key;
    bool m_showKey = false;
    SheetExtras m_extras;
    PreviewServices m_services;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_view = nullptr;
    QAction *m_keyAction = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_openFolder = nullptr;
    QString m_savedFolder;
    QAction *m_codeAction = nullptr;
};
