/*
 * Builds the dialog that asks how many sheets a class set needs, or whose names they carry. A spin
 * box gives the count; a check box switches to a text area of names that are typed, read from a
 * file through classlist::fromFile, or restored from QSettings. Each edit reparses the text to
 * show a count, and accept parses it once more, keeping the names only when the list is usable.
 * keepList, called separately, stores the text for next time.
 */
#include "core/classsetdialog.h"

#include "core/classlist.h"
#include "core/classset.h"
#include "core/platform.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// One settings key holds the last kept list's text; rememberedList reads it and rememberList
// writes it.
const QString kListKey = QStringLiteral("sinifSeti/liste");
const QString kOrganisation = QStringLiteral("Sorulik");

} // namespace

ClassSetDialog::ClassSetDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SinifSetiPenceresi"));
    setWindowTitle(QStringLiteral("Sınıf seti"));
    auto *layout = new QVBoxLayout(this);

    auto *form = new QFormLayout;
    m_pupils = new QSpinBox(this);
    m_pupils->setObjectName(QStringLiteral("OgrenciSayisi"));
    m_pupils->setRange(1, classset::kMaxPupils);
    m_pupils->setValue(30);
    form->addRow(QStringLiteral("Kaç öğrenci için sayfa hazırlansın? (1-%1)").arg(classset::kMaxPupils), m_pupils);
    layout->addLayout(form);

    m_useList = new QCheckBox(QStringLiteral("Sınıf listesinden: her öğrenciye adı yazılı kendi sayfası"), this);
    m_useList->setObjectName(QStringLiteral("SinifListesiKullan"));
    layout->addWidget(m_useList);

    m_list = new QPlainTextEdit(this);
    m_list->setObjectName(QStringLiteral("SinifListesi"));
    m_list->setPlaceholderText(QStringLiteral("Her satıra bir öğrencinin adı ve soyadı, ör.\nAyşe Yılmaz\nMehmet Öztürk"));
    m_list->setTabChangesFocus(true);
    layout->addWidget(m_list);

    auto *row = new QHBoxLayout;
    m_readFile = new QPushButton(QStringLiteral("Dosyadan oku..."), this);
    m_readFile->setObjectName(QStringLiteral("ListeDosyasi"));
    m_readFile->setToolTip(QStringLiteral("Metin ya da CSV dosyası (e-Okul listesi gibi): virgül veya noktalı virgülle "
                                          "ayrılmış sütunlardan \"Adı Soyadı\" ya da \"Adı\" ve \"Soyadı\" okunur."));
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("ListeSayisi"));
    row->addWidget(m_readFile);
    row->addWidget(m_count, 1);
    layout->addLayout(row);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Hazırla"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Turning the list on disables the count and enables the editor and its button; the label is
    // refreshed so that it clears when the list is turned off.
    connect(m_useList, &QCheckBox::toggled, this, [this](bool on) {
        m_pupils->setEnabled(!on);
        m_list->setEnabled(on);
        m_readFile->setEnabled(on);
        updateCount();
    });
    connect(m_list, &QPlainTextEdit::textChanged, this, &ClassSetDialog::updateCount);
    connect(m_readFile, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Sınıf listesi"), QString(),
                                                          QStringLiteral("Sınıf listesi (*.txt *.csv);;Bütün dosyalar (*)"));
        if (!path.isEmpty())
            readListFile(path);
    });

    // The list is turned on only when the remembered text is more than blanks. The enabled states
    // are set by hand because the box starts unchecked, and setChecked(false) emits no toggled
    // signal.
    const QString remembered = rememberedList();
    setListText(remembered);
    m_useList->setChecked(!remembered.trimmed().isEmpty());
    m_list->setEnabled(m_useList->isChecked());
    m_readFile->setEnabled(m_useList->isChecked());
    m_pupils->setEnabled(!m_useList->isChecked());
    updateCount();
    resize(460, 420);
}

int ClassSetDialog::pupils() const
{
    return m_pupils->value();
}

bool ClassSetDialog::usesList() const
{
    return m_useList->isChecked();
}

QString ClassSetDialog::listText() const
{
    return m_list->toPlainText();
}

void ClassSetDialog::setListText(const QString &text)
{
    m_list->setPlainText(text);
}

// An unreadable or refused file is reported and leaves the current text as it was. A usable one
// turns the list on and replaces the text with the parsed names, one per line.
bool ClassSetDialog::readListFile(const QString &path)
{
    const classlist::List list = classlist::fromFile(path);
    if (!list.ok()) {
        platform().dialogs().error(list.error);
        return false;
    }
    m_useList->setChecked(true);
    setListText(list.names.join(QLatin1Char('\n')));
    return true;
}

void ClassSetDialog::updateCount()
{
    // An unused or blank list shows nothing rather than fromText's no-name error. A refused list
    // shows its count beside the limit: 72 names give "72 ad (en çok 60)".
    if (!m_useList->isChecked() || listText().trimmed().isEmpty()) {
        m_count->clear();
        return;
    }
    const classlist::List list = classlist::fromText(listText());
    m_count->setText(list.ok() ? QStringLiteral("%1 öğrenci").arg(list.names.size())
                               : QStringLiteral("%1 ad (en çok %2)").arg(list.names.size()).arg(classlist::kMaxNames));
}

// Clearing first means a set made by count leaves names() empty. A refused list reports its error
// and returns without closing the dialog, so the user can correct it.
void ClassSetDialog::accept()
{
    m_names.clear();
    if (usesList()) {
        const classlist::List list = classlist::fromText(listText());
        if (!list.ok()) {
            platform().dialogs().error(list.error);
            return;
        }
        m_names = list.names;
    }
    QDialog::accept();
}

// A set made by count leaves the remembered list as it was.
void ClassSetDialog::keepList() const
{
    if (usesList())
        rememberList(listText());
}

QString ClassSetDialog::rememberedList()
{
    const QSettings settings(kOrganisation, kOrganisation);
    return settings.value(kListKey).toString();
}

void ClassSetDialog::rememberList(const QString &text)
{
    QSettings settings(kOrganisation, kOrganisation);
    settings.setValue(kListKey, text);
}
