#include "tools/rakamtren/window.h"

#include "core/handlers.h"
#include "core/platform.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace rakamtren;

namespace {

// The display panel. The digits are 107 pixels high while the number fits
// the panel; a longer number gets smaller digits rather than losing some.
// The digits, not the font's line box, are centred in the panel's height.
class DigitDisplay : public QLabel
{
public:
    // `fill`: the digits grow to fill the display (the full screen) instead
    // of keeping the window's size.
    explicit DigitDisplay(QWidget *parent, bool fill = false)
        : QLabel(parent)
        , m_fill(fill)
    {
        if (!fill) {
            setFrameStyle(QFrame::Panel | QFrame::Raised);
            setLineWidth(1);
        }
    }

    QFont digitFont() const
    {
        QFont f = font();
        const QRect r = contentsRect().adjusted(kMargin, 0, -kMargin, 0);
        f.setPixelSize(m_fill ? fillingDigitSize(f, text(), r.size()) : digitSize(f, text(), r.width()));
        return f;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        drawFrame(&p);
        if (text().isEmpty())
            return;
        const QFont f = digitFont();
        const QFontMetrics fm(f);
        const QRect r = contentsRect();
        const QRect digitList = fm.tightBoundingRect(QStringLiteral("0123456789"));
        const int base = r.top() + (r.height() - digitList.height()) / 2 - digitList.top();
        p.setFont(f);
        p.setPen(palette().color(QPalette::WindowText));
        // Full screen, the number stands in the middle; in the window, at the
        // right as a counter's digits do.
        const int advance = fm.horizontalAdvance(text());
        const int left = m_fill ? r.left() + (r.width() - advance) / 2 : r.right() - kMargin - advance;
        p.drawText(left, base, text());
    }

private:
    static constexpr int kMargin = 4;
    bool m_fill = false;
};

// The display's digits, then the settings: the start value, the step and the
// speed, the automatic and the manual buttons in their group boxes.
std::vector<ControlRow> controlTable()
{
    const QString comic = QStringLiteral("Comic Sans MS");
    auto title = [&comic](const char *name, const char *caption, int left) {
        return ControlRow{QString::fromLatin1(name), ControlKind::Label, QRect(left, 136, 0, 0),
                          QString::fromUtf8(caption)}
            .withFont(comic, 11)
            .withUnderline()
            .withColour(Qt::black);
    };
    auto dugme = [](const char *name, const char *caption, const QRect &geometry) {
        return ControlRow{QString::fromLatin1(name), ControlKind::Button, geometry, QString::fromUtf8(caption)};
    };
    const QStringList speeds = speedChoices();
    return {
        // The site panel leaves room at its right for "Tam ekran".
        sitePanel(QStringLiteral("Panel2"), QRect(20, 8, 316, 25)),
        dugme("ButtonTamEkran", "Tam ekran", {344, 8, 76, 25}),
        ControlRow{QStringLiteral("Panel1"), ControlKind::Panel, QRect(20, 40, 400, 89)}
            .withFont(QStringLiteral("SimSun"), kDigitSize)
            .withAlignment(Qt::AlignRight | Qt::AlignVCenter)
            .withWidget([](QWidget *parent) { return new DigitDisplay(parent); }),
        title("Label1", "İlk Sayı", 24),
        title("Label2", "Artma", 70),
        title("Label3", "Hız", 112),
        {QStringLiteral("Edit1"), ControlKind::Edit, QRect(24, 152, 40, 21), QStringLiteral("0")},
        {QStringLiteral("Edit2"), ControlKind::Edit, QRect(72, 152, 25, 21), QStringLiteral("1")},
        // 7 px wider than designed, up to the group box: this platform's list
        // arrow is wider, and "10" must show whole when chosen.
        {QStringLiteral("ComboBox1"), ControlKind::List, QRect(104, 152, 40, 21), {}, speeds,
         int(speeds.indexOf(QStringLiteral("7")))},
        {QStringLiteral("GroupBox1"), ControlKind::Group, QRect(144, 136, 97, 40), QStringLiteral("Otomatik")},
        {QStringLiteral("GroupBox2"), ControlKind::Group, QRect(248, 136, 97, 40), QStringLiteral("Elle")},
        dugme("ButtonBaslat", "Say", {150, 150, 40, 20}),
        dugme("ButtonBitir", "Dur", {194, 150, 40, 20}),
        dugme("ButtonGeri", "Geri", {254, 150, 40, 20}),
        dugme("ButtonIleri", "İleri", {298, 150, 40, 20}),
        dugme("ButtonSifirla", "Sıfırla", {352, 142, 60, 18}),
        dugme("ButtonHakkinda", "Hakkında", {352, 160, 60, 15}),
    };
}

} // namespace

