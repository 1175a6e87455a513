#include "tools/hesapmakinesi/window.h"

#include "core/handlers.h"
#include "core/platform.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace hesapmakinesi {

// A row of the written method, right-aligned at a fixed right edge. Trailing
// blanks count: a partial product followed by blanks moves to the left. A
// sign stands on the baseline of the numbers in its row (`taban` pixels
// below the top), whatever its own font's ascent.
class MethodLine : public QLabel
{
public:
    MethodLine(QWidget *parent, int sagKenar, int ust, int taban = -1)
        : QLabel(parent)
        , m_sagKenar(sagKenar)
        , m_ust(ust)
        , m_taban(taban)
    {
        yaz(QString());
    }

    void yaz(const QString &metin)
    {
        setText(metin);
        const QFontMetrics fm(font());
        const int genislik = fm.horizontalAdvance(metin);
        setGeometry(m_sagKenar - genislik, m_ust, genislik, fm.height());
    }

protected:
    // The row's box follows its font.
    void changeEvent(QEvent *event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            yaz(text());
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(0, m_taban < 0 ? QFontMetrics(font()).ascent() : m_taban, text());
    }

private:
    int m_sagKenar;
    int m_ust;
    int m_taban;
};

} // namespace hesapmakinesi

using namespace hesapmakinesi;

namespace {

const QString kVerdana = QStringLiteral("Verdana");

// The numbers in Verdana, the signs beside them in Comic Sans MS standing on
// the numbers' baseline, and the rules of the method in blue.
std::vector<ControlRow> controlTable()
{
    const int taban = [] {
        QFont f(kVerdana);
        f.setPixelSize(16);
        return QFontMetrics(f).ascent();
    }();
    auto sayi = [](const QString &name, int sagKenar, int ust) {
        return ControlRow{name, ControlKind::Label, QRect()}
            .withFont(kVerdana, 16)
            .withColour(Qt::blue)
            .withWidget([=](QWidget *parent) { return new MethodLine(parent, sagKenar, ust); });
    };
    auto isaret = [taban](const QString &name, int sagKenar, int ust) {
        return ControlRow{name, ControlKind::Label, QRect()}
            .withFont(QStringLiteral("Comic Sans MS"), 16, true)
            .withColour(Qt::blue)
            .withWidget([=](QWidget *parent) { return new MethodLine(parent, sagKenar, ust, taban); });
    };
    auto baslik = [](const char *name, const char *caption, int left) {
        return ControlRow{QString::fromLatin1(name), ControlKind::Label, QRect(left, 48, 40, 13),
                          QString::fromUtf8(caption), {}, -1, true}
            .withUnderline()
            .withAlignment(Qt::AlignHCenter | Qt::AlignTop);
    };

    std::vector<ControlRow> t = {
        sitePanel(QStringLiteral("Panel1"), QRect(8, 8, 193, 25)),
        {QStringLiteral("Bevel1"), ControlKind::Bevel, QRect(8, 40, 193, 81)},
        baslik("Label5", "1. Sayı", 48),
        baslik("Label6", "2. Sayı", 105),
        ControlRow{QStringLiteral("EditSayi1"), ControlKind::Edit, QRect(48, 64, 42, 21)}.withMaxLength(kEnUzun),
        ControlRow{QStringLiteral("EditSayi2"), ControlKind::Edit, QRect(104, 64, 42, 21)}.withMaxLength(kEnUzun),
        {QStringLiteral("ButtonTopla"), ControlKind::Button, QRect(24, 88, 40, 25), QStringLiteral("Topla")},
        {QStringLiteral("ButtonCikar"), ControlKind::Button, QRect(64, 88, 40, 25), QStringLiteral("Çıkar")},
        {QStringLiteral("ButtonCarp"), ControlKind::Button, QRect(104, 88, 40, 25), QStringLiteral("Çarp")},
        {QStringLiteral("ButtonBol"), ControlKind::Button, QRect(144, 88, 40, 25), QStringLiteral("Böl")},
        {QStringLiteral("Bevel2"), ControlKind::Bevel, QRect(8, 128, 193, 201)},
        sayi(QStringLiteral("LabelSayi1"), 132, 140),
        sayi(QStringLiteral("LabelSayi2"), 132, 160),
        isaret(QStringLiteral("Labelisaret"), 76, 160),
        sayi(QStringLiteral("LabelSonuc"), 132, 184),
    };
    // Each partial row below the first rule, with the sign to its left.
    const int isaretKenari[6] = {0, 0, 54, 44, 32, 20};
    for (int i = 2; i <= 6; ++i) {
        const int ust = 208 + 24 * (i - 2);
        t.push_back(sayi(QStringLiteral("LabelS%1").arg(i), 132, ust));
        if (i <= 5)
            t.push_back(isaret(QStringLiteral("Labelis%1").arg(i), isaretKenari[i], ust));
    }
    const QRect kurallar[9] = {{},
                               {64, 180, 73, 3},
                               {48, 228, 89, 3},
                               {40, 252, 97, 3},
                               {24, 276, 113, 3},
                               {8, 300, 129, 3},
                               {},
                               {132, 142, 3, 42},
                               {132, 160, 53, 3}};
    for (int i = 1; i <= 8; ++i)
        if (!kurallar[i].isNull())
            t.push_back(
                ControlRow{QStringLiteral("Shape%1").arg(i), ControlKind::Shape, kurallar[i]}.withColour(Qt::blue));
    t.insert(t.end(), {
        ControlRow{QStringLiteral("LabelBolen"), ControlKind::Label, QRect(138, 140, 0, 0)}
            .withFont(kVerdana, 16)
            .withColour(Qt::blue),
        ControlRow{QStringLiteral("LabelBolum"), ControlKind::Label, QRect(138, 164, 0, 0)}
            .withFont(kVerdana, 16)
            .withColour(Qt::blue),
        {QStringLiteral("Label1"), ControlKind::Label, QRect(40, 336, 0, 0),
         QStringLiteral("Öğrencilerin kullanımı içindir.")},
        {QStringLiteral("Panel2"), ControlKind::Panel, QRect(8, 352, 193, 17),
         QStringLiteral("Yayın tarihi: 03/04/2009")},
    });
    return t;
}

} // namespace

