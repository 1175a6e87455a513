/*
 * Builds the program's fixed-size windows and their controls from ControlRow tables. build() makes
 * the kind's usual widget, or the row's own widget, and tags it with name and kind. It then
 * applies the row's font and colour, sizes the widget and sets what its kind needs. makeControl
 * also records the widget by name, so control() and the typed accessors can find it later; the
 * make* helpers do not record. showWindow centres a window on its first show, makes it owned by
 * the main window held in a shared guarded pointer, and brings it forward.
 */
#include "core/window.h"

#include "core/brand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

namespace {
// The name of the dynamic property that holds a control's kind name; controlKind() reads it back.
const char *const kKind = "sorulikKind";

QPointer<QWidget> &mainWindowRef()
{
    // A guarded pointer, so mainWindow() gives null once that window is destroyed.
    static QPointer<QWidget> window;
    return window;
}

QString kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return QStringLiteral("label");
    case ControlKind::Panel:
        return QStringLiteral("panel");
    case ControlKind::List:
        return QStringLiteral("list");
    case ControlKind::Edit:
        return QStringLiteral("edit");
    case ControlKind::Button:
        return QStringLiteral("button");
    case ControlKind::Check:
        return QStringLiteral("check");
    case ControlKind::Bevel:
        return QStringLiteral("bevel");
    case ControlKind::Shape:
        return QStringLiteral("shape");
    case ControlKind::Group:
        return QStringLiteral("group");
    case ControlKind::Memo:
        break;
    }
    // Memo, and any value outside the listed kinds, reaches this return, so every path gives a
    // name.
    return QStringLiteral("memo");
}

// The kind's usual widget.
QWidget *newControl(const ControlRow &c, QWidget *parent)
{
    switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::Panel:
        return new QLabel(c.caption, parent);
    case ControlKind::List:
        return new QComboBox(parent);
    case ControlKind::Edit:
        return new QLineEdit(c.caption, parent);
    case ControlKind::Button:
        return new QPushButton(c.caption, parent);
    case ControlKind::Check:
        return new QCheckBox(c.caption, parent);
    case ControlKind::Bevel:
    case ControlKind::Shape:
        return new QFrame(parent);
    case ControlKind::Group:
        return new QGroupBox(c.caption, parent);
    case ControlKind::Memo:
        break;
    }
    return new QPlainTextEdit(parent);
}

// The row's font and colour, where it gives them; the rest stays the window's.
void applyLook(QWidget *w, const ControlRow &c)
{
    // The font is copied and changed only when the row sets one of these fields; otherwise the
    // widget keeps inheriting the window's font. Bold and underline can only be switched on here.
    if (!c.fontFamily.isEmpty() || c.fontPixels > 0 || c.bold || c.underline) {
        QFont f = w->font();
        if (!c.fontFamily.isEmpty())
            f.setFamily(c.fontFamily);
        if (c.fontPixels > 0)
            f.setPixelSize(c.fontPixels);
        if (c.bold)
            f.setBold(true);
        if (c.underline)
            f.setUnderline(true);
        w->setFont(f);
    }
    if (c.colour.isValid()) {
        QPalette p = w->palette();
        // A shape shows its colour as its background, which build() has it fill. Other kinds show
        // the colour as text colour, and a button also as its button text.
        if (c.kind == ControlKind::Shape) {
            p.setColor(QPalette::Window, c.colour);
        } else {
            p.setColor(QPalette::WindowText, c.colour);
            if (c.kind == ControlKind::Button)
                p.setColor(QPalette::ButtonText, c.colour);
        }
        w->setPalette(p);
    }
}

// The size Qt's own sizing gives a plain caption of one line in its font: its
// bounding box. Qt's sizing lays the text out three times over for its
// hints; this measures each font, alignment and text once for all windows.
QSize captionSize(const QFont &font, Qt::Alignment alignment, const QString &text)
{
    static QHash<QString, QSize> sizes;
    // Centring is left out, as Qt does: it only rounds the box differently.
    const int flags = int(QStyle::visualAlignment(Qt::LeftToRight, alignment) & ~(Qt::AlignVCenter | Qt::AlignHCenter))
                      | Qt::TextExpandTabs;
    // The separator keeps font key, flags and text apart inside the key. This cache is never
    // cleared, so it grows with each distinct caption.
    const QString key = font.key() + QLatin1Char('\x1f') + QString::number(flags) + QLatin1Char('\x1f') + text;
    auto it = sizes.constFind(key);
    if (it == sizes.cend())
        it = sizes.insert(key, QFontMetrics(font).boundingRect(QRect(0, 0, 2000, 2000), flags, text).size());
    return *it;
}

