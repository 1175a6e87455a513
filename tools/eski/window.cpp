/*
 * Builds and drives the classic exercise window. The menu bar is filled from the kind and help
 * tables. Choosing a kind shows and empties just the settings that kind uses, then stores its
 * code. The button reads those settings into Options, checks them, draws lines and writes them to
 * the text file. Help items reuse Label1 and Label8 and hide the setting controls. m_exerciseKind
 * ties a menu choice to the next press, and reading errors leave Button1Click as ConversionError
 * exceptions.
 */
#include "tools/eski/window.h"

#include "core/errors.h"
#include "core/handlers.h"
#include "core/platform.h"
#include "core/random.h"
#include "tools/eski/kinds.h"
#include "tools/eski/textfile.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Client area below the menu bar; the window's fixed height adds the measured menu bar height to
// 356.
const QSize kClientSize(228, 356);
const QColor kNavy(0, 0, 128);

// The explanation and its captions, the count, the two lists, the check box
// and the button, in the client area below the menu bar.
std::vector<ControlRow> controlTable()
{
    // Labels get a zero size here and take their size from their text when setCaption calls
    // adjustSize.
    const struct
    {
        int number, left, top;
        QColor colour;
    } labels[] = {
        {8, 8, 0, Qt::red},  {1, 8, 16, kNavy},  {2, 8, 104, Qt::red}, {3, 80, 136, kNavy},
        {4, 80, 168, kNavy}, {5, 80, 200, kNavy}, {6, 80, 232, kNavy}, {7, 24, 256, Qt::red},
    };
    std::vector<ControlRow> t;
    for (const auto &l : labels) {
        ControlRow row{QStringLiteral("Label%1").arg(l.number), ControlKind::Label, QRect(l.left, l.top, 0, 0)};
        row.withColour(l.colour).withPlainText();
        if (l.number == 8)
            row.withUnderline();
        t.push_back(row);
    }
    // At most nine characters keeps any digit string within int range, at most 999999999; the
    // initial text is 0.
    t.insert(t.end(), {
        ControlRow{QStringLiteral("Edit1"), ControlKind::Edit, QRect(8, 136, 65, 21), QStringLiteral("0")}
            .withMaxLength(9),
        ControlRow{QStringLiteral("ComboBox1"), ControlKind::List, QRect(8, 168, 65, 21)}.withVisibleItems(9),
        ControlRow{QStringLiteral("ComboBox2"), ControlKind::List, QRect(8, 200, 65, 21)}.withVisibleItems(9),
        {QStringLiteral("CheckBox1"), ControlKind::Check, QRect(56, 224, 17, 33)},
        // The window's default button: Enter anywhere in the window presses it.
        ControlRow{QStringLiteral("Button1"), ControlKind::Button, QRect(64, 304, 97, 25),
                   QStringLiteral("Ödev Hazırla >>")}
            .withColour(Qt::red)
            .asDefault(),
    });
    return t;
}

// currentIndex is -1 while nothing is chosen. ExerciseItemClick sets -1 after each fill, so a
// press without a choice throws with the list's quoted caption.
QString chosenText(const QComboBox *list, const QString &caption)
{
    if (list->currentIndex() < 0)
        throw ConversionError(QStringLiteral("%1 listesinden bir değer seçiniz.").arg(eski::settingName(caption)));
    return list->currentText();
}

// Puts the list's quoted caption, a colon and toWholeNumber's reason into one message, so the user
// learns which list holds the unreadable value.
int chosenNumber(const QComboBox *list, const QString &caption)
{
    const QString text = chosenText(list, caption);
    try {
        return toWholeNumber(text);
    } catch (const ConversionError &e) {
        throw ConversionError(QStringLiteral("%1: %2").arg(eski::settingName(caption), e.message()));
    }
}

