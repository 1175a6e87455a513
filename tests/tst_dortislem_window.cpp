/*
 * Tests the worksheet window by driving its lists and buttons by object name, as a user would, and
 * checking control state, the generated question table and the three page templates. init()
 * installs a fresh recording output, scripted dialogs, fixed clock and seeded random source, then
 * creates the window, so each test function starts from the same state; cleanup() destroys the
 * window. Steps are strings such as "ComboBox1=Toplama", "click:ButtonHazirla" or "answer:4",
 * expectations are "Name.property=value" strings, and the data-driven functions pair the two.
 * RecordingOutput holds a pointer back to the window so a print job can report every template's
 * copy count.
 */
#include "app/windowset.h"
#include "core/fonts.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/dortislem/generators.h"
#include "topics/dortislem/kinds.h"
#include "topics/dortislem/page.h"
#include "topics/dortislem/window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace dortislem;

namespace {

// Records previews and print jobs, with the copy count every template holds
// while the job runs.
class RecordingOutput : public PageOutput
{
public:
    // Must be set before any print, since print() dereferences it; init() sets it right after
    // FormCreate.
    TFormSorulikAltAltaTamSayfa *window = nullptr;
    QStringList jobs;

    void preview(const PageTemplate &page) override { jobs << QStringLiteral("preview:") + page.name(); }
    bool print(const PageTemplate &page) override
    {
        QStringList counts;
        // The counts are read during the job; printCopies expects all three to equal the chosen
        // count here and to be back at 1 afterwards.
        for (const char *name : {"QuickRep1", "QuickRep2", "QuickRepYanyana"})
            counts << QString::number(window->pageTemplate(QString::fromLatin1(name))->copies());
        // For example seven copies of the column form record "print:QuickRep1x7 all:7,7,7".
        jobs << QStringLiteral("print:%1x%2 all:%3").arg(page.name()).arg(page.copies()).arg(counts.join(u','));
        return true;
    }
};

// The three templates the window owns, in the same order as the "all:" counts.
const char *const kTemplates[] = {"QuickRep1", "QuickRep2", "QuickRepYanyana"};

// Every element's text and printable mark, footer lines aside.
QStringList snapshot(const PageTemplate &page)
{
    // Footer lines are left out because every request rewrites the footers of all templates; a
    // hidden element is marked " (hidden)", so a change of visibility alone also counts as a
    // change.
    const FooterNames footer = footerNames(page);
    QStringList out;
    for (const auto &e : page.elements())
        if (e.name != footer.teacher && e.name != footer.date)
            out << QStringLiteral("%1=%2%3").arg(e.name, e.text, e.visible ? QString() : QStringLiteral(" (hidden)"));
    return out;
}

} // namespace

class TestDortIslemWindow : public QObject
{
    Q_OBJECT
private:
    // Both point to objects platform() owns after init() moves them in; they stay the current
    // services until the next init() replaces them.
    RecordingOutput *m_output = nullptr;
    ScriptedDialogs *m_dialogs = nullptr;
    std::unique_ptr<TFormSorulikAltAltaTamSayfa> m_window;

    TFormSorulikAltAltaTamSayfa &w() { return *m_window; }
    PageTemplate &page(const QString &name) { return *w().pageTemplate(name); }
    // Null for an unknown name.
    QComboBox *list(const QString &name) { return w().findChild<QComboBox *>(name); }

    // One user step: "ComboBoxN=text" chooses in a list, "click:Name" presses
    // a button, "answer:text" queues a dialog answer. Only reachable controls
    // can be used. Empty result when the step ran.
    QString step(const QString &s)
    {
        // Same step language as userStep, except that clicks go through QPushButton.
        if (s.startsWith(QLatin1String("answer:"))) {
            m_dialogs->answers.push_back(s.mid(7));
            return {};
        }
        const bool click = s.startsWith(QLatin1String("click:"));
        const QString name = click ? s.mid(6) : s.section(u'=', 0, 0);
        auto *control = w().findChild<QWidget *>(name);
        if (!control || !control->isVisibleTo(&w()) || !control->isEnabled())
            return QStringLiteral("%1 cannot be used").arg(name);
        if (click) {
            qobject_cast<QPushButton *>(control)->click();
            return {};
        }
        auto *combo = qobject_cast<QComboBox *>(control);
        const int index = combo->findText(s.section(u'=', 1), Qt::MatchExactly);
        if (index < 0)
            return QStringLiteral("%1 has no such item").arg(s);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return {};
    }
    // Stops at the first step that fails and returns its message, so later steps never run on a
    // half-done state.
    QString steps(const QStringList &ss)
    {
        for (const QString &s : ss)
            if (const QString e = step(s); !e.isEmpty())
                return e;
        return {};
    }