// A label without a frame, margins or picture, showing one line of plain
// text: one that captionSize() measures as Qt would.
bool isPlainCaption(const QLabel *label)
{
    const QString &text = label->text();
    // A frame, margin, indent, minimum size, wrapping, rich text, tab or line break sends the
    // label to adjustSize() instead.
    return !text.isEmpty() && !label->wordWrap() && label->frameWidth() == 0 && label->margin() == 0
           && label->indent() < 0 && label->contentsMargins().isNull() && label->minimumSize().isNull()
           && (label->textFormat() == Qt::PlainText
               || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text)))
           && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\t'));
}

} // namespace

void fitToCaption(QLabel *label)
{
    if (isPlainCaption(label))
        label->resize(captionSize(label->font(), label->alignment(), label->text()));
    else
        label->adjustSize();
}

SorulikWindow::SorulikWindow(const QString &className, const QString &caption, QSize clientSize)
{
    setObjectName(className);
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
}

void SorulikWindow::showWindow()
{
    // The window is centred on the primary screen's free area only at its first show, and later
    // shows leave it where it is. The flag is set even without a screen, so centring is not tried
    // again.
    if (!m_centred) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        m_centred = true;
    }
    belongToMainWindow(this);
    // The minimized bit is cleared first, so the window comes back in its normal state.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // On the offscreen platform the window is only shown, not raised or activated.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

void SorulikWindow::setMainWindow(QWidget *window)
{
    mainWindowRef() = window;
}

QWidget *SorulikWindow::mainWindow()
{
    return mainWindowRef().data();
}

void SorulikWindow::belongToMainWindow(QWidget *window)
{
    QWidget *main = mainWindow();
    // No owner is set when there is no main window, or when the window is the main window itself.
    if (!main || main == window)
        return;
    // An owned window gets no task-bar entry of its own and stays above its
    // owner. Both need their native windows for that.
    main->winId();
    window->winId();
    window->windowHandle()->setTransientParent(main->windowHandle());
}

void SorulikWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // ActivationChange is also sent when the window loses activation; isActiveWindow() lets
    // FormActivate run only on gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

QString SorulikWindow::controlKind(const QWidget *control)
{
    // Gives an empty string for a widget that was not tagged by adopt().
    return control->property(kKind).toString();
}

QString SorulikWindow::controlText(const QWidget *control)
{
    // QAbstractButton covers push buttons and check boxes alike. A list gives its shown choice,
    // and a widget of any other class gives an empty string.
    if (auto *b = qobject_cast<const QAbstractButton *>(control))
        return b->text();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(control))
        return m->toPlainText();
    return {};
}

// Each with* setter returns the row itself, so calls chain on one row, as in sitePanel().
ControlRow &ControlRow::withFont(const QString &family, int pixels, bool isBold)
{
    fontFamily = family;
    fontPixels = pixels;
    bold = isBold;
    return *this;
}

ControlRow &ControlRow::withUnderline()
{
    underline = true;
    return *this;
}

ControlRow &ControlRow::withColour(const QColor &c)
{
    colour = c;
    return *this;
}

ControlRow &ControlRow::withAlignment(Qt::Alignment a)
{
    alignment = a;
    return *this;
}

ControlRow &ControlRow::withRightLimit(int x)
{
    rightLimit = x;
    return *this;
}

ControlRow &ControlRow::withPlainText()
{
    plainText = true;
    return *this;
}

ControlRow &ControlRow::withMaxLength(int n)
{
    maxLength = n;
    return *this;
}

ControlRow &ControlRow::withVisibleItems(int n)
{
    visibleItems = n;
    return *this;
}

ControlRow &ControlRow::asDefault()
{
    isDefault = true;
    return *this;
}

ControlRow &ControlRow::withWidget(std::function<QWidget *(QWidget *parent)> make)
{
    widget = std::move(make);
    return *this;
}

ControlRow sitePanel(const QString &name, const QRect &geometry)
{
    return ControlRow{name, ControlKind::Panel, geometry, siteName()}
        .withFont(QStringLiteral("Comic Sans MS"), 16)
        .withColour(Qt::blue);
}

