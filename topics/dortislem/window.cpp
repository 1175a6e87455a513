/*
 * Runs the four operations window: it describes the controls, keeps the operation, kind, option,
 * layout and spacing lists consistent, and prints the resulting sheet. Picking an operation fills
 * the kind list; picking a kind fills the layout and spacing lists and shows the option lists the
 * kind has; picking a first option may refill the second; picking a layout resets the spacing.
 * Every handler except ComboBox3Change turns output off. sheetMaker reads the lists' current texts
 * into Settings for dortislem::make, and printing sets the copy count on all three templates, then
 * restores one.
 */
#include "topics/dortislem/window.h"

#include "core/errors.h"
#include "core/handlers.h"
#include "core/platform.h"
#include "topics/dortislem/answers.h"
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

// The copies list is reset to this item when the window activates and after each sheet is shown.
const QString One = QStringLiteral("1");

// These names must match the entries of s.controls in settings(); the accessor methods find the
// widgets by them.
const QString kOperationList = QStringLiteral("ComboBox1"); // operation
const QString kKindList = QStringLiteral("ComboBox2");      // kind
const QString kOption1List = QStringLiteral("ComboBox3");   // first option
const QString kOption2List = QStringLiteral("ComboBox4");   // second option
const QString kLayoutList = QStringLiteral("ComboBox6");    // layout
const QString kSpacingList = QStringLiteral("ComboBox7");   // spacing
const QString kOption1Label = QStringLiteral("Label5");
const QString kOption2Label = QStringLiteral("Label6");

// The window's full description for WorksheetWindow: shared footer fields, the copies list (1 to
// 40 copies), the lists of this topic and the tab order.
WorksheetSettings settings()
{
    WorksheetSettings s;
    useTopic(s, dortislem::topicInfo());
    s.topicName = QStringLiteral("Dört İşlem");
    s.kindLists = {kKindList};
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
    // The option labels and lists are declared here and hidden by createTopic until a kind that
    // has them is chosen.
    s.controls = {
        {QStringLiteral("Label1"), ControlKind::Label, QRect(8, 42, 0, 0), QStringLiteral("İşlem"), {}, -1, true},
        {kOperationList, ControlKind::List, QRect(64, 39, 160, 21), {}, operations()},
        {QStringLiteral("Label2"), ControlKind::Label, QRect(8, 66, 0, 0), QStringLiteral("Özellik"), {}, -1, true},
        {kKindList, ControlKind::List, QRect(64, 63, 160, 21)},
        {QStringLiteral("Label8"), ControlKind::Label, QRect(8, 91, 0, 0), QStringLiteral("Düzen"), {}, -1, true},
        {kLayoutList, ControlKind::List, QRect(64, 87, 160, 21)},
        {QStringLiteral("Label9"), ControlKind::Label, QRect(8, 117, 0, 0), QStringLiteral("Boşluk"), {}, -1, true},
        {kSpacingList, ControlKind::List, QRect(64, 111, 160, 21)},
        {QStringLiteral("Bevel1"), ControlKind::Bevel, QRect(239, 39, 225, 89)},
        {kOption1Label, ControlKind::Label, QRect(252, 50, 0, 0), QStringLiteral("Soru 1:")},
        {kOption1List, ControlKind::List, QRect(416, 44, 42, 21)},
        {kOption2Label, ControlKind::Label, QRect(252, 80, 0, 0), QStringLiteral("Soru 2:")},
        {kOption2List, ControlKind::List, QRect(416, 71, 42, 21)},
    };
    // Edit1 and Edit2 are listed by name; they are not among the controls declared above.
    s.tabChain = {kOperationList, kKindList, kLayoutList, kSpacingList, QStringLiteral("Edit2"), QStringLiteral("Edit1"),
                  kOption1List, kOption2List, s.copiesName, QStringLiteral("ButtonHazirla")};
    return s;
}