TFormHesapMakinesi::TFormHesapMakinesi()
    : SorulikWindow(QStringLiteral("TFormHesapMakinesi"), QStringLiteral("Hesap Makinesi"), QSize(205, 375))
{
    makeControls(controlTable());
    m_editSayi1 = edit(QStringLiteral("EditSayi1"));
    m_editSayi2 = edit(QStringLiteral("EditSayi2"));
    connect(m_editSayi1, &QLineEdit::textChanged, this, [this] { runHandler([this] { EditSayi1Change(); }); });
    connect(m_editSayi2, &QLineEdit::textChanged, this, [this] { runHandler([this] { EditSayi2Change(); }); });

    const std::pair<const char *, void (TFormHesapMakinesi::*)()> dugmeler[] = {
        {"ButtonTopla", &TFormHesapMakinesi::ButtonToplaClick},
        {"ButtonCikar", &TFormHesapMakinesi::ButtonCikarClick},
        {"ButtonCarp", &TFormHesapMakinesi::ButtonCarpClick},
        {"ButtonBol", &TFormHesapMakinesi::ButtonBolClick},
    };
    for (int i = 0; i < 4; ++i) {
        m_dugmeler[i] = button(QString::fromLatin1(dugmeler[i].first));
        onClick(m_dugmeler[i], this, [this, h = dugmeler[i].second] { (this->*h)(); });
    }

    auto satir = [this](const QString &name) { return static_cast<MethodLine *>(control(name)); };
    m_labelSayi1 = satir(QStringLiteral("LabelSayi1"));
    m_labelSayi2 = satir(QStringLiteral("LabelSayi2"));
    m_labelisaret = satir(QStringLiteral("Labelisaret"));
    m_labelSonuc = satir(QStringLiteral("LabelSonuc"));
    for (int i = 2; i <= 6; ++i) {
        m_labelS[i] = satir(QStringLiteral("LabelS%1").arg(i));
        if (i <= 5)
            m_labelis[i] = satir(QStringLiteral("Labelis%1").arg(i));
    }
    for (int i = 1; i <= 8; ++i)
        if (i != 6)
            m_shape[i] = control(QStringLiteral("Shape%1").arg(i));
    m_labelBolen = label(QStringLiteral("LabelBolen"));
    m_labelBolum = label(QStringLiteral("LabelBolum"));
}