QWidget *SorulikWindow::adopt(QWidget *widget, const QString &name, ControlKind kind)
{
    widget->setObjectName(name);
    // Name and kind are set on every widget build() makes, including one from a row's own factory.
    widget->setProperty(kKind, kindName(kind));
    return widget;
}

void SorulikWindow::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    // Both the plain text and the input text colour roles are set, so labels and edit fields
    // inherit the colour.
    p.setColor(QPalette::Text, colour);
    setPalette(p);
}

QWidget *SorulikWindow::build(const ControlRow &c, QWidget *parent)
{
    // A widget from the row's own factory gets only name, kind, look, alignment and any geometry
    // given, and returns before the kind-specific steps.
    QWidget *w = adopt(c.widget ? c.widget(parent) : newControl(c, parent), c.name, c.kind);
    // The Label and Panel branches use this pointer; their usual widget from newControl is always
    // a QLabel.
    auto *label = qobject_cast<QLabel *>(w);
    if (!c.widget && c.kind == ControlKind::Label) {
        if (c.plainText)
            label->setTextFormat(Qt::PlainText);
        // An empty label is sized in the window's font and keeps that size
        // until its first text (Qt keeps the empty caption's size hint). One
        // with a caption is sized once, in its own font, below.
        if (c.caption.isEmpty())
            label->adjustSize();
    }
    applyLook(w, c);
    if (label && c.alignment)
        label->setAlignment(c.alignment);

    if (c.widget) {
        if (!c.geometry.isNull())
            w->setGeometry(c.geometry);
        return w;
    }

    switch (c.kind) {
    case ControlKind::Label:
        // A label row with a size gets exactly that box. One with an empty size, as makeLabel
        // passes, is placed at its corner and sized to its caption.
        if (!c.geometry.size().isEmpty()) {
            label->setGeometry(c.geometry);
            break;
        }
        label->move(c.geometry.topLeft());
        if (c.caption.isEmpty())
            label->adjustSize();
        else
            fitToCaption(label);
        if (c.rightLimit > 0) {
            // Narrowed just enough to end before the control to its right,
            // so the caption is read whole.
            const int room = c.rightLimit - label->x();
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            if (width > room) {
                QFont f = label->font();
                // The stretch scales with the share of room left but stops at 75. Example: room 90
                // and width 120 give 100*90/120 = 75; room 60 would give 50 and is held at 75.
                f.setStretch(qMax(75, 100 * room / width));
                label->setFont(f);
                fitToCaption(label);
            }
        }
        break;
    case ControlKind::Panel:
        label->setFrameStyle(QFrame::Panel | QFrame::Raised);
        // The panel is centred only when the row gave no alignment; a given alignment was applied
        // above.
        if (!c.alignment)
            label->setAlignment(Qt::AlignCenter);
        label->setGeometry(c.geometry);
        break;
    case ControlKind::List: {
        auto *list = static_cast<QComboBox *>(w);
        list->setEditable(false);
        // A closed list shows only what fits its fixed width; the hint shows
        // the whole choice.
        connect(list, &QComboBox::currentTextChanged, list, [list](const QString &text) { list->setToolTip(text); });
        list->addItems(c.items);
        // The choice is cleared after the list is filled, so the later setCurrentIndex sends a
        // text change that sets the hint, even when the first item is chosen.
        list->setCurrentIndex(-1);
        if (c.visibleItems > 0)
            list->setMaxVisibleItems(c.visibleItems);
        list->setGeometry(c.geometry);
        list->setCurrentIndex(c.current);
        break;
    }
    case ControlKind::Edit: {
        auto *edit = static_cast<QLineEdit *>(w);
        if (c.maxLength > 0)
            edit->setMaxLength(c.maxLength);
        edit->setGeometry(c.geometry);
        break;
    }
    case ControlKind::Button: {
        auto *button = static_cast<QPushButton *>(w);
        // Auto-default is off for every button, so only a row marked asDefault makes its button
        // the default.
        button->setAutoDefault(false);
        if (c.isDefault)
            button->setDefault(true);
        button->setGeometry(c.geometry);
        break;
    }
    case ControlKind::Check:
        w->setGeometry(c.geometry);
        break;
    case ControlKind::Bevel:
        static_cast<QFrame *>(w)->setFrameStyle(QFrame::Box | QFrame::Sunken);
        w->setGeometry(c.geometry);
        // Lowered under its siblings, so the controls it frames are drawn above it.
        w->lower();
        break;
    case ControlKind::Shape:
        w->setAutoFillBackground(true);
        w->setGeometry(c.geometry);
        break;
    case ControlKind::Group:
        // The caption sits in the frame's top line, the controls inside it.
        w->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                                        "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
        w->setGeometry(c.geometry);
        w->lower();
        break;
    case ControlKind::Memo: {
        auto *memo = static_cast<QPlainTextEdit *>(w);
        // The memo is read-only, wraps at its width, always shows its scroll bar and holds the
        // caption as its text.
        memo->setReadOnly(true);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setPlainText(c.caption);
        memo->setGeometry(c.geometry);
        break;
    }
    }
    return w;
}