// Shows an option's caption and list with its default, or leaves both hidden
// when the kind has no such option.
void showOption(QLabel *label, QComboBox *list, const OptionList &option)
{
    // Leaves the list as it is; callers clear both lists before calling, so a kind without the
    // option shows none of its old entries.
    if (!option.var())
        return;
    label->setText(option.title);
    label->adjustSize();
    label->show();
    list->addItems(option.entries);
    selectItem(list, option.selected);
    list->show();
}

} // namespace

// Built once; it ties the topic's code, window factory, answers and key page together.
const TopicInfo &dortislem::topicInfo()
{
    static const TopicInfo info{&dortislem::topicCode(), QStringLiteral("Dört İşlemler"), nullptr,
                                [] { return std::unique_ptr<WorksheetWindow>(new TFormSorulikAltAltaTamSayfa); },
                                &dortislem::sheetAnswers, &dortislem::buildKeyPage};
    return info;
}

// The three templates handed to the base class carry the names ButtonYazdirClick looks up.
TFormSorulikAltAltaTamSayfa::TFormSorulikAltAltaTamSayfa()
    : WorksheetWindow(settings(), blankTable(), {buildQuickRep1(), buildQuickRep2(), buildQuickRepRowForm()})
{
    kindList()->setMaxVisibleItems(10);

    // The second option list has no handler: picking there changes only the value sheetMaker
    // reads.
    onChoose(operationList(), this, [this] { ComboBox1Change(); });
    onChoose(kindList(), this, [this] { ComboBox2Change(); });
    onChoose(option1List(), this, [this] { ComboBox3Change(); });
    onChoose(layoutList(), this, [this] { ComboBox6Change(); });
    onChoose(spacingList(), this, [this] { ComboBox7Change(); });
}

QComboBox *TFormSorulikAltAltaTamSayfa::operationList() const
{
    return list(kOperationList);
}

QComboBox *TFormSorulikAltAltaTamSayfa::kindList() const
{
    return list(kKindList);
}

QComboBox *TFormSorulikAltAltaTamSayfa::option1List() const
{
    return list(kOption1List);
}

QComboBox *TFormSorulikAltAltaTamSayfa::option2List() const
{
    return list(kOption2List);
}

QComboBox *TFormSorulikAltAltaTamSayfa::layoutList() const
{
    return list(kLayoutList);
}

QComboBox *TFormSorulikAltAltaTamSayfa::spacingList() const
{
    return list(kSpacingList);
}

QLabel *TFormSorulikAltAltaTamSayfa::option1Label() const
{
    return label(kOption1Label);
}

QLabel *TFormSorulikAltAltaTamSayfa::option2Label() const
{
    return label(kOption2Label);
}

// The option controls stay hidden until a kind is chosen, and the copies control until a sheet has
// been shown.
void TFormSorulikAltAltaTamSayfa::createTopic()
{
    for (QWidget *w : {static_cast<QWidget *>(option1List()), static_cast<QWidget *>(option2List()),
                       static_cast<QWidget *>(option1Label()), static_cast<QWidget *>(option2Label())})
        w->hide();
    setCopiesVisible(false);
}

// Each activation sets the copies list back to one copy.
void TFormSorulikAltAltaTamSayfa::FormActivate()
{
    selectItem(copiesList(), One);
}

bool TFormSorulikAltAltaTamSayfa::columnForm() const
{
    return layoutList()->currentText() == ColumnFormItem;
}

// Setting the kind list to index -1 leaves no kind selected, so generating stays disabled until
// ComboBox2Change finds a kind.
void TFormSorulikAltAltaTamSayfa::ComboBox1Change()
{
    for (QComboBox *list : {kindList(), option1List(), option2List()})
        list->clear();
    option1List()->hide();
    option2List()->hide();
    option1Label()->hide();
    option2Label()->hide();
    kindList()->addItems(kindsOf(operationList()->currentText()));
    kindList()->setCurrentIndex(-1);
    setOutputEnabled(false);
    generateButton()->setEnabled(false);
}

