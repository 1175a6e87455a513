/*
 * Builds and drives the fraction exercise settings window. settings() fixes its size, control
 * positions, captions and tab order, and topicInfo() registers the window together with the
 * topic's code record and key builder. The operation list must be chosen first. Its handler
 * refills the type list and enables it only for kinds that use a fraction type, and both handlers
 * switch output off and decide when generation is allowed. sheetMaker reads the three lists only
 * when a sheet is generated and passes them to kesiralistirma::make.
 */
#include "topics/kesiralistirma/window.h"

#include "core/handlers.h"
#include "topics/kesiralistirma/generators.h"
#include "topics/kesiralistirma/key.h"
#include "topics/kesiralistirma/make.h"
#include "topics/kesiralistirma/page.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const QString kOperationList = QStringLiteral("ComboBox1"); // exercise kind
const QString kTypeList = QStringLiteral("ComboBox2");      // fraction type, filled by the first list
const QString kColumnsList = QStringLiteral("ComboBox3");   // layout, read only at generation

// All geometry is in pixels inside a 200 by 233 client area; the three lists sit 24 px apart, each
// with its label at the same height.
WorksheetSettings settings()
{
    WorksheetSettings s;
    useTopic(s, kesiralistirma::topicInfo());
    s.topicName = QStringLiteral("Kesir Alıştırmaları");
    s.kindLists = {kOperationList};
    s.clientSize = QSize(200, 233);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 185, 25);
    l.teacherLabel = QPoint(8, 128);
    l.teacherEdit = QRect(64, 120, 121, 21);
    l.dateLabel = QPoint(8, 152);
    l.dateEdit = QRect(64, 144, 121, 21);
    l.generateButton = QRect(8, 176, 70, 25);
    l.previewButton = QRect(85, 176, 50, 25);
    l.printButton = QRect(144, 176, 50, 25);
    l.panel2 = QRect(8, 208, 185, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label4");
    s.dateLabelName = QStringLiteral("Label5");
    s.bottomText = QStringLiteral("Yapım tarihi: 28/12/2008");
    s.fractionButtons = true;
    s.seedsRandomSource = true;
    s.controls = {
        {QStringLiteral("Label1"), ControlKind::Label, QRect(8, 56, 0, 0), QStringLiteral("İşlem :")},
        {kOperationList, ControlKind::List, QRect(64, 48, 120, 21)},
        {QStringLiteral("Label2"), ControlKind::Label, QRect(8, 80, 0, 0), QStringLiteral("Tam/Basit")},
        {kTypeList, ControlKind::List, QRect(64, 72, 120, 21)},
        {QStringLiteral("Label3"), ControlKind::Label, QRect(8, 104, 0, 0), QStringLiteral("Sütun :")},
        {kColumnsList, ControlKind::List, QRect(64, 96, 121, 21), {}, columnLayoutItems(), kDefaultColumnLayoutIndex},
    };
    // The lists come first for the keyboard, as they do on screen.
    s.tabChain = {kOperationList, kTypeList, kColumnsList};
    return s;
}

} // namespace

const TopicInfo &kesiralistirma::topicInfo()
{
    // Static, so the record and its factory lambda are built once, on the first call; each factory
    // call hands a new window to the caller's unique_ptr.
    static const TopicInfo info{&kesiralistirma::topicCode(), QStringLiteral("Kesir Alıştırmaları"), &kesiralistirma::buildKeyPage,
                                [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikKesirAlistirma); }};
    return info;
}

TFormSorulikKesirAlistirma::TFormSorulikKesirAlistirma()
    : WorksheetWindow(settings(), makeSlotTable(), {kesiralistirma::makeKesirAlistirmaPage()})
{
    // Only the first two lists get handlers, so changing the column list never affects the
    // buttons.
    onChoose(list(kOperationList), this, [this] { ComboBox1Change(); });
    onChoose(list(kTypeList), this, [this] { ComboBox2Change(); });
}

void TFormSorulikKesirAlistirma::createTopic()
{
    // The type list stays disabled until an operation is chosen, and index -1 leaves the operation
    // list showing no choice.
    list(kTypeList)->setEnabled(false);
    QComboBox *operation = list(kOperationList);
    operation->clear();
    operation->addItems(kesiralistirma::operationItems());
    operation->setCurrentIndex(-1);
}

void TFormSorulikKesirAlistirma::ComboBox1Change()
{
    QComboBox *typeBox = list(kTypeList);
    typeBox->clear();
    // find gives null for a text that names no kind, such as the empty text of an unchosen list;
    // needsType is then true, so generation stays off.
    const kesiralistirma::ExerciseKind *kind = kesiralistirma::kinds().find({list(kOperationList)->currentText()});
    const bool needsType = !kind || kind->has(kesiralistirma::UsesFractionType);
    if (needsType) {
        typeBox->addItems(kesiralistirma::fractionTypeItems());
        typeBox->setCurrentIndex(-1);
    }
    // Conversions need no fraction type: they can be generated at once.
    generateButton()->setEnabled(!needsType);
    // The type list is enabled exactly when the generate button is not, so the next step is always
    // either choosing a type or generating.
    typeBox->setEnabled(needsType);
    // The choice has changed, so output made from an earlier choice is switched off.
    setOutputEnabled(false);
}

void TFormSorulikKesirAlistirma::ComboBox2Change()
{
    // Choosing a type completes the choice whatever the kind, so generation is allowed from here.
    setOutputEnabled(false);
    generateButton()->setEnabled(true);
}

WorksheetWindow::SheetMaker TFormSorulikKesirAlistirma::sheetMaker() const
{
    // With no type chosen, Qt's currentText is empty, so conversion kinds pass an empty type.
    const kesiralistirma::Options options{list(kOperationList)->currentText(), list(kTypeList)->currentText()};
    return makerOf(kesiralistirma::Settings{options, list(kColumnsList)->currentText(), commonSettings()},
                   &kesiralistirma::make);
}
