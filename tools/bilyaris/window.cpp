#include "tools/bilyaris/window.h"

#include "core/handlers.h"
#include "core/platform.h"
#include "core/random.h"
#include "tools/bilyaris/generators.h"
#include "tools/bilyaris/kinds.h"

#include <QComboBox>
#include <QEvent>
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
const QString kComic = QStringLiteral("Comic Sans MS");
const QString kVerdana = QStringLiteral("Verdana");
const Qt::Alignment kSaga = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kSola = Qt::AlignLeft | Qt::AlignVCenter;

ControlRow comic(ControlRow row)
{
    return row.withFont(kComic, 13, true);
}

// The game's settings; the question below them, its operands right-aligned
// at 88 and the division bracket to their right; the answer; beside them the
// question number, the time, the counts and the score.
std::vector<ControlRow> controlTable()
{
    std::vector<ControlRow> t = {
        sitePanel(QStringLiteral("Panel1"), QRect(8, 8, 233, 25)),
        ControlRow{QStringLiteral("Label1"), ControlKind::Label, QRect(8, 48, 0, 0), QStringLiteral("İşlem :")}
            .withRightLimit(47),
        {QStringLiteral("ComboBox1"), ControlKind::List, QRect(48, 40, 193, 21), {}, islemItems()},
        ControlRow{QStringLiteral("Label2"), ControlKind::Label, QRect(8, 72, 0, 0), QStringLiteral("Özellik :")}
            .withRightLimit(47),
        {QStringLiteral("ComboBox2"), ControlKind::List, QRect(48, 64, 193, 21)},
        ControlRow{QStringLiteral("Label4"), ControlKind::Label, QRect(8, 96, 0, 0), QStringLiteral("Sorular :")}
            .withRightLimit(47),
        {QStringLiteral("ComboBox3"), ControlKind::List, QRect(48, 88, 89, 21), {}, soruSayisiItems(),
         int(soruSayisiItems().indexOf(QStringLiteral("10 Soru")))},
        {QStringLiteral("ComboBox4"), ControlKind::List, QRect(152, 88, 89, 21), {}, zorlukItems(),
         int(zorlukItems().indexOf(QStringLiteral("Kolay")))},
        comic({QStringLiteral("ButtonHazirla"), ControlKind::Button, QRect(56, 116, 153, 25),
               QStringLiteral("Yeni Oyun Başlat")}),
        {QStringLiteral("Bevel1"), ControlKind::Bevel, QRect(8, 150, 129, 83)},
    };
    const struct
    {
        const char *name;
        QRect box;
        Qt::Alignment align;
    } soru[] = {
        {"LabelUst", QRect(33, 158, 55, 18), kSaga},  {"LabelOrta", QRect(33, 178, 55, 18), kSaga},
        {"Labelis", QRect(20, 176, 13, 18), kSaga},   {"LabelAlt", QRect(33, 200, 55, 18), kSaga},
        {"LabelBolen", QRect(98, 158, 33, 18), kSola}, {"LabelBolum", QRect(98, 180, 33, 18), kSola},
    };
    for (const auto &s : soru)
        t.push_back(ControlRow{QString::fromLatin1(s.name), ControlKind::Label, s.box}
                        .withFont(kVerdana, 16, true)
                        .withColour(kMavi)
                        .withAlignment(s.align));
    t.insert(t.end(), {
        ControlRow{QStringLiteral("Shape1"), ControlKind::Shape, QRect(24, 196, 73, 3)}.withColour(kMavi),
        ControlRow{QStringLiteral("Shape2"), ControlKind::Shape, QRect(92, 158, 3, 42)}.withColour(kMavi),
        ControlRow{QStringLiteral("Shape3"), ControlKind::Shape, QRect(92, 176, 35, 3)}.withColour(kMavi),

        {QStringLiteral("Bevel4"), ControlKind::Bevel, QRect(8, 246, 129, 75)},
        // Never coloured: it is disabled between games and must look it.
        comic({QStringLiteral("Label10"), ControlKind::Label, QRect(16, 256, 0, 0), QStringLiteral("Cevap:")})
            .withRightLimit(55),
        ControlRow{QStringLiteral("EditSonuc"), ControlKind::Edit, QRect(56, 256, 70, 21)}.withFont(kVerdana, 11, true),
        comic({QStringLiteral("ButtonTamam"), ControlKind::Button, QRect(16, 288, 110, 21), QStringLiteral("Tamam")}),

        {QStringLiteral("Bevel3"), ControlKind::Bevel, QRect(152, 152, 89, 25)},
        comic({QStringLiteral("LabelSoruNo"), ControlKind::Label, QRect(178, 155, 0, 0)})
            .withColour(Qt::black)
            .withAlignment(kSaga),
        comic({QStringLiteral("Label9"), ControlKind::Label, QRect(178, 155, 0, 0), QStringLiteral(". Soru")})
            .withColour(Qt::black),
        {QStringLiteral("Bevel6"), ControlKind::Bevel, QRect(152, 182, 89, 25)},
        {QStringLiteral("Bevel2"), ControlKind::Bevel, QRect(152, 213, 89, 76)},
        {QStringLiteral("Bevel5"), ControlKind::Bevel, QRect(152, 294, 89, 25)},
    });
    // Each line a caption at 160 and its number ending at 228.
    const struct
    {
        const char *caption;
        const char *text;
        int top;
        const char *number;
        QColor captionColour;
        QColor numberColour;
    } satirlar[] = {
        {"Label3", "Zaman:", 184, "LabelZaman", Qt::black, kYesil},
        {"Label5", "Doğru:", 216, "LabelDogru", Qt::black, Qt::black},
        {"Label6", "Yanlış:", 240, "LabelYanlis", Qt::black, Qt::black},
        {"Label7", "Boş:", 264, "LabelBos", Qt::black, Qt::black},
        {"Label8", "Puan:", 296, "LabelPuan", kKirmizi, kKirmizi},
    };
    for (const auto &s : satirlar) {
        t.push_back(comic({QString::fromLatin1(s.caption), ControlKind::Label, QRect(160, s.top, 0, 0),
                           QString::fromUtf8(s.text)})
                        .withColour(s.captionColour));
        t.push_back(comic({QString::fromLatin1(s.number), ControlKind::Label, QRect(228, s.top, 0, 0)})
                        .withColour(s.numberColour)
                        .withAlignment(kSaga));
    }
    t.push_back({QStringLiteral("Panel2"), ControlKind::Panel, QRect(8, 328, 233, 17),
                 QStringLiteral("Yapım tarihi: 28/04/2009")});
    return t;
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
    const std::vector<ControlRow> table = controlTable();
    makeControls(table);
    m_comboBox1 = list(QStringLiteral("ComboBox1"));
    m_comboBox2 = list(QStringLiteral("ComboBox2"));
    m_comboBox3 = list(QStringLiteral("ComboBox3"));
    m_comboBox4 = list(QStringLiteral("ComboBox4"));
    m_buttonHazirla = button(QStringLiteral("ButtonHazirla"));
    m_shape1 = control(QStringLiteral("Shape1"));
    m_shape2 = control(QStringLiteral("Shape2"));
    m_shape3 = control(QStringLiteral("Shape3"));
    m_label10 = label(QStringLiteral("Label10"));
    m_editSonuc = edit(QStringLiteral("EditSonuc"));
    m_buttonTamam = button(QStringLiteral("ButtonTamam"));
    // The labels whose text changes keep their designed box.
    const std::pair<const char *, FittedLabel TBilyaris::*> fitted[] = {
        {"LabelUst", &TBilyaris::m_labelUst},       {"LabelOrta", &TBilyaris::m_labelOrta},
        {"Labelis", &TBilyaris::m_labelis},         {"LabelAlt", &TBilyaris::m_labelAlt},
        {"LabelBolen", &TBilyaris::m_labelBolen},   {"LabelBolum", &TBilyaris::m_labelBolum},
        {"LabelSoruNo", &TBilyaris::m_labelSoruNo}, {"LabelZaman", &TBilyaris::m_labelZaman},
        {"LabelDogru", &TBilyaris::m_labelDogru},   {"LabelYanlis", &TBilyaris::m_labelYanlis},
        {"LabelBos", &TBilyaris::m_labelBos},       {"LabelPuan", &TBilyaris::m_labelPuan},
    };
    for (const ControlRow &row : table)
        for (const auto &[name, member] : fitted)
            if (row.name == QLatin1String(name))
                this->*member = FittedLabel(label(row.name), row.geometry);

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

void TBilyaris::acilisGosterimi(Operation islem)
{
    if (islem == Operation::Bolme) {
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