// Blank or whitespace-only text gets its own message before any parsing. Other unreadable text
// gets toWholeNumber's reason behind the box's name. The upper bound is checked by the caller.
int exerciseCount(const QString &text)
{
    if (text.trimmed().isEmpty())
        throw ConversionError(QStringLiteral("\u201CAlıştırma sayısı\u201D kutusu boş: kaç alıştırma "
                                             "istediğinizi yazınız."));
    try {
        return toWholeNumber(text);
    } catch (const ConversionError &e) {
        throw ConversionError(QStringLiteral("\u201CAlıştırma sayısı\u201D: %1").arg(e.message()));
    }
}

} // namespace

TFormSorulikEski::TFormSorulikEski()
    : SorulikWindow(QStringLiteral("TFormSorulikEski"), eski::initialCaption(), kClientSize)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    buildMenu();
    // The bar is placed by hand, so its hint height decides where the client area starts and how
    // tall the window is. For example, a 20-pixel bar gives a 228 by 376 window.
    const int menuHeight = m_mainMenu1->sizeHint().height();
    m_mainMenu1->setGeometry(0, 0, kClientSize.width(), menuHeight);
    setFixedSize(kClientSize.width(), kClientSize.height() + menuHeight);

    // The controls sit in the client area below the menu bar, at their
    // documented places.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setGeometry(0, menuHeight, kClientSize.width(), kClientSize.height());
    makeControls(controlTable(), m_client);
    for (int i = 1; i <= 8; ++i)
        m_label[i] = label(QStringLiteral("Label%1").arg(i));
    m_edit1 = edit(QStringLiteral("Edit1"));
    m_comboBox1 = list(QStringLiteral("ComboBox1"));
    m_comboBox2 = list(QStringLiteral("ComboBox2"));
    m_checkBox1 = check(QStringLiteral("CheckBox1"));
    m_button1 = button(QStringLiteral("Button1"));
    setCaption(m_label[8], QStringLiteral("Açıklama:"));
    setCaption(m_label[2], QStringLiteral("Aşağıdaki boşlukları eksiksiz doldurunuz!"));
    setCaption(m_label[3], QStringLiteral("Alıştırma sayısı"));
    // The timer is created but not started; FormCreate starts it only when the platform lets
    // timers run.
    onClick(m_button1, this, [this] { Button1Click(); });

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(3000);
    connect(m_timer1, &QTimer::timeout, this, [this] { runHandler([this] { Timer1Timer(); }); });
}

void TFormSorulikEski::buildMenu()
{
    m_mainMenu1 = new QMenuBar(this);
    m_mainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // Kept inside the window so it sits at the geometry set in the constructor, even where the
    // desktop offers a global menu bar.
    m_mainMenu1->setNativeMenuBar(false);

    QMenu *operations = m_mainMenu1->addMenu(QStringLiteral("&İşlemler"));
    operations->setObjectName(QStringLiteral("N1"));
    for (const eski::SubMenu &sub : eski::subMenus()) {
        QMenu *menu = operations->addMenu(sub.caption);
        menu->setObjectName(QString::fromLatin1(sub.name));
        // The kinds are scanned once per sub-menu and matched by name, so each kind goes under its
        // sub-menu in table order. A kind whose subMenu matches no entry gets no menu item.
        for (const eski::Kind &kind : eski::kinds()) {
            if (qstrcmp(kind.subMenu, sub.name) != 0)
                continue;
            QAction *item = menu->addAction(kind.caption);
            item->setObjectName(QString::fromLatin1(kind.menuItem));
            connect(item, &QAction::triggered, this, [this, &kind] { runHandler([&] { ExerciseItemClick(kind); }); });
        }
    }

    QMenu *yardim = m_mainMenu1->addMenu(QStringLiteral("&Yardım"));
    yardim->setObjectName(QStringLiteral("Hakknda1"));
    for (const eski::HelpItem &help : eski::helpItems()) {
        QAction *item = yardim->addAction(help.title);
        item->setObjectName(QString::fromLatin1(help.menuItem));
        connect(item, &QAction::triggered, this, [this, &help] { runHandler([&] { HelpItemClick(help); }); });
    }
    // A drop-down menu is a window of its own and takes the application's
    // font, not its menu bar's: both in the bar's.
    for (QMenu *menu : m_mainMenu1->findChildren<QMenu *>())
        menu->setFont(m_mainMenu1->font());
}

