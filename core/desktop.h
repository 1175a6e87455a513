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
    std::optional<QString> checkedInput(const QString &caption, const QString &prompt, const QString &proposed,
                                        const InputCheck &check) override;
    bool noticeWithOffer(const QString &caption, const QString &text, const QString &offer) override;
    QString saveFileName(const QString &caption, const QString &proposed, const QString &filter) override;
};

// Shows previews and prints on the default printer; errors go to `dialogs`,
// and a preview opens a saved file's folder through `shell`.
class WidgetPageOutput : public PageOutput
{
public:
    WidgetPageOutput(Dialogs &dialogs, Shell &shell)
        : m_dialogs(dialogs)
        , m_shell(shell)
    {
    }
    void preview(const PageTemplate &page) override;
    void previewSheet(const PageTemplate &page, const SheetExtras &extras) override;
    bool print(const PageTemplate &page) override;
    bool printDocument(const std::vector<PageTemplate> &pages, const QString &name) override;
    QString printerName() const override;

private:
    Dialogs &m_dialogs;
    Shell &m_shell;
};

class DesktopShell : public Shell
{
public:
    bool openFile(const QString &path) override;
};
