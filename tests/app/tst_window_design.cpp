// Every topic window as designed: its title and size, and where each control
// sits and what it says when the window opens on a given day.

#include "app/windowset.h"
#include "core/brand.h"
#include "core/window.h"
#include "windowtest.h"

#include <QtTest>

#include <algorithm>

namespace {

// One expected design per topic window: the class name that picks the window's entry, the title
// and size it must open with, and the day it opens on, which fixes every date the window writes.
struct Design
{
    // Matched against WindowEntry::className in makeWindow and used as the name of the data rows.
    QString window;
    QString title;
    QSize size;
    // Handed to the fixture as the window's day; the rows expect it written day/month/year with
    // two digits each, so {2008, 12, 28} reads "28/12/2008" in Edit2 and Panel2.
    QDate today;
};

const Design fractionExercises{"TFormSorulikKesirAlistirma", "Kesir Alıştırmaları", {200, 233}, {2008, 12, 28}};
const Design olculer{"TFormSorulikOlculer", "Ölçüler", {205, 249}, {2009, 4, 12}};
const Design ondalik{"TFormSorulikOndalik", "Ondalık Sayılar", {248, 209}, {2009, 3, 7}};
const Design ritmik{"TFormSorulikRitmik", "Ritmik Sayılar", {213, 399}, {2010, 1, 22}};
const Design romen{"TFormSorulikRomen", "Romen Rakamları", {205, 199}, {2010, 1, 16}};
const Design hour{"TFormSorulikSaat", "Saat", {208, 296}, {2010, 1, 23}};
const Design sayilar{"TFormSorulikSayilar", "Sayı Alıştırmaları", {205, 248}, {2009, 6, 2}};
// titleAndSize_data makes one row for each element here, while controls_data names its windows one
// by one, so a window added here gets its control rows only when they are written there too.
const Design designs[] = {fractionExercises, olculer, ondalik, ritmik, romen, hour, sayilar};

// Searches the registered entries in order for the class name; qFatal ends the whole test run when
// none matches, so a misspelt name stops the tests at once rather than handing back no window.
std::unique_ptr<SorulikWindow> makeWindow(const QString &className)
{
    const auto &entries = windowEntries();
    const auto e = std::find_if(entries.begin(), entries.end(),
                                [&](const WindowEntry &w) { return w.className == className; });
    if (e == entries.end())
        qFatal("no window %s", qPrintable(className));
    WindowSet none; // a topic window needs no other window
    return e->create(none);
}

} // namespace

// Every row opens its own window through open, and the checks then read that window through w().
class TestWindowDesign : public WindowFixture<SorulikWindow>
{
    Q_OBJECT

