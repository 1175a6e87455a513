#pragma once

#include "core/page.h"
#include "core/platform.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QPrintPreviewWidget;
class QPrinter;

// The on-screen preview of one filled page: opens maximised at 100 %, offers
// zooming, printing and saving as PDF or PNG, and leaves the other windows
// usable.
// It keeps its own copy of the page, so a new sheet made meanwhile does not
// change what is on screen. A worksheet's preview also switches to the
// sheet's answer key ("Cevap Anahtarı"; printing and saving take what is
// shown), makes class sets ("Sınıf seti") and shows the sheet's code, which
// it can leave off the paper ("Kodu sayfaya yazma").
class PreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PreviewWindow(const PageTemplate &page, const SheetExtras &extras = {}, QWidget *parent = nullptr);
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
    // The code of the sheet, shown in the tool bar; empty when it has none.
    QString sheetCode() const { return m_extras.code; }
    // "Kodu sayfaya yazma": the code printed in the footer is left off what
    // the preview shows, prints and saves (its class sets too); remembered
    // in the user's settings for the next preview.
    static bool codeLeftOff();
    void setCodeLeftOff(bool off);

private:
    void paint(QPrinter *printer);
    std::vector<PageTemplate> makeClassSet(int pupils, const QStringList &names);
    void askSave(bool png);
    void askClassSet(bool print);

    PageTemplate m_page;
    std::optional<PageTemplate> m_key;
    bool m_showKey = false;
    SheetExtras m_extras;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_view = nullptr;
    QAction *m_keyAction = nullptr;
    QAction *m_codeAction = nullptr;
};
