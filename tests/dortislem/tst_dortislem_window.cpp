/*
 * Exercises the four-operations window in-process, one fresh window per data row. Data-driven
 * slots check each named control's starting position, size, font, visibility and text. They then
 * replay action strings through steps() and assert name.property=value facts through checkAll(),
 * covering how the operation, kind, layout, spacing and copies lists drive one another and the
 * three buttons. Further slots check that creating a window leaves the shared random source
 * untouched, that activation resets only the copies choice, and that the main menu's button
 * reveals the hidden window.
 */
#include "app/windowset.h"
#include "core/brand.h"
#include "dortislem_window_testsupport.h"

using namespace dortislem;
using namespace dortislemtest;

// The four operations window: its controls, the option cascade, the copies
// list on activation and its place in the application.
class TestDortIslemWindow : public FourOperationsFixture
{
    Q_OBJECT
private slots:
    // init runs before every data row and cleanup resets m_window after it, so selections made in
    // one row never leak into the next.
    void init() { setUp(); }
    void cleanup() { m_window.reset(); }

    void windowFrame()
    {
        // The same object name is the key WindowSet.find and the scripted driver use for this
        // window, so renaming it breaks mainMenuShowsIt and every driver action in the output
        // tests.
        QCOMPARE(w().objectName(), QStringLiteral("TFormSorulikAltAltaTamSayfa"));
        QCOMPARE(w().windowTitle(), QStringLiteral("Dört İşlemler"));
        QCOMPARE(w().size(), QSize(474, 211));
        // Only the horizontal alignment bits are compared, so a vertical alignment flag on the
        // label does not fail the check.
        QCOMPARE(w().findChild<QLabel *>(QStringLiteral("Panel2"))->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        // Multiplication fills ComboBox2 with nine kinds (see cascade), so ten visible items show
        // the whole list without scrolling.
        QCOMPARE(list(QStringLiteral("ComboBox2"))->maxVisibleItems(), 10);
    }

    void startState_data()
    {
        QTest::addColumn<QString>("name");
        // startState tests width and height only when non-zero, so QRect(8, 42, 0, 0) for Label1
        // checks its position alone.
        QTest::addColumn<QRect>("box"); // height 0: not checked
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        // The row name doubles as the object name looked up in startState, so each row must be
        // named exactly as its control.
        auto row = [](const char *n, QRect box, const QString &text, bool bold, bool visible, bool enabled) {
            QTest::newRow(n) << QString::fromLatin1(n) << box << text << bold << visible << enabled;
        };
        // The banner text comes from siteName(), so it follows the brand rather than a literal.
        row("Panel1", QRect(8, 8, 460, 25), siteName(), false, true, true);
        row("Label1", QRect(8, 42, 0, 0), "İşlem", true, true, true);
        // For combo boxes the text column is every item joined by '|', compared against the
        // fixture's items property; an empty text means the list starts empty.
        row("ComboBox1", QRect(64, 39, 160, 0), "Toplama|Çıkarma|Çarpma|Bölme", false, true, true);
        row("Label2", QRect(8, 66, 0, 0), "Özellik", true, true, true);
        row("ComboBox2", QRect(64, 63, 160, 0), "", false, true, true);
        row("Label8", QRect(8, 91, 0, 0), "Düzen", true, true, true);
        row("ComboBox6", QRect(64, 87, 160, 0), "", false, true, true);
        row("Label9", QRect(8, 117, 0, 0), "Boşluk", true, true, true);
        row("ComboBox7", QRect(64, 111, 160, 0), "", false, true, true);
        row("Label4", QRect(8, 141, 0, 0), "Tarih", true, true, true);
        row("Edit2", QRect(64, 135, 160, 0), "05/03/2011", false, true, true);
        row("Label3", QRect(8, 165, 0, 0), "Öğretmen", true, true, true);
        row("Edit1", QRect(64, 159, 160, 0), "", false, true, true);
        row("Bevel1", QRect(239, 39, 225, 89), "", false, true, true);
        // The question labels and their combos start hidden and appear only once a kind with
        // options is chosen.
        row("Label5", QRect(252, 50, 0, 0), "Soru 1:", false, false, true);
        row("ComboBox3", QRect(416, 44, 42, 0), "", false, false, true);
        row("Label6", QRect(252, 80, 0, 0), "Soru 2:", false, false, true);
        row("ComboBox4", QRect(416, 71, 42, 0), "", false, false, true);
        row("Label7", QRect(252, 134, 0, 0), "Yazdırma sayısı (Kopya)", false, false, true);
        // The copies list is filled from the start with 1..40; startState expects it alone to have
        // a selection.
        row("ComboBox5", QRect(416, 130, 42, 0), numberItems(1, 40).join(u'|'), false, false, true);
        // All three buttons start disabled; Prepare needs an operation and a kind, View and Print
        // need a prepared sheet.
        row("ButtonHazirla", QRect(242, 155, 80, 0), "Yeni Hazırla", false, true, false);
        row("ButtonBak", QRect(328, 155, 60, 0), "Bak", false, true, false);
        row("ButtonYazdir", QRect(395, 155, 70, 0), "Yazdır", false, true, false);
        row("Panel2", QRect(5, 186, 460, 17), "Yayın tarihi: 08/03/2011  ", false, true, true);
    }

    void startState()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        QWidget *c = w().findChild<QWidget *>(name);
        QVERIFY(c);
        QCOMPARE(c->pos(), box.topLeft());
        if (box.width())
            QCOMPARE(c->width(), box.width());
        if (box.height())
            QCOMPARE(c->height(), box.height());
        QCOMPARE(c->font().bold(), bold);
        // isVisibleTo judges visibility relative to the window, whether or not the window itself
        // is on screen.
        QCOMPARE(c->isVisibleTo(&w()), visible);
        QCOMPARE(c->isEnabled(), enabled);
        if (auto *combo = qobject_cast<QComboBox *>(c)) {
            QCOMPARE(property(name + QStringLiteral(".items")), text);
            // ComboBox5 starts at index 0, its item 1; every other combo starts with no selection,
            // index -1.
            QCOMPARE(combo->currentIndex(), name == QLatin1String("ComboBox5") ? 0 : -1);
        } else if (auto *edit = qobject_cast<QLineEdit *>(c)) {
            QCOMPARE(edit->text(), text);
        } else if (!text.isEmpty()) {
            // Labels, panels and other widgets compare text through the fixture's property lookup;
            // an empty expected text skips the check, which is how Bevel1 passes.
            QCOMPARE(property(name + QStringLiteral(".text")), text);
        }
    }

