#include "topics/dortislem/window.h"

#include "core/errors.h"
#include "core/handlers.h"
#include "core/platform.h"
#include "topics/dortislem/generators.h"
#include "topics/dortislem/kinds.h"
#include "topics/dortislem/key.h"
#include "topics/dortislem/make.h"
#include "topics/dortislem/page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace dortislem;

namespace {

const QString Bir = QStringLiteral("1");

const QString kIslemList = QStringLiteral("ComboBox1");    // operation
const QString kOzellikList = QStringLiteral("ComboBox2");  // kind
const QString kSecenek1List = QStringLiteral("ComboBox3"); // first option
const QString kSecenek2List = QStringLiteral("ComboBox4"); // second option
const QString kDuzenList = QStringLiteral("ComboBox6");    // layout
const QString kBoslukList = QStringLiteral("ComboBox7");   // spacing
const QString kSecenek1Label = QStringLiteral("Label5");
const QString kSecenek2Label = QStringLiteral("Label6");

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
    s.controls = {
        {QStringLiteral("Label1"), ControlKind::Label, QRect(8, 42, 0, 0), QStringLiteral("İşlem"), {}, -1, true},
        {kIslemList, ControlKind::List, QRect(64, 39, 160, 21), {}, operations()},
        {QStringLiteral("Label2"), ControlKind::Label, QRect(8, 66, 0, 0), QStringLiteral("Özellik"), {}, -1, true},
        {kOzellikList, ControlKind::List, QRect(64, 63, 160, 21)},
        {QStringLiteral("Label8"), ControlKind::Label, QRect(8, 91, 0, 0), QStringLiteral("Düzen"), {}, -1, true},
        {kDuzenList, ControlKind::List, QRect(64, 87, 160, 21)},
        {QStringLiteral("Label9"), ControlKind::Label, QRect(8, 117, 0, 0), QStringLiteral("Boşluk"), {}, -1, true},
        {kBoslukList, ControlKind::List, QRect(64, 111, 160, 21)},
        {QStringLiteral("Bevel1"), ControlKind::Bevel, QRect(239, 39, 225, 89)},
        {kSecenek1Label, ControlKind::Label, QRect(252, 50, 0, 0), QStringLiteral("Soru 1:")},
        {kSecenek1List, ControlKind::List, QRect(416, 44, 42, 21)},
        {kSecenek2Label, ControlKind::Label, QRect(252, 80, 0, 0), QStringLiteral("Soru 2:")},
        {kSecenek2List, ControlKind::List, QRect(416, 71, 42, 21)},
    };
    s.tabChain = {kIslemList, kOzellikList, kDuzenList, kBoslukList, QStringLiteral("Edit2"), QStringLiteral("Edit1"),
                  kSecenek1List, kSecenek2List, s.copiesName, QStringLiteral("ButtonHazirla")};
    s.keyPage = &dortislem::buildKeyPage;
    return s;
}

// Shows an option's caption and list with its default, or leaves both hidden
// when the kind has no such option.
void showOption(QLabel *label, QComboBox *list, const OptionList &option)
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
    : WorksheetWindow(settings(), blankTable(), {buildQuickRep1(), buildQuickRep2(), buildQuickRepYanyana()})
{
    ozellikList()->setMaxVisibleItems(10);

    onChoose(islemList(), this, [this] { ComboBox1Change(); });
    onChoose(ozellikList(), this, [this] { ComboBox2Change(); });
    onChoose(secenek1List(), this, [this] { ComboBox3Change(); });
    onChoose(duzenList(), this, [this] { ComboBox6Change(); });
    onChoose(boslukList(), this, [this] { ComboBox7Change(); });
}

QComboBox *TFormSorulikAltAltaTamSayfa::islemList() const
{
    return list(kIslemList);
}

QComboBox *TFormSorulikAltAltaTamSayfa::ozellikList() const
{
    return list(kOzellikList);
}

QComboBox *TFormSorulikAltAltaTamSayfa::secenek1List() const
{
    return list(kSecenek1List);
}

QComboBox *TFormSorulikAltAltaTamSayfa::secenek2List() const
{
    return list(kSecenek2List);
}

QComboBox *TFormSorulikAltAltaTamSayfa::duzenList() const
{
    return list(kDuzenList);
}

QComboBox *TFormSorulikAltAltaTamSayfa::boslukList() const
{
    return list(kBoslukList);
}

QLabel *TFormSorulikAltAltaTamSayfa::secenek1Label() const
{
    return label(kSecenek1Label);
}

