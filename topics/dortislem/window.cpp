#include "topics/dortislem/window.h"

#include "core/errors.h"
#include "core/handlers.h"
#include "core/platform.h"
#include "core/random.h"
#include "topics/dortislem/generators.h"
#include "topics/dortislem/kinds.h"
#include "topics/dortislem/page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace dortislem;

namespace {

const QString NormalSatirBoslugu = QStringLiteral("Normal satır boşluğu");
const QString BuyukSatirBoslugu = QStringLiteral("Büyük satır boşluğu");
const QString Bolme = QStringLiteral("Bölme");
const QString Bir = QStringLiteral("1");

WorksheetSettings settings()
{
    WorksheetSettings s;
    s.className = QStringLiteral("TFormSorulikAltAltaTamSayfa");
    s.caption = QStringLiteral("Dört İşlemler");
    s.clientSize = QSize(474, 211);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 460, 25);
    l.dateLabel = QPoint(8, 141);
    l.dateEdit = QRect(64, 135, 160, 21);
    l.teacherLabel = QPoint(8, 165);
    l.teacherEdit = QRect(64, 159, 160, 21);
    l.generateButton = QRect(242, 155, 80, 25);
    l.previewButton = QRect(328, 155, 60, 25);
    l.printButton = QRect(395, 155, 70, 25);
    l.panel2 = QRect(5, 186, 460, 17);
    l.copiesLabel = QPoint(252, 134);
    l.copiesList = QRect(416, 130, 42, 21);
    s.teacherCaption = QStringLiteral("Öğretmen");
    s.teacherLabelName = QStringLiteral("Label3");
    s.dateLabelName = QStringLiteral("Label4");
    s.boldCaptions = true;
    s.bottomText = QStringLiteral("Yayın tarihi: 08/03/2011  ");
    s.bottomAlign = Qt::AlignRight;
    s.copiesMax = 40;
    s.copiesName = QStringLiteral("ComboBox5");
    s.copiesLabelName = QStringLiteral("Label7");
    s.copiesCaption = QStringLiteral("Yazdırma sayısı (Kopya)");
    return s;
}

// Shows an option's caption and list with its default, or leaves both hidden
// when the kind has no such option.
void showOption(QLabel *label, QComboBox *list, const SecenekListesi &option)
{
    if (!option.var())
        return;
    label->setText(option.baslik);
    label->adjustSize();
    label->show();
    list->addItems(option.girdiler);
    selectItem(list, option.secili);
    list->show();
}

} // namespace

TFormSorulikAltAltaTamSayfa::TFormSorulikAltAltaTamSayfa()
    : WorksheetWindow(settings())
    , m_soruMetinleri(SatirSayisi, SoruSayisi + 1)
    , m_quickRep1(buildQuickRep1())
    , m_quickRep2(buildQuickRep2())
    , m_quickRepYanyana(buildQuickRepYanyana())
{
    makeLabel(QStringLiteral("Label1"), QStringLiteral("İşlem"), 8, 42, true);
    m_comboBox1 = makeList(QStringLiteral("ComboBox1"), QRect(64, 39, 160, 21), islemler());
    makeLabel(QStringLiteral("Label2"), QStringLiteral("Özellik"), 8, 66, true);
    m_comboBox2 = makeList(QStringLiteral("ComboBox2"), QRect(64, 63, 160, 21));
    m_comboBox2->setMaxVisibleItems(10);
    makeLabel(QStringLiteral("Label8"), QStringLiteral("Düzen"), 8, 91, true);
    m_comboBox6 = makeList(QStringLiteral("ComboBox6"), QRect(64, 87, 160, 21));
    makeLabel(QStringLiteral("Label9"), QStringLiteral("Boşluk"), 8, 117, true);
    m_comboBox7 = makeList(QStringLiteral("ComboBox7"), QRect(64, 111, 160, 21));

    makeBevel(QStringLiteral("Bevel1"), QRect(239, 39, 225, 89));
    m_label5 = makeLabel(QStringLiteral("Label5"), QStringLiteral("Soru 1:"), 252, 50);
    m_comboBox3 = makeList(QStringLiteral("ComboBox3"), QRect(416, 44, 42, 21));
    m_label6 = makeLabel(QStringLiteral("Label6"), QStringLiteral("Soru 2:"), 252, 80);
    m_comboBox4 = makeList(QStringLiteral("ComboBox4"), QRect(416, 71, 42, 21));
    m_label7 = findChild<QLabel *>(QStringLiteral("Label7"));

    setTabOrder(m_comboBox1, m_comboBox2);
    setTabOrder(m_comboBox2, m_comboBox6);
    setTabOrder(m_comboBox6, m_comboBox7);
    setTabOrder(m_comboBox7, dateEdit());
    setTabOrder(dateEdit(), teacherEdit());
    setTabOrder(teacherEdit(), m_comboBox3);
    setTabOrder(m_comboBox3, m_comboBox4);
    setTabOrder(m_comboBox4, copiesList());
    setTabOrder(copiesList(), generateButton());

    onChoose(m_comboBox1, this, [this] { ComboBox1Change(); });
    onChoose(m_comboBox2, this, [this] { ComboBox2Change(); });
    onChoose(m_comboBox3, this, [this] { ComboBox3Change(); });
    onChoose(m_comboBox6, this, [this] { ComboBox6Change(); });
    onChoose(m_comboBox7, this, [this] { ComboBox7Change(); });
}