QLabel *SorulikWindow::makeLabel(const QString &name, const QString &caption, int left, int top, bool bold)
{
    // The zero size makes build() place the label at left and top and size it to its caption. -1
    // and bold fill the row's fields that follow the items.
    return static_cast<QLabel *>(
        build({name, ControlKind::Label, QRect(left, top, 0, 0), caption, {}, -1, bold}, this));
}

QLabel *SorulikWindow::makePanel(const QString &name, const QString &caption, const QRect &geometry)
{
    return static_cast<QLabel *>(build({name, ControlKind::Panel, geometry, caption}, this));
}

QLabel *SorulikWindow::makeSitePanel(const QString &name, const QRect &geometry)
{
    return static_cast<QLabel *>(build(sitePanel(name, geometry), this));
}

QComboBox *SorulikWindow::makeList(const QString &name, const QRect &geometry, const QStringList &items)
{
    return static_cast<QComboBox *>(build({name, ControlKind::List, geometry, {}, items}, this));
}

QLineEdit *SorulikWindow::makeEdit(const QString &name, const QRect &geometry, const QString &text)
{
    return static_cast<QLineEdit *>(build({name, ControlKind::Edit, geometry, text}, this));
}

QPushButton *SorulikWindow::makeButton(const QString &name, const QString &caption, const QRect &geometry, bool bold)
{
    return static_cast<QPushButton *>(build({name, ControlKind::Button, geometry, caption, {}, -1, bold}, this));
}

QCheckBox *SorulikWindow::makeCheck(const QString &name, const QString &caption, const QRect &geometry)
{
    return static_cast<QCheckBox *>(build({name, ControlKind::Check, geometry, caption}, this));
}

QFrame *SorulikWindow::makeBevel(const QString &name, const QRect &geometry)
{
    return static_cast<QFrame *>(build({name, ControlKind::Bevel, geometry}, this));
}

void SorulikWindow::makeControls(const std::vector<ControlRow> &table, QWidget *area)
{
    for (const ControlRow &row : table)
        makeControl(row, area);
}

QWidget *SorulikWindow::makeControl(const ControlRow &row, QWidget *area)
{
    QWidget *w = build(row, area ? area : this);
    // Only controls made through here are recorded; those from the make* helpers are not.
    m_controls.insert(row.name, w);
    return w;
}

QWidget *SorulikWindow::control(const QString &name) const
{
    QWidget *w = m_controls.value(name);
    // A name that was never recorded stops a debug build here and gives null otherwise. The typed
    // accessors below also give null for a widget of another class.
    Q_ASSERT_X(w, "SorulikWindow::control", "not in the window's control table");
    return w;
}

QLabel *SorulikWindow::label(const QString &name) const
{
    return qobject_cast<QLabel *>(control(name));
}

QComboBox *SorulikWindow::list(const QString &name) const
{
    return qobject_cast<QComboBox *>(control(name));
}

QLineEdit *SorulikWindow::edit(const QString &name) const
{
    return qobject_cast<QLineEdit *>(control(name));
}

QPushButton *SorulikWindow::button(const QString &name) const
{
    return qobject_cast<QPushButton *>(control(name));
}

QCheckBox *SorulikWindow::check(const QString &name) const
{
    return qobject_cast<QCheckBox *>(control(name));
}

void SorulikWindow::chainTabs(const std::vector<QWidget *> &chain)
{
    // Each widget follows the one before it in the tab order; a list of fewer than two changes
    // nothing.
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

QStringList numberItems(int from, int to)
{
    QStringList items;
    // Both ends are included: 1 to 5 gives five items, and `from` above `to` gives an empty list.
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}

void selectItem(QComboBox *list, const QString &text)
{
    // findText gives -1 when no item matches exactly, and that clears the list's choice.
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
}
