#include "tools/rakamtren/window.h"

#include "core/handlers.h"
#include "core/platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

using namespace rakamtren;

namespace {

// The display panel. The digits are 107 pixels high while the number fits
// the panel; a longer number gets smaller digits rather than losing some.
// The digits, not the font's line box, are centred in the panel's height.
class Display : public QLabel
{
public:
    explicit Display(QWidget *parent)
        : QLabel(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }

    QFont digitFont() const
    {
        QFont f = font();
        f.setPixelSize(digitSize(f, text(), contentsRect().width() - 2 * kMargin));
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
        p.drawText(r.right() - kMargin - fm.horizontalAdvance(text()), base, text());
    }

private:
    static constexpr int kMargin = 4;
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
        sitePanel(QStringLiteral("Panel2"), QRect(20, 8, 400, 25)),
        ControlRow{QStringLiteral("Panel1"), ControlKind::Panel, QRect(20, 40, 400, 89)}
            .withFont(QStringLiteral("SimSun"), kDigitSize)
            .withAlignment(Qt::AlignRight | Qt::AlignVCenter)
            .withWidget([](QWidget *parent) { return new Display(parent); }),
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
    };
    for (const auto &[name, handler] : handlers)
        onClick(button(QString::fromLatin1(name)), this, [this, h = handler] { (this->*h)(); });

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

void TFormRakamtren::Timer1Timer()
{
    refresh(m_counter.tick(m_comboBox1->currentText()));
}

void TFormRakamtren::refresh(CountStep step)
{
    m_panel1->setText(m_counter.display());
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
