/*
 * The settings window of the measure sheets. `settings` lays out its controls, the constructor
 * connects the three lists to their handlers, and `sheetMaker` packs the lists' current texts into
 * `olculer::Settings` for `olculer::make`. The lists are filled in a fixed order: `createTopic`
 * fills the measures, and choosing a measure fills that measure's levels. Generating becomes
 * possible only once a level or a column is chosen. `topicInfo` ties the window to its code record
 * and to the key builder.
 */
#include "topics/olculer/window.h"

#include "core/handlers.h"
#include "core/sheet/columnlayout.h"
#include "core/sheet/linepage.h"
#include "topics/olculer/generators.h"
#include "topics/olculer/key.h"
#include "topics/olculer/make.h"
#include "topics/olculer/page.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// The same names are used to declare the controls in `settings()` and to look them up with
// `list()`, so each pair must match.
const QString kMeasureList = QStringLiteral("ComboBox1"); // measure
const QString kLevelList = QStringLiteral("ComboBox5");   // level
const QString kColumnsList = QStringLiteral("ComboBox2"); // one or two columns

WorksheetSettings settings()
{
    WorksheetSettings s;
    useTopic(s, olculer::topicInfo());
    s.topicName = QStringLiteral("Ölçüler");
    s.kindLists = {kMeasureList};
    s.clientSize = QSize(205, 249);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 190, 25);
    l.teacherLabel = QPoint(8, 124);
    l.teacherEdit = QRect(56, 120, 140, 21);
    l.dateLabel = QPoint(8, 148);
    l.dateEdit = QRect(56, 144, 140, 21);
    l.copiesLabel = QPoint(8, 172);
    l.copiesList = QRect(128, 168, 68, 21);
    l.generateButton = QRect(8, 192, 70, 25);
    l.previewButton = QRect(85, 192, 50, 25);
    l.printButton = QRect(144, 192, 50, 25);
    l.panel2 = QRect(8, 224, 190, 17);
    s.teacherCaption = QStringLiteral("Öğretmen");
    s.teacherLabelName = QStringLiteral("Label3");
    s.dateLabelName = QStringLiteral("Label4");
    s.copiesLabelName = QStringLiteral("Label6");
    s.copiesMax = 20;
    s.bottomText = QStringLiteral("Yayın tarihi: 12/04/2009");
    // Only the columns list gets items and a default index here. The measure and level lists start
    // empty and are filled by `createTopic` and `ComboBox1Change`.
    s.controls = {
        {QStringLiteral("Label1"), ControlKind::Label, QRect(8, 52, 0, 0), QStringLiteral("İşlem :")},
        {kMeasureList, ControlKind::List, QRect(56, 48, 140, 21), {}},
        {QStringLiteral("Label7"), ControlKind::Label, QRect(8, 76, 0, 0), QStringLiteral("Seviye")},
        {kLevelList, ControlKind::List, QRect(56, 72, 140, 21), {}},
        {QStringLiteral("Label2"), ControlKind::Label, QRect(8, 100, 0, 0), QStringLiteral("Sütun")},
        {kColumnsList, ControlKind::List, QRect(56, 96, 140, 21), {}, columnLayoutItems(), kDefaultColumnLayoutIndex},
    };
    s.tabChain = {kMeasureList, kLevelList, kColumnsList};
    return s;
}

} // namespace

const TopicInfo &olculer::topicInfo()
{
    // Built on the first call. The factory lambda creates a new window each time it is invoked.
    static const TopicInfo info{&olculer::topicCode(), QStringLiteral("Ölçüler"), &olculer::buildKeyPage,
                                [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikOlculer); }};
    return info;
}

TFormSorulikOlculer::TFormSorulikOlculer()
    : WorksheetWindow(settings(), olculer::makeOlculerTable(), {olculer::makeOlculerPage()})
{
    onChoose(list(kMeasureList), this, [this] { ComboBox1Change(); });
    onChoose(list(kLevelList), this, [this] { ComboBox5Change(); });
    onChoose(list(kColumnsList), this, [this] { ComboBox2Change(); });
}

void TFormSorulikOlculer::createTopic()
{
    QComboBox *measure = list(kMeasureList);
    measure->clear();
    measure->addItems(olculer::kinds().items());
    // Index -1 leaves no measure selected, so nothing is chosen until the user picks one.
    measure->setCurrentIndex(-1);
}

void TFormSorulikOlculer::ComboBox1Change()
{
    QComboBox *levelName = list(kLevelList);
    levelName->clear();
    // The levels are looked up in the kind table under the chosen measure's text, so each measure
    // offers its own levels.
    levelName->addItems(olculer::kinds().items(1, {list(kMeasureList)->currentText()}));
    levelName->setCurrentIndex(-1);
    // A new measure makes the shown sheet stale, and generating has to wait until a level from the
    // new list is chosen.
    setOutputEnabled(false);
    generateButton()->setEnabled(false);
}

void TFormSorulikOlculer::ComboBox5Change()
{
    // A new level also makes the shown sheet stale, but a new sheet can be generated at once.
    setOutputEnabled(false);
    generateButton()->setEnabled(true);
}

void TFormSorulikOlculer::ComboBox2Change()
{
    // Unlike the other two handlers, this one leaves the output controls as they are.
    generateButton()->setEnabled(true);
}

WorksheetWindow::SheetMaker TFormSorulikOlculer::sheetMaker() const
{
    // The texts are read when the maker is requested, so it uses the choices as they stand at that
    // moment.
    return makerOf(olculer::Settings{olculer::Options{list(kMeasureList)->currentText(), list(kLevelList)->currentText()},
                                     list(kColumnsList)->currentText(), commonSettings()},
                   &olculer::make);
}