std::array<QWidget *, 5> TFormSorulikEski::settingControls() const
{
    return {m_edit1, m_comboBox1, m_comboBox2, m_checkBox1, m_button1};
}

void TFormSorulikEski::setCaption(QLabel *label, const QString &text)
{
    // The longest explanation lines are a little wider than the window in
    // this font; they are set a little tighter rather than cut off.
    const int room = kClientSize.width() - label->x() - 2;
    // The spacing is reset to 100 percent first, so a tighter spacing from an earlier caption does
    // not carry over to this text.
    QFont f = label->font();
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    int widest = 0;
    for (const QString &line : text.split(u'\n')) {
        QString visible = line;
        while (visible.endsWith(u' '))
            visible.chop(1);
        widest = std::max(widest, QFontMetrics(f).horizontalAdvance(visible));
    }
    // Example: with room 200 and widest 220, the spacing becomes floor(90.9) = 90 percent. A
    // widest of 260 would give 76, which is clamped to 85, and the resize below then cuts the
    // label to the room.
    if (widest > room)
        f.setLetterSpacing(QFont::PercentageSpacing, std::max(85.0, std::floor(100.0 * room / widest)));
    label->setFont(f);
    label->setText(text);
    label->adjustSize();
    if (label->width() > room)
        label->resize(room, label->height());
}

void TFormSorulikEski::FormCreate()
{
    // The start screen shows only Label1 with the welcome text; the other labels and the settings
    // stay hidden until a menu item is chosen.
    setCaption(m_label[1], eski::welcomeText());
    for (int i = 2; i <= 8; ++i)
        m_label[i]->hide();
    for (QWidget *w : settingControls())
        w->hide();
    if (platform().timersRun())
        m_timer1->start();
}

void TFormSorulikEski::ExerciseItemClick(const eski::Kind &kind)
{
    // Label7 holds an earlier press's completion note, so it is hidden when a new kind is chosen.
    m_label[1]->show();
    m_label[2]->show();
    m_label[7]->hide();
    setCaption(m_label[8], QStringLiteral("Açıklama"));
    m_label[8]->show();

    m_button1->show();
    m_label[3]->show();
    m_edit1->show();
    m_edit1->clear();

    // A list whose items are empty is hidden together with its caption label, so unused settings
    // vanish for this kind.
    auto showList = [](QComboBox *list, QLabel *caption, const eski::ListSetting &setting) {
        list->setVisible(setting.shown());
        caption->setVisible(setting.shown());
        list->setCurrentIndex(-1);
    };
    showList(m_comboBox1, m_label[4], kind.list1);
    showList(m_comboBox2, m_label[5], kind.list2);
    m_checkBox1->setVisible(kind.showsCheck());
    m_label[6]->setVisible(kind.showsCheck());
    m_checkBox1->setChecked(false);

    setCaption(m_label[1], kind.explanation);
    setCaption(m_label[4], kind.list1.caption);
    setCaption(m_label[5], kind.list2.caption);
    setCaption(m_label[6], kind.checkCaption);

    // Nothing is chosen for the teacher: every shown list needs a choice.
    auto fill = [](QComboBox *list, const eski::ListSetting &setting) {
        // Clearing removes the previous kind's items. Adding items to an empty QComboBox selects
        // the first one, which setCurrentIndex(-1) undoes, so the teacher has to choose.
        list->clear();
        list->addItems(setting.items);
        list->setCurrentIndex(-1);
    };
    fill(m_comboBox1, kind.list1);
    fill(m_comboBox2, kind.list2);

    m_exerciseKind = kind.code;
}

