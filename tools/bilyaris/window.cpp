#include "tools/bilyaris/window.h"

#include "core/handlers.h"
#include "core/platform.h"
#include "core/random.h"
#include "tools/bilyaris/generators.h"
#include "tools/bilyaris/kinds.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace bilyaris;

namespace bilyaris {

FittedLabel::FittedLabel(QLabel *label, const QRect &box)
    : m_label(label)
    , m_box(box)
{
    setText(QString());
}

void FittedLabel::setText(const QString &text)
{
    m_label->setText(text);
    const QFontMetrics fm = m_label->fontMetrics();
    const int width = qMax(m_box.width(), fm.horizontalAdvance(text));
    const int height = m_box.height() > 0 ? m_box.height() : fm.height();
    const int left = (m_label->alignment() & Qt::AlignRight) ? m_box.x() + m_box.width() - width : m_box.x();
    m_label->setGeometry(left, m_box.y(), width, height);
}

} // namespace bilyaris

namespace {

const QColor kMavi(0, 0, 255);
const QColor kYesil(0, 128, 0);
const QColor kKirmizi(255, 0, 0);

QFont fontOf(const char *family, int pixels, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QFont comic13()
{
    return fontOf("Comic Sans MS", 13, true);
}

QFont verdana16()
{
    return fontOf("Verdana", 16, true);
}

void colour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// A caption in its own font and, where given, colour; a caption that is
// ever disabled keeps the palette's own colours so it looks disabled.
void styleLabel(QLabel *l, const QFont &font, const QColor &c = QColor())
{
    l->setFont(font);
    if (c.isValid())
        colour(l, c);
    l->adjustSize();
}

// A caption that would run under the control to its right is narrowed just
// enough to end before it, so it is read whole.
void fitCaption(QLabel *l, int rightLimit)
{
    const int room = rightLimit - l->x();
    const int width = l->fontMetrics().horizontalAdvance(l->text());
    if (width <= room)
        return;
    QFont f = l->font();
    f.setStretch(qMax(75, 100 * room / width));
    l->setFont(f);
    l->adjustSize();
}

void refill(QComboBox *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

} // namespace

TBilyaris::TBilyaris()
    : SorulikWindow(QStringLiteral("TBilyaris"), QStringLiteral("Bilyaris"), QSize(258, 369))
    , m_oyunSorulari(emptyTable())
{
    makeSitePanel(QStringLiteral("Panel1"), QRect(8, 8, 233, 25));
    fitCaption(makeLabel(QStringLiteral("Label1"), QStringLiteral("İşlem :"), 8, 48), 47);
    m_comboBox1 = makeList(QStringLiteral("ComboBox1"), QRect(48, 40, 193, 21), islemItems());
    fitCaption(makeLabel(QStringLiteral("Label2"), QStringLiteral("Özellik :"), 8, 72), 47);
    m_comboBox2 = makeList(QStringLiteral("ComboBox2"), QRect(48, 64, 193, 21));
    fitCaption(makeLabel(QStringLiteral("Label4"), QStringLiteral("Sorular :"), 8, 96), 47);
    m_comboBox3 = makeList(QStringLiteral("ComboBox3"), QRect(48, 88, 89, 21), soruSayisiItems());
    selectItem(m_comboBox3, QStringLiteral("10 Soru"));
    m_comboBox4 = makeList(QStringLiteral("ComboBox4"), QRect(152, 88, 89, 21), zorlukItems());
    selectItem(m_comboBox4, QStringLiteral("Kolay"));
    m_buttonHazirla = makeButton(QStringLiteral("ButtonHazirla"), QStringLiteral("Yeni Oyun Başlat"),
                                 QRect(56, 116, 153, 25));
    m_buttonHazirla->setFont(comic13());

    // The question: operands right-aligned at 88, the division bracket to
    // their right.
    makeBevel(QStringLiteral("Bevel1"), QRect(8, 150, 129, 83));
    struct Place
    {
        const char *name;
        QRect box;
        Qt::Alignment align;
        FittedLabel TBilyaris::*label;
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter, left = Qt::AlignLeft | Qt::AlignVCenter;
    const Place places[] = {
        {"LabelUst", QRect(33, 158, 55, 18), right, &TBilyaris::m_labelUst},
        {"LabelOrta", QRect(33, 178, 55, 18), right, &TBilyaris::m_labelOrta},
        {"Labelis", QRect(20, 176, 13, 18), right, &TBilyaris::m_labelis},
        {"LabelAlt", QRect(33, 200, 55, 18), right, &TBilyaris::m_labelAlt},
        {"LabelBolen", QRect(98, 158, 33, 18), left, &TBilyaris::m_labelBolen},
        {"LabelBolum", QRect(98, 180, 33, 18), left, &TBilyaris::m_labelBolum},
    };
    for (const Place &p : places) {
        this->*p.label = makeFitted(QString::fromLatin1(p.name), p.box, p.align, verdana16());
        colour((this->*p.label).label(), kMavi);
    }
    m_shape1 = makeShape(QStringLiteral("Shape1"), QRect(24, 196, 73, 3));
    m_shape2 = makeShape(QStringLiteral("Shape2"), QRect(92, 158, 3, 42));
    m_shape3 = makeShape(QStringLiteral("Shape3"), QRect(92, 176, 35, 3));

    // The answer.
    makeBevel(QStringLiteral("Bevel4"), QRect(8, 246, 129, 75));
    m_label10 = makeLabel(QStringLiteral("Label10"), QStringLiteral("Cevap:"), 16, 256);
    styleLabel(m_label10, comic13());
    fitCaption(m_label10, 55);
    m_editSonuc = makeEdit(QStringLiteral("EditSonuc"), QRect(56, 256, 70, 21));
    m_editSonuc->setFont(fontOf("Verdana", 11, true));
    m_buttonTamam = makeButton(QStringLiteral("ButtonTamam"), QStringLiteral("Tamam"), QRect(16, 288, 110, 21));
    m_buttonTamam->setFont(comic13());
    m_buttonTamam->setGeometry(16, 288, 110, 21);

    // Question number, time, counts and score.
    makeBevel(QStringLiteral("Bevel3"), QRect(152, 152, 89, 25));
    m_labelSoruNo = makeFitted(QStringLiteral("LabelSoruNo"), QRect(178, 155, 0, 0), right, comic13());
    colour(m_labelSoruNo.label(), Qt::black);
    styleLabel(makeLabel(QStringLiteral("Label9"), QStringLiteral(". Soru"), 178, 155), comic13(), Qt::black);
    makeBevel(QStringLiteral("Bevel6"), QRect(152, 182, 89, 25));
    makeBevel(QStringLiteral("Bevel2"), QRect(152, 213, 89, 76));
    makeBevel(QStringLiteral("Bevel5"), QRect(152, 294, 89, 25));
    // Each line a caption at 160 and its number ending at 228.
    struct Line
    {
        const char *caption;
        const char *text;
        int top;
        const char *number;
        FittedLabel TBilyaris::*label;
        QColor captionColour;
        QColor numberColour;
    };
    const Line lines[] = {
        {"Label3", "Zaman:", 184, "LabelZaman", &TBilyaris::m_labelZaman, Qt::black, kYesil},
        {"Label5", "Doğru:", 216, "LabelDogru", &TBilyaris::m_labelDogru, Qt::black, Qt::black},
        {"Label6", "Yanlış:", 240, "LabelYanlis", &TBilyaris::m_labelYanlis, Qt::black, Qt::black},
        {"Label7", "Boş:", 264, "LabelBos", &TBilyaris::m_labelBos, Qt::black, Qt::black},
        {"Label8", "Puan:", 296, "LabelPuan", &TBilyaris::m_labelPuan, kKirmizi, kKirmizi},
    };
    for (const Line &l : lines) {
        styleLabel(makeLabel(QString::fromLatin1(l.caption), QString::fromUtf8(l.text), 160, l.top), comic13(),
                   l.captionColour);
        this->*l.label = makeFitted(QString::fromLatin1(l.number), QRect(228, l.top, 0, 0), right, comic13());
        colour((this->*l.label).label(), l.numberColour);
    }

    makePanel(QStringLiteral("Panel2"), QStringLiteral("Yapım tarihi: 28/04/2009"), QRect(8, 328, 233, 17));

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1000);

    onChoose(m_comboBox1, this, [this] { ComboBox1Change(); });
    onChoose(m_comboBox2, this, [this] { ComboBox2Change(); });
    onClick(m_buttonHazirla, this, [this] { ButtonHazirlaClick(); });
    onClick(m_buttonTamam, this, [this] { ButtonTamamClick(); });
    // Enter in the answer field presses "Tamam", as the default button would.
    connect(m_editSonuc, &QLineEdit::returnPressed, this, [this] {
        if (m_buttonTamam->isEnabled())
            m_buttonTamam->click();
    });
    m_editSonuc->installEventFilter(this);
    connect(m_timer1, &QTimer::timeout, this, [this] { runHandler([this] { Timer1Timer(); }); });
}

FittedLabel TBilyaris::makeFitted(const QString &name, const QRect &box, Qt::Alignment align, const QFont &font)
{
    QLabel *l = makeLabel(name, QString(), box.x(), box.y());
    l->setFont(font);
    l->setAlignment(align);
    return FittedLabel(l, box);
}

QFrame *TBilyaris::makeShape(const QString &name, const QRect &box)
{
    auto *f = new QFrame(this);
    f->setObjectName(name);
    // The kind the driver and the tests know controls by.
    f->setProperty("sorulikKind", QStringLiteral("shape"));
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    p.setColor(QPalette::Window, kMavi);
    f->setPalette(p);
    f->setGeometry(box);
    return f;
}

bool TBilyaris::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editSonuc && event->type() == QEvent::FocusIn)
        runHandler([this] { EditSonucEnter(); });
    return SorulikWindow::eventFilter(watched, event);
}

