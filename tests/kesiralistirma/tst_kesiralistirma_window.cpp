/*
 * Qt Test suite for the TFormSorulikKesirAlistirma fraction exercise window. It drives the window
 * in two ways. One is in process, through its combo boxes and buttons, checking which controls the
 * kind, type and layout choices enable. The other is through a separately run application driver,
 * whose JSON output lines are parsed. Generated sheets are checked against a copy of the
 * process-wide random source passed to kesiralistirma::generate, so the window must consume
 * exactly the same random draws. The fixture's init recreates the window at a fixed date and clock
 * before every test, and some tests recreate it again themselves.
 */
#include "app/windowset.h"
#include "core/page.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "windowtest.h"
#include "topics/kesiralistirma/generators.h"
#include "topics/kesiralistirma/window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Class name used as the prefix of driver steps such as "select:<window>.ComboBox1=..." and as the
// entry looked for in the creation order.
const QString kWindow = QStringLiteral("TFormSorulikKesirAlistirma");
// Name under which the window's printable page template is looked up and dumped.
const QString kPage = QStringLiteral("QuickRepKesirAlistirma");

// Steps "ComboBoxN=item" or "generate", in order.
void play(TFormSorulikKesirAlistirma &w, const QStringList &steps)
{
    // Steps run in list order, because each combo choice can enable or empty the lists and buttons
    // that later steps use.
    for (const QString &step : steps) {
        if (step == QLatin1String("generate")) {
            // A failing QVERIFY here only returns from play, so every caller checks
            // QTest::currentTestFailed() before going on.
            QVERIFY(w.generateButton()->isEnabled());
            w.generateButton()->click();
        } else {
            // The step is split at its first '='. For example, "ComboBox2=Basit Kesir" chooses
            // "Basit Kesir" in ComboBox2.
            const int eq = step.indexOf(QLatin1Char('='));
            choose(w, step.left(eq), step.mid(eq + 1));
        }
    }
}

// Builds driver steps that choose a kind, an optional type and a layout, then click the generate
// button.
QStringList driverSelection(const QString &kind, const QString &type, const QString &layout)
{
    QStringList steps{QStringLiteral("select:%1.ComboBox1=%2").arg(kWindow, kind)};
    // An empty type adds no ComboBox2 step, because conversion kinds leave that list disabled and
    // the driver rejects a disabled control. For example, ("Bileşik Kesre Çevirme", "", "Tek
    // Sütun") yields three steps.
    if (!type.isEmpty())
        steps << QStringLiteral("select:%1.ComboBox2=%2").arg(kWindow, type);
    steps << QStringLiteral("select:%1.ComboBox3=%2").arg(kWindow, layout)
          << QStringLiteral("click:%1.ButtonKesirHazirla").arg(kWindow);
    return steps;
}

QJsonArray tableOf(const ScriptRun &run)
{
    // Only the last "table" line counts, so a dump taken after generation wins over any earlier
    // one. If there was no dump, an empty array is returned, which fails the later size checks.
    const auto tables = run.linesWith(QStringLiteral("table"));
    return tables.isEmpty() ? QJsonArray() : tables.last().value(QStringLiteral("fields")).toArray();
}

QJsonObject elementOf(const QJsonObject &page, const QString &name)
{
    // This is a linear search by name. A missing element yields an empty object, whose "visible"
    // value then reads as false.
    for (const auto &e : page.value(QStringLiteral("elements")).toArray())
        if (e.toObject().value(QStringLiteral("name")).toString() == name)
            return e.toObject();
    return {};
}

} // namespace

class TestKesirAlistirmaWindow : public WindowFixture<TFormSorulikKesirAlistirma>
{
    Q_OBJECT
private slots:
    // The fixed date makes the date label read "28/12/2008", and the fixed clock makes the
    // creation seed reproducible.
    void init() { setUpWindow(QDate(2008, 12, 28), 1230422400); }