namespace rakamtren {

// The number alone on a whole screen, for a projector: white, the window's
// colour for the digits, a hint how to come back.
class FullScreen : public QWidget
{
public:
    FullScreen(TFormRakamtren *counter, const QFont &digits)
        : QWidget(counter, Qt::Window)
        , m_counter(counter)
    {
        setObjectName(QStringLiteral("TamEkran"));
        setWindowTitle(QStringLiteral("Sayılar - Tam ekran"));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, counter->palette().color(QPalette::WindowText));
        setPalette(p);
        auto *layout = new QVBoxLayout(this);
        // The screen gives the size; no smallest size to hand to the window
        // system.
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        m_digits = new DigitDisplay(this, true);
        m_digits->setObjectName(QStringLiteral("TamEkranRakamlar"));
        m_digits->setFont(digits);
        layout->addWidget(m_digits, 1);
        auto *hint = new QLabel(QStringLiteral("Geri dönmek için Esc ya da F11; saymak için sağ ve sol ok tuşları"), this);
        hint->setObjectName(QStringLiteral("TamEkranIpucu"));
        hint->setAlignment(Qt::AlignRight);
        QPalette grey = hint->palette();
        grey.setColor(QPalette::WindowText, Qt::gray);
        hint->setPalette(grey);
        layout->addWidget(hint);
    }

    void setNumber(const QString &number) { m_digits->setText(number); }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_F11:
            close();
            return;
        case Qt::Key_Right:
        case Qt::Key_PageDown:
            runHandler([this] { m_counter->ButtonIleriClick(); });
            return;
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            runHandler([this] { m_counter->ButtonGeriClick(); });
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }

    void closeEvent(QCloseEvent *event) override
    {
        event->accept();
        m_counter->showWindow();
    }

private:
    TFormRakamtren *m_counter;
    DigitDisplay *m_digits = nullptr;
};

} // namespace rakamtren

int fillingDigitSize(QFont font, const QString &number, QSize room)
{
    // The largest size that fits, found by halving: the sizes run to the
    // height of a screen.
    int low = 8;
    int high = std::max(low, room.height() * 2);
    while (low < high) {
        const int mid = (low + high + 1) / 2;
        font.setPixelSize(mid);
        const QFontMetrics fm(font);
        const bool fits = fm.horizontalAdvance(number) <= room.width()
            && fm.tightBoundingRect(QStringLiteral("0123456789")).height() <= room.height() * 9 / 10;
        if (fits)
            low = mid;
        else
            high = mid - 1;
    }
    return low;
}

int digitSize(QFont font, const QString &number, int maxWidth)
{
    int boy = kDigitSize;
    for (; boy > 8; --boy) {
        font.setPixelSize(boy);
        if (QFontMetrics(font).horizontalAdvance(number) <= maxWidth)
            break;
    }
    return boy;
}

QString aboutText()
{
    return QStringLiteral("Program ilköğretim öğrencilerine sayı ve basamak \n"
                          "kavramını öğretmek için hazırlanmıştır. \n")
        + QString(58, QLatin1Char(' ')) + QStringLiteral("(Sorulik Ekibi) ");
}