void TFormHesapMakinesi::FormCreate()
{
    goster(Screen{});
    for (QPushButton *b : m_dugmeler)
        b->setEnabled(false);
}

void TFormHesapMakinesi::EditSayi1Change()
{
    girdiKurali();
}

void TFormHesapMakinesi::EditSayi2Change()
{
    girdiKurali();
}

void TFormHesapMakinesi::girdiKurali()
{
    const bool ikisiDeDolu = !m_editSayi1->text().isEmpty() && !m_editSayi2->text().isEmpty();
    for (QPushButton *b : m_dugmeler)
        b->setEnabled(ikisiDeDolu);
}

void TFormHesapMakinesi::ButtonToplaClick()
{
    calistir(&topla);
}

void TFormHesapMakinesi::ButtonCikarClick()
{
    calistir(&cikar);
}

void TFormHesapMakinesi::ButtonCarpClick()
{
    calistir(&carp);
}

void TFormHesapMakinesi::ButtonBolClick()
{
    calistir(&bol);
}

void TFormHesapMakinesi::calistir(Islem (*islem)(const QString &, const QString &))
{
    // The display is empty before the numbers are read, so a number that
    // cannot be read leaves nothing of the last operation behind.
    goster(Screen{});
    const Islem r = islem(m_editSayi1->text(), m_editSayi2->text());
    goster(r.ekran);
    if (!r.hata.isEmpty())
        platform().dialogs().error(r.hata);
    if (!r.uyari.isEmpty())
        platform().dialogs().notice(windowTitle(), r.uyari);
}

void TFormHesapMakinesi::goster(const Screen &e)
{
    m_labelSayi1->yaz(e.sayi1);
    m_labelSayi2->yaz(e.sayi2);
    m_labelisaret->yaz(e.isaret);
    m_labelSonuc->yaz(e.sonuc);
    for (int i = 2; i <= 6; ++i)
        m_labelS[i]->yaz(e.s[i]);
    for (int i = 2; i <= 5; ++i) {
        m_labelis[i]->yaz(e.is[i]);
        m_labelis[i]->setVisible(e.isGorunur[i]);
    }
    for (int i = 1; i <= 8; ++i)
        if (m_shape[i])
            m_shape[i]->setVisible(e.shape[i]);
    m_labelBolen->setText(e.bolen);
    m_labelBolen->adjustSize();
    m_labelBolum->setText(e.bolum);
    m_labelBolum->adjustSize();
}

Screen TFormHesapMakinesi::ekran() const
{
    Screen e;
    e.sayi1 = m_labelSayi1->text();
    e.sayi2 = m_labelSayi2->text();
    e.isaret = m_labelisaret->text();
    e.sonuc = m_labelSonuc->text();
    for (int i = 2; i <= 6; ++i)
        e.s[i] = m_labelS[i]->text();
    for (int i = 2; i <= 5; ++i) {
        e.is[i] = m_labelis[i]->text();
        e.isGorunur[i] = m_labelis[i]->isVisibleTo(this);
    }
    for (int i = 1; i <= 8; ++i)
        if (m_shape[i])
            e.shape[i] = m_shape[i]->isVisibleTo(this);
    e.bolen = m_labelBolen->text();
    e.bolum = m_labelBolum->text();
    return e;
}
