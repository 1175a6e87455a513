/*
 * Builds the fraction operations settings window and runs its three-list cascade. fractionSettings
 * describes the controls and geometry handed to WorksheetWindow, and the constructor connects each
 * list's choice to its ComboBoxNChange handler. Choosing an operation refills the kind list and
 * empties the denominator list. Choosing a kind fills the denominator list and either enables
 * generation at once or waits for a denominator choice. Any change above the denominator list
 * turns output off and disables generation again, and sheetMaker reads the three lists' current
 * texts when a sheet is made.
 */
#include "topics/kesir/window.h"

#include "core/handlers.h"
#include "topics/kesir/answers.h"
#include "topics/kesir/cascade.h"
#include "topics/kesir/generators.h"
#include "topics/kesir/key.h"
#include "topics/kesir/make.h"
#include "topics/kesir/page.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const QString kOperationList = QStringLiteral("ComboBox1");   // operation
const QString kTypeList = QStringLiteral("ComboBox2");        // fraction kind
const QString kDenominatorList = QStringLiteral("ComboBox3"); // denominator relation

WorksheetSettings fractionSettings()
{
    WorksheetSettings s;
    useTopic(s, kesir::topicInfo());
    s.topicName = QStringLiteral("Kesirlerle İşlemler");
    s.kindLists = {kOperationList, kTypeList};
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
    // Generation waits for the cascade: the button is first enabled by ComboBox2Change, or by
    // ComboBox3Change when a denominator relation is needed.
    s.generateEnabledAtStart = false;
    s.seedsRandomSource = true;
    s.controls = {
        {QStringLiteral("Label1"), ControlKind::Label, QRect(8, 56, 0, 0), QStringLiteral("İşlem :")},
        {kOperationList, ControlKind::List, QRect(64, 48, 120, 21), {}, kesir::operationItems()},
        {QStringLiteral("Label2"), ControlKind::Label, QRect(8, 80, 0, 0), QStringLiteral("Tam/Basit")},
        {kTypeList, ControlKind::List, QRect(64, 72, 120, 21)},
        {QStringLiteral("Label3"), ControlKind::Label, QRect(8, 104, 0, 0), QStringLiteral("Payda :")},
        {kDenominatorList, ControlKind::List, QRect(64, 96, 121, 21)},
    };
    // Tab order follows the page from top to bottom.
    s.tabChain = {kOperationList, kTypeList, kDenominatorList};
    return s;
}

// Replaces a list's items and leaves it without a choice (adding to an empty
// list would otherwise select the first item).
void refill(QComboBox *list, const QStringList &items)
{
    list->clear();
    list->addItems(items);
    // Index −1 keeps currentText empty until the user chooses, so sheetMaker reads an empty text
    // for a list that was refilled but left unchosen.
    list->setCurrentIndex(-1);
}

} // namespace

const TopicInfo &kesir::topicInfo()
{
    // The factory makes a new window on each call, while the TopicInfo itself is built once, on
    // first use.
    static const TopicInfo info{&kesir::topicCode(), QStringLiteral("Sorulik Kesir"), nullptr,
                                [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikKesir); },
                                &kesir::sheetAnswers, &kesir::buildKeyPage};
    return info;
}

TFormSorulikKesir::TFormSorulikKesir()
    : WorksheetWindow(fractionSettings(), kesir::emptyTable(), {kesir::buildQuickRep1()})
{
    onChoose(operationList(), this, [this] { ComboBox1Change(); });
    onChoose(typeList(), this, [this] { ComboBox2Change(); });
    onChoose(denominatorList(), this, [this] { ComboBox3Change(); });
}

QComboBox *TFormSorulikKesir::operationList() const
{
    return list(kOperationList);
}

QComboBox *TFormSorulikKesir::typeList() const
{
    return list(kTypeList);
}

QComboBox *TFormSorulikKesir::denominatorList() const
{
    return list(kDenominatorList);
}

void TFormSorulikKesir::createTopic()
{
    // Only the operation list starts usable; the others open in cascade order as the handlers
    // below run.
    typeList()->setEnabled(false);
    denominatorList()->setEnabled(false);
}

void TFormSorulikKesir::ComboBox1Change()
{
    refill(typeList(), kesir::kindItems());
    // The denominator items come from the operation and are read in ComboBox2Change, so this list
    // stays empty until a kind is chosen.
    refill(denominatorList(), {});
    setOutputEnabled(false);
    generateButton()->setEnabled(false);
    typeList()->setEnabled(true);
    denominatorList()->setEnabled(false);
}

void TFormSorulikKesir::ComboBox2Change()
{
    const QString operation = operationList()->currentText();
    refill(denominatorList(), kesir::denominatorItems(operation));
    setOutputEnabled(false);
    // Addition and subtraction still need the denominator relation.
    const bool needsDenominator = kesir::needsDenominator(operation);
    // Without a denominator relation, choosing the kind completes the settings; with one,
    // generation waits for ComboBox3Change.
    generateButton()->setEnabled(!needsDenominator);
    denominatorList()->setEnabled(needsDenominator);
}

void TFormSorulikKesir::ComboBox3Change()
{
    // An earlier sheet stays previewable and printable until the next one.
    generateButton()->setEnabled(true);
}

WorksheetWindow::SheetMaker TFormSorulikKesir::sheetMaker() const
{
    // A list left without a choice contributes an empty string here.
    const kesir::Options options{operationList()->currentText(), typeList()->currentText(), denominatorList()->currentText()};
    return makerOf(kesir::Settings{options, commonSettings()}, &kesir::make);
}
