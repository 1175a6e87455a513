#include "tools/hesapmakinesi/window.h"

#include "core/handlers.h"
#include "core/platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace hesapmakinesi {

// A row of the written method, right-aligned at a fixed right edge. Trailing
// blanks count: a partial product followed by blanks moves to the left. A
// sign stands on the baseline of the numbers in its row (`taban` pixels
// below the top), whatever its own font's ascent.
class Satir : public QLabel
{
public:
    Satir(QWidget *parent, const QString &name, const QFont &font, int sagKenar, int ust, int taban = -1)
        : QLabel(parent)
        , m_sagKenar(sagKenar)
        , m_ust(ust)
        , m_taban(taban < 0 ? QFontMetrics(font).ascent() : taban)
    {
        setObjectName(name);
        setProperty("sorulikKind", QStringLiteral("label"));
        setFont(font);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, Qt::blue);
        setPalette(pal);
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
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setFont(font());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(0, m_taban, text());
    }

private:
    int m_sagKenar;
    int m_ust;
    int m_taban;
};

} // namespace hesapmakinesi

using namespace hesapmakinesi;

namespace {

QFont yaziTipi(const char *family, int pixelSize, bool bold = false)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void mavi(QWidget *w)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    w->setPalette(pal);
}

} // namespace

TFormHesapMakinesi::TFormHesapMakinesi()
    : SorulikWindow(QStringLiteral("TFormHesapMakinesi"), QStringLiteral("Hesap Makinesi"), QSize(205, 375))
{
    makeSitePanel(QStringLiteral("Panel1"), QRect(8, 8, 193, 25));
    makeBevel(QStringLiteral("Bevel1"), QRect(8, 40, 193, 81));
    for (const auto &[name, caption, left] :
         {std::tuple{"Label5", "1. Sayı", 48}, std::tuple{"Label6", "2. Sayı", 105}}) {
        QLabel *l = makeLabel(QString::fromLatin1(name), QString::fromUtf8(caption), left, 48, true);
        QFont f = l->font();
        f.setUnderline(true);
        l->setFont(f);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setGeometry(left, 48, 40, 13);
    }
    m_editSayi1 = makeEdit(QStringLiteral("EditSayi1"), QRect(48, 64, 42, 21));
    m_editSayi2 = makeEdit(QStringLiteral("EditSayi2"), QRect(104, 64, 42, 21));
    for (QLineEdit *e : {m_editSayi1, m_editSayi2})
        e->setMaxLength(kEnUzun);
    connect(m_editSayi1, &QLineEdit::textChanged, this, [this] { runHandler([this] { EditSayi1Change(); }); });
    connect(m_editSayi2, &QLineEdit::textChanged, this, [this] { runHandler([this] { EditSayi2Change(); }); });

    const struct
    {
        const char *name;
        const char *caption;
        int left;
        void (TFormHesapMakinesi::*handler)();
    } dugmeler[] = {
        {"ButtonTopla", "Topla", 24, &TFormHesapMakinesi::ButtonToplaClick},
        {"ButtonCikar", "Çıkar", 64, &TFormHesapMakinesi::ButtonCikarClick},
        {"ButtonCarp", "Çarp", 104, &TFormHesapMakinesi::ButtonCarpClick},
        {"ButtonBol", "Böl", 144, &TFormHesapMakinesi::ButtonBolClick},
    };
    for (int i = 0; i < 4; ++i) {
        const auto &d = dugmeler[i];
        m_dugmeler[i] = makeButton(QString::fromLatin1(d.name), QString::fromUtf8(d.caption), QRect(d.left, 88, 40, 25));
        onClick(m_dugmeler[i], this, [this, h = d.handler] { (this->*h)(); });
    }

    makeBevel(QStringLiteral("Bevel2"), QRect(8, 128, 193, 201));

    const QFont sayiFontu = yaziTipi("Verdana", 16);
    const QFont isaretFontu = yaziTipi("Comic Sans MS", 16, true);
    const int taban = QFontMetrics(sayiFontu).ascent();
    auto satir = [this](const char *name, const QFont &f, int sagKenar, int ust, int taban = -1) {
        return new Satir(this, QString::fromLatin1(name), f, sagKenar, ust, taban);
    };
    m_labelSayi1 = satir("LabelSayi1", sayiFontu, 132, 140);
    m_labelSayi2 = satir("LabelSayi2", sayiFontu, 132, 160);
    m_labelisaret = satir("Labelisaret", isaretFontu, 76, 160, taban);
    m_labelSonuc = satir("LabelSonuc", sayiFontu, 132, 184);
    const int isaretKenari[6] = {0, 0, 54, 44, 32, 20};
    for (int i = 2; i <= 6; ++i) {
        const int ust = 208 + 24 * (i - 2);
        m_labelS[i] = new Satir(this, QStringLiteral("LabelS%1").arg(i), sayiFontu, 132, ust);
        if (i <= 5)
            m_labelis[i] = new Satir(this, QStringLiteral("Labelis%1").arg(i), isaretFontu, isaretKenari[i], ust, taban);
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
    for (int i = 1; i <= 8; ++i) {
        if (kurallar[i].isNull())
            continue;
        auto *shape = new QFrame(this);
        shape->setObjectName(QStringLiteral("Shape%1").arg(i));
        shape->setProperty("sorulikKind", QStringLiteral("shape"));
        shape->setGeometry(kurallar[i]);
        shape->setAutoFillBackground(true);
        QPalette pal = shape->palette();
        pal.setColor(QPalette::Window, Qt::blue);
        shape->setPalette(pal);
        m_shape[i] = shape;
    }

    for (auto *l : {&m_labelBolen, &m_labelBolum}) {
        const bool bolen = l == &m_labelBolen;
        *l = makeLabel(bolen ? QStringLiteral("LabelBolen") : QStringLiteral("LabelBolum"), QString(), 138,
                       bolen ? 140 : 164);
        (*l)->setFont(sayiFontu);
        mavi(*l);
    }

    makeLabel(QStringLiteral("Label1"), QStringLiteral("Öğrencilerin kullanımı içindir."), 40, 336);
    makePanel(QStringLiteral("Panel2"), QStringLiteral("Yayın tarihi: 03/04/2009"), QRect(8, 352, 193, 17));
}

void TFormHesapMakinesi::FormCreate()
{
    goster(Ekran{});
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
    goster(Ekran{});
    const Islem r = islem(m_editSayi1->text(), m_editSayi2->text());
    goster(r.ekran);
    if (!r.hata.isEmpty())
        platform().dialogs().error(r.hata);
    if (!r.uyari.isEmpty())
        platform().dialogs().notice(windowTitle(), r.uyari);
}

void TFormHesapMakinesi::goster(const Ekran &e)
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

Ekran TFormHesapMakinesi::ekran() const
{
    Ekran e;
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