// When operationKind finds no pair, the lists stay cleared and the option controls stay hidden.
void TFormSorulikAltAltaTamSayfa::ComboBox2Change()
{
    for (QComboBox *list : {option1List(), option2List(), layoutList()})
        list->clear();
    option1List()->hide();
    option2List()->hide();
    option1Label()->hide();
    option2Label()->hide();
    setCopiesVisible(false);
    setOutputEnabled(false);

    const OperationKind *kind = operationKind(operationList()->currentText(), kindList()->currentText());
    if (!kind)
        return;
    layoutList()->addItems(layoutItems(*kind));
    // Index 0 is column form whenever the kind offers it (see layoutItems).
    layoutList()->setCurrentIndex(0);
    // The spacing list keeps its enabled state: only a choice of layout changes it.
    spacingList()->clear();
    spacingList()->addItems({NormalLineSpacing, WideLineSpacing});
    spacingList()->setCurrentIndex(0);
    // The longest kinds do not fit the closed list; the hint shows them whole.
    showOption(option1Label(), option1List(), kind->option1);
    showOption(option2Label(), option2List(), kind->option2);
    generateButton()->setEnabled(true);
}

// Example: for the advanced division kind, picking 5 refills the second list with 1..3 and selects
// 1; kinds with refill Nothing keep their list untouched.
void TFormSorulikAltAltaTamSayfa::ComboBox3Change()
{
    const int n = toWholeNumber(option1List()->currentText());
    const OperationKind *kind = operationKind(operationList()->currentText(), kindList()->currentText());
    if (!kind)
        return;
    if (const auto items = refilledOption2(*kind, n)) {
        option2List()->clear();
        option2List()->addItems(*items);
        option2List()->setCurrentIndex(0);
    }
}

// Column form offers both spacings; the row form offers only the normal one and disables the list,
// so sheetMaker always reads a valid spacing text.
void TFormSorulikAltAltaTamSayfa::ComboBox6Change()
{
    setOutputEnabled(false);
    spacingList()->clear();
    if (columnForm()) {
        spacingList()->addItems({NormalLineSpacing, WideLineSpacing});
        spacingList()->setEnabled(true);
    } else {
        // The row form has no spacing.
        spacingList()->addItem(NormalLineSpacing);
        spacingList()->setEnabled(false);
    }
    spacingList()->setCurrentIndex(0);
}

void TFormSorulikAltAltaTamSayfa::ComboBox7Change()
{
    setOutputEnabled(false);
}

// The texts are read when this is called; a hidden option list that was cleared gives an empty
// text.
WorksheetWindow::SheetMaker TFormSorulikAltAltaTamSayfa::sheetMaker() const
{
    const Options options{operationList()->currentText(), kindList()->currentText(), option1List()->currentText(),
                          option2List()->currentText(), layoutList()->currentText()};
    return makerOf(Settings{options, spacingList()->currentText(), commonSettings()}, &dortislem::make);
}

// Shows the copies control once a sheet exists and resets it to one copy.
void TFormSorulikAltAltaTamSayfa::sheetShown()
{
    setCopiesVisible(true);
    selectItem(copiesList(), One);
}

// All three templates get the count because currentPage may be any of them.
void TFormSorulikAltAltaTamSayfa::ButtonYazdirClick()
{
    // One job holding N copies; the templates fall back to one copy so the
    // next print reads the list again.
    const int copies = toWholeNumber(copiesList()->currentText());
    const QStringList templates{QStringLiteral("QuickRep1"), QStringLiteral("QuickRep2"),
                                QStringLiteral("QuickRepYanyana")};
    for (const QString &name : templates)
        pageTemplate(name)->setCopies(copies);
    PageOutput &output = platform().output();
    const bool printed = output.print(currentPage());
    // Reset whether or not printing succeeded.
    for (const QString &name : templates)
        pageTemplate(name)->setCopies(1);
    // A failed print is reported with a copy count of 0.
    showPrinted(printed, printed ? copies : 0, output.printerName());
}
