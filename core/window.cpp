#include "core/window.h"

#include "core/brand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {
const char *const kKind = "sorulikKind";

QPointer<QWidget> &mainWindowRef()
{
    static QPointer<QWidget> window;
    return window;
}

template <class W>
W *named(W *w, const QString &name, const char *kind)
{
    w->setObjectName(name);
    w->setProperty(kKind, QString::fromLatin1(kind));
    return w;
}
} // namespace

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
    if (!m_centred) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            QRect frame(QPoint(), size());
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
        m_centred = true;
    }
    belongToMainWindow(this);
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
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
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

QString SorulikWindow::controlKind(const QWidget *control)
{
    return control->property(kKind).toString();
}

QString SorulikWindow::controlText(const QWidget *control)
{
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

QLabel *SorulikWindow::makeLabel(const QString &name, const QString &caption, int left, int top, bool bold)
{
    auto *l = named(new QLabel(caption, this), name, "label");
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->move(left, top);
    l->adjustSize();
    return l;
}

QLabel *SorulikWindow::makePanel(const QString &name, const QString &caption, const QRect &geometry)
{
    auto *p = named(new QLabel(caption, this), name, "panel");
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAlignment(Qt::AlignCenter);
    p->setGeometry(geometry);
    return p;
}

QLabel *SorulikWindow::makeSitePanel(const QString &name, const QRect &geometry)
{
    auto *p = makePanel(name, siteName(), geometry);
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPixelSize(16);
    p->setFont(f);
    QPalette pal = p->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    p->setPalette(pal);
    return p;
}

QComboBox *SorulikWindow::makeList(const QString &name, const QRect &geometry, const QStringList &items)
{
    auto *c = named(new QComboBox(this), name, "list");
    c->setEditable(false);
    // A closed list shows only what fits its fixed width; the hint shows the
    // whole choice.
    connect(c, &QComboBox::currentTextChanged, c, [c](const QString &text) { c->setToolTip(text); });
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setGeometry(geometry.x(), geometry.y(), geometry.width(), qMax(geometry.height(), 21));
    return c;
}

QLineEdit *SorulikWindow::makeEdit(const QString &name, const QRect &geometry, const QString &text)
{
    auto *e = named(new QLineEdit(text, this), name, "edit");
    e->setGeometry(geometry.x(), geometry.y(), geometry.width(), qMax(geometry.height(), 21));
    return e;
}

QPushButton *SorulikWindow::makeButton(const QString &name, const QString &caption, const QRect &geometry, bool bold)
{
    auto *b = named(new QPushButton(caption, this), name, "button");
    b->setAutoDefault(false);
    if (bold) {
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    b->setGeometry(geometry.x(), geometry.y(), geometry.width(), qMax(geometry.height(), 25));
    return b;
}

QCheckBox *SorulikWindow::makeCheck(const QString &name, const QString &caption, const QRect &geometry)
{
    auto *c = named(new QCheckBox(caption, this), name, "check");
    c->setGeometry(geometry);
    return c;
}

QFrame *SorulikWindow::makeBevel(const QString &name, const QRect &geometry)
{
    auto *f = named(new QFrame(this), name, "bevel");
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setGeometry(geometry);
    f->lower();
    return f;
}

void SorulikWindow::makeControls(const std::vector<ControlRow> &table)
{
    for (const ControlRow &row : table)
        makeControl(row);
}

QWidget *SorulikWindow::makeControl(const ControlRow &c)
{
    QWidget *w = nullptr;
    switch (c.kind) {
    case ControlKind::Label:
        w = makeLabel(c.name, c.caption, c.geometry.x(), c.geometry.y(), c.bold);
        break;
    case ControlKind::Panel:
        w = makePanel(c.name, c.caption, c.geometry);
        break;
    case ControlKind::List: {
        QComboBox *list = makeList(c.name, c.geometry, c.items);
        list->setCurrentIndex(c.current);
        w = list;
        break;
    }
    case ControlKind::Edit:
        w = makeEdit(c.name, c.geometry, c.caption);
        break;
    case ControlKind::Button:
        w = makeButton(c.name, c.caption, c.geometry, c.bold);
        break;
    case ControlKind::Check:
        w = makeCheck(c.name, c.caption, c.geometry);
        break;
    case ControlKind::Bevel:
        w = makeBevel(c.name, c.geometry);
        break;
    }
    m_controls.insert(c.name, w);
    return w;
}

QWidget *SorulikWindow::control(const QString &name) const
{
    QWidget *w = m_controls.value(name);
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
    for (size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

QStringList numberItems(int from, int to)
{
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}

void selectItem(QComboBox *list, const QString &text)
{
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
}