    void cascade_data()
    {
        // Each row replays its actions in order ("Name=Text" picks an item by text, "click:Name"
        // presses a button), then every name.property=value fact must hold.
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("expected");
        const QString addition = QStringLiteral("ComboBox1=Toplama");
        const QString withCarry = QStringLiteral("ComboBox2=Eldeli Toplama");
        const QString prepare = QStringLiteral("click:ButtonHazirla");
        const QString rowForm = QStringLiteral("ComboBox6=Yan yana işlem");
        const QString forward = QStringLiteral("ComboBox2=İleri seviye bölme (3-4-5. sınıf)");
        const QString division = QStringLiteral("ComboBox1=Bölme");

        // Choosing an operation fills the kinds but selects none, so option widgets stay hidden,
        // the layout list stays empty and Prepare stays disabled.
        QTest::newRow("operation lists its kinds, none chosen")
            << QStringList{addition}
            << QStringList{"ComboBox2.items=Tek Basamaklı Sayılarla|20'den Küçük Sayılarla|Eldesiz Toplama|"
                           "Eldeli Toplama|İkiden fazla sayı ile|Verilmeyenli Toplama",
                           "ComboBox2.selected=", "ButtonHazirla.enabled=0", "ButtonBak.enabled=0",
                           "ComboBox3.visible=0", "Label5.visible=0", "ComboBox6.count=0", "ComboBox5.visible=0"};
        // A kind with two options shows both question rows and fills layout and spacing with their
        // first items; only Prepare becomes usable, as no sheet exists yet.
        QTest::newRow("kind with two options")
            << QStringList{addition, withCarry}
            << QStringList{"Label5.visible=1", "Label5.text=1. Sayının basamak sayısı:", "ComboBox3.items=2|3|4",
                           "ComboBox3.selected=3", "Label6.text=2. Sayının basamak sayısı:", "ComboBox4.items=1|2|3|4",
                           "ComboBox4.selected=2", "ComboBox6.items=Alt alta işlem|Yan yana işlem",
                           "ComboBox6.selected=Alt alta işlem",
                           "ComboBox7.items=Normal satır boşluğu|Büyük satır boşluğu",
                           "ComboBox7.selected=Normal satır boşluğu", "ComboBox7.enabled=1",
                           "ButtonHazirla.enabled=1", "ButtonBak.enabled=0", "ButtonYazdir.enabled=0"};
        // ComboBox6.count=2 shows the layout list is filled even when no option rows are shown.
        QTest::newRow("kind without options")
            << QStringList{"ComboBox1=Çıkarma", "ComboBox2=20'den Küçük Sayılar İle"}
            << QStringList{"Label5.visible=0", "ComboBox3.visible=0", "Label6.visible=0", "ComboBox4.visible=0",
                           "ComboBox6.count=2", "ButtonHazirla.enabled=1"};
        QTest::newRow("more than two addends: row form only, one option")
            << QStringList{addition, "ComboBox2=İkiden fazla sayı ile"}
            << QStringList{"ComboBox6.items=Yan yana işlem", "ComboBox6.selected=Yan yana işlem",
                           "Label5.text=En fazla kaç basamaklı olsun?", "ComboBox3.items=1|2|3",
                           "ComboBox3.selected=2", "Label6.visible=0", "ComboBox4.visible=0",
                           "ButtonHazirla.enabled=1"};
        // Short-cut multiplication turns the second option into a yes/no list and allows only the
        // row layout.
        QTest::newRow("short-cut multiplication: row form only, yes/no option")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Kısa yoldan çarpma"}
            << QStringList{"ComboBox2.count=9", "ComboBox6.items=Yan yana işlem", "ComboBox4.items=E|H",
                           "ComboBox4.selected=E", "Label6.text=Sadece 10, 100 1000 ile mi?"};
        // Row layout narrows spacing to its normal item and disables the list.
        QTest::newRow("row layout leaves only normal spacing, disabled")
            << QStringList{addition, withCarry, rowForm}
            << QStringList{"ComboBox7.items=Normal satır boşluğu", "ComboBox7.selected=Normal satır boşluğu",
                           "ComboBox7.enabled=0", "ButtonHazirla.enabled=1"};
        // A new kind resets layout to its first item and brings both spacing items back, yet
        // spacing stays disabled until column layout is picked explicitly (next row).
        QTest::newRow("a new kind refills spacing but keeps it disabled")
            << QStringList{addition, withCarry, rowForm, "ComboBox2=Eldesiz Toplama"}
            << QStringList{"ComboBox6.selected=Alt alta işlem",
                           "ComboBox7.items=Normal satır boşluğu|Büyük satır boşluğu", "ComboBox7.enabled=0"};
        QTest::newRow("column layout makes spacing selectable again")
            << QStringList{addition, withCarry, rowForm, "ComboBox6=Alt alta işlem"}
            << QStringList{"ComboBox7.items=Normal satır boşluğu|Büyük satır boşluğu", "ComboBox7.enabled=1",
                           "ComboBox7.selected=Normal satır boşluğu"};
        QTest::newRow("advanced division starts with divisor lengths 1-3")
            << QStringList{division, forward}
            << QStringList{"Label5.text=Bölünen en fazla kaç basamaklı?", "ComboBox3.items=2|3|4|5",
                           "ComboBox3.selected=3", "Label6.text=Bölen en fazla kaç basamaklı?",
                           "ComboBox4.items=1|2|3", "ComboBox4.selected=2"};
        // Dividend digits d give divisor items 1 up to min(d-1, 3): 2 gives 1, 3 gives 1|2, 4 and
        // 5 give 1|2|3.
        QTest::newRow("advanced division, dividend 2 digits: divisor 1")
            << QStringList{division, forward, "ComboBox3=2"} << QStringList{"ComboBox4.items=1", "ComboBox4.selected=1"};
        QTest::newRow("advanced division, dividend 3 digits: divisor 1-2")
            << QStringList{division, forward, "ComboBox3=3"} << QStringList{"ComboBox4.items=1|2", "ComboBox4.selected=1"};
        QTest::newRow("advanced division, dividend 4 digits: divisor 1-3")
            << QStringList{division, forward, "ComboBox3=4"} << QStringList{"ComboBox4.items=1|2|3"};
        // Going 5, 2, 5 shows the divisor list is rebuilt on every change and its selection drops
        // to 1 rather than the starting default 2.
        QTest::newRow("advanced division, dividend 5 digits: divisor 1-3")
            << QStringList{division, forward, "ComboBox3=5", "ComboBox3=2", "ComboBox3=5"}
            << QStringList{"ComboBox4.items=1|2|3", "ComboBox4.selected=1"};
        // Carry-free addition rebuilds the second list as 2..N for an N-digit first number: 3
        // gives 2|3 with 2 selected.
        QTest::newRow("carry-free addition rebuilds 2..N")
            << QStringList{addition, "ComboBox2=Eldesiz Toplama", "ComboBox3=3"}
            << QStringList{"ComboBox4.items=2|3", "ComboBox4.selected=2"};
        // With carry the range starts at 1, so a two-digit first number gives 1|2.
        QTest::newRow("addition with carry rebuilds 1..N")
            << QStringList{addition, withCarry, "ComboBox3=2"} << QStringList{"ComboBox4.items=1|2", "ComboBox4.selected=1"};
        QTest::newRow("long multiplication rebuilds 2..N")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Çok basamaklı sayılarla basit", "ComboBox3=4"}
            << QStringList{"ComboBox4.items=2|3|4", "ComboBox4.selected=2"};
        // Basic division leaves its second list alone when the first changes: eight items, 5 still
        // selected.
        QTest::newRow("basic division keeps its second list")
            << QStringList{division, "ComboBox2=Temel bölme (2-3. sınıf)", "ComboBox3=2"}
            << QStringList{"ComboBox4.count=8", "ComboBox4.selected=5"};
        // Preparing a sheet enables View and Print and reveals the copies list at its first item,
        // 1.
        QTest::newRow("sheet ready")
            << QStringList{addition, withCarry, prepare}
            << QStringList{"ButtonBak.enabled=1", "ButtonYazdir.enabled=1", "ButtonHazirla.enabled=1",
                           "ComboBox5.visible=1", "Label7.visible=1", "ComboBox5.selected=1"};
        // A layout change after a sheet disables only View and Print; the chosen copies 7 and
        // option selections stay.
        QTest::newRow("layout change after a sheet disables output only")
            << QStringList{addition, withCarry, prepare, "ComboBox5=7", rowForm}
            << QStringList{"ButtonBak.enabled=0", "ButtonYazdir.enabled=0", "ButtonHazirla.enabled=1",
                           "ComboBox5.visible=1", "ComboBox5.selected=7", "ComboBox3.selected=3"};
        QTest::newRow("spacing change after a sheet disables output")
            << QStringList{addition, withCarry, prepare, "ComboBox7=Büyük satır boşluğu"}
            << QStringList{"ButtonBak.enabled=0", "ButtonYazdir.enabled=0", "ButtonHazirla.enabled=1"};
        // Reselecting the current spacing still counts as a change and disables output.
        QTest::newRow("same spacing again also disables output")
            << QStringList{addition, withCarry, prepare, "ComboBox7=Normal satır boşluğu"}
            << QStringList{"ButtonBak.enabled=0"};
        // Option changes keep the sheet; choosing 2 digits also rebuilds the second list to 1|2
        // while its chosen 2 stays valid.
        QTest::newRow("option change keeps the sheet")
            << QStringList{addition, withCarry, prepare, "ComboBox3=2", "ComboBox4=2"}
            << QStringList{"ButtonBak.enabled=1", "ButtonYazdir.enabled=1", "ComboBox4.items=1|2"};
        // Reselecting the same kind restores defaults 3 and 2 over the chosen 4 and 4, drops the
        // sheet and hides the copies list again.
        QTest::newRow("same kind again restores its defaults")
            << QStringList{addition, withCarry, "ComboBox3=4", "ComboBox4=4", prepare, withCarry}
            << QStringList{"ComboBox3.selected=3", "ComboBox4.items=1|2|3|4", "ComboBox4.selected=2",
                           "ButtonBak.enabled=0", "ButtonYazdir.enabled=0", "ButtonHazirla.enabled=1",
                           "ComboBox5.visible=0", "Label7.visible=0"};
        // A new operation clears the kind, empties and hides the option lists and disables all
        // buttons, yet the copies list stays visible, unlike a reselected kind.
        QTest::newRow("new operation after a sheet")
            << QStringList{addition, withCarry, prepare, "ComboBox1=Çarpma"}
            << QStringList{"ComboBox2.count=9", "ComboBox2.selected=", "ButtonHazirla.enabled=0",
                           "ButtonBak.enabled=0", "ButtonYazdir.enabled=0", "ComboBox3.visible=0",
                           "ComboBox4.visible=0", "Label6.visible=0", "ComboBox3.count=0",
                           "ComboBox6.items=Alt alta işlem|Yan yana işlem", "ComboBox5.visible=1"};
        QTest::newRow("same operation again empties the kind")
            << QStringList{addition, withCarry, addition}
            << QStringList{"ComboBox2.count=6", "ComboBox2.selected=", "ButtonHazirla.enabled=0"};
    }