    void open(const QString &window, const QDate &today)
    {
        // The factory captures the name by reference, so it is valid only while open runs.
        setUpWindow([&] { return makeWindow(window); }, today);
    }

private slots:
    // One row per design, named after the window class, carrying all four expected values.
    void titleAndSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        for (const Design &d : designs)
            QTest::newRow(qPrintable(d.window)) << d.window << d.today << d.title << d.size;
    }
    // Title and size are compared whole: the title must match letter for letter, Turkish letters
    // included, and the size in both width and height.
    void titleAndSize()
    {
        QFETCH(QString, window);
        QFETCH(QDate, today);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        open(window, today);
        QCOMPARE(w().windowTitle(), title);
        QCOMPARE(w().size(), size);
    }

    // One row per control, named "window.control", for example
    // "TFormSorulikKesirAlistirma.Label1", so a failure names the window and the control together.
    void controls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box"); // labels and check boxes: only the corner counts
        QTest::addColumn<QString>("text");
        // Each row copies its design's class name and day, so every control row opens its window
        // afresh on the right date.
        const auto row = [](const Design &d, const char *name, const QRect &box, const QString &text) {
            QTest::addRow("%s.%s", qPrintable(d.window), name)
                << d.window << d.today << QString::fromLatin1(name) << box << text;
        };
        // Zero width and height mark a control whose size is not checked; controls then compares
        // only its top-left corner.
        row(fractionExercises, "Label1", {8, 56, 0, 0}, "İşlem :");
        row(fractionExercises, "ComboBox1", {64, 48, 120, 21}, "");
        row(fractionExercises, "Label2", {8, 80, 0, 0}, "Tam/Basit");
        row(fractionExercises, "ComboBox2", {64, 72, 120, 21}, "");
        row(fractionExercises, "Label3", {8, 104, 0, 0}, "Sütun :");
        row(fractionExercises, "ComboBox3", {64, 96, 121, 21}, "İki Sütun");
        row(fractionExercises, "Label4", {8, 128, 0, 0}, "Öğrtm.");
        row(fractionExercises, "Edit1", {64, 120, 121, 21}, "");
        row(fractionExercises, "Label5", {8, 152, 0, 0}, "Tarih");
        // Edit2 opens with the design's day, 2008-12-28, written as "28/12/2008".
        row(fractionExercises, "Edit2", {64, 144, 121, 21}, "28/12/2008");
        row(fractionExercises, "ButtonKesirHazirla", {8, 176, 70, 25}, "Yeni Hazırla");
        row(fractionExercises, "ButtonKesirBak", {85, 176, 50, 25}, "Bak");
        row(fractionExercises, "ButtonKesirYazdir", {144, 176, 50, 25}, "Yazdır");
        // Every window's Panel1 shows siteName(), so these rows expect whatever that function
        // returns rather than a fixed text.
        row(fractionExercises, "Panel1", {8, 8, 185, 25}, siteName());
        // Panel2 joins a wording with the same day as Edit2; the wording differs between windows
        // ("Yapım tarihi" here, "Yayın tarihi" in others), so each row keeps its own window's
        // form.
        row(fractionExercises, "Panel2", {8, 208, 185, 17}, "Yapım tarihi: 28/12/2008");

        row(olculer, "Label1", {8, 52, 0, 0}, "İşlem :");
        row(olculer, "ComboBox1", {56, 48, 140, 21}, "");
        row(olculer, "Label7", {8, 76, 0, 0}, "Seviye");
        row(olculer, "ComboBox5", {56, 72, 140, 21}, "");
        row(olculer, "Label2", {8, 100, 0, 0}, "Sütun");
        row(olculer, "ComboBox2", {56, 96, 140, 21}, "İki Sütun");
        row(olculer, "Label3", {8, 124, 0, 0}, "Öğretmen");
        row(olculer, "Edit1", {56, 120, 140, 21}, "");
        row(olculer, "Label4", {8, 148, 0, 0}, "Tarih");
        row(olculer, "Edit2", {56, 144, 140, 21}, "12/04/2009");
        row(olculer, "Label6", {8, 172, 0, 0}, "Yazdırma sayısı (Kopya) :");
        row(olculer, "ComboBox4", {128, 168, 68, 21}, "1");
        row(olculer, "ButtonHazirla", {8, 192, 70, 25}, "Yeni Hazırla");
        row(olculer, "ButtonBak", {85, 192, 50, 25}, "Bak");
        row(olculer, "ButtonYazdir", {144, 192, 50, 25}, "Yazdır");
        row(olculer, "Panel1", {8, 8, 190, 25}, siteName());
        row(olculer, "Panel2", {8, 224, 190, 17}, "Yayın tarihi: 12/04/2009");

        row(ondalik, "Label1", {8, 56, 0, 0}, "İşlem :");
        row(ondalik, "ComboBox1", {64, 48, 177, 21}, "");
        row(ondalik, "Label3", {8, 80, 0, 0}, "Sütun :");
        row(ondalik, "ComboBox3", {64, 72, 121, 21}, "İki Sütun");
        row(ondalik, "Label4", {8, 104, 0, 0}, "Öğrtm.");
        row(ondalik, "Edit1", {64, 96, 121, 21}, "");
        row(ondalik, "Label5", {8, 128, 0, 0}, "Tarih");
        row(ondalik, "Edit2", {64, 120, 121, 21}, "07/03/2009");
        // Bevel1 gets a full box and an empty text, so both its position and its size are checked.
        row(ondalik, "Bevel1", {192, 72, 49, 73}, "");
        row(ondalik, "ButtonKesirHazirla", {8, 152, 80, 25}, "Yeni Hazırla");
        row(ondalik, "ButtonKesirBak", {93, 152, 70, 25}, "Bak");
        row(ondalik, "ButtonKesirYazdir", {168, 152, 70, 25}, "Yazdır");
        row(ondalik, "Panel1", {8, 8, 233, 25}, siteName());
        row(ondalik, "Panel2", {8, 184, 233, 17}, "Yapım tarihi: 07/03/2009");

        // The check boxes carry zero-size boxes, so only their corners and captions are checked.
        row(ritmik, "CheckBox1", {32, 39, 0, 0}, "1'er");
        row(ritmik, "CheckBox2", {32, 62, 0, 0}, "2'şer");
        row(ritmik, "CheckBox3", {32, 85, 0, 0}, "3'er");
        row(ritmik, "CheckBox4", {32, 108, 0, 0}, "4'er");
        row(ritmik, "CheckBox5", {32, 127, 0, 0}, "5'er");
        row(ritmik, "CheckBox6", {135, 39, 0, 0}, "6'şar");
        row(ritmik, "CheckBox7", {135, 62, 0, 0}, "7'şer");
        row(ritmik, "CheckBox8", {135, 85, 0, 0}, "8'er");
        row(ritmik, "CheckBox9", {135, 108, 0, 0}, "9'ar");
        row(ritmik, "CheckBox10", {135, 131, 0, 0}, "10'ar");
        row(ritmik, "Panel1", {8, 8, 190, 25}, siteName());
        row(ritmik, "Label2", {15, 159, 0, 0}, "En Küçük Sayı");
        // The smallest and largest number open with the texts "0" and "100", compared as strings.
        row(ritmik, "Edit3", {111, 160, 88, 21}, "0");
        row(ritmik, "Label5", {15, 184, 0, 0}, "En Büyük Sayı");
        row(ritmik, "Edit4", {111, 185, 88, 21}, "100");
        row(ritmik, "Label1", {15, 211, 0, 0}, "Yön:");
        row(ritmik, "ComboBox1", {60, 212, 140, 21}, "Karışık say");
        row(ritmik, "Label7", {15, 238, 0, 0}, "Biçim:");
        row(ritmik, "ComboBox2", {60, 239, 140, 21}, "Karışık olsun");
        row(ritmik, "Label3", {15, 265, 0, 0}, "Öğrtm.");
        row(ritmik, "Edit1", {60, 266, 140, 21}, "");
        row(ritmik, "Label4", {15, 289, 0, 0}, "Tarih");
        row(ritmik, "Edit2", {60, 290, 140, 21}, "22/01/2010");
        row(ritmik, "Label6", {13, 322, 0, 0}, "Yazdırma sayısı (Kopya) :");
        row(ritmik, "ComboBox4", {135, 317, 68, 21}, "1");
        row(ritmik, "ButtonHazirla", {15, 341, 78, 25}, "Yeni Hazırla");
        row(ritmik, "ButtonBak", {98, 341, 50, 25}, "Bak");
        row(ritmik, "ButtonYazdir", {155, 341, 50, 25}, "Yazdır");
        row(ritmik, "Panel2", {15, 373, 190, 17}, "Yayın tarihi: 22/01/2010");

        row(romen, "Panel1", {8, 8, 190, 25}, siteName());
        row(romen, "Label1", {7, 40, 0, 0}, "En büyük sayı kaç olsun :");
        row(romen, "ComboBox1", {137, 39, 55, 21}, "10");
        row(romen, "Label3", {5, 71, 0, 0}, "Öğrtm.");
        row(romen, "Edit1", {47, 66, 145, 21}, "");
        row(romen, "Label4", {5, 95, 0, 0}, "Tarih");
        row(romen, "Edit2", {47, 90, 145, 21}, "16/01/2010");
        row(romen, "Label6", {7, 122, 0, 0}, "Yazdırma sayısı (Kopya) :");
        row(romen, "ComboBox4", {137, 117, 55, 21}, "1");
        row(romen, "ButtonHazirla", {9, 141, 70, 25}, "Yeni Hazırla");
        row(romen, "ButtonBak", {86, 141, 50, 25}, "Bak");
        row(romen, "ButtonYazdir", {145, 141, 50, 25}, "Yazdır");
        row(romen, "Panel2", {9, 173, 190, 17}, "Yayın tarihi: 16/01/2010");

        row(hour, "Panel1", {8, 8, 190, 25}, siteName());
        row(hour, "CheckBox1", {30, 39, 0, 0}, "Tam saat");
        row(hour, "CheckBox2", {30, 62, 0, 0}, "Yarım saat");
        row(hour, "CheckBox3", {30, 85, 0, 0}, "Çeyrek saat");
        row(hour, "CheckBox4", {30, 108, 0, 0}, "5'er dakika");
        row(hour, "CheckBox5", {8, 139, 0, 0}, "24'lük olabilir");
        row(hour, "Label3", {8, 160, 0, 0}, "Öğrtm.");
        row(hour, "Edit1", {60, 162, 140, 21}, "");
        row(hour, "Label4", {8, 185, 0, 0}, "Tarih");
        row(hour, "Edit2", {60, 186, 140, 21}, "23/01/2010");
        row(hour, "Label6", {8, 212, 0, 0}, "Yazdırma sayısı (Kopya) :");
        row(hour, "ComboBox4", {160, 213, 40, 21}, "1");
        row(hour, "ButtonHazirla", {15, 237, 80, 25}, "Yeni Hazırla");
        row(hour, "ButtonBak", {100, 237, 45, 25}, "Bak");
        row(hour, "ButtonYazdir", {151, 237, 50, 25}, "Yazdır");
        row(hour, "Panel2", {10, 268, 190, 17}, "Yayın tarihi: 23/01/2010");

        row(sayilar, "Label1", {8, 52, 0, 0}, "İşlem :");
        row(sayilar, "ComboBox1", {56, 48, 140, 21}, "");
        row(sayilar, "Label5", {8, 76, 0, 0}, "Basamak :");
        row(sayilar, "ComboBox3", {56, 72, 140, 21}, "3");
        row(sayilar, "Label2", {8, 100, 0, 0}, "Sütun");
        row(sayilar, "ComboBox2", {56, 96, 140, 21}, "İki Sütun");
        row(sayilar, "Label3", {8, 124, 0, 0}, "Öğretmen");
        row(sayilar, "Edit1", {56, 120, 140, 21}, "");
        row(sayilar, "Label4", {8, 148, 0, 0}, "Tarih");
        row(sayilar, "Edit2", {56, 144, 140, 21}, "02/06/2009");
        row(sayilar, "Label6", {8, 172, 0, 0}, "Yazdırma sayısı (Kopya) :");
        row(sayilar, "ComboBox4", {128, 168, 68, 21}, "1");
        row(sayilar, "ButtonHazirla", {8, 192, 70, 25}, "Yeni Hazırla");
        row(sayilar, "ButtonBak", {85, 192, 50, 25}, "Bak");
        row(sayilar, "ButtonYazdir", {144, 192, 50, 25}, "Yazdır");
        row(sayilar, "Panel1", {8, 8, 190, 25}, siteName());
        row(sayilar, "Panel2", {8, 224, 190, 17}, "Yayın tarihi: 02/06/2009");
    }
    // Opens the row's window on its day, finds the named control, then checks where it sits and
    // what it says.
    void controls()
    {
        QFETCH(QString, window);
        QFETCH(QDate, today);
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, text);
        open(window, today);
        // findChild searches all descendants, so a control placed inside a panel is found as well
        // as one directly on the window.
        const QWidget *c = w().findChild<QWidget *>(name);
        // The message carries the control's name, so a control that is not found is named in the
        // failure.
        QVERIFY2(c, qPrintable(name));
        // Both pos() and geometry() are given in the parent's coordinates, so every box in the
        // rows is measured from the control's parent, which need not be the window itself.
        if (box.width() == 0)
            QCOMPARE(c->pos(), box.topLeft());
        else
            QCOMPARE(c->geometry(), box);
        // The text is read through SorulikWindow::controlText, so rows with an empty text expect
        // it to give an empty string for that control, as for Edit1 and ComboBox1.
        QCOMPARE(SorulikWindow::controlText(c), text);
    }
};

QTEST_MAIN(TestWindowDesign)
#include "tst_window_design.moc"