void TBilyaris::FormCreate()
{
    m_buttonHazirla->setEnabled(false);
    m_buttonTamam->setEnabled(false);
    for (FittedLabel *l : {&m_labelUst, &m_labelOrta, &m_labelAlt, &m_labelis, &m_labelBolen, &m_labelBolum})
        l->setText(QString());
    for (FittedLabel *l : {&m_labelDogru, &m_labelYanlis, &m_labelBos, &m_labelPuan, &m_labelSoruNo})
        l->setText(QStringLiteral("0"));
    m_labelZaman.setText(QStringLiteral("0"));
    m_editSonuc->clear();
    m_editSonuc->setEnabled(false);
    m_label10->setEnabled(false);
    m_shape1->hide();
    m_shape2->hide();
    m_shape3->hide();
    // The clock runs from now on and is never stopped.
    if (platform().timersRun())
        m_timer1->start();
}

void TBilyaris::ComboBox1Change()
{
    refill(m_comboBox2, turItems(m_comboBox1->currentText()));
    m_buttonHazirla->setEnabled(false);
}

void TBilyaris::ComboBox2Change()
{
    m_buttonHazirla->setEnabled(true);
}

void TBilyaris::ButtonHazirlaClick()
{
    m_oyunSorulari.clear();
    m_shape1->hide();
    m_shape2->hide();
    m_shape3->hide();
    const Options o{m_comboBox1->currentText(), m_comboBox2->currentText(), m_comboBox4->currentText()};
    const Kind *kind = findKind(o.islem, o.tur);
    std::optional<QuestionTable> sorular = generate(randomSource(), o);
    if (!kind || !sorular)
        return;
    m_oyunSorulari = std::move(*sorular);
    acilisGosterimi(kind->op);
    m_labelis.setText(isaret(kind->op));

    m_buttonTamam->setEnabled(true);
    m_editSonuc->setEnabled(true);
    m_editSonuc->setFocus();
    m_label10->setEnabled(true);
    m_labelZaman.label()->show();
}