PageTemplate *TFormSorulikAltAltaTamSayfa::pageTemplate(const QString &name)
{
    for (PageTemplate *page : pages())
        if (page->name() == name)
            return page;
    return nullptr;
}

void TFormSorulikAltAltaTamSayfa::createTopic()
{
    for (QWidget *w : {static_cast<QWidget *>(m_comboBox3), static_cast<QWidget *>(m_comboBox4),
                       static_cast<QWidget *>(m_label5), static_cast<QWidget *>(m_label6)})
        w->hide();
    showCopies(false);
}

void TFormSorulikAltAltaTamSayfa::FormActivate()
{
    selectItem(copiesList(), Bir);
}

void TFormSorulikAltAltaTamSayfa::showCopies(bool shown)
{
    copiesList()->setVisible(shown);
    m_label7->setVisible(shown);
}

bool TFormSorulikAltAltaTamSayfa::altAlta() const
{
    return m_comboBox6->currentText() == AltAltaIslem;
}

bool TFormSorulikAltAltaTamSayfa::bolme() const
{
    return m_comboBox1->currentText() == Bolme;
}

PageTemplate &TFormSorulikAltAltaTamSayfa::currentPage()
{
    if (!altAlta())
        return m_quickRepYanyana;
    return bolme() ? m_quickRep2 : m_quickRep1;
}

void TFormSorulikAltAltaTamSayfa::ComboBox1Change()
{
    for (QComboBox *list : {m_comboBox2, m_comboBox3, m_comboBox4})
        list->clear();
    m_comboBox3->hide();
    m_comboBox4->hide();
    m_label5->hide();
    m_label6->hide();
    m_comboBox2->addItems(ozellikler(m_comboBox1->currentText()));
    m_comboBox2->setCurrentIndex(-1);
    setOutputEnabled(false);
    generateButton()->setEnabled(false);
}

void TFormSorulikAltAltaTamSayfa::ComboBox2Change()
{
    for (QComboBox *list : {m_comboBox3, m_comboBox4, m_comboBox6})
        list->clear();
    m_comboBox3->hide();
    m_comboBox4->hide();
    m_label5->hide();
    m_label6->hide();
    showCopies(false);
    setOutputEnabled(false);

    const DortIslemTuru *tur = dortIslemTuru(m_comboBox1->currentText(), m_comboBox2->currentText());
    if (!tur)
        return;
    m_comboBox6->addItems(duzenGirdileri(*tur));
    m_comboBox6->setCurrentIndex(0);
    // The spacing list keeps its enabled state: only a choice of layout changes it.
    m_comboBox7->clear();
    m_comboBox7->addItems({NormalSatirBoslugu, BuyukSatirBoslugu});
    m_comboBox7->setCurrentIndex(0);
    // The longest kinds do not fit the closed list; the hint shows them whole.
    showOption(m_label5, m_comboBox3, tur->secenek1);
    showOption(m_label6, m_comboBox4, tur->secenek2);
    generateButton()->setEnabled(true);
}

