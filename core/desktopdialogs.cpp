#include "core/desktop.h"

#include "core/brand.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

bool WidgetDialogs::question(const QString &caption, const QString &text)
{
    return QMessageBox::question(QApplication::activeWindow(), caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
        == QMessageBox::Yes;
}

QString WidgetDialogs::input(const QString &caption, const QString &prompt, const QString &proposed)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, proposed, &ok);
    return ok ? text : proposed;
}

void WidgetDialogs::notice(const QString &caption, const QString &text)
{
    QMessageBox::information(QApplication::activeWindow(), caption, text);
}

void WidgetDialogs::error(const QString &text)
{
    QMessageBox::critical(QApplication::activeWindow(), applicationTitle(), text);
}
