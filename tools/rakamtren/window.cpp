#include "tools/rakamtren/window.h"

#include "core/handlers.h"
#include "core/platform.h"

#include <QComboBox>
#include <QGroupBox>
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
class Gosterge : public QLabel
{
public:
    explicit Gosterge(QWidget *parent)
        : QLabel(parent)
    {
        setFrameStyle(QFrame::Panel | QFrame::Raised);
        setLineWidth(1);
    }

    QFont rakamFontu() const
    {
        QFont f = font();
        f.setPixelSize(rakamBoyu(f, text(), contentsRect().width() - 2 * kKenar));
        return f;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        drawFrame(&p);
        if (text().isEmpty())
            return;
        const QFont f = rakamFontu();
        const QFontMetrics fm(f);
        const QRect r = contentsRect();
        const QRect rakamlar = fm.tightBoundingRect(QStringLiteral("0123456789"));
        const int taban = r.top() + (r.height() - rakamlar.height()) / 2 - rakamlar.top();
        p.setFont(f);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r.right() - kKenar - fm.horizontalAdvance(text()), taban, text());
    }

private:
    static constexpr int kKenar = 4;
};

QFont yaziTipi(const char *family, int pixelSize)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    return f;
}

void renklendir(QWidget *w, const QColor &renk)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, renk);
    pal.setColor(QPalette::Text, renk);
    w->setPalette(pal);
}

} // namespace

int rakamBoyu(QFont font, const QString &sayi, int genislik)
{
    int boy = kRakamBoyu;
    for (; boy > 8; --boy) {
        font.setPixelSize(boy);
        if (QFontMetrics(font).horizontalAdvance(sayi) <= genislik)
            break;
    }
    return boy;
}

QString rakamtrenHakkindaMetni()
{
    return QStringLiteral("Program ilköğretim öğrencilerine sayı ve basamak \n"
                          "kavramını öğretmek için hazırlanmıştır. \n")
        + QString(58, QLatin1Char(' ')) + QStringLiteral("(Sorulik Ekibi) ");
}