    void listsAtCreation()
    {
        QCOMPARE(itemsOf(list("ComboBox1")),
                 (QStringList{"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma", "Kesir Yazma",
                              "Bileşik Kesre Çevirme", "Tam Kesre Çevirme", "Genişletme", "Sadeleştirme"}));
        // Exactly two layouts exist. The first is the single-column one, and
        // generationFillsTableAndPage uses the other, "İki Sütun".
        QCOMPARE(list("ComboBox3")->count(), 2);
        QCOMPARE(list("ComboBox3")->itemText(0), QStringLiteral("Tek Sütun"));
        QCOMPARE(w().printButton()->toolTip(), QStringLiteral("Yazdırırken yarım kağıt kullanınız."));
    }

    // The window's creation seeds the process-wide source from the clock.
    void creationSeedsTheRandomSource()
    {
        // An arbitrary state is set first, so that equality afterwards proves creation overwrote
        // it. The expected source is seeded from the same platform clock the window reads.
        randomSource().setState(0xDEADBEEFCAFEull);
        RandomSource expected;
        expected.RastgeleTohumla(platform().clock());
        setUpWindow(QDate(2008, 12, 28), 1230422400);
        QCOMPARE(randomSource().state(), expected.state());
    }

    void cascade_data()
    {
        QTest::addColumn<QStringList>("steps");
        // In the rows below, this column tells whether the generate button is enabled.
        QTest::addColumn<bool>("prepare");
        QTest::addColumn<bool>("output"); // Bak and Yazdır
        QTest::addColumn<bool>("typeList");
        // The number of items in ComboBox2: 4 for kinds that take a type, 0 for the two conversion
        // kinds.
        QTest::addColumn<int>("typeItems");

        const QString gen = QStringLiteral("generate");
        QTest::newRow("at creation") << QStringList{} << false << false << false << 0;
        QTest::newRow("Kesir Okuma waits for a type") << QStringList{"ComboBox1=Kesir Okuma"} << false << false << true << 4;
        QTest::newRow("a type enables generate")
            << QStringList{"ComboBox1=Kesir Okuma", "ComboBox2=Basit Kesir"} << true << false << true << 4;
        QTest::newRow("Tam Kesre Çevirme needs no type")
            << QStringList{"ComboBox1=Tam Kesre Çevirme"} << true << false << false << 0;
        QTest::newRow("Bileşik Kesre Çevirme needs no type")
            << QStringList{"ComboBox1=Bileşik Kesre Çevirme"} << true << false << false << 0;
        // Switching to another typed kind refills ComboBox2 without a selection, so generate goes
        // back to disabled.
        QTest::newRow("Genişletme to Sadeleştirme empties the type")
            << QStringList{"ComboBox1=Genişletme", "ComboBox2=Karışık", "ComboBox1=Sadeleştirme"} << false << false
            << true << 4;
        QTest::newRow("same kind again asks for the type again")
            << QStringList{"ComboBox1=Genişletme", "ComboBox2=Karışık", "ComboBox1=Genişletme"} << false << false
            << true << 4;
        QTest::newRow("generation enables output")
            << QStringList{"ComboBox1=Genişletme", "ComboBox2=Karışık", gen} << true << true << true << 4;
        // Changing the kind after a sheet exists disables preview and print. Changing only the
        // type keeps generate enabled but also disables output.
        QTest::newRow("first list after a sheet disables output")
            << QStringList{"ComboBox1=Genişletme", "ComboBox2=Karışık", gen, "ComboBox1=Kesir Yazma"} << false << false
            << true << 4;
        QTest::newRow("second list after a sheet disables output")
            << QStringList{"ComboBox1=Genişletme", "ComboBox2=Karışık", gen, "ComboBox2=Basit Kesir"} << true << false
            << true << 4;
        // The layout list does not touch output. The layout takes effect only at the next
        // generation, as layoutOfEachSheet shows.
        QTest::newRow("layout list after a sheet changes nothing")
            << QStringList{"ComboBox1=Genişletme", "ComboBox2=Karışık", gen, "ComboBox3=Tek Sütun"} << true << true
            << true << 4;
        QTest::newRow("conversion after a sheet of a typed kind")
            << QStringList{"ComboBox1=Şekil Çizme", "ComboBox2=Basit Kesir", gen, "ComboBox1=Tam Kesre Çevirme"} << true
            << false << false << 0;
        QTest::newRow("typed kind after a conversion sheet")
            << QStringList{"ComboBox1=Tam Kesre Çevirme", gen, "ComboBox1=Karışık Alıştırmalar"} << false << false
            << true << 4;
    }
    void cascade()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, prepare);
        QFETCH(bool, output);
        QFETCH(bool, typeList);
        QFETCH(int, typeItems);
        play(w(), steps);
        if (QTest::currentTestFailed())
            return;
        auto *list2 = w().findChild<QComboBox *>(QStringLiteral("ComboBox2"));
        QCOMPARE(w().generateButton()->isEnabled(), prepare);
        QCOMPARE(w().previewButton()->isEnabled(), output);
        QCOMPARE(w().printButton()->isEnabled(), output);
        QCOMPARE(list2->isEnabled(), typeList);
        QCOMPARE(list2->count(), typeItems);
        // When the type list is filled but generate is disabled, no type may be selected, so the
        // current index must be -1.
        if (typeItems > 0 && !prepare)
            QCOMPARE(list2->currentIndex(), -1);
        // The kind list stays enabled in every row, so the user can always start over.
        QCOMPARE(w().findChild<QComboBox *>(QStringLiteral("ComboBox1"))->isEnabled(), true);
    }

    // The sheet is exactly the chosen generator's on the source as it stood,
    // and the page shows it in the chosen layout.
    void generationFillsTableAndPage_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::newRow("Karışık Alıştırmalar, Karışık, İki Sütun") << "Karışık Alıştırmalar" << "Karışık" << "İki Sütun";
        QTest::newRow("Kesir Yazma, Tam Sayılı Kesir, Tek Sütun") << "Kesir Yazma" << "Tam Sayılı Kesir" << "Tek Sütun";
        QTest::newRow("Sadeleştirme, Bileşik Kesir, İki Sütun") << "Sadeleştirme" << "Bileşik Kesir" << "İki Sütun";
        QTest::newRow("Tam Kesre Çevirme, Tek Sütun") << "Tam Kesre Çevirme" << "" << "Tek Sütun";
    }
    void generationFillsTableAndPage()
    {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, layout);
        // Each seed gets a freshly created window, so table and page contents from the previous
        // seed cannot pass for the new ones.
        for (const uint32_t seed : {7u, 2008u, 4000000000u}) {
            setUpWindow(QDate(2008, 12, 28), 1230422400);
            w().teacherEdit()->setText(QStringLiteral("Ayşe"));
            QStringList steps{QStringLiteral("ComboBox1=") + kind};
            if (!type.isEmpty())
                steps << QStringLiteral("ComboBox2=") + type;
            steps << QStringLiteral("ComboBox3=") + layout;
            play(w(), steps);
            if (QTest::currentTestFailed())
                return;
            // The source is seeded and then copied before the click. The copy therefore starts
            // from the exact state the window will draw from.
            randomSource().seed(seed);
            RandomSource twin = randomSource();
            w().generateButton()->click();

            // A conversion kind is passed with an empty type, just as the window has none.
            const Sheet sheet = *kesiralistirma::generate(twin, {kind, type}, platform().dialogs());
            QVERIFY(*w().questionTable() == sheet.SoruMetinleri);
            // Equal states after both runs show that the window drew exactly as many values as the
            // generator did, with nothing extra.
            QCOMPARE(randomSource().state(), twin.state());

            const PageTemplate &page = *w().pageTemplate(kPage);
            QCOMPARE(page.text(kInstructionCell), sheet.instruction);
            QCOMPARE(page.text(QStringLiteral("QRLabel53")), QStringLiteral("Hazırlayan: Ayşe"));
            QCOMPARE(page.text(QStringLiteral("QRLabel54")), QStringLiteral("28/12/2008"));
            const bool two = layout == QStringLiteral("İki Sütun");
            QCOMPARE(page.element(kSeparatorLine).visible, two);
            for (int q = 1; q <= kSlotCount; ++q) {
                // A single column shows only odd slots. For example, slot 3 is shown and slot 4 is
                // hidden, while two columns show every slot.
                const bool shown = two || q % 2 == 1;
                const QString cells[] = {numeratorCell(q), denominatorCell(q), wholeCell(q), textCell(q)};
                const int fields[] = {SlotField::Pay, SlotField::Payda, SlotField::Tam, SlotField::Metin};
                for (int i = 0; i < 4; ++i) {
                    // Each of the four cells of slot q mirrors the matching field of the question
                    // table at column q.
                    QCOMPARE(page.text(cells[i]), sheet.SoruMetinleri(fields[i], q));
                    QCOMPARE(page.element(cells[i]).visible, shown);
                }
            }
        }
    }

    // Hidden cells stay hidden until a two-column sheet shows them again.
    void layoutOfEachSheet()
    {
        const PageTemplate &page = *w().pageTemplate(kPage);
        // Slot 26 is even, so a single-column sheet hides it.
        play(w(), {"ComboBox1=Tam Kesre Çevirme", "ComboBox3=Tek Sütun", "generate"});
        QVERIFY(!page.element(textCell(26)).visible);
        play(w(), {"ComboBox3=İki Sütun"});
        QVERIFY(!page.element(textCell(26)).visible); // the list alone changes nothing
        play(w(), {"generate"});
        // Regenerating in two-column layout makes the hidden cell visible again and shows the
        // separator line.
        QVERIFY(page.element(textCell(26)).visible);
        QVERIFY(page.element(kSeparatorLine).visible);
    }

    void driverSheet_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("layout");
        QTest::newRow("Karışık Alıştırmalar, Basit Kesir, İki Sütun")
            << "Karışık Alıştırmalar" << "Basit Kesir" << "İki Sütun";
        QTest::newRow("Bileşik Kesre Çevirme, Tek Sütun") << "Bileşik Kesre Çevirme" << "" << "Tek Sütun";
    }
    // Through the real application: the table is 4 fields of 27 slots, the
    // same clock gives the same sheet, another clock another one.
    void driverSheet()
    {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, layout);
        // Both dumps come after generation and before preview and print, so the table and page
        // read here are those of the generated sheet.
        const QStringList steps = driverSelection(kind, type, layout)
            << QStringLiteral("dump-table:") + kWindow << QStringLiteral("dump-page:%1.%2").arg(kWindow, kPage)
            << QStringLiteral("click:%1.ButtonKesirBak").arg(kWindow)
            << QStringLiteral("click:%1.ButtonKesirYazdir").arg(kWindow);
        const QStringList at = {QStringLiteral("--today"), QStringLiteral("2011-10-01"), QStringLiteral("--clock")};
        const ScriptRun first = runDriver(at + QStringList{QStringLiteral("1317427200")} + steps);
        // The run is repeated with the same clock, then with the clock one greater, to show that
        // the sheet depends only on the seed taken from the clock.
        const ScriptRun again = runDriver(at + QStringList{QStringLiteral("1317427200")} + steps);
        const ScriptRun later = runDriver(at + QStringList{QStringLiteral("1317427201")} + steps);
        for (const ScriptRun *run : {&first, &again, &later})
            QVERIFY2(run->exitCode == 0, qPrintable(run->errors));

        const QJsonArray fields = tableOf(first);
        QCOMPARE(fields.size(), 4);
        for (const auto &f : fields) {
            QCOMPARE(f.toArray().size(), 27);
            // Each field has 27 entries, and entry 0 is always empty, so slots are numbered from 1
            // as in the page cells.
            QCOMPARE(f.toArray().at(0).toString(), QString());
        }
        for (int q = 1; q <= kSlotCount; ++q)
            QVERIFY(!fields.at(SlotField::Metin).toArray().at(q).toString().isEmpty());
        QCOMPARE(tableOf(again), fields);
        // A clock one second later must give a different table. Identical tables would mean the
        // clock does not reach the seed.
        QVERIFY(tableOf(later) != fields);

        const QJsonObject page = first.linesWith(QStringLiteral("page")).last();
        const bool two = layout == QStringLiteral("İki Sütun");
        QCOMPARE(elementOf(page, kSeparatorLine).value(QStringLiteral("visible")).toBool(), two);
        for (int q = 1; q <= kSlotCount; ++q)
            QCOMPARE(elementOf(page, textCell(q)).value(QStringLiteral("visible")).toBool(), two || q % 2 == 1);
        QCOMPARE(elementOf(page, QStringLiteral("QRLabel54")).value(QStringLiteral("text")).toString(),
                 QStringLiteral("01/10/2011"));
        // Clicking preview once records exactly one preview. Clicking print once records one print
        // of this page with a single copy.
        QCOMPARE(first.linesWith(QStringLiteral("preview")).size(), 1);
        const auto prints = first.linesWith(QStringLiteral("print"));
        QCOMPARE(prints.size(), 1);
        QCOMPARE(prints.first().value(QStringLiteral("print")).toString(), kPage);
        QCOMPARE(prints.first().value(QStringLiteral("copies")).toInt(), 1);
    }

    // The driver, like a user, cannot reach a disabled list or button.
    void driverRespectsTheCascade_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("type list of a conversion")
            << QStringList{"select:TFormSorulikKesirAlistirma.ComboBox1=Tam Kesre Çevirme",
                           "select:TFormSorulikKesirAlistirma.ComboBox2=Basit Kesir"};
        QTest::newRow("generate before a type")
            << QStringList{"select:TFormSorulikKesirAlistirma.ComboBox1=Kesir Okuma",
                           "click:TFormSorulikKesirAlistirma.ButtonKesirHazirla"};
        QTest::newRow("print before a sheet") << QStringList{"click:TFormSorulikKesirAlistirma.ButtonKesirYazdir"};
    }
    void driverRespectsTheCascade()
    {
        QFETCH(QStringList, steps);
        const ScriptRun run = runDriver(QStringList{QStringLiteral("--today"), QStringLiteral("2011-10-01")} + steps);
        // Exit code 2 together with an "is disabled" message means the driver stopped at a
        // disabled control.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(QStringLiteral("is disabled")), qPrintable(run.errors));
    }

    // The fraction exercise and decimal windows are the 9th and 10th created,
    // so the source is seeded before the event loop starts.
    void creationOrder()
    {
        QStringList names;
        for (const WindowEntry &e : windowEntries())
            names << e.className;
        // If the window is not registered, indexOf gives -1 and the checks below fail.
        const int fractionExercises = names.indexOf(kWindow);
        // The window must come after TForm1, with the decimal window directly following it and
        // TFormYenilik somewhere later.
        QVERIFY(names.indexOf(QStringLiteral("TForm1")) < fractionExercises);
        QCOMPARE(names.indexOf(QStringLiteral("TFormSorulikOndalik")), fractionExercises + 1);
        QVERIFY(fractionExercises + 1 < names.indexOf(QStringLiteral("TFormYenilik")));
    }

    void mainMenuButtonIsLive()
    {
        // Exit code 0 shows that both main-menu buttons exist and were enabled when clicked.
        const ScriptRun run = runDriver({QStringLiteral("--today"), QStringLiteral("2011-10-01"),
                                         QStringLiteral("click:TFormSorulikAna.ButtonKAlistirma"),
                                         QStringLiteral("click:TFormSorulikAna.ButtonOndalik")});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    }
};

QTEST_MAIN(TestKesirAlistirmaWindow)
#include "tst_kesiralistirma_window.moc"