    // "Name.property": items, count, selected, enabled, visible, text.
    QString property(const QString &what)
    {
        const QString name = what.section(u'.', 0, 0);
        const QString prop = what.section(u'.', 1);
        QWidget *c = w().findChild<QWidget *>(name);
        if (!c)
            return QStringLiteral("<no %1>").arg(name);
        // Only the "selected", "count" and items branches use the list.
        auto *combo = qobject_cast<QComboBox *>(c);
        if (prop == QLatin1String("enabled"))
            return c->isEnabled() ? QStringLiteral("1") : QStringLiteral("0");
        if (prop == QLatin1String("visible"))
            return c->isVisibleTo(&w()) ? QStringLiteral("1") : QStringLiteral("0");
        if (prop == QLatin1String("text")) {
            if (auto *l = qobject_cast<QLabel *>(c))
                return l->text();
            return qobject_cast<QAbstractButton *>(c)->text();
        }
        if (prop == QLatin1String("selected"))
            return combo->currentIndex() < 0 ? QString() : combo->currentText();
        if (prop == QLatin1String("count"))
            return QString::number(combo->count());
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items.join(u'|');
    }

    // Each expectation is split at its first '='; QVERIFY2 returns from checkAll on the first
    // mismatch, so later expectations are not reached.
    void checkAll(const QStringList &expected)
    {
        for (const QString &e : expected) {
            const QString what = e.section(u'=', 0, 0);
            const QString got = property(what);
            const QString want = e.section(u'=', 1);
            QVERIFY2(got == want, qPrintable(QStringLiteral("%1 is \"%2\", expected \"%3\"").arg(what, got, want)));
        }
    }

private slots:
    // Done once for the whole test case, before the first init().
    void initTestCase() { installFontSubstitutions(); }

    // The services and the seed are installed before the window is built; doesNotSeed shows that
    // creating a window leaves the random state alone, so the seed still holds when a request
    // runs.
    void init()
    {
        auto o = std::make_unique<RecordingOutput>();
        m_output = o.get();
        platform().setOutput(std::move(o));
        auto d = std::make_unique<ScriptedDialogs>();
        m_dialogs = d.get();
        platform().setDialogs(std::move(d));
        auto c = std::make_unique<FixedClock>();
        c->date = QDate(2011, 3, 5);
        platform().setClock(std::move(c));
        randomSource().seed(20110308);
        m_window = std::make_unique<TFormSorulikAltAltaTamSayfa>();
        m_window->FormCreate();
        m_output->window = m_window.get();
    }
    // Only the window goes; the platform services stay until the next init() replaces them.
    void cleanup() { m_window.reset(); }

    void windowFrame()
    {
        QCOMPARE(w().objectName(), QStringLiteral("TFormSorulikAltAltaTamSayfa"));
        QCOMPARE(w().windowTitle(), QStringLiteral("Dört İşlemler"));
        QCOMPARE(w().size(), QSize(474, 211));
        QCOMPARE(w().findChild<QLabel *>(QStringLiteral("Panel2"))->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignRight);
        QCOMPARE(list(QStringLiteral("ComboBox2"))->maxVisibleItems(), 10);
    }

