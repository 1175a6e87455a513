#include "topics/kesir/window.h"

#include "core/handlers.h"
#include "topics/kesir/cascade.h"
#include "topics/kesir/generators.h"
#include "topics/kesir/key.h"
#include "topics/kesir/make.h"
#include "topics/kesir/page.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const QString kIslemList = QStringLiteral("ComboBox1"); // operation
const QString kTurList = QStringLiteral("ComboBox2");   // fraction kind
const QString kPaydaList = QStringLiteral("ComboBox3"); // denominator relation

WorksheetSettings kesirSettings()
{
    WorksheetSettings s;
    s.className = QStringLiteral("TFormSorulikKesir");
    s.caption = QStringLiteral("Sorulik Kesir");
    s.clientSize = QSize(201, 237);
    s.layout.panel1 = QRect(8, 8, 185, 25);
    s.layout.teacherLabel = QPoint(8, 128);
    s.layout.teacherEdit = QRect(64, 120, 121, 21);
    s.layout.dateLabel = QPoint(8, 152);
    s.layout.dateEdit = QRect(64, 144, 121, 21);
    s.layout.generateButton = QRect(8, 176, 70, 25);
    s.layout.previewButton = QRect(85, 176, 50, 25);
    s.layout.printButton = QRect(144, 176, 50, 25);
    s.layout.panel2 = QRect(8, 208, 185, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label4");
    s.dateLabelName = QStringLiteral("Label5");
    s.bottomText = QStringLiteral("Yapım tarihi: 08/04/2008");
    s.fractionButtons = true;
    s.generateEnabledAtStart = false;
    s.seedsRandomSource = true;
    s.controls = {
        {QStringLiteral("Label1"), ControlKind::Label, QRect(8, 56, 0, 0), QStringLiteral("İşlem :")},
        {kIslemList, ControlKind::List, QRect(64, 48, 120, 21), {}, kesir::islemItems()},
        {QStringLiteral("Label2"), ControlKind::Label, QRect(8, 80, 0, 0), QStringLiteral("Tam/Basit")},
        {kTurList, ControlKind::List, QRect(64, 72, 120, 21)},
        {QStringLiteral("Label3"), ControlKind::Label, QRect(8, 104, 0, 0), QStringLiteral("Payda :")},
        {kPaydaList, ControlKind::List, QRect(64, 96, 121, 21)},
    };
    // Tab order follows the page from top to bottom.
    s.tabChain = {kIslemList, kTurList, kPaydaList};
    s.keyPage = &kesir::buildKeyPage;
    s.codeNumber = 3;
    s.freshWindow = [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikKesir); };
    return s;
}

// Replaces a list's items and leaves it without a choice (adding to an empty
// list would otherwise select the first item).
void refill(QComboBox *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(-1);
}

} // namespace

TFormSorulikKesir::TFormSorulikKesir()
    : WorksheetWindow(kesirSettings(), kesir::emptyTable(), {kesir::buildQuickRep1()})
{
    onChoose(islemList(), this, [this] { ComboBox1Change(); });
    onChoose(turList(), this, [this] { ComboBox2Change(); });
    onChoose(paydaList(), this, [this] { ComboBox3Change(); });
}

QComboBox *TFormSorulikKesir::islemList() const
{
    return list(kIslemList);
}

QComboBox *TFormSorulikKesir::turList() const
{
    return list(kTurList);
}

QComboBox *TFormSorulikKesir::paydaList() const
{
    return list(kPaydaList);
}

void TFormSorulikKesir::createTopic()
{
    turList()->setEnabled(false);
    paydaList()->setEnabled(false);
}

void TFormSorulikKesir::ComboBox1Change()
{
    refill(turList(), kesir::turItems());
    refill(paydaList(), {});
    setOutputEnabled(false);
    generateButton()->setEnabled(false);
    turList()->setEnabled(true);
    paydaList()->setEnabled(false);
}

void TFormSorulikKesir::ComboBox2Change()
{
    const QString islem = islemList()->currentText();
    refill(paydaList(), kesir::paydaItems(islem));
    setOutputEnabled(false);
    // Addition and subtraction still need the denominator relation.
    const bool needsPayda = kesir::needsPayda(islem);
    generateButton()->setEnabled(!needsPayda);
    paydaList()->setEnabled(needsPayda);
}

void TFormSorulikKesir::ComboBox3Change()
{
    // An earlier sheet stays previewable and printable until the next one.
    generateButton()->setEnabled(true);
}

WorksheetWindow::SheetMaker TFormSorulikKesir::sheetMaker() const
{
    const kesir::Options options{islemList()->currentText(), turList()->currentText(), paydaList()->currentText()};
    return makerOf(kesir::Settings{options, commonSettings()}, &kesir::make);
}
