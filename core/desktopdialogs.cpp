/*
 * Shows the program's desktop dialogs through standard Qt boxes. Each box is parented to the
 * application's active window and runs modally before the call returns. Plain questions, notices,
 * errors, text input and save-file choices each map onto one Qt static call. checkedInput runs the
 * private CheckedInputDialog, which calls the caller's InputCheck whenever OK is pressed. The
 * dialog stays open, showing the refusal under the field, until the check passes or the user
 * cancels. noticeWithOffer adds a checkbox to an information box and reports whether it was
 * ticked.
 */
#include "core/desktop.h"

#include "core/brand.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

bool WidgetDialogs::question(const QString &caption, const QString &text)
{
    // Yes is the default button; No, Escape or closing the box all give false.
    return QMessageBox::question(QApplication::activeWindow(), caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes)
        == QMessageBox::Yes;
}

QString WidgetDialogs::input(const QString &caption, const QString &prompt, const QString &proposed)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, proposed, &ok);
    // On cancel the proposed text comes back, so a cancel reads the same as accepting the proposal
    // unchanged.
    return ok ? text : proposed;
}

void WidgetDialogs::notice(const QString &caption, const QString &text)
{
    QMessageBox::information(QApplication::activeWindow(), caption, text);
}

void WidgetDialogs::error(const QString &text)
{
    // The caption is always the application title, whatever the caller is doing.
    QMessageBox::critical(QApplication::activeWindow(), applicationTitle(), text);
}

namespace {

// An input box that keeps its text and says, under the field, why the text
// was not taken, with the part to mend selected.
class CheckedInputDialog : public QDialog
{
public:
    CheckedInputDialog(QWidget *parent, const QString &caption, const QString &prompt, const QString &proposed,
                       const InputCheck &check)
        : QDialog(parent)
        , m_check(check)
    {
        // The object names let the widgets be found by name; they are not shown to the user.
        setObjectName(QStringLiteral("GirisKutusu"));
        setWindowTitle(caption);
        auto *layout = new QVBoxLayout(this);
        auto *label = new QLabel(prompt, this);
        // Plain text, so a prompt containing markup characters is shown literally.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        m_field = new QLineEdit(proposed, this);
        m_field->setObjectName(QStringLiteral("GirisMetni"));
        m_field->setMinimumWidth(320);
        // A mnemonic in the prompt moves focus to the field.
        label->setBuddy(m_field);
        layout->addWidget(m_field);
        m_refusal = new QLabel(this);
        m_refusal->setObjectName(QStringLiteral("GirisUyarisi"));
        m_refusal->setTextFormat(Qt::PlainText);
        m_refusal->setWordWrap(true);
        m_refusal->setStyleSheet(QStringLiteral("color: #b00000;"));
        // A hidden label takes no room in the layout until the first refusal shows it.
        m_refusal->hide();
        layout->addWidget(m_refusal);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(buttons);
        // OK and Enter reach QDialog::accept virtually, so the override below runs the check
        // first.
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }

    QString text() const { return m_field->text(); }

    void accept() override
    {
        // The check sees the current field text; an empty optional means the text is accepted and
        // the dialog closes.
        const std::optional<InputRefusal> refused = m_check(m_field->text());
        if (!refused) {
            QDialog::accept();
            return;
        }
        m_refusal->setText(refused->message);
        m_refusal->show();
        // A negative selectLength selects the whole text: for "12a" with selectStart 0 all three
        // characters are selected.
        const int length = refused->selectLength < 0 ? int(m_field->text().size()) : refused->selectLength;
        // Focus comes first so the selection is visible and the next keystroke replaces it.
        m_field->setFocus();
        m_field->setSelection(refused->selectStart, length);
    }

private:
    // The check is held by value for the dialog's lifetime.
    InputCheck m_check;
    QLineEdit *m_field = nullptr;
    QLabel *m_refusal = nullptr;
};

} // namespace

std::optional<QString> WidgetDialogs::checkedInput(const QString &caption, const QString &prompt,
                                                   const QString &proposed, const InputCheck &check)
{
    CheckedInputDialog dialog(QApplication::activeWindow(), caption, prompt, proposed, check);
    // Cancel or closing the window gives no value; otherwise the text has already passed the check
    // in accept().
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

bool WidgetDialogs::noticeWithOffer(const QString &caption, const QString &text, const QString &offer)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // The checkbox is parented to the box, so it still exists when its state is read after exec().
    auto *never = new QCheckBox(offer, &box);
    never->setObjectName(QStringLiteral("BirDahaGosterme"));
    box.setCheckBox(never);
    box.exec();
    // The box offers only OK, so the result is just whether the offer was ticked.
    return never->isChecked();
}

QString WidgetDialogs::saveFileName(const QString &caption, const QString &proposed, const QString &filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, proposed, filter);
}
