/*
 * Tests the TFormSorulikKesir window through WindowFixture. The checks cover its controls at
 * creation and the cascade of its three lists, which enables the buttons. They confirm that a
 * press of "Yeni Hazırla" fills the question table and the QuickRep1 page exactly as the generator
 * does from a replayed RandomSource. Further tests cover the footer texts, the preview and print
 * jobs, and start-up seeding through WindowSet. The last group runs the scripted driver through
 * runDriver and reads its JSON lines back: tableFields and driverSteps support these, and in a
 * driver run the source is seeded from "--clock" plus one.
 */
#include "app/windowset.h"
#include "core/brand.h"
#include "core/page.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "windowtest.h"
#include "topics/kesir/cascade.h"
#include "topics/kesir/page.h"
#include "topics/kesir/window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kesir;

namespace {

// The object name used to address this window's controls in driver steps such as "select:" and
// "click:".
const QString kWindow = QStringLiteral("TFormSorulikKesir");

// The "--clock" seconds a driver run seeds from are one less than the seed.
QStringList driverSteps(qint64 clock, const Options &o, const QStringList &after)
{
    // Sets the clock and today's date, chooses the operation and kind, then presses "Yeni Hazırla"
    // once. The steps in after run only after that first sheet.
    QStringList args{QStringLiteral("--clock"), QString::number(clock), QStringLiteral("--today"),
                     QStringLiteral("2011-03-05"), QStringLiteral("select:%1.ComboBox1=%2").arg(kWindow, o.operation),
                     QStringLiteral("select:%1.ComboBox2=%2").arg(kWindow, o.kindName)};
    // The relation step is sent only when one is given. The driver refuses a choice in a disabled
    // list, and the list is disabled for Çarpma and Bölme.
    if (!o.denominator.isEmpty())
        args << QStringLiteral("select:%1.ComboBox3=%2").arg(kWindow, o.denominator);
    args << QStringLiteral("click:%1.ButtonKesirHazirla").arg(kWindow);
    return args + after;
}

QJsonArray tableFields(const ScriptRun &run)
{
    // Reads the first "table" line. If there is none it returns an empty array, so callers must
    // rule out comparing two empty results.
    const auto tables = run.linesWith(QStringLiteral("table"));
    return tables.isEmpty() ? QJsonArray() : tables.first().value(QStringLiteral("fields")).toArray();
}

} // namespace

class TestKesirWindow : public WindowFixture<TFormSorulikKesir>
{
    Q_OBJECT
private slots:
    // Runs before every test row with a fixed date and clock, so the date field and seeding are
    // the same in each row.
    void init() { setUpWindow(QDate(2011, 3, 5), 1300000000); }

