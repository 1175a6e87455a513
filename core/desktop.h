#pragma once

#include "core/platform.h"


// The interactive versions of the platform seams: real message boxes
// (desktopdialogs.cpp), the preview window and the desktop's "open with"
// request (desktop.cpp), and the system's default printer (desktopprinter.cpp).

class WidgetDialogs : public Dialogs
{
public:
    bool question(const QString &caption, const QString &text) override;
    QString input(const QString &caption, const QString &prompt, const QString &proposed) override;
    void notice(const QString &caption, const QString &text) override;
    void error(const QString &text) override;
};

class WidgetPageOutput : public PageOutput
{
public:
    void preview(const PageTemplate &page) override;
    void previewSheet(const PageTemplate &page, const SheetExtras &extras) override;
    bool print(const PageTemplate &page) override;
    bool printDocument(const std::vector<PageTemplate> &pages, const QString &name) override;
};

class DesktopShell : public Shell
{
public:
    bool openFile(const QString &path) override;
};