    // Each row is one control's start state. For a list the text is its items joined by '|', for a
    // line edit its text, for any other control its label or button text, checked only when
    // non-empty. A width or height of 0 is not compared. ComboBox5 holds the numbers 1 to 40 and
    // is the only list starting with an item chosen.
    void startState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box"); // height 0: not checked
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        auto row = [](const char *n, QRect box, const QString &text, bool bold, bool visible, bool enabled) {
            QTest::newRow(n) << QString::fromLatin1(n) << box << text << bold << visible << enabled;
        };
        row("Panel1", QRect(8, 8, 460, 25), siteName(), false, true, true);
        row("Label1", QRect(8, 42, 0, 0), "İşlem", true, true, true);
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
        row("Label5", QRect(252, 50, 0, 0), "Soru 1:", false, false, true);
        row("ComboBox3", QRect(416, 44, 42, 0), "", false, false, true);
        row("Label6", QRect(252, 80, 0, 0), "Soru 2:", false, false, true);
        row("ComboBox4", QRect(416, 71, 42, 0), "", false, false, true);
        row("Label7", QRect(252, 134, 0, 0), "Yazdırma sayısı (Kopya)", false, false, true);
        row("ComboBox5", QRect(416, 130, 42, 0), numberItems(1, 40).join(u'|'), false, false, true);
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
        // The position is always compared; the size only where the row gives one.
        QCOMPARE(c->pos(), box.topLeft());
        if (box.width())
            QCOMPARE(c->width(), box.width());
        if (box.height())
            QCOMPARE(c->height(), box.height());
        QCOMPARE(c->font().bold(), bold);
        QCOMPARE(c->isVisibleTo(&w()), visible);
        QCOMPARE(c->isEnabled(), enabled);
        if (auto *combo = qobject_cast<QComboBox *>(c)) {
            QCOMPARE(property(name + QStringLiteral(".items")), text);
            QCOMPARE(combo->currentIndex(), name == QLatin1String("ComboBox5") ? 0 : -1);
        } else if (auto *edit = qobject_cast<QLineEdit *>(c)) {
            QCOMPARE(edit->text(), text);
        } else if (!text.isEmpty()) {
            QCOMPARE(property(name + QStringLiteral(".text")), text);
        }
    }

    // Each row is a sequence of user steps and the expectations that must hold afterwards;
    // properties not listed are not checked. The rows pin the cascade: an operation fills the
    // kinds, a kind fills the options, layout and spacing lists, a request enables output, and
    // some later changes undo that.
    void cascade_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("expected");
        const QString toplama = QStringLiteral("ComboBox1=Toplama");
        const QString eldeli = QStringLiteral("ComboBox2=Eldeli Toplama");
        const QString hazirla = QStringLiteral("click:ButtonHazirla");
        const QString yanYana = QStringLiteral("ComboBox6=Yan yana işlem");
        const QString ileri = QStringLiteral("ComboBox2=İleri seviye bölme (3-4-5. sınıf)");
        const QString bolme = QStringLiteral("ComboBox1=Bölme");

        QTest::newRow("operation lists its kinds, none chosen")
            << QStringList{toplama}
            << QStringList{"ComboBox2.items=Tek Basamaklı Sayılarla|20'den Küçük Sayılarla|Eldesiz Toplama|"
                           "Eldeli Toplama|İkiden fazla sayı ile|Verilmeyenli Toplama",
                           "ComboBox2.selected=", "ButtonHazirla.enabled=0", "ButtonBak.enabled=0",
                           "ComboBox3.visible=0", "Label5.visible=0", "ComboBox6.count=0", "ComboBox5.visible=0"};
        QTest::newRow("kind with two options")
            << QStringList{toplama, eldeli}
            << QStringList{"Label5.visible=1", "Label5.text=1. Sayının basamak sayısı:", "ComboBox3.items=2|3|4",
                           "ComboBox3.selected=3", "Label6.text=2. Sayının basamak sayısı:", "ComboBox4.items=1|2|3|4",
                           "ComboBox4.selected=2", "ComboBox6.items=Alt alta işlem|Yan yana işlem",
                           "ComboBox6.selected=Alt alta işlem",
                           "ComboBox7.items=Normal satır boşluğu|Büyük satır boşluğu",
                           "ComboBox7.selected=Normal satır boşluğu", "ComboBox7.enabled=1",
                           "ButtonHazirla.enabled=1", "ButtonBak.enabled=0", "ButtonYazdir.enabled=0"};
        QTest::newRow("kind without options")
            << QStringList{"ComboBox1=Çıkarma", "ComboBox2=20'den Küçük Sayılar İle"}
            << QStringList{"Label5.visible=0", "ComboBox3.visible=0", "Label6.visible=0", "ComboBox4.visible=0",
                           "ComboBox6.count=2", "ButtonHazirla.enabled=1"};
        QTest::newRow("more than two addends: row form only, one option")
            << QStringList{toplama, "ComboBox2=İkiden fazla sayı ile"}
            << QStringList{"ComboBox6.items=Yan yana işlem", "ComboBox6.selected=Yan yana işlem",
                           "Label5.text=En fazla kaç basamaklı olsun?", "ComboBox3.items=1|2|3",
                           "ComboBox3.selected=2", "Label6.visible=0", "ComboBox4.visible=0",
                           "ButtonHazirla.enabled=1"};
        QTest::newRow("short-cut multiplication: row form only, yes/no option")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Kısa yoldan çarpma"}
            << QStringList{"ComboBox2.count=9", "ComboBox6.items=Yan yana işlem", "ComboBox4.items=E|H",
                           "ComboBox4.selected=E", "Label6.text=Sadece 10, 100 1000 ile mi?"};
        QTest::newRow("row layout leaves only normal spacing, disabled")
            << QStringList{toplama, eldeli, yanYana}
            << QStringList{"ComboBox7.items=Normal satır boşluğu", "ComboBox7.selected=Normal satır boşluğu",
                           "ComboBox7.enabled=0", "ButtonHazirla.enabled=1"};
        QTest::newRow("a new kind refills spacing but keeps it disabled")
            << QStringList{toplama, eldeli, yanYana, "ComboBox2=Eldesiz Toplama"}
            << QStringList{"ComboBox6.selected=Alt alta işlem",
                           "ComboBox7.items=Normal satır boşluğu|Büyük satır boşluğu", "ComboBox7.enabled=0"};
        QTest::newRow("column layout makes spacing selectable again")
            << QStringList{toplama, eldeli, yanYana, "ComboBox6=Alt alta işlem"}
            << QStringList{"ComboBox7.items=Normal satır boşluğu|Büyük satır boşluğu", "ComboBox7.enabled=1",
                           "ComboBox7.selected=Normal satır boşluğu"};
        QTest::newRow("advanced division starts with divisor lengths 1-3")
            << QStringList{bolme, ileri}
            << QStringList{"Label5.text=Bölünen en fazla kaç basamaklı?", "ComboBox3.items=2|3|4|5",
                           "ComboBox3.selected=3", "Label6.text=Bölen en fazla kaç basamaklı?",
                           "ComboBox4.items=1|2|3", "ComboBox4.selected=2"};
        // The divisor list is rebuilt from the dividend length: 2 digits give only 1, 3 give 1|2,
        // 4 or 5 give 1|2|3.
        QTest::newRow("advanced division, dividend 2 digits: divisor 1")
            << QStringList{bolme, ileri, "ComboBox3=2"} << QStringList{"ComboBox4.items=1", "ComboBox4.selected=1"};
        QTest::newRow("advanced division, dividend 3 digits: divisor 1-2")
            << QStringList{bolme, ileri, "ComboBox3=3"} << QStringList{"ComboBox4.items=1|2", "ComboBox4.selected=1"};
        QTest::newRow("advanced division, dividend 4 digits: divisor 1-3")
            << QStringList{bolme, ileri, "ComboBox3=4"} << QStringList{"ComboBox4.items=1|2|3"};
        // 5, then 2, then 5 again: the list grows back to 1|2|3 but the choice is the first item,
        // so a rebuild selects its first item rather than keeping the earlier choice.
        QTest::newRow("advanced division, dividend 5 digits: divisor 1-3")
            << QStringList{bolme, ileri, "ComboBox3=5", "ComboBox3=2", "ComboBox3=5"}
            << QStringList{"ComboBox4.items=1|2|3", "ComboBox4.selected=1"};
        // The second list is rebuilt from option 1's value N: carry-free addition 2..N (3 gives
        // 2|3), addition with carry 1..N (2 gives 1|2), long multiplication 2..N (4 gives 2|3|4),
        // each with its first item chosen.
        QTest::newRow("carry-free addition rebuilds 2..N")
            << QStringList{toplama, "ComboBox2=Eldesiz Toplama", "ComboBox3=3"}
            << QStringList{"ComboBox4.items=2|3", "ComboBox4.selected=2"};
        QTest::newRow("addition with carry rebuilds 1..N")
            << QStringList{toplama, eldeli, "ComboBox3=2"} << QStringList{"ComboBox4.items=1|2", "ComboBox4.selected=1"};
        QTest::newRow("long multiplication rebuilds 2..N")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Çok basamaklı sayılarla basit", "ComboBox3=4"}
            << QStringList{"ComboBox4.items=2|3|4", "ComboBox4.selected=2"};
        // For basic division option 1 does not rebuild the second list: it keeps its 8 items with
        // the fifth chosen.
        QTest::newRow("basic division keeps its second list")
            << QStringList{bolme, "ComboBox2=Temel bölme (2-3. sınıf)", "ComboBox3=2"}
            << QStringList{"ComboBox4.count=8", "ComboBox4.selected=5"};
        QTest::newRow("sheet ready")
            << QStringList{toplama, eldeli, hazirla}
            << QStringList{"ButtonBak.enabled=1", "ButtonYazdir.enabled=1", "ButtonHazirla.enabled=1",
                           "ComboBox5.visible=1", "Label7.visible=1", "ComboBox5.selected=1"};
        // A layout change keeps the copy list shown at 7 and option 1 at 3, but output stays off
        // until the next request.
        QTest::newRow("layout change after a sheet disables output only")
            << QStringList{toplama, eldeli, hazirla, "ComboBox5=7", yanYana}
            << QStringList{"ButtonBak.enabled=0", "ButtonYazdir.enabled=0", "ButtonHazirla.enabled=1",
                           "ComboBox5.visible=1", "ComboBox5.selected=7", "ComboBox3.selected=3"};
        QTest::newRow("spacing change after a sheet disables output")
            << QStringList{toplama, eldeli, hazirla, "ComboBox7=Büyük satır boşluğu"}
            << QStringList{"ButtonBak.enabled=0", "ButtonYazdir.enabled=0", "ButtonHazirla.enabled=1"};
        // Choosing the spacing already shown still fires activated, since steps emit it, and still
        // invalidates the sheet.
        QTest::newRow("same spacing again also disables output")
            << QStringList{toplama, eldeli, hazirla, "ComboBox7=Normal satır boşluğu"}
            << QStringList{"ButtonBak.enabled=0"};
        QTest::newRow("option change keeps the sheet")
            << QStringList{toplama, eldeli, hazirla, "ComboBox3=2", "ComboBox4=2"}
            << QStringList{"ButtonBak.enabled=1", "ButtonYazdir.enabled=1", "ComboBox4.items=1|2"};
        // Choosing the same kind again restores its defaults, invalidates the sheet and hides the
        // copy list, while a new operation (833) leaves the copy list shown.
        QTest::newRow("same kind again restores its defaults")
            << QStringList{toplama, eldeli, "ComboBox3=4", "ComboBox4=4", hazirla, eldeli}
            << QStringList{"ComboBox3.selected=3", "ComboBox4.items=1|2|3|4", "ComboBox4.selected=2",
                           "ButtonBak.enabled=0", "ButtonYazdir.enabled=0", "ButtonHazirla.enabled=1",
                           "ComboBox5.visible=0", "Label7.visible=0"};
        QTest::newRow("new operation after a sheet")
            << QStringList{toplama, eldeli, hazirla, "ComboBox1=Çarpma"}
            << QStringList{"ComboBox2.count=9", "ComboBox2.selected=", "ButtonHazirla.enabled=0",
                           "ButtonBak.enabled=0", "ButtonYazdir.enabled=0", "ComboBox3.visible=0",
                           "ComboBox4.visible=0", "Label6.visible=0", "ComboBox3.count=0",
                           "ComboBox6.items=Alt alta işlem|Yan yana işlem", "ComboBox5.visible=1"};
        QTest::newRow("same operation again empties the kind")
            << QStringList{toplama, eldeli, toplama}
            << QStringList{"ComboBox2.count=6", "ComboBox2.selected=", "ButtonHazirla.enabled=0"};
    }
    // A failing step fails the row before any expectation is checked.
    void cascade()
    {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, expected);
        const QString error = steps(actions);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        checkAll(expected);
    }

    // options are the five texts the generator is expected to receive: operation, kind, option 1,
    // option 2, layout; hidden option lists give empty texts, and untouched lists give their
    // defaults.
    void generatorGetsTheLists_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QStringList>("options"); // operation, kind, option 1, option 2, layout
        QTest::newRow("addition with carry, 4 and 3 digits")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama", "ComboBox3=4", "ComboBox4=3"}
            << QStringList{"Toplama", "Eldeli Toplama", "4", "3", "Alt alta işlem"};
        QTest::newRow("missing subtrahend in row form")
            << QStringList{"ComboBox1=Çıkarma", "ComboBox2=Verilmeyenli Çıkarma", "ComboBox6=Yan yana işlem"}
            << QStringList{"Çıkarma", "Verilmeyenli Çıkarma", "2", "2", "Yan yana işlem"};
        QTest::newRow("kind without options")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=20'den Küçük Sayılarla"}
            << QStringList{"Toplama", "20'den Küçük Sayılarla", "", "", "Alt alta işlem"};
        QTest::newRow("multiplication table without zero")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Çarpım Tablosu", "ComboBox3=7", "ComboBox4=H"}
            << QStringList{"Çarpma", "Çarpım Tablosu", "7", "H", "Alt alta işlem"};
    }
    // The request runs the kind's generator on the shared random source with
    // the texts the lists show; row 3 is left to the generator.
    void generatorGetsTheLists()
    {
        QFETCH(QStringList, actions);
        QFETCH(QStringList, options);
        // Three seeds, one near the top of the 32-bit range. Each pass re-runs the actions, seeds
        // the shared source and requests a sheet, then runs the generator on a private source with
        // the same seed; equal tables and equal final states show the window makes exactly the
        // generator's draws and no others.
        for (uint32_t seed : {1u, 77u, 4000000000u}) {
            QVERIFY(steps(actions).isEmpty());
            randomSource().seed(seed);
            QVERIFY(steps({QStringLiteral("click:ButtonHazirla")}).isEmpty());
            const uint64_t after = randomSource().state();

            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            // One extra column so that slot SoruSayisi, counted from 1, is a valid index.
            QuestionTable expected(SatirSayisi, SoruSayisi + 1);
            dortIslemUret(rng, {options[0], options[1], options[2], options[3], options[4]}, dialogs, expected);
            QCOMPARE(*w().questionTable(), expected);
            QCOMPARE(after, rng.state());
        }
    }

    // Creating a second window must leave the shared random state as set; otherwise the seed
    // init() sets before creating the window would be lost.
    void doesNotSeed()
    {
        randomSource().setState(0x1234567890ull);
        TFormSorulikAltAltaTamSayfa other;
        other.FormCreate();
        QCOMPARE(randomSource().state(), 0x1234567890ull);
    }

    // The column form takes addition and multiplication, long division takes division in columns,
    // and the row template takes any row layout and any row-only kind.
    void templateRule_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("addition in columns")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama"} << "QuickRep1";
        QTest::newRow("multiplication in columns")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Eldesiz çarpma"} << "QuickRep1";
        QTest::newRow("division in columns is long division")
            << QStringList{"ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)"} << "QuickRep2";
        QTest::newRow("division in a row")
            << QStringList{"ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)", "ComboBox6=Yan yana işlem"}
            << "QuickRepYanyana";
        QTest::newRow("subtraction in a row")
            << QStringList{"ComboBox1=Çıkarma", "ComboBox2=Bol Sıfırlı Çıkarma", "ComboBox6=Yan yana işlem"}
            << "QuickRepYanyana";
        QTest::newRow("row-only kind")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=İkiden fazla sayı ile"} << "QuickRepYanyana";
    }
    // Only the chosen template gets the questions; preview and print use it.
    void templateRule()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, chosen);
        // Snapshots come before any request, so untouched templates are compared with their start
        // content.
        QMap<QString, QStringList> before;
        for (const char *name : kTemplates)
            before[QString::fromLatin1(name)] = snapshot(page(QString::fromLatin1(name)));

        QVERIFY(steps(actions + QStringList{"click:ButtonHazirla", "click:ButtonBak", "click:ButtonYazdir"})
                    .isEmpty());
        // One copy everywhere, because the copy list starts at 1.
        QCOMPARE(m_output->jobs,
                 (QStringList{"preview:" + chosen, QStringLiteral("print:%1x1 all:1,1,1").arg(chosen)}));

        const QuestionTable &t = *w().questionTable();
        for (const char *n : kTemplates) {
            const QString name = QString::fromLatin1(n);
            if (name != chosen) {
                // The rule lines of the column form follow the generator whatever the layout.
                if (name == QLatin1String("QuickRep1") && chosen == QLatin1String("QuickRepYanyana"))
                    continue;
                QVERIFY2(snapshot(page(name)) == before[name], qPrintable(name + QStringLiteral(" changed")));
            }
        }
        PageTemplate &p = page(chosen);
        // Slots 1, 5 and 35 are sampled; each template's cells are compared with the table rows it
        // is filled from.
        for (int slot : {1, 5, 35}) {
            if (chosen == QLatin1String("QuickRep1")) {
                QCOMPARE(p.text(columnCells(slot).upper), t(UstSayi, slot));
                QCOMPARE(p.text(columnCells(slot).lower), t(AltSayi, slot));
            } else if (chosen == QLatin1String("QuickRep2")) {
                QCOMPARE(p.text(divisionCells(slot).dividend), t(UstSayi, slot));
                QCOMPARE(p.text(divisionCells(slot).divisor), t(AltSayi, slot));
            } else {
                QCOMPARE(p.text(rowCell(slot)), t(YanYana, slot));
            }
        }
        // The row text is generated whatever the layout, so the row comparison never passes on
        // empty text.
        QVERIFY(!t(YanYana, 1).isEmpty());
    }

    // width and sign are the expected rule of the column form after the last request; the third
    // row shows that a division request leaves the rule its earlier subtraction request set.
    void ruleLines_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("sign");
        const QString hazirla = QStringLiteral("click:ButtonHazirla");
        QTest::newRow("single-digit addition: 30 px")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=Tek Basamaklı Sayılarla", hazirla} << 30 << "+";
        QTest::newRow("four-digit multiplication in a row still sets the columns")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Çok basamaklı sayılarla eldeli", "ComboBox3=4",
                           "ComboBox6=Yan yana işlem", hazirla}
            << 62 << "x";
        QTest::newRow("division leaves the last rule")
            << QStringList{"ComboBox1=Çıkarma", "ComboBox2=Onluk Bozarak Çıkarma", "ComboBox3=3", hazirla,
                           "ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)", hazirla}
            << 52 << "-";
    }
    void ruleLines()
    {
        QFETCH(QStringList, actions);
        QFETCH(int, width);
        QFETCH(QString, sign);
        QVERIFY(steps(actions).isEmpty());
        const PageTemplate &p = page(QStringLiteral("QuickRep1"));
        // The rule ends at the upper number's right edge and the sign starts width pixels to its
        // left: a number ending at 200 with width 30 gives a rule from 171 to 200 and a sign
        // starting at 171.
        for (int slot : {1, 23, 50}) {
            const ColumnCells c = columnCells(slot);
            const QRect number = p.element(c.upper).box;
            QCOMPARE(p.element(c.rule).box.width(), width);
            QCOMPARE(p.element(c.rule).box.right(), number.right());
            QCOMPARE(p.element(c.sign).box.left(), number.right() + 1 - width);
            QCOMPARE(p.text(c.sign), sign);
        }
    }

    // The teacher line is "Hazırlayan: " followed by the name exactly as typed, blanks included,
    // and empty when no name is given; the date is copied verbatim, empty or not.
    void footer_data()
    {
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("teacherLine");
        QTest::newRow("no teacher") << "" << "05/03/2011" << "";
        QTest::newRow("teacher Ali") << "Ali" << "05/03/2011" << "Hazırlayan: Ali";
        QTest::newRow("blanks only, date as typed") << "  " << "5 Mart  2011" << "Hazırlayan:   ";
        QTest::newRow("date cleared") << "Ayşe Işık" << "" << "Hazırlayan: Ayşe Işık";
    }
    // Every request writes the footer of all three templates.
    void footer()
    {
        QFETCH(QString, teacher);
        QFETCH(QString, date);
        QFETCH(QString, teacherLine);
        // The fields are set before the request, which reads them.
        w().teacherEdit()->setText(teacher);
        w().dateEdit()->setText(date);
        QVERIFY(steps({"ComboBox1=Toplama", "ComboBox2=20'den Küçük Sayılarla", "click:ButtonHazirla"}).isEmpty());
        for (const char *n : kTemplates) {
            const PageTemplate &p = page(QString::fromLatin1(n));
            const FooterNames names = footerNames(p);
            QVERIFY2(p.text(names.teacher) == teacherLine, n);
            QVERIFY2(p.text(names.date) == date, n);
        }
    }

    // A big spacing hides every other row of the column form, or of the long-division form for
    // division kinds; a row-layout request leaves the column form's rows as the previous request
    // left them, and a row-only kind applies no spacing at all.
    void spacing_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<bool>("columnEvenRows");
        QTest::addColumn<bool>("divisionEvenRows");
        const QString hazirla = QStringLiteral("click:ButtonHazirla");
        const QString buyuk = QStringLiteral("ComboBox7=Büyük satır boşluğu");
        const QStringList eldeli{"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama"};
        QTest::newRow("normal spacing prints every row") << eldeli + QStringList{hazirla} << true << true;
        QTest::newRow("big spacing on the column form") << eldeli + QStringList{buyuk, hazirla} << false << true;
        QTest::newRow("big spacing on division goes to long division")
            << QStringList{"ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)", buyuk, hazirla} << true << false;
        QTest::newRow("normal spacing brings the rows back")
            << eldeli + QStringList{buyuk, hazirla, "ComboBox7=Normal satır boşluğu", hazirla} << true << true;
        QTest::newRow("row layout applies no spacing")
            << eldeli + QStringList{buyuk, hazirla, "ComboBox6=Yan yana işlem", hazirla} << false << true;
        QTest::newRow("row-only kind ignores a big spacing")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=İkiden fazla sayı ile", buyuk, hazirla} << true << true;
    }
    void spacing()
    {
        QFETCH(QStringList, actions);
        QFETCH(bool, columnEvenRows);
        QFETCH(bool, divisionEvenRows);
        QVERIFY(steps(actions).isEmpty());
        const PageTemplate &q1 = page(QStringLiteral("QuickRep1"));
        const PageTemplate &q2 = page(QStringLiteral("QuickRep2"));
        for (int slot : {6, 20, 46}) {
            QCOMPARE(q1.element(columnCells(slot).upper).visible, columnEvenRows);
            QCOMPARE(q1.element(columnCells(slot).rule).visible, columnEvenRows);
        }
        for (int slot : {6, 30}) {
            QCOMPARE(q2.element(divisionCells(slot).dividend).visible, divisionEvenRows);
            QCOMPARE(q2.element(divisionCells(slot).vertical).visible, divisionEvenRows);
        }
        // Slot 11 of the column form and the divisor of slot 35 stay visible in every case.
        QVERIFY(q1.element(columnCells(11).upper).visible);
        QVERIFY(q2.element(divisionCells(35).divisor).visible);
    }

    // Each answer here is one the window must refuse as a whole number.
    void answerNotANumber_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("a word") << "beş";
        QTest::newRow("empty") << "";
        QTest::newRow("decimal comma") << "2,5";
        QTest::newRow("digits and letters") << "7a";
    }
    // The request stops with the conversion message; the last sheet stays
    // previewable and printable as it was.
    void answerNotANumber()
    {
        QFETCH(QString, answer);
        // The queued "4" answers the question this kind asks on each request, producing a sheet;
        // copies are then set to 3.
        QVERIFY(steps({"ComboBox1=Çarpma", "ComboBox2=Çok basamaklı sayılarla basit", "answer:4",
                       "click:ButtonHazirla", "ComboBox5=3"})
                    .isEmpty());
        QStringList pages;
        for (const char *n : kTemplates)
            pages << snapshot(page(QString::fromLatin1(n)));
        const QString upper = page(QStringLiteral("QuickRep1")).text(columnCells(1).upper);
        // Cleared so that only the second request's dialog lines are compared.
        m_dialogs->log.clear();

        QVERIFY(steps({"answer:" + answer, "click:ButtonHazirla"}).isEmpty());
        QCOMPARE(m_dialogs->log,
                 (QStringList{"input:Çarpma işleminde en büyük rakam kaç olsun?=" + answer,
                              QStringLiteral("error:\"%1\" geçerli bir tam sayı değil.").arg(answer)}));
        QStringList after;
        for (const char *n : kTemplates)
            after << snapshot(page(QString::fromLatin1(n)));
        QCOMPARE(after, pages);
        checkAll({"ButtonBak.enabled=1", "ButtonYazdir.enabled=1", "ComboBox5.visible=1", "ComboBox5.selected=3",
                  "Label7.visible=1"});
        // The failed request clears the question table, although the templates keep the last
        // sheet.
        for (int slot = 1; slot <= SoruSayisi; ++slot)
            QVERIFY(w().questionTable()->operator()(UstSayi, slot).isEmpty());

        QVERIFY(steps({"click:ButtonBak", "click:ButtonYazdir"}).isEmpty());
        // Preview and print still use the kept sheet with the 3 copies chosen before.
        QCOMPARE(m_output->jobs, (QStringList{"preview:QuickRep1", "print:QuickRep1x3 all:3,3,3"}));
        QCOMPARE(page(QStringLiteral("QuickRep1")).text(columnCells(1).upper), upper);
    }

    // FormActivate must set the copy list back to 1 without changing whether it is shown, before
    // any sheet as well as after 12 or 40 were chosen.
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
        const bool shown = list(QStringLiteral("ComboBox5"))->isVisibleTo(&w());
        w().FormActivate();
        checkAll({"ComboBox5.selected=1"});
        QCOMPARE(list(QStringLiteral("ComboBox5"))->isVisibleTo(&w()), shown);
    }

    void printCopies_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QString>("job");
        QTest::newRow("seven column sheets")
            << QStringList{"ComboBox1=Toplama", "ComboBox2=Eldeli Toplama"} << "7" << "QuickRep1";
        QTest::newRow("forty long-division sheets")
            << QStringList{"ComboBox1=Bölme", "ComboBox2=Temel bölme (2-3. sınıf)"} << "40" << "QuickRep2";
        QTest::newRow("one row sheet")
            << QStringList{"ComboBox1=Çarpma", "ComboBox2=Kısa yoldan çarpma"} << "1" << "QuickRepYanyana";
    }
    // One job holding N copies; every template falls back to one copy, so a
    // second print reads the list again.
    void printCopies()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, copies);
        QFETCH(QString, job);
        // The copy count is chosen after the request, since the request sets the copy list back to
        // 1 (the "sheet ready" row).
        QVERIFY(steps(actions + QStringList{"click:ButtonHazirla", "ComboBox5=" + copies, "click:ButtonYazdir"})
                    .isEmpty());
        const QString expected = QStringLiteral("print:%1x%2 all:%2,%2,%2").arg(job, copies);
        QCOMPARE(m_output->jobs, QStringList{expected});
        for (const char *n : kTemplates)
            QCOMPARE(page(QString::fromLatin1(n)).copies(), 1);

        // A second print without touching the list reprints the same count; choosing 2 then gives
        // a two-copy job.
        QVERIFY(steps({"click:ButtonYazdir"}).isEmpty());
        QCOMPARE(m_output->jobs, (QStringList{expected, expected}));
        QVERIFY(steps({"ComboBox5=2", "click:ButtonYazdir"}).isEmpty());
        QCOMPARE(m_output->jobs.last(), QStringLiteral("print:%1x2 all:2,2,2").arg(job));
    }

    // Second in the creation order; the main menu's button shows it.
    void mainMenuShowsIt()
    {
        // Index 1 is the second entry of the creation order.
        QVERIFY(windowEntries().size() >= 2);
        QCOMPARE(windowEntries().at(1).className, QStringLiteral("TFormSorulikAltAltaTamSayfa"));
        // createAll leaves the window hidden until the main window's button is clicked.
        WindowSet set;
        set.createAll();
        SorulikWindow *dort = set.find(QStringLiteral("TFormSorulikAltAltaTamSayfa"));
        QVERIFY(dort);
        QVERIFY(!dort->isVisible());
        auto *button = set.find(QStringLiteral("TFormSorulikAna"))->findChild<QPushButton *>(QStringLiteral("ButtonDort"));
        QVERIFY(button->isEnabled());
        button->click();
        QVERIFY(dort->isVisible());
    }
};

// With testregistry.h included ahead of this file, this registers the test case under the file's
// base name, run as "tests_<folder> tst_dortislem_window"; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestDortIslemWindow)
#include "tst_dortislem_window.moc"