TFormRakamtren::TFormRakamtren()
    : SorulikWindow(QStringLiteral("TFormRakamtren"), QStringLiteral("Sayılar"), QSize(439, 189))
{
    renklendir(this, Qt::blue);

    makeSitePanel(QStringLiteral("Panel2"), QRect(20, 8, 400, 25));

    m_panel1 = new Gosterge(this);
    m_panel1->setObjectName(QStringLiteral("Panel1"));
    m_panel1->setProperty("sorulikKind", QStringLiteral("panel"));
    m_panel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_panel1->setFont(yaziTipi("SimSun", kRakamBoyu));
    m_panel1->setGeometry(20, 40, 400, 89);

    const struct
    {
        const char *name;
        const char *caption;
        int left;
    } etiketler[] = {{"Label1", "İlk Sayı", 24}, {"Label2", "Artma", 70}, {"Label3", "Hız", 112}};
    for (const auto &e : etiketler) {
        QLabel *l = makeLabel(QString::fromLatin1(e.name), QString::fromUtf8(e.caption), e.left, 136);
        QFont f = yaziTipi("Comic Sans MS", 11);
        f.setUnderline(true);
        l->setFont(f);
        renklendir(l, Qt::black);
        l->adjustSize();
    }

    m_edit1 = makeEdit(QStringLiteral("Edit1"), QRect(24, 152, 40, 21), QStringLiteral("0"));
    m_edit2 = makeEdit(QStringLiteral("Edit2"), QRect(72, 152, 25, 21), QStringLiteral("1"));
    // 7 px wider than designed, up to the group box: this platform's list
    // arrow is wider, and "10" must show whole when chosen.
    m_comboBox1 = makeList(QStringLiteral("ComboBox1"), QRect(104, 152, 40, 21), hizSecenekleri());
    selectItem(m_comboBox1, QStringLiteral("7"));

    const struct
    {
        const char *name;
        const char *caption;
        int left;
    } gruplar[] = {{"GroupBox1", "Otomatik", 144}, {"GroupBox2", "Elle", 248}};
    for (const auto &g : gruplar) {
        auto *box = new QGroupBox(QString::fromUtf8(g.caption), this);
        box->setObjectName(QString::fromLatin1(g.name));
        box->setProperty("sorulikKind", QStringLiteral("group"));
        // The caption sits in the frame's top line, the buttons inside it.
        box->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                                          "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
        box->setGeometry(g.left, 136, 97, 40);
        box->lower();
    }

    const struct
    {
        const char *name;
        const char *caption;
        QRect geometry;
        void (TFormRakamtren::*handler)();
    } dugmeler[] = {
        {"ButtonBaslat", "Say", {150, 150, 40, 20}, &TFormRakamtren::ButtonBaslatClick},
        {"ButtonBitir", "Dur", {194, 150, 40, 20}, &TFormRakamtren::ButtonBitirClick},
        {"ButtonGeri", "Geri", {254, 150, 40, 20}, &TFormRakamtren::ButtonGeriClick},
        {"ButtonIleri", "İleri", {298, 150, 40, 20}, &TFormRakamtren::ButtonIleriClick},
        {"ButtonSifirla", "Sıfırla", {352, 142, 60, 18}, &TFormRakamtren::ButtonSifirlaClick},
        {"ButtonHakkinda", "Hakkında", {352, 160, 60, 15}, &TFormRakamtren::ButtonHakkindaClick},
    };
    for (const auto &d : dugmeler) {
        QPushButton *b = makeButton(QString::fromLatin1(d.name), QString::fromUtf8(d.caption), d.geometry);
        // These buttons are smaller than the usual ones.
        b->setGeometry(d.geometry);
        onClick(b, this, [this, h = d.handler] { (this->*h)(); });
    }

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(Sayac::kIlkAralik);
    connect(m_timer1, &QTimer::timeout, this, [this] { runHandler([this] { Timer1Timer(); }); });
}

void TFormRakamtren::FormCreate()
{
    m_timer1->stop();
}

void TFormRakamtren::ButtonBaslatClick()
{
    m_sayac.say(m_edit1->text(), m_edit2->text());
    guncelle(Adim::Yok);
}

void TFormRakamtren::ButtonBitirClick()
{
    m_sayac.dur();
    guncelle(Adim::Yok);
}

void TFormRakamtren::ButtonIleriClick()
{
    guncelle(m_sayac.ileri(m_edit1->text(), m_edit2->text()));
}

void TFormRakamtren::ButtonGeriClick()
{
    guncelle(m_sayac.geri(m_edit1->text(), m_edit2->text()));
}

void TFormRakamtren::ButtonSifirlaClick()
{
    m_sayac.sifirla();
    guncelle(Adim::Yok);
}

void TFormRakamtren::ButtonHakkindaClick()
{
    platform().dialogs().notice(QStringLiteral("Sayılar"), rakamtrenHakkindaMetni());
}

void TFormRakamtren::Timer1Timer()
{
    guncelle(m_sayac.tik(m_comboBox1->currentText()));
}

void TFormRakamtren::guncelle(Adim adim)
{
    m_panel1->setText(m_sayac.ekran());
    // Setting the interval of a running timer restarts its wait, so the new
    // speed counts from this tick on.
    if (m_timer1->interval() != m_sayac.aralik())
        m_timer1->setInterval(m_sayac.aralik());
    if (!m_sayac.sayiyor())
        m_timer1->stop();
    else if (platform().timersRun() && !m_timer1->isActive())
        m_timer1->start();
    // The timer is already stopped when the notice waits for its OK.
    const QString mesaj = sinirMesaji(adim);
    if (!mesaj.isEmpty())
        platform().dialogs().notice(QStringLiteral("Sayılar"), mesaj);
}