void TFormSorulikAltAltaTamSayfa::ComboBox3Change()
{
    const int n = toWholeNumber(m_comboBox3->currentText());
    const DortIslemTuru *tur = dortIslemTuru(m_comboBox1->currentText(), m_comboBox2->currentText());
    if (!tur)
        return;
    if (const auto items = yeniSecenek2(*tur, n)) {
        m_comboBox4->clear();
        m_comboBox4->addItems(*items);
        m_comboBox4->setCurrentIndex(0);
    }
}

void TFormSorulikAltAltaTamSayfa::ComboBox6Change()
{
    setOutputEnabled(false);
    m_comboBox7->clear();
    if (altAlta()) {
        m_comboBox7->addItems({NormalSatirBoslugu, BuyukSatirBoslugu});
        m_comboBox7->setEnabled(true);
    } else {
        // The row form has no spacing.
        m_comboBox7->addItem(NormalSatirBoslugu);
        m_comboBox7->setEnabled(false);
    }
    m_comboBox7->setCurrentIndex(0);
}

void TFormSorulikAltAltaTamSayfa::ComboBox7Change()
{
    setOutputEnabled(false);
}

void TFormSorulikAltAltaTamSayfa::ButtonHazirlaClick()
{
    clearTable();
    // A typed answer that is not a number stops here: the last sheet, the
    // buttons and the copies list stay as they were.
    generate();
    setOutputEnabled(true);
    showCopies(true);
    selectItem(copiesList(), Bir);
    SayfayiDoldur();
    writeFooter();
    spacing();
}

void TFormSorulikAltAltaTamSayfa::clearTable()
{
    // The row-form texts are rewritten for every slot by each generator.
    for (int row : {UstSayi, AltSayi, Sonuc})
        for (int slot = 1; slot <= SoruSayisi; ++slot)
            m_soruMetinleri(row, slot).clear();
}

void TFormSorulikAltAltaTamSayfa::generate()
{
    const DortIslemSecenekleri secenek{m_comboBox1->currentText(), m_comboBox2->currentText(),
                                       m_comboBox3->currentText(), m_comboBox4->currentText(),
                                       m_comboBox6->currentText()};
    const DortIslemSonucu sonuc = dortIslemUret(randomSource(), secenek, platform().dialogs(), m_soruMetinleri);
    // The rule lines belong to the column form, whichever layout is printed.
    if (sonuc.cizgiVar)
        CizgiAyarla(m_quickRep1, sonuc.cizgiGenislik, sonuc.cizgiIsaret);
}

void TFormSorulikAltAltaTamSayfa::SayfayiDoldur()
{
    PageTemplate &page = currentPage();
    if (&page == &m_quickRep2)
        BolmeDoldur(page, m_soruMetinleri);
    else if (&page == &m_quickRep1)
        AltAltaDoldur(page, m_soruMetinleri);
    else
        YanYanaDoldur(page, m_soruMetinleri);
}

void TFormSorulikAltAltaTamSayfa::writeFooter()
{
    for (PageTemplate *page : pages()) {
        const FooterNames names = footerNames(*page);
        writeFooterLines(*page, teacherEdit()->text(), dateEdit()->text(), names.teacher, names.date);
    }
}

void TFormSorulikAltAltaTamSayfa::spacing()
{
    if (!altAlta())
        return;
    PageTemplate &page = bolme() ? m_quickRep2 : m_quickRep1;
    if (m_comboBox7->currentText() == BuyukSatirBoslugu)
        BuyukBosluk(page);
    else if (m_comboBox7->currentText() == NormalSatirBoslugu)
        NormalBosluk(page);
}

void TFormSorulikAltAltaTamSayfa::ButtonYazdirClick()
{
    // One job holding N copies; the templates fall back to one copy so the
    // next print reads the list again.
    const int copies = toWholeNumber(copiesList()->currentText());
    for (PageTemplate *page : pages())
        page->setCopies(copies);
    platform().output().print(currentPage());
    for (PageTemplate *page : pages())
        page->setCopies(1);
}
