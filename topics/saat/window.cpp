/*
 * Builds the clock settings window. settings() lays out five check boxes and the common controls.
 * topicInfo ties together the topic's code record, caption, key builder and window factory.
 * sheetMaker reads the boxes into saat::Options for saat::make. Leaving all four time kinds
 * unticked still yields a maker; generate then shows its message and the sheet is made
 * unprintable.
 */
#include "topics/saat/window.h"

#include "topics/saat/key.h"
#include "topics/saat/make.h"
#include "topics/saat/page.h"

#include <QCheckBox>

namespace {

// These control names are shared by the layout, the tab order and sheetMaker; the code fields use
// the same CheckBox1..5 names.
const QString kOnTheHour = QStringLiteral("CheckBox1");
const QString kHalfHour = QStringLiteral("CheckBox2");
const QString kQuarterHour = QStringLiteral("CheckBox3");
const QString kFiveMinutes = QStringLiteral("CheckBox4");
const QString kTwentyFourHour = QStringLiteral("CheckBox5");

WorksheetSettings settings()
{
    WorksheetSettings s;
    useTopic(s, saat::topicInfo());
    s.topicName = QStringLiteral("Saatler");
    s.clientSize = QSize(208, 296);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 190, 25);
    l.teacherLabel = QPoint(8, 160);
    l.teacherEdit = QRect(60, 162, 140, 21);
    l.dateLabel = QPoint(8, 185);
    l.dateEdit = QRect(60, 186, 140, 21);
    l.copiesLabel = QPoint(8, 212);
    l.copiesList = QRect(160, 213, 40, 21);
    l.generateButton = QRect(15, 237, 80, 25);
    l.previewButton = QRect(100, 237, 45, 25);
    l.printButton = QRect(151, 237, 50, 25);
    l.panel2 = QRect(10, 268, 190, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label3");
    s.dateLabelName = QStringLiteral("Label4");
    s.copiesLabelName = QStringLiteral("Label6");
    s.bottomText = QStringLiteral("Yayın tarihi: 23/01/2010");
    s.copiesMax = 20;
    s.generateEnabledAtStart = true;
    s.comicCaptions = true;
    s.controls = {
        {kOnTheHour, ControlKind::Check, QRect(30, 39, 150, 19), QStringLiteral("Tam saat")},
        {kHalfHour, ControlKind::Check, QRect(30, 62, 150, 19), QStringLiteral("Yarım saat")},
        {kQuarterHour, ControlKind::Check, QRect(30, 85, 150, 19), QStringLiteral("Çeyrek saat")},
        {kFiveMinutes, ControlKind::Check, QRect(30, 108, 150, 19), QStringLiteral("5'er dakika")},
        {kTwentyFourHour, ControlKind::Check, QRect(8, 139, 140, 19), QStringLiteral("24'lük olabilir")},
    };
    // The tab order follows the boxes from top to bottom.
    s.tabChain = {kOnTheHour, kHalfHour, kQuarterHour, kFiveMinutes, kTwentyFourHour};
    return s;
}

} // namespace

const TopicInfo &saat::topicInfo()
{
    static const TopicInfo info{&saat::topicCode(), QStringLiteral("Saat"), &saat::buildKeyPage,
                                [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikSaat); }};
    return info;
}

TFormSorulikSaat::TFormSorulikSaat()
    : WorksheetWindow(settings(), QuestionTable(1, saat::SlotCount), {saat::makeSaatPage()})
{
    // Only the first box starts ticked, as in the Options defaults, so an untouched window makes
    // clocks on the whole hour.
    check(kOnTheHour)->setChecked(true);
    // "24'lük olabilir" has its caption left of the box.
    check(kTwentyFourHour)->setLayoutDirection(Qt::RightToLeft);
}

WorksheetWindow::SheetMaker TFormSorulikSaat::sheetMaker() const
{
    saat::Options o;
    // Every box is read at this call, so the maker carries the choices as they stand when the
    // sheet is asked for. When several kinds are ticked, the last one in generate's order decides
    // each time.
    o.onTheHour = check(kOnTheHour)->isChecked();
    o.halfHour = check(kHalfHour)->isChecked();
    o.quarterHour = check(kQuarterHour)->isChecked();
    o.fiveMinutes = check(kFiveMinutes)->isChecked();
    o.twentyFourHour = check(kTwentyFourHour)->isChecked();
    return makerOf(saat::Settings{o, commonSettings()}, &saat::make);
}
