#pragma once

#include "core/page.h"

#include <QMainWindow>

class QPrintPreviewWidget;
class QPrinter;

// The on-screen preview of one filled page: opens maximised at 100 %, offers
// zooming, printing and saving as PDF, and leaves the other windows usable.
// It keeps its own copy of the page, so a new sheet made meanwhile does not
// change what is on screen.
class PreviewWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PreviewWindow(const PageTemplate &page, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    void savePdf(const QString &path);

private:
    void paint(QPrinter *printer);

    PageTemplate m_page;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_view = nullptr;
};