void TFormSorulikEski::HelpItemClick(const eski::HelpItem &item)
{
    setCaption(m_label[1], item.text);
    setCaption(m_label[8], item.title);
    m_label[1]->show();
    m_label[8]->show();
    // m_exerciseKind is kept, but the button is hidden too, so neither a click nor Enter can press
    // it until a kind is shown again.
    for (int i = 2; i <= 7; ++i)
        m_label[i]->hide();
    for (QWidget *w : settingControls())
        w->hide();
}

void TFormSorulikEski::Button1Click()
{
    // Before any choice the code is 0, and when no table entry has this code the press does
    // nothing.
    const eski::Kind *kind = eski::findKind(m_exerciseKind);
    if (!kind)
        return;

    // The lists first, then the count; a missing or wrong value stops the
    // press before anything is drawn or written.
    eski::Options options;
    if (kind->list1.shown()) {
        options.aText = chosenText(m_comboBox1, kind->list1.caption);
        // The list's text is kept whenever the list is shown. Kinds with readsTexts skip the
        // number parse; for the others the text must be a whole number.
        if (!kind->readsTexts())
            options.a = chosenNumber(m_comboBox1, kind->list1.caption);
    }
    if (kind->list2.shown()) {
        options.bText = chosenText(m_comboBox2, kind->list2.caption);
        if (!kind->readsTexts())
            options.b = chosenNumber(m_comboBox2, kind->list2.caption);
    }
    // The tick counts only for kinds that show the check box, and ExerciseItemClick unticks it on
    // each choice.
    options.z = kind->showsCheck() && m_checkBox1->isChecked();
    options.count = exerciseCount(m_edit1->text());

    Dialogs &dialogs = platform().dialogs();
    // Only the upper bound is tested here; what a zero or negative count does is left to refusal
    // and generateLines.
    if (options.count > eski::kMaxCount) {
        dialogs.error(QStringLiteral("\u201CAlıştırma sayısı\u201D en fazla %1 olabilir. Daha küçük bir sayı yazınız.")
                          .arg(eski::kMaxCount));
        return;
    }
    const QString refused = eski::refusal(*kind, options);
    if (!refused.isEmpty()) {
        dialogs.error(refused);
        return;
    }

    // Lines are drawn only after every check passes. On a write failure the dialog shows
    // writeTextFile's message and no note appears.
    const QStringList lines = eski::generateLines(randomSource(), kind->line, options);
    const QString failure = eski::writeTextFile(eski::textFileName(), lines);
    if (!failure.isEmpty()) {
        dialogs.error(failure);
        return;
    }

    // The file goes to the working folder, which is not the program's own
    // once it is installed: the note names it, shortened in the middle
    // where it is longer than the window is wide, and in full on hover.
    const QString folder = QDir::toNativeSeparators(QFileInfo(eski::textFileName()).absolutePath());
    const int room = kClientSize.width() - m_label[7]->x() - 2;
    const QFontMetrics metrics = m_label[7]->fontMetrics();
    // The room is 228 - 24 - 2 = 202 pixels. The two-space indent of completionNote is taken off
    // first, so with an 8-pixel indent the folder gets at most 194 pixels.
    const QString shown =
        metrics.elidedText(folder, Qt::ElideMiddle, room - metrics.horizontalAdvance(QStringLiteral("  ")));
    setCaption(m_label[7], eski::completionNote(shown));
    m_label[7]->setToolTip(folder);
    m_label[7]->show();
    // What the desktop answers changes nothing: the note already says where
    // the file is.
    platform().shell().openFile(QFileInfo(eski::textFileName()).absoluteFilePath());
}

void TFormSorulikEski::Timer1Timer()
{
    setWindowTitle(eski::timerCaption(randomSource().Rastgele(3)));
}

void TFormSorulikEski::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter presses the button only while it is shown and enabled. On the start screen or a help
    // page, the key goes on to the base class.
    if (enter && m_button1->isVisibleTo(this) && m_button1->isEnabled()) {
        m_button1->click();
        return;
    }
    SorulikWindow::keyPressEvent(event);
}
