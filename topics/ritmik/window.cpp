/*
 * Defines the rhythmic-counting settings window and the topic's record. settings() lays out ten
 * step check boxes, two number edits, and the direction and form lists, together with their tab
 * order. The constructor caps the edits' lengths. options() reads every control as typed or
 * chosen, and sheetMaker pairs it with the common settings for ritmik::make, where the checks run.
 */
#include "topics/ritmik/window.h"

#include "topics/ritmik/key.h"
#include "topics/ritmik/make.h"
#include "topics/ritmik/page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace {

const QString kSmallest = QStringLiteral("Edit3");
const QString kLargest = QStringLiteral("Edit4");
const QString kDirectionList = QStringLiteral("ComboBox1");
const QString kFormList = QStringLiteral("ComboBox2");

QString stepBox(int k)
{
    return QStringLiteral("CheckBox%1").arg(k);
}

WorksheetSettings settings()
{
    WorksheetSettings s;
    useTopic(s, ritmik::topicInfo());
    s.topicName = QStringLiteral("Ritmik Saymalar");
    s.clientSize = QSize(213, 399);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 190, 25);
    l.teacherLabel = QPoint(15, 265);
    l.teacherEdit = QRect(60, 266, 140, 21);
    l.dateLabel = QPoint(15, 289);
    l.dateEdit = QRect(60, 290, 140, 21);
    l.copiesLabel = QPoint(13, 322);
    l.copiesList = QRect(135, 317, 68, 21);
    l.generateButton = QRect(15, 341, 78, 25);
    l.previewButton = QRect(98, 341, 50, 25);
    l.printButton = QRect(155, 341, 50, 25);
    l.panel2 = QRect(15, 373, 190, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label3");
    s.dateLabelName = QStringLiteral("Label4");
    s.copiesLabelName = QStringLiteral("Label6");
    s.bottomText = QStringLiteral("Yayın tarihi: 22/01/2010");
    s.copiesMax = 20;
    s.generateEnabledAtStart = true;
    s.comicCaptions = true;

    // Steps 1..5 in the left column, 6..10 in the right.
    const QPoint stepCorners[10] = {{32, 39},  {32, 62},  {32, 85},  {32, 108}, {32, 127},
                                    {135, 39}, {135, 62}, {135, 85}, {135, 108}, {135, 131}};
    // Box k is captioned from stepCaptions entry k-1, and options() maps it to steps[k-1]. Boxes
    // in the left column are 97 wide and those in the right are 74.
    for (int k = 1; k <= 10; ++k) {
        const QSize size(k <= 5 ? 97 : 74, 19);
        s.controls.push_back({stepBox(k), ControlKind::Check, QRect(stepCorners[k - 1], size),
                              ritmik::stepCaptions().at(k - 1)});
        s.tabChain << stepBox(k);
    }
    // The defaults index the lists by enum value, which matches the items' order. The lists
    // therefore start on the mixed choices, and the edits on "0" and "100", the same values
    // Options defaults to.
    s.controls.insert(s.controls.end(), {
        {QStringLiteral("Label2"), ControlKind::Label, QRect(15, 159, 0, 0), QStringLiteral("En Küçük Sayı")},
        {kSmallest, ControlKind::Edit, QRect(111, 160, 88, 21), QStringLiteral("0")},
        {QStringLiteral("Label5"), ControlKind::Label, QRect(15, 184, 0, 0), QStringLiteral("En Büyük Sayı")},
        {kLargest, ControlKind::Edit, QRect(111, 185, 88, 21), QStringLiteral("100")},
        {QStringLiteral("Label1"), ControlKind::Label, QRect(15, 211, 0, 0), QStringLiteral("Yön:")},
        {kDirectionList, ControlKind::List, QRect(60, 212, 140, 21), {}, ritmik::directionItems(), int(ritmik::Direction::Karisik)},
        {QStringLiteral("Label7"), ControlKind::Label, QRect(15, 238, 0, 0), QStringLiteral("Biçim:")},
        {kFormList, ControlKind::List, QRect(60, 239, 140, 21), {}, ritmik::formItems(), int(ritmik::NumberForm::Karisik)},
    });
    s.tabChain << kSmallest << kLargest << kDirectionList << kFormList;
    return s;
}

} // namespace

const TopicInfo &ritmik::topicInfo()
{
    // Built once on the first call; the factory lambda creates a new window each time it runs.
    static const TopicInfo info{&ritmik::topicCode(), QStringLiteral("Ritmik Sayılar"), &ritmik::buildKeyPage,
                                [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikRitmik); }};
    return info;
}

TFormSorulikRitmik::TFormSorulikRitmik()
    : WorksheetWindow(settings(), QuestionTable(1, ritmik::EntryCount), {ritmik::makeRitmikPage()})
{
    // Edit3 accepts at most two characters and Edit4 at most four; generate still checks what is
    // typed.
    edit(kSmallest)->setMaxLength(2);
    edit(kLargest)->setMaxLength(4);
}

ritmik::Options TFormSorulikRitmik::options() const
{
    ritmik::Options o;
    for (int k = 1; k <= 10; ++k)
        o.steps[size_t(k - 1)] = check(stepBox(k))->isChecked();
    // The edits are passed as raw text: conversion to whole numbers and any ConversionError happen
    // in generate.
    o.smallest = edit(kSmallest)->text();
    o.largest = edit(kLargest)->text();
    o.direction = list(kDirectionList)->currentText();
    o.form = list(kFormList)->currentText();
    return o;
}

WorksheetWindow::SheetMaker TFormSorulikRitmik::sheetMaker() const
{
    return makerOf(ritmik::Settings{options(), commonSettings()}, &ritmik::make);
}