QLabel *TFormSorulikAltAltaTamSayfa::secenek2Label() const
{
    return label(kSecenek2Label);
}

void TFormSorulikAltAltaTamSayfa::createTopic()
{
    for (QWidget *w : {static_cast<QWidget *>(secenek1List()), static_cast<QWidget *>(secenek2List()),
                       static_cast<QWidget *>(secenek1Label()), static_cast<QWidget *>(secenek2Label())})
        w->hide();
    setCopiesVisible(false);
}

void TFormSorulikAltAltaTamSayfa::FormActivate()
{
    selectItem(copiesList(), Bir);
}

bool TFormSorulikAltAltaTamSayfa::altAlta() const
{
    return duzenList()->currentText() == AltAltaIslem;
}

void TFormSorulikAltAltaTamSayfa::ComboBox1Change()
{
    for (QComboBox *list : {ozellikList(), secenek1List(), secenek2List()})
        list->clear();
    secenek1List()->hide();
    secenek2List()->hide();
    secenek1Label()->hide();
    secenek2Label()->hide();
    ozellikList()->addItems(kindsOf(islemList()->currentText()));
    ozellikList()->setCurrentIndex(-1);
    setOutputEnabled(false);
    generateButton()->setEnabled(false);
}

void TFormSorulikAltAltaTamSayfa::ComboBox2Change()
{
    for (QComboBox *list : {secenek1List(), secenek2List(), duzenList()})
        list->clear();
    secenek1List()->hide();
    secenek2List()->hide();
    secenek1Label()->hide();
    secenek2Label()->hide();
    setCopiesVisible(false);
    setOutputEnabled(false);

    const OperationKind *tur = operationKind(islemList()->currentText(), ozellikList()->currentText());
    if (!tur)
        return;
    duzenList()->addItems(layoutItems(*tur));
    duzenList()->setCurrentIndex(0);
    // The spacing list keeps its enabled state: only a choice of layout changes it.
    boslukList()->clear();
    boslukList()->addItems({NormalSatirBoslugu, BuyukSatirBoslugu});
    boslukList()->setCurrentIndex(0);
    // The longest kinds do not fit the closed list; the hint shows them whole.
    showOption(secenek1Label(), secenek1List(), tur->secenek1);
    showOption(secenek2Label(), secenek2List(), tur->secenek2);
    generateButton()->setEnabled(true);
}

void TFormSorulikAltAltaTamSayfa::ComboBox3Change()
{
    const int n = toWholeNumber(secenek1List()->currentText());
    const OperationKind *tur = operationKind(islemList()->currentText(), ozellikList()->currentText());
    if (!tur)
        return;
    if (const auto items = refilledOption2(*tur, n)) {
        secenek2List()->clear();
        secenek2List()->addItems(*items);
        secenek2List()->setCurrentIndex(0);
    }
}

void TFormSorulikAltAltaTamSayfa::ComboBox6Change()
{
    setOutputEnabled(false);
    boslukList()->clear();
    if (altAlta()) {
        boslukList()->addItems({NormalSatirBoslugu, BuyukSatirBoslugu});
        boslukList()->setEnabled(true);
    } else {
        // The row form has no spacing.
        boslukList()->addItem(NormalSatirBoslugu);
        boslukList()->setEnabled(false);
    }
    boslukList()->setCurrentIndex(0);
}

void TFormSorulikAltAltaTamSayfa::ComboBox7Change()
{
    setOutputEnabled(false);
}

WorksheetWindow::SheetMaker TFormSorulikAltAltaTamSayfa::sheetMaker() const
{
    const Options options{islemList()->currentText(), ozellikList()->currentText(), secenek1List()->currentText(),
                          secenek2List()->currentText(), duzenList()->currentText()};
    return makerOf(Settings{options, boslukList()->currentText(), commonSettings()}, &dortislem::make);
}

void TFormSorulikAltAltaTamSayfa::sheetShown()
{
    setCopiesVisible(true);
    selectItem(copiesList(), Bir);
}

void TFormSorulikAltAltaTamSayfa::ButtonYazdirClick()
{
    // One job holding N copies; the templates fall back to one copy so the
    // next print reads the list again.
    const int copies = toWholeNumber(copiesList()->currentText());
    const QStringList templates{QStringLiteral("QuickRep1"), QStringLiteral("QuickRep2"),
                                QStringLiteral("QuickRepYanyana")};
    for (const QString &name : templates)
        pageTemplate(name)->setCopies(copies);
    platform().output().print(currentPage());
    for (const QString &name : templates)
        pageTemplate(name)->setCopies(1);
}
