/*
 * Builds the settings window for whole-number sheets. `settings()` describes its geometry,
 * captions and three lists, and the constructor connects each list to its handler. `sheetMaker()`
 * reads the current choices into `sayilar::Settings` for `sayilar::make`. The digit-count handler
 * applies the same number-words rule as `make`, locking the layout list on one column.
 */
#include "topics/sayilar/window.h"

#include "core/errors.h"
#include "core/handlers.h"
#include "core/sheet/columnlayout.h"
#include "core/sheet/linepage.h"
#include "topics/sayilar/generators.h"
#include "topics/sayilar/key.h"
#include "topics/sayilar/make.h"
#include "topics/sayilar/page.h"

#include <QComboBox>
#include <QPushButton>

namespace {

const QString kOperationList = QStringLiteral("ComboBox1"); // exercise kind
const QString kColumnsList = QStringLiteral("ComboBox2");   // one or two columns
const QString kDigitList = QStringLiteral("ComboBox3");     // digit count
const QString kOneColumn = QStringLiteral("Tek Sütun");

// Window description passed to the `WorksheetWindow` base; the list names here must match the
// `kXxxList` constants that the handlers and `sheetMaker()` look up.
WorksheetSettings settings()
{
    WorksheetSettings s;
    useTopic(s, sayilar::topicInfo());
    s.topicName = QStringLiteral("Sayı Alıştırmaları");
    s.kindLists = {kOperationList};
    s.clientSize = QSize(205, 248);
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
    s.bottomText = QStringLiteral("Yayın tarihi: 02/06/2009");
    s.controls = {
        {QStringLiteral("Label1"), ControlKind::Label, QRect(8, 52, 0, 0), QStringLiteral("İşlem :")},
        {kOperationList, ControlKind::List, QRect(56, 48, 140, 21), {}, sayilar::kinds().items()},
        {QStringLiteral("Label5"), ControlKind::Label, QRect(8, 76, 0, 0), QStringLiteral("Basamak :")},
        {kDigitList, ControlKind::List, QRect(56, 72, 140, 21), {}, numberItems(1, 9), 2},
        {QStringLiteral("Label2"), ControlKind::Label, QRect(8, 100, 0, 0), QStringLiteral("Sütun")},
        {kColumnsList, ControlKind::List, QRect(56, 96, 140, 21), {}, columnLayoutItems(), kDefaultColumnLayoutIndex},
    };
    // Tab order follows the lists from top to bottom: kind, digits, columns.
    s.tabChain = {kOperationList, kDigitList, kColumnsList};
    return s;
}

} // namespace

const TopicInfo &sayilar::topicInfo()
{
    // Created once on first call. Its factory lambda returns a new window on each call.
    static const TopicInfo info{&sayilar::topicCode(), QStringLiteral("Sayı Alıştırmaları"), &sayilar::buildKeyPage,
                                [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikSayilar); }};
    return info;
}

TFormSorulikSayilar::TFormSorulikSayilar()
    : WorksheetWindow(settings(), sayilar::makeSayilarTable(), {sayilar::makeSayilarPage()})
{
    // Each list's choice goes to its own handler.
    onChoose(list(kOperationList), this, [this] { ComboBox1Change(); });
    onChoose(list(kColumnsList), this, [this] { ComboBox2Change(); });
    onChoose(list(kDigitList), this, [this] { ComboBox3Change(); });
}

void TFormSorulikSayilar::ComboBox1Change()
{
    // The shown sheet narrows back at once, though it is no longer printable.
    setLeftColumnWide(shownPage(), false);
    // The shown sheet no longer matches the chosen kind, so printing and preview stay off until a
    // new sheet is generated.
    setOutputEnabled(false);
    generateButton()->setEnabled(true);
}

void TFormSorulikSayilar::ComboBox2Change()
{
    // Only enables generating; the shown page keeps its current layout until then.
    generateButton()->setEnabled(true);
}

bool TFormSorulikSayilar::numberWordsChosen() const
{
    // An unknown kind text gives a null entry, which counts as no number words.
    const auto *kind = sayilar::kinds().find({list(kOperationList)->currentText()});
    return kind && kind->has(sayilar::NumberWords);
}

// Long number words force one column; the layout list stays so until the
// digit count changes again.
void TFormSorulikSayilar::ComboBox3Change()
{
    QComboBox *column = list(kColumnsList);
    // The same test as in `make`. For example, with number words chosen and a digit count above
    // `kLongestTwoColumnWords`, the one-column item is selected and the list is disabled.
    if (numberWordsChosen() && toWholeNumber(list(kDigitList)->currentText()) > sayilar::kLongestTwoColumnWords) {
        selectItem(column, kOneColumn);
        column->setEnabled(false);
    } else {
        // Re-enables the list but keeps its current item, so a forced one-column choice stays
        // selected.
        column->setEnabled(true);
    }
}

WorksheetWindow::SheetMaker TFormSorulikSayilar::sheetMaker() const
{
    // The choices are read at the moment this is called and handed with `sayilar::make` to the
    // base class's maker.
    return makerOf(sayilar::Settings{list(kOperationList)->currentText(), list(kDigitList)->currentText(),
                                     list(kColumnsList)->currentText(), commonSettings()},
                   &sayilar::make);
}