    void controlsAtCreation_data()
    {
        QTest::addColumn<QString>("name");
        // An empty size means an auto-sized label. Only its position is compared, and its width
        // must fit the caption.
        QTest::addColumn<QRect>("geometry"); // an empty size: an auto-sized label
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("site panel") << "Panel1" << QRect(8, 8, 185, 25) << siteName() << true;
        QTest::newRow("operation caption") << "Label1" << QRect(8, 56, 0, 0) << "İşlem :" << true;
        QTest::newRow("operation list") << "ComboBox1" << QRect(64, 48, 120, 21) << "" << true;
        QTest::newRow("kind caption") << "Label2" << QRect(8, 80, 0, 0) << "Tam/Basit" << true;
        // At creation only the operation list among the three lists is enabled, and every action
        // button is disabled.
        QTest::newRow("kind list") << "ComboBox2" << QRect(64, 72, 120, 21) << "" << false;
        QTest::newRow("relation caption") << "Label3" << QRect(8, 104, 0, 0) << "Payda :" << true;
        QTest::newRow("relation list") << "ComboBox3" << QRect(64, 96, 121, 21) << "" << false;
        QTest::newRow("teacher caption") << "Label4" << QRect(8, 128, 0, 0) << "Öğrtm." << true;
        QTest::newRow("teacher field") << "Edit1" << QRect(64, 120, 121, 21) << "" << true;
        QTest::newRow("date caption") << "Label5" << QRect(8, 152, 0, 0) << "Tarih" << true;
        // The date field starts with the fixture's date in day/month/year form.
        QTest::newRow("date field") << "Edit2" << QRect(64, 144, 121, 21) << "05/03/2011" << true;
        QTest::newRow("generate") << "ButtonKesirHazirla" << QRect(8, 176, 70, 25) << "Yeni Hazırla" << false;
        QTest::newRow("preview") << "ButtonKesirBak" << QRect(85, 176, 50, 25) << "Bak" << false;
        QTest::newRow("print") << "ButtonKesirYazdir" << QRect(144, 176, 50, 25) << "Yazdır" << false;
        QTest::newRow("bottom panel") << "Panel2" << QRect(8, 208, 185, 17) << "Yapım tarihi: 08/04/2008" << true;
    }
    void controlsAtCreation()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, enabled);

        // These window checks repeat in every row, so they are judged once per control.
        QCOMPARE(w().windowTitle(), QStringLiteral("Sorulik Kesir"));
        QCOMPARE(w().size(), QSize(201, 237));
        QVERIFY(!w().isVisible());

        auto *c = w().findChild<QWidget *>(name);
        QVERIFY(c);
        // isVisibleTo checks that the control would show once the window is shown, while the
        // window itself stays hidden.
        QVERIFY(c->isVisibleTo(&w()));
        QCOMPARE(c->isEnabled(), enabled);
        if (geometry.size().isEmpty()) {
            QCOMPARE(c->pos(), geometry.topLeft());
            // the whole caption fits its auto-sized box
            QVERIFY(c->width() >= c->fontMetrics().horizontalAdvance(text));
        } else {
            QCOMPARE(c->geometry(), geometry);
        }
        // The text is compared by widget kind. A combo box instead must be non-editable with no
        // item chosen (-1). A control of none of these kinds gets no text check.
        if (auto *b = qobject_cast<QPushButton *>(c))
            QCOMPARE(b->text(), text);
        else if (auto *l = qobject_cast<QLabel *>(c))
            QCOMPARE(l->text(), text);
        else if (auto *e = qobject_cast<QLineEdit *>(c))
            QCOMPARE(e->text(), text);
        else if (auto *list = qobject_cast<QComboBox *>(c)) {
            QVERIFY(!list->isEditable());
            QCOMPARE(list->currentIndex(), -1);
        }
    }

    void fixedItemsAndHint()
    {
        QCOMPARE(itemsOf(w().operationList()),
                 (QStringList{QStringLiteral("Toplama"), QStringLiteral("Çıkarma"), QStringLiteral("Çarpma"),
                              QStringLiteral("Bölme")}));
        // The kind and relation lists start empty. They are filled only by the cascade.
        QCOMPARE(w().typeList()->count(), 0);
        QCOMPARE(w().denominatorList()->count(), 0);
        QCOMPARE(w().printButton()->toolTip(), QStringLiteral("Yazdırırken yarım kağıt kullanınız."));
        QVERIFY(w().pageTemplate(QStringLiteral("QuickRep1")));
        // 6 fields of 27 entries each, the same shape the driver's table dump must have.
        QCOMPARE(w().questionTable()->fieldCount(), 6);
        QCOMPARE(w().questionTable()->slotCount(), 27);
    }

    // Each step is "1=", "2=" or "3=" and an item of that list, or "hazırla"
    // for a press of "Yeni Hazırla".
    void cascade_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("items2");
        QTest::addColumn<bool>("enabled2");
        QTest::addColumn<QStringList>("items3");
        QTest::addColumn<bool>("enabled3");
        // The current texts of the three lists joined with "|". An unchosen list shows an empty
        // part, as in "||".
        QTest::addColumn<QString>("chosen"); // the texts the three lists show
        QTest::addColumn<bool>("generate");
        QTest::addColumn<bool>("output");

        const QStringList kindName = kindItems();
        const QStringList denominator{QStringLiteral("Paydaları Eşit"), QStringLiteral("Paydaları Farklı"),
                                QStringLiteral("Paydaları Birbirinin Katı")};
        const QStringList none;
        using L = QStringList;

        // The rows below show the rules together. An operation fills the kind list. A kind also
        // fills the relations for Toplama and Çıkarma, and otherwise enables "Yeni Hazırla" at
        // once. A relation enables "Yeni Hazırla". A sheet enables preview and print until the
        // kind or operation is chosen again.
        QTest::newRow("created") << L{} << none << false << none << false << "||" << false << false;
        QTest::newRow("operation chosen") << L{"1=Toplama"} << kindName << true << none << false << "Toplama||" << false
                                          << false;
        QTest::newRow("kind chosen, Toplama") << L{"1=Toplama", "2=Basit Kesir"} << kindName << true << denominator << true
                                              << "Toplama|Basit Kesir|" << false << false;
        QTest::newRow("kind chosen, Çıkarma") << L{"1=Çıkarma", "2=Tam Sayılı Kesir"} << kindName << true << denominator << true
                                              << "Çıkarma|Tam Sayılı Kesir|" << false << false;
        QTest::newRow("kind chosen, Çarpma") << L{"1=Çarpma", "2=Tam Sayılı Kesir"} << kindName << true << none << false
                                             << "Çarpma|Tam Sayılı Kesir|" << true << false;
        QTest::newRow("kind chosen, Bölme") << L{"1=Bölme", "2=Basit Kesir"} << kindName << true << none << false
                                            << "Bölme|Basit Kesir|" << true << false;
        QTest::newRow("relation chosen") << L{"1=Toplama", "2=Basit Kesir", "3=Paydaları Eşit"} << kindName << true << denominator
                                         << true << "Toplama|Basit Kesir|Paydaları Eşit" << true << false;
        QTest::newRow("generated") << L{"1=Toplama", "2=Basit Kesir", "3=Paydaları Eşit", "hazırla"} << kindName << true
                                   << denominator << true << "Toplama|Basit Kesir|Paydaları Eşit" << true << true;
        // A new relation after a sheet keeps preview and print enabled. They still show the sheet
        // already made.
        QTest::newRow("another relation keeps the sheet")
            << L{"1=Toplama", "2=Basit Kesir", "3=Paydaları Eşit", "hazırla", "3=Paydaları Farklı"} << kindName << true
            << denominator << true << "Toplama|Basit Kesir|Paydaları Farklı" << true << true;
        QTest::newRow("same relation again keeps the sheet")
            << L{"1=Çıkarma", "2=Basit Kesir", "3=Paydaları Birbirinin Katı", "hazırla", "3=Paydaları Eşit"} << kindName
            << true << denominator << true << "Çıkarma|Basit Kesir|Paydaları Eşit" << true << true;
        // Choosing a kind again clears the relation and disables generation until a relation is
        // chosen, and the sheet's buttons go off.
        QTest::newRow("kind again after a sheet, Toplama")
            << L{"1=Toplama", "2=Basit Kesir", "3=Paydaları Eşit", "hazırla", "2=Tam Sayılı Kesir"} << kindName << true
            << denominator << true << "Toplama|Tam Sayılı Kesir|" << false << false;
        QTest::newRow("same kind again after a sheet, Çarpma")
            << L{"1=Çarpma", "2=Basit Kesir", "hazırla", "2=Basit Kesir"} << kindName << true << none << false
            << "Çarpma|Basit Kesir|" << true << false;
        QTest::newRow("operation again after a sheet")
            << L{"1=Toplama", "2=Basit Kesir", "3=Paydaları Eşit", "hazırla", "1=Bölme"} << kindName << true << none
            << false << "Bölme||" << false << false;
        QTest::newRow("Toplama to Çarpma empties the relations")
            << L{"1=Toplama", "2=Basit Kesir", "1=Çarpma", "2=Basit Kesir"} << kindName << true << none << false
            << "Çarpma|Basit Kesir|" << true << false;
        QTest::newRow("Çarpma to Çıkarma asks for a relation")
            << L{"1=Çarpma", "2=Basit Kesir", "hazırla", "1=Çıkarma", "2=Basit Kesir"} << kindName << true << denominator << true
            << "Çıkarma|Basit Kesir|" << false << false;
    }
    void cascade()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, items2);
        QFETCH(bool, enabled2);
        QFETCH(QStringList, items3);
        QFETCH(bool, enabled3);
        QFETCH(QString, chosen);
        QFETCH(bool, generate);
        QFETCH(bool, output);

        QComboBox *lists[] = {w().operationList(), w().typeList(), w().denominatorList()};
        // Every press step first requires the button to be enabled, so a click on a disabled
        // button cannot pass as a press.
        for (QString step : steps) {
            if (step == QStringLiteral("hazırla")) {
                QVERIFY(w().generateButton()->isEnabled());
                w().generateButton()->click();
                continue;
            }
            // The digit before "=" picks the list, 1 to 3. The text after "=" is the item to
            // choose.
            const int list = step.at(0).digitValue();
            QVERIFY2(list >= 1 && list <= 3, qPrintable(step));
            choose(lists[list - 1], step.mid(2));
            // choose can fail inside. The test then stops here, so later steps do not run on a
            // list left unchanged.
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(itemsOf(w().typeList()), items2);
        QCOMPARE(w().typeList()->isEnabled(), enabled2);
        QCOMPARE(itemsOf(w().denominatorList()), items3);
        QCOMPARE(w().denominatorList()->isEnabled(), enabled3);
        QCOMPARE(QStringList({lists[0]->currentText(), lists[1]->currentText(), lists[2]->currentText()})
                     .join(QLatin1Char('|')),
                 chosen);
        QCOMPARE(w().generateButton()->isEnabled(), generate);
        QCOMPARE(w().previewButton()->isEnabled(), output);
        QCOMPARE(w().printButton()->isEnabled(), output);
    }

    // The sheet and its page come from the generator the lists name, drawing
    // from the process-wide source.
    void sheetFromTheChosenGenerator_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("denominator");
        QTest::newRow("Toplama, Basit, Eşit") << "Toplama" << "Basit Kesir" << "Paydaları Eşit";
        QTest::newRow("Toplama, Tam, Katı") << "Toplama" << "Tam Sayılı Kesir" << "Paydaları Birbirinin Katı";
        QTest::newRow("Çıkarma, Basit, Farklı") << "Çıkarma" << "Basit Kesir" << "Paydaları Farklı";
        QTest::newRow("Çıkarma, Tam, Eşit") << "Çıkarma" << "Tam Sayılı Kesir" << "Paydaları Eşit";
        QTest::newRow("Çarpma, Tam") << "Çarpma" << "Tam Sayılı Kesir" << "";
        QTest::newRow("Bölme, Basit") << "Bölme" << "Basit Kesir" << "";
    }
    void sheetFromTheChosenGenerator()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kindName);
        QFETCH(QString, denominator);
        const Options options{operation, kindName, denominator};

        choose(w().operationList(), operation);
        choose(w().typeList(), kindName);
        if (!denominator.isEmpty())
            choose(w().denominatorList(), denominator);
        // The source is seeded just before each press. Pressing three times checks three different
        // sheets.
        for (uint32_t seed : {1u, 77u, 1300000001u}) {
            randomSource().seed(seed);
            w().generateButton()->click();
            // A separate source with the same seed replays the generator, giving the table the
            // press should have made.
            RandomSource replay;
            replay.seed(seed);
            const QuestionTable expected = generate(replay, options, platform().dialogs())->SoruMetinleri;
            QVERIFY(*w().questionTable() == expected);
            // the press draws exactly what the generator draws
            QCOMPARE(randomSource().state(), replay.state());
            const PageTemplate &page = *w().pageTemplate(QStringLiteral("QuickRep1"));
            // Each of the 26 page slots must show the table's six fields, and "=" must stay as it
            // is.
            for (int s = kFirstSlot; s <= kLastSlot; ++s) {
                QCOMPARE(page.text(cellName(s, Cell::Numerator1)), expected(Numerator1, s));
                QCOMPARE(page.text(cellName(s, Cell::Denominator1)), expected(Denominator1, s));
                QCOMPARE(page.text(cellName(s, Cell::Whole1)), expected(Whole1, s));
                QCOMPARE(page.text(cellName(s, Cell::Operator)), expected(Operator, s));
                QCOMPARE(page.text(cellName(s, Cell::Numerator2)), expected(Numerator2, s));
                QCOMPARE(page.text(cellName(s, Cell::Denominator2)), expected(Denominator2, s));
                QCOMPARE(page.text(cellName(s, Cell::Equals)), QStringLiteral("="));
            }
        }
    }

    // A proper-fraction sheet after a mixed one: whole parts and second whole
    // parts of the first sheet must not stay on the page.
    void secondSheetReplacesTheFirst()
    {
        choose(w().operationList(), QStringLiteral("Çarpma"));
        choose(w().typeList(), QStringLiteral("Tam Sayılı Kesir"));
        // A fixed seed makes sure the mixed sheet has whole parts to leave behind.
        randomSource().seed(5);
        w().generateButton()->click();
        const QuestionTable mixed = *w().questionTable();
        const QStringList wholeParts = mixed.field(Whole1);
        // At least one whole part must be non-empty. Otherwise the emptiness checked below would
        // prove nothing.
        QVERIFY(std::any_of(wholeParts.cbegin(), wholeParts.cend(), [](const QString &t) { return !t.isEmpty(); }));
        // For Çarpma, choosing a kind again keeps "Yeni Hazırla" enabled, so the second press
        // works without a relation.
        choose(w().typeList(), QStringLiteral("Basit Kesir"));
        w().generateButton()->click();
        const PageTemplate &page = *w().pageTemplate(QStringLiteral("QuickRep1"));
        for (int s = kFirstSlot; s <= kLastSlot; ++s) {
            QCOMPARE(page.text(cellName(s, Cell::Whole1)), QString());
            // In the proper sheet the operator cell holds the sign alone, with no second whole
            // part from the mixed sheet.
            QCOMPARE(page.text(cellName(s, Cell::Operator)), QStringLiteral("x"));
        }
    }

    void footerLines_data()
    {
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("teacherLine");
        QTest::newRow("empty teacher") << "" << "05/03/2011" << "";
        QTest::newRow("Ali") << "Ali" << "05/03/2011" << "Hazırlayan: Ali";
        QTest::newRow("blanks keep the prefix") << " " << "05/03/2011" << "Hazırlayan:  ";
        QTest::newRow("date cleared") << "Ayşe Öğretmen" << "" << "Hazırlayan: Ayşe Öğretmen";
        QTest::newRow("date as typed") << "Ali" << "5 Mart" << "Hazırlayan: Ali";
    }
    void footerLines()
    {
        QFETCH(QString, teacher);
        QFETCH(QString, date);
        QFETCH(QString, teacherLine);
        const PageTemplate &page = *w().pageTemplate(QStringLiteral("QuickRep1"));
        // Before any press the teacher label shows a row of dots.
        QCOMPARE(page.text(QStringLiteral("QRLabel53")), QStringLiteral("..............."));
        choose(w().operationList(), QStringLiteral("Bölme"));
        choose(w().typeList(), QStringLiteral("Basit Kesir"));
        w().teacherEdit()->setText(teacher);
        w().dateEdit()->setText(date);
        w().generateButton()->click();
        // An empty teacher gives an empty line. Any other text, blanks included, is joined
        // untrimmed after "Hazırlayan: ".
        QCOMPARE(page.text(QStringLiteral("QRLabel53")), teacherLine);
        // The date label takes the field's text as typed, even when it is empty or not a date.
        QCOMPARE(page.text(QStringLiteral("QRLabel54")), date);
    }

    void previewAndPrintShowTheLastSheet()
    {
        choose(w().operationList(), QStringLiteral("Toplama"));
        choose(w().typeList(), QStringLiteral("Basit Kesir"));
        choose(w().denominatorList(), QStringLiteral("Paydaları Eşit"));
        w().generateButton()->click();
        const QuestionTable first = *w().questionTable();
        // A new relation is chosen but no new sheet is made, so preview and print must still use
        // the first sheet.
        choose(w().denominatorList(), QStringLiteral("Paydaları Farklı"));
        w().previewButton()->click();
        w().printButton()->click();
        // The output records one preview job and then one print job, both of QuickRep1, in the
        // order pressed.
        QCOMPARE(m_output->jobs,
                 (QStringList{QStringLiteral("preview:QuickRep1"), QStringLiteral("print:QuickRep1x1")}));
        // the page still holds the first sheet, not one of the new choice
        QVERIFY(*w().questionTable() == first);
        QCOMPARE(w().pageTemplate(QStringLiteral("QuickRep1"))->text(cellName(1, Cell::Denominator1)), first(Denominator1, 1));
    }

    // Created with the others at start-up, it seeds the source from the clock;
    // nothing draws before the first sheet.
    void startUpSeedsAndTheMenuShowsIt()
    {
        // The source is set to some other seed first, so the check below proves that createAll
        // reseeds it.
        randomSource().seed(12345);
        WindowSet windows;
        windows.createAll();
        RandomSource seeded;
        // Start-up seeds with the clock's seconds plus one. Equal states also show that nothing
        // was drawn after seeding.
        seeded.seed(uint32_t(*m_clock->seconds + 1));
        QCOMPARE(randomSource().state(), seeded.state());

        QStringList order;
        // The windows' creation order: TForm1 before this window, and this window before
        // TFormYenilik.
        for (const auto &win : windows.windows())
            order << win->objectName();
        QVERIFY(order.indexOf(QStringLiteral("TForm1")) < order.indexOf(kWindow));
        QVERIFY(order.indexOf(kWindow) < order.indexOf(QStringLiteral("TFormYenilik")));

        auto *main = windows.find(QStringLiteral("TFormSorulikAna"));
        auto *button = main->findChild<QPushButton *>(QStringLiteral("ButtonKesir"));
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Kesirlerle İşlemler"));
        auto *fraction = windows.find(kWindow);
        QVERIFY(!fraction->isVisible());
        // The main window's button shows the fraction window, and closing it hides the window
        // again.
        button->click();
        QVERIFY(fraction->isVisible());
        fraction->close();
        QVERIFY(!fraction->isVisible());
    }

    void driverSheetIsTheGenerators_data()
    {
        QTest::addColumn<qint64>("clock");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<QString>("denominator");
        QTest::newRow("Çıkarma, Tam, Farklı") << qint64(1300000000) << "Çıkarma" << "Tam Sayılı Kesir"
                                              << "Paydaları Farklı";
        QTest::newRow("Toplama, Basit, Katı") << qint64(1215000000) << "Toplama" << "Basit Kesir"
                                              << "Paydaları Birbirinin Katı";
        QTest::newRow("Bölme, Tam") << qint64(1700000042) << "Bölme" << "Tam Sayılı Kesir" << "";
    }
    void driverSheetIsTheGenerators()
    {
        QFETCH(qint64, clock);
        QFETCH(QString, operation);
        QFETCH(QString, kindName);
        QFETCH(QString, denominator);
        const Options options{operation, kindName, denominator};

        // driverSteps already presses "Yeni Hazırla" once. The teacher is typed and the button
        // pressed a second time before the table and page are dumped.
        const ScriptRun run = runDriver(driverSteps(
            clock, options,
            {QStringLiteral("type:%1.Edit1=Ali").arg(kWindow),
             QStringLiteral("click:%1.ButtonKesirHazirla").arg(kWindow), QStringLiteral("dump-table:%1").arg(kWindow), QStringLiteral("dump-page:%1.QuickRep1").arg(kWindow),
             QStringLiteral("click:%1.ButtonKesirBak").arg(kWindow),
             QStringLiteral("click:%1.ButtonKesirYazdir").arg(kWindow)}));
        QCOMPARE(run.exitCode, 0);

        // the second sheet of a run seeded once at start-up: a press draws on
        // from where the last one stopped
        RandomSource rng;
        // Example: clock 1300000000 gives seed 1300000001. The first generate replays the first
        // press and its sheet is discarded.
        rng.seed(uint32_t(clock + 1));
        generate(rng, options, platform().dialogs());
        const QuestionTable expected = generate(rng, options, platform().dialogs())->SoruMetinleri;
        const QJsonArray fields = tableFields(run);
        QCOMPARE(fields.size(), 6);
        for (int f = 0; f < 6; ++f) {
            QCOMPARE(fields.at(f).toArray().size(), 27);
            // The dumped fields come in table order, so field f of the dump must equal field f of
            // the expected table.
            QCOMPARE(fields.at(f).toVariant().toStringList(), expected.field(f));
        }

        const auto pages = run.linesWith(QStringLiteral("page"));
        QCOMPARE(pages.size(), 1);
        QHash<QString, QString> texts;
        for (const auto &e : pages.first().value(QStringLiteral("elements")).toArray())
            texts.insert(e.toObject().value(QStringLiteral("name")).toString(),
                         e.toObject().value(QStringLiteral("text")).toString());
        // The teacher typed before the second press reaches the page's footer.
        QCOMPARE(texts.value(QStringLiteral("QRLabel53")), QStringLiteral("Hazırlayan: Ali"));
        QCOMPARE(texts.value(QStringLiteral("QRLabel54")), QStringLiteral("05/03/2011"));
        // A spot check of the last slot's operator cell confirms that the dumped page holds the
        // dumped table.
        QCOMPARE(texts.value(cellName(26, Cell::Operator)), expected(Operator, 26));

        const auto previews = run.linesWith(QStringLiteral("preview"));
        QCOMPARE(previews.size(), 1);
        QCOMPARE(previews.first().value(QStringLiteral("preview")).toString(), QStringLiteral("QuickRep1"));
        const auto prints = run.linesWith(QStringLiteral("print"));
        QCOMPARE(prints.size(), 1);
        QCOMPARE(prints.first().value(QStringLiteral("print")).toString(), QStringLiteral("QuickRep1"));
        // Print produces exactly one line, with one copy.
        QCOMPARE(prints.first().value(QStringLiteral("copies")).toInt(), 1);
    }

    void driverRunsRepeatWithTheirClock()
    {
        const Options options{QStringLiteral("Çarpma"), QStringLiteral("Basit Kesir"), QString()};
        const QStringList dump{QStringLiteral("dump-table:%1").arg(kWindow)};
        // Two runs with the same clock must dump the same table. One second later the table must
        // differ.
        const ScriptRun a = runDriver(driverSteps(1300000000, options, dump));
        const ScriptRun b = runDriver(driverSteps(1300000000, options, dump));
        const ScriptRun c = runDriver(driverSteps(1300000001, options, dump));
        QCOMPARE(a.exitCode, 0);
        QCOMPARE(b.exitCode, 0);
        QCOMPARE(c.exitCode, 0);
        // The table must not be empty, so the equality below is not between two empty arrays.
        QVERIFY(!tableFields(a).isEmpty());
        QCOMPARE(tableFields(a), tableFields(b));
        QVERIFY(tableFields(a) != tableFields(c));
    }

    // The driver refuses what a user could not do: choose in a disabled list or
    // press a disabled button.
    void driverRefusesDisabledControls_data()
    {
        QTest::addColumn<QStringList>("steps");
        // At start-up the kind list is disabled, so choosing a kind first is refused.
        QTest::newRow("kind before operation")
            << QStringList{QStringLiteral("select:%1.ComboBox2=Basit Kesir").arg(kWindow)};
        QTest::newRow("relation for Çarpma")
            << QStringList{QStringLiteral("select:%1.ComboBox1=Çarpma").arg(kWindow),
                           QStringLiteral("select:%1.ComboBox2=Basit Kesir").arg(kWindow),
                           QStringLiteral("select:%1.ComboBox3=Paydaları Eşit").arg(kWindow)};
        QTest::newRow("generate without relation")
            << QStringList{QStringLiteral("select:%1.ComboBox1=Toplama").arg(kWindow),
                           QStringLiteral("select:%1.ComboBox2=Basit Kesir").arg(kWindow),
                           QStringLiteral("click:%1.ButtonKesirHazirla").arg(kWindow)};
        QTest::newRow("preview before a sheet")
            << QStringList{QStringLiteral("select:%1.ComboBox1=Bölme").arg(kWindow),
                           QStringLiteral("select:%1.ComboBox2=Basit Kesir").arg(kWindow),
                           QStringLiteral("click:%1.ButtonKesirBak").arg(kWindow)};
    }
    void driverRefusesDisabledControls()
    {
        QFETCH(QStringList, steps);
        const ScriptRun run = runDriver(steps);
        // A refused step ends the run with exit code 2 and an "is disabled" message.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(QStringLiteral("is disabled")), qPrintable(run.errors));
    }
};

QTEST_MAIN(TestKesirWindow)
#include "tst_kesir_window.moc"
