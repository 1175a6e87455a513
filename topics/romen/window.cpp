/*
 * Builds the Roman numeral settings window. settings() gives the layout and the one list of
 * largest numbers. topicInfo ties together the topic's code record, caption, key builder and
 * window factory. The window turns its current list text into a maker for romen::make. Changing
 * the list turns output off until a new sheet is made.
 */
#include "topics/romen/window.h"

#include "core/handlers.h"
#include "topics/romen/key.h"
#include "topics/romen/make.h"
#include "topics/romen/page.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const QString kLargest = QStringLiteral("ComboBox1");

WorksheetSettings settings()
{
    WorksheetSettings s;
    useTopic(s, romen::topicInfo());
    s.topicName = QStringLiteral("Romen Rakamları");
    s.clientSize = QSize(205, 199);
    WorksheetLayout &l = s.layout;
    l.panel1 = QRect(8, 8, 190, 25);
    l.teacherLabel = QPoint(5, 71);
    l.teacherEdit = QRect(47, 66, 145, 21);
    l.dateLabel = QPoint(5, 95);
    l.dateEdit = QRect(47, 90, 145, 21);
    l.copiesLabel = QPoint(7, 122);
    l.copiesList = QRect(137, 117, 55, 21);
    l.generateButton = QRect(9, 141, 70, 25);
    l.previewButton = QRect(86, 141, 50, 25);
    l.printButton = QRect(145, 141, 50, 25);
    l.panel2 = QRect(9, 173, 190, 17);
    s.teacherCaption = QStringLiteral("Öğrtm.");
    s.teacherLabelName = QStringLiteral("Label3");
    s.dateLabelName = QStringLiteral("Label4");
    s.copiesLabelName = QStringLiteral("Label6");
    s.bottomText = QStringLiteral("Yayın tarihi: 16/01/2010");
    s.copiesMax = 20;
    s.generateEnabledAtStart = true;
    s.controls = {
        {QStringLiteral("Label1"), ControlKind::Label, QRect(7, 40, 0, 0), QStringLiteral("En büyük sayı kaç olsun :")},
        {kLargest, ControlKind::List, QRect(137, 39, 55, 21), {}, romen::largestItems(), 0},
    };
    s.tabChain = {kLargest};
    return s;
}

} // namespace

const TopicInfo &romen::topicInfo()
{
    // Built on the first call; every later call returns the same object.
    static const TopicInfo info{&romen::topicCode(), QStringLiteral("Romen Rakamları"), &romen::buildKeyPage,
                                [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikRomen); }};
    return info;
}

TFormSorulikRomen::TFormSorulikRomen()
    : WorksheetWindow(settings(), QuestionTable(1, romen::SlotCount), {romen::makeRomenPage()})
{
    // Each choice in the list runs ComboBox1Change, so a sheet already made can no longer be
    // previewed or printed once the largest number changes.
    onChoose(list(kLargest), this, [this] { ComboBox1Change(); });
}

// A sheet made for another largest number is not printed under this one.
void TFormSorulikRomen::ComboBox1Change()
{
    setOutputEnabled(false);
    generateButton()->setEnabled(true);
}

WorksheetWindow::SheetMaker TFormSorulikRomen::sheetMaker() const
{
    // The list's current text is read at this call. generate raises ConversionError for a text
    // that is not a whole number from 2 to 20.
    return makerOf(romen::Settings{romen::Options{list(kLargest)->currentText()}, commonSettings()}, &romen::make);
}
