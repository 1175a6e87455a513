/*
 * Checks the decimal worksheet window through WindowFixture's w(), choose() and setUpWindow(). It
 * covers which buttons the kind and layout lists enable, and that creation seeds the shared random
 * source from the platform clock. It checks that a generated sheet matches a direct
 * ondalik::generate call made on a copy of the random source, and which page cells each layout and
 * kind leaves visible. The last test runs the whole application through runDriver and compares the
 * dumped tables and pages of runs at equal and at different clocks.
 */
#include "core/page.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "windowtest.h"
#include "topics/ondalik/generators.h"
#include "topics/ondalik/window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Object names of the window and its page template, used to address them in driver step strings
// such as "select:" and "dump-page:".
const QString kWindow = QStringLiteral("TFormSorulikOndalik");
const QString kPage = QStringLiteral("QuickRepOndalik");
// Item texts handed to choose() and to driver "select:" steps, so they must match the list entries
// exactly.
const QString kEasy = QStringLiteral("Ondalık Sayıya Çevirme (Kolay)");
const QString kHard = QStringLiteral("Ondalık Sayıya Çevirme (Zor)");
const QString kOneColumn = QStringLiteral("Tek Sütun");
const QString kTwoColumns = QStringLiteral("İki Sütun");

// One sheet: the layout, the kind, then "Yeni Hazırla".
void generateSheet(TFormSorulikOndalik &w, const QString &layout, const QString &kind)
{
    // The layout is chosen before the kind, the same order the numeratorCells rows list them in.
    choose(w, QStringLiteral("ComboBox3"), layout);
    choose(w, QStringLiteral("ComboBox1"), kind);
    w.generateButton()->click();
}

// Takes the "fields" array of the last "table" line a driver run printed. A run with no table dump
// gives an empty array, so comparisons fail instead of indexing into nothing.
QJsonArray tableOf(const ScriptRun &run)
{
    const auto tables = run.linesWith(QStringLiteral("table"));
    return tables.isEmpty() ? QJsonArray() : tables.last().value(QStringLiteral("fields")).toArray();
}

// Returns the visibility of the first element with that name in a dumped page; a name missing from
// the dump counts as hidden.
bool visibleIn(const QJsonObject &page, const QString &name)
{
    for (const auto &e : page.value(QStringLiteral("elements")).toArray())
        if (e.toObject().value(QStringLiteral("name")).toString() == name)
            return e.toObject().value(QStringLiteral("visible")).toBool();
    return false;
}

} // namespace

class TestOndalikWindow : public WindowFixture<TFormSorulikOndalik>
{
    Q_OBJECT
private slots:
    // Each test gets a fresh window on 7 March 2009 with a fixed clock; the footer check expects
    // this date as "07/03/2009".
    void init() { setUpWindow(QDate(2009, 3, 7), 1236384000); }

    void listsAtCreation()
    {
        // ComboBox1 offers ten kinds in this order.
        QCOMPARE(itemsOf(list("ComboBox1")),
                 (QStringList{"Ondalık Sayılarla Toplama", "Ondalık Sayılarla Çıkarma", "Ondalık Sayılarla Çarpma",
                              "Ondalık Sayılarla Bölme", "Ondalık Sayı Okuma", "Ondalık Sayıya Çevirme (Kolay)",
                              "Ondalık Sayıya Çevirme (Zor)", "Ondalık Sayıyı Kesre Çevirme", "Ondalık Sayı Sıralama",
                              "Ondalık Sayı Karşılaştırma"}));
        QCOMPARE(w().printButton()->toolTip(), QStringLiteral("Yazdırırken yarım kağıt kullanınız."));
        QVERIFY(!w().findChild<QComboBox *>(QStringLiteral("ComboBox2")));
    }

    // The state is first set to an arbitrary value, so the comparison can only pass if creating
    // the window overwrites it with a seed taken from the same clock as `expected`.
    void creationSeedsTheRandomSource()
    {
        randomSource().setState(0xDEADBEEFCAFEull);
        RandomSource expected;
        expected.RastgeleTohumla(platform().clock());
        setUpWindow(QDate(2009, 3, 7), 1236384000);
        QCOMPARE(randomSource().state(), expected.state());
    }