TFormRakamtren::TFormRakamtren()
    : SorulikWindow(QStringLiteral("TFormRakamtren"), QStringLiteral("Sayılar"), QSize(439, 189))
{
    setTextColour(Qt::blue);
    makeControls(controlTable());
    m_panel1 = label(QStringLiteral("Panel1"));
    m_edit1 = edit(QStringLiteral("Edit1"));
    m_edit2 = edit(QStringLiteral("Edit2"));
    m_comboBox1 = list(QStringLiteral("ComboBox1"));

    const std::pair<const char *, void (TFormRakamtren::*)()> handlers[] = {
        {"ButtonBaslat", &TFormRakamtren::ButtonBaslatClick},   {"ButtonBitir", &TFormRakamtren::ButtonBitirClick},
        {"ButtonGeri", &TFormRakamtren::ButtonGeriClick},       {"ButtonIleri", &TFormRakamtren::ButtonIleriClick},
        {"ButtonSifirla", &TFormRakamtren::ButtonSifirlaClick}, {"ButtonHakkinda", &TFormRakamtren::ButtonHakkindaClick},
        {"ButtonTamEkran", &TFormRakamtren::ButtonTamEkranClick},
    };
    for (const auto &[name, handler] : handlers)
        onClick(button(QString::fromLatin1(name)), this, [this, h = handler] { (this->*h)(); });

    button(QStringLiteral("ButtonTamEkran"))
        ->setToolTip(QStringLiteral("Sayıyı bütün ekranda, ekranı dolduran rakamlarla gösterir: projeksiyon ve "
                                    "akıllı tahta için (F11; geri dönmek için Esc)"));
    auto *f11 = new QAction(this);
    f11->setShortcut(QKeySequence(Qt::Key_F11));
    f11->setShortcutContext(Qt::WindowShortcut);
    addAction(f11);
    connect(f11, &QAction::triggered, this, [this] { runHandler([this] { ButtonTamEkranClick(); }); });

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(Counter::kFirstInterval);
    connect(m_timer1, &QTimer::timeout, this, [this] { runHandler([this] { Timer1Timer(); }); });
}

void TFormRakamtren::FormCreate()
{
    m_timer1->stop();
}

void TFormRakamtren::ButtonBaslatClick()
{
    m_counter.say(m_edit1->text(), m_edit2->text());
    refresh(CountStep::Nothing);
}

void TFormRakamtren::ButtonBitirClick()
{
    m_counter.dur();
    refresh(CountStep::Nothing);
}

void TFormRakamtren::ButtonIleriClick()
{
    refresh(m_counter.forward(m_edit1->text(), m_edit2->text()));
}

void TFormRakamtren::ButtonGeriClick()
{
    refresh(m_counter.backward(m_edit1->text(), m_edit2->text()));
}

void TFormRakamtren::ButtonSifirlaClick()
{
    m_counter.reset();
    refresh(CountStep::Nothing);
}

void TFormRakamtren::ButtonHakkindaClick()
{
    platform().dialogs().notice(QStringLiteral("Sayılar"), aboutText());
}

void TFormRakamtren::ButtonTamEkranClick()
{
    if (!m_fullScreen)
        m_fullScreen = new FullScreen(this, m_panel1->font());
    m_fullScreen->setNumber(m_panel1->text());
    // Where no window manager honours the request (a bare X server, some
    // kiosk set-ups) the window would keep its small size: it takes the
    // whole screen of the counter's window first.
    if (const QScreen *screen = this->screen())
        m_fullScreen->setGeometry(screen->geometry());
    m_fullScreen->showFullScreen();
    // As the windows do: a headless run has no stacking to ask for.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        m_fullScreen->raise();
        m_fullScreen->activateWindow();
    }
}

QWidget *TFormRakamtren::fullScreen() const
{
    return m_fullScreen;
}

void TFormRakamtren::Timer1Timer()
{
    refresh(m_counter.tick(m_comboBox1->currentText()));
}

void TFormRakamtren::refresh(CountStep step)
{
    m_panel1->setText(m_counter.display());
    if (m_fullScreen)
        m_fullScreen->setNumber(m_counter.display());
    // Setting the interval of a running timer restarts its wait, so the new
    // speed counts from this tick on.
    if (m_timer1->interval() != m_counter.interval())
        m_timer1->setInterval(m_counter.interval());
    if (!m_counter.counting())
        m_timer1->stop();
    else if (platform().timersRun() && !m_timer1->isActive())
        m_timer1->start();
    // The timer is already stopped when the notice waits for its OK.
    const QString message = limitMessage(step);
    if (!message.isEmpty())
        platform().dialogs().notice(QStringLiteral("Sayılar"), message);
}
