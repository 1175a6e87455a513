/*
 * Defines the decimal-sheet settings window and the topic's record. settings() describes the
 * window's geometry, its exercise-kind list and its column list. The constructor ties a choice in
 * the kind list to ComboBox1Change. createTopic fills the kind list and leaves nothing chosen.
 * sheetMaker reads both lists' current texts and the common settings into ondalik::Settings and
 * hands them to ondalik::make.
 */
#include "topics/ondalik/window.h"

#include "core/handlers.h"
#include "topics/ondalik/generators.h"
#include "topics/ondalik/key.h"
#include "topics/ondalik/make.h"
#include "topics/ondalik/page.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const QString kOperationList = QStringLiteral("ComboBox1"); // exercise kind
const QString kColumnsList = QStringLiteral("ComboBox3");   // layout, read only at generation

WorksheetSettings settings()
{
    WorksheetSettings s;
    useTopic(s, ondalik::topicInfo());
    s.topicName = QStringLiteral("Ondalık Sayılar");
    s.kindLists = {kOperationList};
    s.clientSize = QSize(248, 209);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 233, 25);
    l.teacherLabel = QPoint(8, 104);
    l.teacherEdit = QRect(64, 96, 121, 21);
    l.dateLabel = QPoint(8, 128);
    l.dateEdit = QRect(64, 120, 121, 21);
    l.generateButton = QRect(8, 152, 80, 25);
    l.previewButton = QRect(93, 152, 70, 25);
    l.printButton = QRect(168, 152, 70, 25);
    l.panel2 = QRect(8, 184, 233, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label4");
    s.dateLabelName = QStringLiteral("Label5");
    s.bottomText = QStringLiteral("Yapım tarihi: 07/03/2009");
    s.fractionButtons = true;
    s.seedsRandomSource = true;
    s.controls = {
        {QStringLiteral("Label1"), ControlKind::Label, QRect(8, 56, 0, 0), QStringLiteral("İşlem :")},
        {kOperationList, ControlKind::List, QRect(64, 48, 177, 21)},
        {QStringLiteral("Label3"), ControlKind::Label, QRect(8, 80, 0, 0), QStringLiteral("Sütun :")},
        {kColumnsList, ControlKind::List, QRect(64, 72, 121, 21), {}, columnLayoutItems(), kDefaultColumnLayoutIndex},
        {QStringLiteral("Bevel1"), ControlKind::Bevel, QRect(192, 72, 49, 73)},
    };
    // The lists come first for the keyboard, as they do on screen.
    s.tabChain = {kOperationList, kColumnsList};
    return s;
}

} // namespace

const TopicInfo &ondalik::topicInfo()
{
    // Built once on the first call; the factory lambda creates a new window each time it runs.
    static const TopicInfo info{&ondalik::topicCode(), QStringLiteral("Ondalık Sayılar"), &ondalik::buildKeyPage,
                                [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikOndalik); }};
    return info;
}

TFormSorulikOndalik::TFormSorulikOndalik()
    : WorksheetWindow(settings(), makeSlotTable(), {ondalik::makeOndalikPage()})
{
    onChoose(list(kOperationList), this, [this] { ComboBox1Change(); });
}

void TFormSorulikOndalik::createTopic()
{
    QComboBox *operation = list(kOperationList);
    operation->clear();
    operation->addItems(ondalik::operationItems());
    // Index -1 leaves the list with no current item, so currentText stays empty until the user
    // picks a kind.
    operation->setCurrentIndex(-1);
}

void TFormSorulikOndalik::ComboBox1Change()
{
    // Each change of kind turns output off and makes Generate pressable.
    setOutputEnabled(false);
    generateButton()->setEnabled(true);
}

WorksheetWindow::SheetMaker TFormSorulikOndalik::sheetMaker() const
{
    // Both lists are passed as plain text: make parses the kind through Options and the layout
    // through columnLayoutFromText.
    return makerOf(ondalik::Settings{ondalik::Options{list(kOperationList)->currentText()},
                                     list(kColumnsList)->currentText(), commonSettings()},
                   &ondalik::make);
}