    // Each row holds list choices written "name=text" or a "generate" click, then the expected
    // enabled state of the generate button and of both output buttons.
    void cascade_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("prepare");
        QTest::addColumn<bool>("output"); // Bak and Yazdır
        QTest::newRow("at creation") << QStringList{} << false << false;
        QTest::newRow("layout alone") << QStringList{"ComboBox3=Tek Sütun"} << false << false;
        QTest::newRow("a kind enables generate") << QStringList{"ComboBox1=Ondalık Sayı Okuma"} << true << false;
        QTest::newRow("generation enables output")
            << QStringList{"ComboBox1=Ondalık Sayı Okuma", "generate"} << true << true;
        QTest::newRow("the list after a sheet disables output")
            << QStringList{"ComboBox1=Ondalık Sayı Okuma", "generate", "ComboBox1=Ondalık Sayı Sıralama"} << true
            << false;
        // Picking the kind that is already selected still disables output, so any selection in the
        // kind list counts, not only a change of value.
        QTest::newRow("the same kind again disables output too")
            << QStringList{"ComboBox1=Ondalık Sayı Okuma", "generate", "ComboBox1=Ondalık Sayı Okuma"} << true << false;
        QTest::newRow("layout after a sheet changes nothing")
            << QStringList{"ComboBox1=Ondalık Sayı Okuma", "generate", "ComboBox3=Tek Sütun"} << true << true;
    }
    void cascade()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, prepare);
        QFETCH(bool, output);
        for (const QString &step : steps) {
            if (step == QLatin1String("generate")) {
                w().generateButton()->click();
            } else {
                // Splits at the first '='; the list name is on the left and the item text on the
                // right.
                const int eq = step.indexOf(QLatin1Char('='));
                choose(w(), step.left(eq), step.mid(eq + 1));
            }
        }
        QCOMPARE(w().generateButton()->isEnabled(), prepare);
        QCOMPARE(w().previewButton()->isEnabled(), output);
        QCOMPARE(w().printButton()->isEnabled(), output);
    }

    // Each kind runs its own generator on the source as it stood; the page
    // gets the table, the instruction and the footer.
    void generationFillsTableAndPage_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ondalik::operationItems())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void generationFillsTableAndPage()
    {
        QFETCH(QString, kind);
        // Each seed runs on a fresh window; 4000000000 checks a seed above the signed 32-bit
        // range.
        for (const uint32_t seed : {3u, 2009u, 4000000000u}) {
            setUpWindow(QDate(2009, 3, 7), 1236384000);
            w().teacherEdit()->setText(QStringLiteral("Ali"));
            choose(w(), QStringLiteral("ComboBox1"), kind);
            // Seeding after the kind is chosen and copying right away means `twin` holds exactly
            // the state the click starts from.
            randomSource().seed(seed);
            RandomSource twin = randomSource();
            w().generateButton()->click();

            // The same generator run on the copy must draw the same numbers, so the table matches
            // and both sources end in the same state.
            const Sheet sheet = *ondalik::generate(twin, {kind}, platform().dialogs());
            QVERIFY(*w().questionTable() == sheet.SoruMetinleri);
            QCOMPARE(randomSource().state(), twin.state());
            const PageTemplate &page = *w().pageTemplate(kPage);
            QCOMPARE(page.text(kInstructionCell), sheet.instruction);
            // The footer shows the teacher field after "Hazırlayan: " and the window's date as
            // dd/MM/yyyy.
            QCOMPARE(page.text(QStringLiteral("QRLabel53")), QStringLiteral("Hazırlayan: Ali"));
            QCOMPARE(page.text(QStringLiteral("QRLabel54")), QStringLiteral("07/03/2009"));
            // Every slot from 1 to kSlotCount must show all four fields of the generated table.
            for (int q = 1; q <= kSlotCount; ++q) {
                QCOMPARE(page.text(numeratorCell(q)), sheet.SoruMetinleri(SlotField::Pay, q));
                QCOMPARE(page.text(denominatorCell(q)), sheet.SoruMetinleri(SlotField::Payda, q));
                QCOMPARE(page.text(wholeCell(q)), sheet.SoruMetinleri(SlotField::Tam, q));
                QCOMPARE(page.text(textCell(q)), sheet.SoruMetinleri(SlotField::Metin, q));
            }
        }
    }

    // Fraction bars only for the two conversions to a decimal, and never in
    // the hidden right column; each sheet sets them again.
    void numeratorCells_data()
    {
        // `sheets` alternates layout and kind, one pair per generated sheet. `odd` and `even` give
        // numerator visibility for odd and even slots, and `rightColumn` gives visibility of the
        // separator and of the right column's cells.
        QTest::addColumn<QStringList>("sheets"); // layout and kind, alternately
        QTest::addColumn<bool>("odd");
        QTest::addColumn<bool>("even");
        QTest::addColumn<bool>("rightColumn");
        QTest::newRow("(Kolay), İki Sütun") << QStringList{kTwoColumns, kEasy} << true << true << true;
        QTest::newRow("(Zor), Tek Sütun") << QStringList{kOneColumn, kHard} << true << false << false;
        QTest::newRow("Toplama, İki Sütun")
            << QStringList{kTwoColumns, QStringLiteral("Ondalık Sayılarla Toplama")} << false << false << true;
        QTest::newRow("Kesre Çevirme, Tek Sütun")
            << QStringList{kOneColumn, QStringLiteral("Ondalık Sayıyı Kesre Çevirme")} << false << false << false;
        // Only the last sheet decides, so the Okuma sheet in between must not leave the bars
        // hidden.
        QTest::newRow("(Kolay) Tek, Okuma İki, (Kolay) İki")
            << QStringList{kOneColumn, kEasy, kTwoColumns, QStringLiteral("Ondalık Sayı Okuma"), kTwoColumns, kEasy} << true << true
            << true;
        QTest::newRow("(Zor) İki, then Karşılaştırma İki")
            << QStringList{kTwoColumns, kHard, kTwoColumns, QStringLiteral("Ondalık Sayı Karşılaştırma")} << false << false << true;
        QTest::newRow("(Zor) Tek, then (Zor) İki") << QStringList{kOneColumn, kHard, kTwoColumns, kHard} << true << true << true;
    }
    void numeratorCells()
    {
        QFETCH(QStringList, sheets);
        QFETCH(bool, odd);
        QFETCH(bool, even);
        QFETCH(bool, rightColumn);
        // Consumes the list in pairs; a trailing unpaired entry is ignored.
        for (int i = 0; i + 1 < sheets.size(); i += 2)
            generateSheet(w(), sheets.at(i), sheets.at(i + 1));
        const PageTemplate &page = *w().pageTemplate(kPage);
        QCOMPARE(page.element(kSeparatorLine).visible, rightColumn);
        for (int q = 1; q <= kSlotCount; ++q) {
            // Odd slots are the left column. For example, "(Zor), Tek Sütun" expects slot 1's
            // numerator shown and slot 2's hidden along with the rest of the right column.
            const bool left = q % 2 == 1;
            QCOMPARE(page.element(numeratorCell(q)).visible, left ? odd : even);
            QCOMPARE(page.element(textCell(q)).visible, left || rightColumn);
            QCOMPARE(page.element(denominatorCell(q)).visible, left || rightColumn);
        }
    }

    // Through the real application: 4 fields of 27 slots, the same clock gives
    // the same sheet and another clock another one; the page dump shows the
    // layout and the fraction bars.
    void driverSheet_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<bool>("bars");
        QTest::newRow("(Zor), İki Sütun") << kHard << kTwoColumns << true;
        QTest::newRow("(Kolay), Tek Sütun") << kEasy << kOneColumn << true;
        QTest::newRow("Çarpma, Tek Sütun") << QStringLiteral("Ondalık Sayılarla Çarpma") << kOneColumn << false;
    }
    void driverSheet()
    {
        QFETCH(QString, kind);
        QFETCH(QString, layout);
        QFETCH(bool, bars);
        // Picks the layout and kind, clicks generate, dumps the table and the page, then clicks
        // print.
        const QStringList steps{QStringLiteral("select:%1.ComboBox3=%2").arg(kWindow, layout),
                                QStringLiteral("select:%1.ComboBox1=%2").arg(kWindow, kind),
                                QStringLiteral("click:%1.ButtonKesirHazirla").arg(kWindow),
                                QStringLiteral("dump-table:") + kWindow,
                                QStringLiteral("dump-page:%1.%2").arg(kWindow, kPage),
                                QStringLiteral("click:%1.ButtonKesirYazdir").arg(kWindow)};
        // All three runs share the date. The first two also share the clock; the third runs 2800
        // seconds later.
        const QStringList at = {QStringLiteral("--today"), QStringLiteral("2011-10-01"), QStringLiteral("--clock")};
        const ScriptRun first = runDriver(at + QStringList{QStringLiteral("1317427200")} + steps);
        const ScriptRun again = runDriver(at + QStringList{QStringLiteral("1317427200")} + steps);
        const ScriptRun later = runDriver(at + QStringList{QStringLiteral("1317430000")} + steps);
        for (const ScriptRun *run : {&first, &again, &later})
            QVERIFY2(run->exitCode == 0, qPrintable(run->errors));

        const QJsonArray fields = tableOf(first);
        // The dumped table holds 4 fields with 27 slots each.
        QCOMPARE(fields.size(), 4);
        for (const auto &f : fields)
            QCOMPARE(f.toArray().size(), 27);
        QCOMPARE(tableOf(again), fields);
        // A different clock must give a different sheet, so the table depends on the seed and not
        // on the date alone.
        QVERIFY(tableOf(later) != fields);

        const QJsonObject page = first.linesWith(QStringLiteral("page")).last();
        const bool two = layout == kTwoColumns;
        QCOMPARE(visibleIn(page, kSeparatorLine), two);
        for (int q = 1; q <= kSlotCount; ++q) {
            // Even slots are the right column, shown only with two columns; numerators also need a
            // kind that draws fraction bars.
            const bool shown = two || q % 2 == 1;
            QCOMPARE(visibleIn(page, textCell(q)), shown);
            QCOMPARE(visibleIn(page, wholeCell(q)), shown);
            QCOMPARE(visibleIn(page, numeratorCell(q)), bars && shown);
        }
        // The print click leaves exactly one "print" line.
        QCOMPARE(first.linesWith(QStringLiteral("print")).size(), 1);
    }
};

QTEST_MAIN(TestOndalikWindow)
#include "tst_ondalik_window.moc"