void TBilyaris::acilisGosterimi(Islem islem)
{
    if (islem == Islem::Bolme) {
        m_labelUst.setText(m_oyunSorulari(kIlk, 1));
        m_labelBolen.setText(m_oyunSorulari(kIkinci, 1));
        m_labelAlt.setText(QString());
        m_labelOrta.setText(QString());
        m_labelBolum.setText(QStringLiteral("?"));
        m_shape1->show();
        m_shape2->show();
        m_shape3->show();
    } else {
        m_labelUst.setText(m_oyunSorulari(kIlk, 1));
        m_labelOrta.setText(m_oyunSorulari(kIkinci, 1));
        m_labelBolen.setText(QString());
        m_labelBolum.setText(QString());
        m_labelAlt.setText(QStringLiteral("?"));
        m_shape1->show();
    }
    yeniOyun(m_sayaclar);
    sayaclariYaz();
}

void TBilyaris::EditSonucEnter()
{
    m_buttonTamam->setDefault(true);
}

void TBilyaris::ButtonTamamClick()
{
    const int n = soruSayisiOf(m_comboBox3->currentText());
    cevapla(m_sayaclar, m_editSonuc->text(), m_oyunSorulari(kCevap, m_sayaclar.SoruNo));
    m_editSonuc->clear();
    sayaclariYaz();
    if (m_sayaclar.SoruNo <= n)
        soruyuGoster(m_sayaclar.SoruNo);
    else
        oyunuBitir(n);
    m_editSonuc->setFocus();
}

void TBilyaris::soruyuGoster(int soru)
{
    // Only the labels of the form now chosen are written.
    m_labelUst.setText(m_oyunSorulari(kIlk, soru));
    if (m_comboBox1->currentText() == QStringLiteral("Bölme")) {
        m_labelBolen.setText(m_oyunSorulari(kIkinci, soru));
        m_labelBolum.setText(QStringLiteral("?"));
    } else {
        m_labelOrta.setText(m_oyunSorulari(kIkinci, soru));
        m_labelAlt.setText(QStringLiteral("?"));
    }
}

void TBilyaris::sayaclariYaz()
{
    m_labelDogru.setText(QString::number(m_sayaclar.DogruSayisi));
    m_labelYanlis.setText(QString::number(m_sayaclar.YanlisSayisi));
    m_labelBos.setText(QString::number(m_sayaclar.BosSayisi));
    m_labelPuan.setText(QString::number(m_sayaclar.Puan));
    m_labelSoruNo.setText(QString::number(m_sayaclar.SoruNo));
}

void TBilyaris::oyunuBitir(int n)
{
    m_sayaclar.SoruNo = n;
    m_labelSoruNo.setText(QString::number(n));
    for (FittedLabel *l : {&m_labelUst, &m_labelOrta, &m_labelAlt, &m_labelis, &m_labelBolen, &m_labelBolum})
        l->setText(QString());
    m_buttonTamam->setEnabled(false);
    m_editSonuc->clear();
    m_shape1->hide();
    m_shape2->hide();
    m_shape3->hide();
    m_labelZaman.label()->hide();
    m_label10->setEnabled(false);
    platform().dialogs().notice(windowTitle(), bitisMesaji(m_sayaclar.Puan));
}

void TBilyaris::Timer1Timer()
{
    saniyeGecti(m_sayaclar);
    m_labelZaman.setText(zamanMetni(m_sayaclar));
}