    void cascade()
    {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, expected);
        // steps() returns an empty string when every action applied, otherwise a message used as
        // the failure text; the facts are checked only after all actions ran.
        const QString error = steps(actions);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        checkAll(expected);
    }

    void doesNotSeed()
    {
        // The state set here must come back unchanged, so creating and setting up a window neither
        // reseeds the shared random source nor draws from it.
        randomSource().setState(0x1234567890ull);
        TFormSorulikAltAltaTamSayfa other;
        other.FormCreate();
        QCOMPARE(randomSource().state(), 0x1234567890ull);
    }

    void activateResetsCopies_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("before any sheet") << QStringList{};
        QTest::newRow("after choosing 12")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama", "click:ButtonHazirla", "ComboBox5=12"};
        QTest::newRow("after choosing 40")
            << QStringList{"ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)", "click:ButtonHazirla",
                           "ComboBox5=40"};
    }

    void activateResetsCopies()
    {
        QFETCH(QStringList, actions);
        QVERIFY(steps(actions).isEmpty());
        // Visibility is captured before activation to show FormActivate changes only the
        // selection, never shows or hides the list.
        const bool shown = list(QStringLiteral("ComboBox5"))->isVisibleTo(&w());
        w().FormActivate();
        // Whether nothing, 12 or 40 was chosen, activation returns the copies selection to 1.
        checkAll({"ComboBox5.selected=1"});
        QCOMPARE(list(QStringLiteral("ComboBox5"))->isVisibleTo(&w()), shown);
    }

    // Second in the creation order; the main menu's button shows it.
    void mainMenuShowsIt()
    {
        // Index 1 in the creation-order registry must be this window, so at least one entry
        // precedes it.
        QVERIFY(windowEntries().size() >= 2);
        QCOMPARE(windowEntries().at(1).className, QStringLiteral("TFormSorulikAltAltaTamSayfa"));
        WindowSet set;
        // createAll builds every registered window; this one must still be hidden until the main
        // menu's button is clicked.
        set.createAll();
        SorulikWindow *four = set.find(QStringLiteral("TFormSorulikAltAltaTamSayfa"));
        QVERIFY(four);
        QVERIFY(!four->isVisible());
        auto *button = set.find(QStringLiteral("TFormSorulikAna"))->findChild<QPushButton *>(QStringLiteral("ButtonDort"));
        QVERIFY(button->isEnabled());
        button->click();
        QVERIFY(four->isVisible());
    }
};

QTEST_MAIN(TestDortIslemWindow)
#include "tst_dortislem_window.moc"
