// The classic generator's window in this process: its controls and menus,
// choosing a kind, the help items, the completion note, Enter and the
// caption timer.

#include "core/brand.h"
#include "eski_testsupport.h"
#include "tools/eski/kinds.h"
#include "tools/eski/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

using namespace eskitest;

namespace {

// Returns the texts of all entries of a combo box, in order; an empty box gives an empty list.
QStringList items(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

// Returns the numbers from..to inclusive as strings. For example, numbers(3, 5) gives "3", "4",
// "5"; it returns an empty list when from is greater than to.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// Returns the text of the label named LabelN; for example, n = 7 reads the completion note Label7.
QString labelText(const Bench &b, int n)
{
    return b.control<QLabel>(QStringLiteral("Label%1").arg(n))->text();
}

// Uses isVisibleTo on the window, so the answer is right while the test window is not on screen.
// The findChild result is not checked, so the name must exist.
bool shown(const Bench &b, const QString &name)
{
    return b.window->findChild<QWidget *>(name)->isVisibleTo(b.window.get());
}

// Lists the controls that belong to a kind's settings. All of them are hidden at start and again
// while a help text is shown.
const QString kSettingControls[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                                    "Edit1",  "ComboBox1", "ComboBox2", "CheckBox1", "Button1"};

} // namespace

class TestEskiWindow : public QObject
{
    Q_OBJECT
private slots:
    // Positions are relative to the client area below the menu bar. A width of -1 marks a label
    // whose size is left unchecked; only its position and text are compared.
    void controlsAtTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("Edit1") << "Edit1" << QRect(8, 136, 65, 21) << "0";
        QTest::newRow("ComboBox1") << "ComboBox1" << QRect(8, 168, 65, 21) << "";
        QTest::newRow("ComboBox2") << "ComboBox2" << QRect(8, 200, 65, 21) << "";
        QTest::newRow("CheckBox1") << "CheckBox1" << QRect(56, 224, 17, 33) << "";
        QTest::newRow("Button1") << "Button1" << QRect(64, 304, 97, 25) << "Ödev Hazırla >>";
        QTest::newRow("Label8") << "Label8" << QRect(8, 0, -1, -1) << "Açıklama:";
        QTest::newRow("Label2") << "Label2" << QRect(8, 104, -1, -1) << "Aşağıdaki boşlukları eksiksiz doldurunuz!";
        QTest::newRow("Label3") << "Label3" << QRect(80, 136, -1, -1) << "Alıştırma sayısı";
        QTest::newRow("Label4") << "Label4" << QRect(80, 168, -1, -1) << "";
        QTest::newRow("Label7") << "Label7" << QRect(24, 256, -1, -1) << "";
    }
    void controlsAtTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        Bench b;
        auto *w = b.window->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->pos(), geometry.topLeft());
        // Only rows with a positive width have their size compared.
        if (geometry.width() > 0)
            QCOMPARE(w->size(), geometry.size());
        QCOMPARE(SorulikWindow::controlText(w), text);
        // Below the menu bar, inside the 228 x 356 client area.
        QCOMPARE(w->parentWidget()->size(), QSize(228, 356));
        // In window coordinates the control sits one menu-bar height lower. For example, Edit1's
        // top of 136 becomes 136 plus the bar's height.
        QCOMPARE(w->mapTo(b.window.get(), QPoint()).y(),
                 geometry.top() + b.control<QMenuBar>(QStringLiteral("MainMenu1"))->height());
    }

    void windowAtCreation()
    {
        Bench b;
        QCOMPARE(b.window->width(), 228);
        // The window is as tall as the 356 client area plus the menu bar.
        QCOMPARE(b.window->height(), 356 + b.control<QMenuBar>(QStringLiteral("MainMenu1"))->height());
        QVERIFY(!(b.window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(b.window->windowTitle(), QStringLiteral("Nostalji - www.") + siteName());
        // Label1 starts with the first-version text, ending with a build date on its own indented
        // line.
        QVERIFY(labelText(b, 1).contains(QStringLiteral("\n  Sorulik Programının İlk Sürümüdür. \n")));
        QVERIFY(labelText(b, 1).endsWith(QStringLiteral("Son derleme tarihi :\n                             27.02.2007")));
        QVERIFY(shown(b, QStringLiteral("Label1")));
        QVERIFY(!shown(b, QStringLiteral("Label8")));
        for (const QString &c : kSettingControls)
            QVERIFY2(!shown(b, c), qPrintable(c));
        // No kind is chosen at start, and AlistirmaTuru reads 0.
        QCOMPARE(b.window->AlistirmaTuru(), 0);
        QCOMPARE(b.control<QLineEdit>(QStringLiteral("Edit1"))->maxLength(), 9);
        QCOMPARE(b.control<QComboBox>(QStringLiteral("ComboBox1"))->maxVisibleItems(), 9);

        // Reads the WindowText colour from the palette of the named widget.
        auto colour = [&](const char *name) {
            return b.window->findChild<QWidget *>(QString::fromLatin1(name))->palette().color(QPalette::WindowText);
        };
        QCOMPARE(colour("Label8"), QColor(Qt::red));
        QVERIFY(b.control<QLabel>(QStringLiteral("Label8"))->font().underline());
        QCOMPARE(colour("Label1"), QColor(0, 0, 128));
        QCOMPARE(colour("Label7"), QColor(Qt::red));
        QCOMPARE(b.control<QPushButton>(QStringLiteral("Button1"))->palette().color(QPalette::ButtonText),
                 QColor(Qt::red));
        // Button1 is the default button; enterPressesTheButton relies on this.
        QVERIFY(b.control<QPushButton>(QStringLiteral("Button1"))->isDefault());

        QTimer *timer = b.control<QTimer>(QStringLiteral("Timer1"));
        // The caption timer fires every 3000 ms.
        QCOMPARE(timer->interval(), 3000);
        // Only the real application lets it run by itself.
        QVERIFY(!timer->isActive());
    }

    void menuBarInOrder()
    {
        Bench b;
        auto *bar = b.control<QMenuBar>(QStringLiteral("MainMenu1"));
        QVERIFY(bar);
        const QList<QAction *> top = bar->actions();
        // There are exactly two top menus: the exercise submenus first, then help.
        QCOMPARE(top.size(), 2);
        QCOMPARE(top.at(0)->text(), QStringLiteral("&İşlemler"));
        QCOMPARE(top.at(0)->menu()->objectName(), QStringLiteral("N1"));
        QCOMPARE(top.at(1)->text(), QStringLiteral("&Yardım"));
        QCOMPARE(top.at(1)->menu()->objectName(), QStringLiteral("Hakknda1"));

        QStringList subs, exerciseItems;
        // Each submenu is recorded as objectName:text, and its items are collected in menu order.
        // The item index therefore runs across all submenus: there are 28 items, and indexes 15 to
        // 19 are checked below.
        for (QAction *sub : top.at(0)->menu()->actions()) {
            subs << sub->menu()->objectName() + u':' + sub->text();
            for (QAction *item : sub->menu()->actions())
                exerciseItems << item->objectName();
        }
        QCOMPARE(subs, (QStringList{"Toplama1:Toplama", "karma1:Çıkarma", "arpma1:Çarpma", "Blme1:Bölme",
                                    "ller1:Ölçüler", "SayOkuma1:Sayı Okuma"}));
        QCOMPARE(exerciseItems.size(), 28);
        QCOMPARE(exerciseItems.mid(15, 5),
                 (QStringList{"okbasamaklsaylarlaarpma1", "N101001000ilearma1", "Ondalklsaylarilearpma1",
                              "Ondalksaylar101001000ilearpma1", "Temelblmebalangveya23snf1"}));
        // Items can be found by object name anywhere in the window, which is how Bench::choose and
        // the driver reach them.
        QCOMPARE(b.window->findChild<QAction *>(QStringLiteral("N20denkksaylarilekarma1"))->text(),
                 QStringLiteral("20'den küçük sayılar ile çıkarma"));

        QStringList help;
        for (QAction *item : top.at(1)->menu()->actions())
            help << item->objectName() + u':' + item->text();
        QCOMPARE(help, (QStringList{"Programnkullanm1:Programın Kullanımı", "ProgramHakknda1:Program Hakkında",
                                    "ProgramcHakknda1:Programcı Hakkında", "SrmTarihi1:Sürüm Bilgileri",
                                    "Webadresleri1:Web adresleri"}));
    }

    void choosingAKind_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("list1");
        QTest::addColumn<QStringList>("list2");
        QTest::addColumn<QStringList>("captions"); // Label4, Label5, Label6
        // Each row gives a menu item and its expected code. It also gives the entries of both
        // lists, where empty means hidden, and the captions of Label4 to Label6. An empty third
        // caption means the check box and Label6 are hidden.
        QTest::newRow("101, one list and the box")
            << "Tekbasamaklsaylariletoplama1" << 101 << numbers(1, 9) << QStringList()
            << QStringList{"Sayıların en büyük değeri", "", "Sayılar sıfır içersin."};
        QTest::newRow("105, lists from 3 and from 2")
            << "kidenfazlasayiletoplama1" << 105 << numbers(3, 9) << numbers(2, 9)
            << QStringList{"Bir işlemde en fazla \nkaç sayı bulunsun?", "Sayılar en fazla kaç \nbasamaklı olsun?", ""};
        QTest::newRow("103, nothing to set") << "Eldelitoplamailemibasit1" << 103 << QStringList() << QStringList()
                                             << QStringList{"", "", ""};
        QTest::newRow("303, short lists") << "Eldesizarpma1" << 303 << numbers(1, 5) << numbers(1, 2)
                                          << QStringList{"1. sayı en fazla kaç \nbasamaklı olsun?",
                                                         "2. sayı en fazla kaç \nbasamaklı olsun?", ""};
        QTest::newRow("402, both lists and the box")
            << "leriblme345snf1" << 402 << numbers(2, 9) << numbers(1, 9)
            << QStringList{"Bölünen en fazla kaç \nbasamaklı olsun?", "Bölen en fazla kaç \nbasamaklı olsun?",
                           "Bölme işleminde bazen \nkalan olsun"};
        QTest::newRow("601, texts") << "leriseviye1" << 601 << QStringList{"Metre", "Litre", "Gram"}
                                    << QStringList{"Doğal Sayılı", "Ondalık Sayı"}
                                    << QStringList{" Hangi ölçü birimi kullanılsın?", " Hangi tür sayıları içersin?", ""};
        QTest::newRow("501, up to 15") << "Doalsayokuma1" << 501 << numbers(3, 15) << QStringList()
                                       << QStringList{" Sayılar en fazla\n kaç basamaklı olsun?", "", ""};
    }
    void choosingAKind()
    {
        QFETCH(QString, item);
        QFETCH(int, code);
        QFETCH(QStringList, list1);
        QFETCH(QStringList, list2);
        QFETCH(QStringList, captions);
        Bench b;
        // A press of another kind first: its note, count and choices must go.
        randomSource().seed(1);
        QVERIFY(b.press({QStringLiteral("Temelblmebalangveya23snf1"), QStringLiteral("4"), QStringLiteral("5"),
                         QStringLiteral("4"), true}));
        QVERIFY(shown(b, QStringLiteral("Label7")));

        QVERIFY(b.choose(item));
        QCOMPARE(b.window->AlistirmaTuru(), code);
        QVERIFY(!shown(b, QStringLiteral("Label7")));
        QCOMPARE(labelText(b, 8), QStringLiteral("Açıklama"));
        for (const char *name : {"Label1", "Label2", "Label3", "Label8", "Edit1", "Button1"})
            QVERIFY2(shown(b, QString::fromLatin1(name)), name);
        // Choosing a kind clears the count typed before.
        QCOMPARE(b.control<QLineEdit>(QStringLiteral("Edit1"))->text(), QString());

        const QStringList lists[] = {list1, list2};
        // For each list, its label (Label4 for ComboBox1, Label5 for ComboBox2) is shown only when
        // the list has entries. Each list must have no current entry and empty text.
        for (int i = 0; i < 2; ++i) {
            auto *list = b.control<QComboBox>(QStringLiteral("ComboBox%1").arg(i + 1));
            QCOMPARE(list->isVisibleTo(b.window.get()), !lists[i].isEmpty());
            QCOMPARE(shown(b, QStringLiteral("Label%1").arg(i + 4)), !lists[i].isEmpty());
            QCOMPARE(items(list), lists[i]);
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(list->currentText(), QString());
        }
        QCOMPARE(shown(b, QStringLiteral("CheckBox1")), !captions.at(2).isEmpty());
        QCOMPARE(shown(b, QStringLiteral("Label6")), !captions.at(2).isEmpty());
        // The check box starts unticked even though the earlier press ticked it.
        QVERIFY(!b.control<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked());
        QCOMPARE((QStringList{labelText(b, 4), labelText(b, 5), labelText(b, 6)}), captions);
        // Label1 must match the explanation that findKind stores for the code.
        QCOMPARE(labelText(b, 1), eski::findKind(code)->explanation);
    }

    void explanationsAsWritten()
    {
        Bench b;
        QVERIFY(b.choose(QStringLiteral("Tekbasamaklsaylariletoplama1")));
        // The text is compared exactly, including its trailing space and line breaks.
        QCOMPARE(labelText(b, 1),
                 QStringLiteral("Tek basamaklı sayılar ile toplama ödevi \nhazırlar. Toplama işlemini öğretmeye yeni \n"
                                "başlamışsanız 5'den küçük sayılarla hazırlayın. \nEğer 0 sayısını da biliyorlarsa "
                                "alttaki kutuyu \nişaretleyin. "));
        QVERIFY(b.choose(QStringLiteral("Zaman1")));
        QCOMPARE(labelText(b, 1), QStringLiteral("Zaman ölçüleri ile ilgili karışık alıştırmalar\nhazırlar."));
        QVERIFY(b.choose(QStringLiteral("Eldelitoplamailemibasit1")));
        QVERIFY(labelText(b, 1).contains(QStringLiteral("\"eldeli sayılar ile karışık toplama\"  \n")));
    }

    void helpReplacesTheSettings_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("start");
        // lines counts the parts after splitting on '\n'. A text that ends in '\n' therefore
        // counts one empty part at the end.
        QTest::newRow("use") << "Programnkullanm1" << "Programın Kullanımı" << 17
                             << "       Programın İŞLEMLER menüsünden \n";
        QTest::newRow("about") << "ProgramHakknda1" << "Program Hakkında" << 22
                               << "Bu program sınıf öğretmenleri için matematik \n";
        QTest::newRow("author") << "ProgramcHakknda1" << "Programcı Hakkında" << 3 << "Sorulik geliştiricileri\n";
        QTest::newRow("versions") << "SrmTarihi1" << "Sürüm Bilgileri" << 11
                                  << "Programın ilk sürümü olan Sorulik 1.0 \nDOS penceresinde çalışıyordu ve kullanımı \n";
        QTest::newRow("addresses") << "Webadresleri1" << "Web adresleri" << 6 << "  Program adresi:\n";
    }
    void helpReplacesTheSettings()
    {
        QFETCH(QString, item);
        QFETCH(QString, title);
        QFETCH(int, lines);
        QFETCH(QString, start);
        Bench b;
        // Kind 402 is chosen first, so its lists and check box are what the help must hide.
        QVERIFY(b.choose(QStringLiteral("leriblme345snf1")));
        QVERIFY(b.choose(item));
        QCOMPARE(labelText(b, 8), title);
        QVERIFY(shown(b, QStringLiteral("Label8")));
        QVERIFY(labelText(b, 1).startsWith(start));
        QCOMPARE(labelText(b, 1).split(u'\n').size(), lines);
        for (const QString &c : kSettingControls)
            QVERIFY2(!shown(b, c), qPrintable(c));
        // The kind stays stored; choosing it again brings its settings back, emptied.
        QCOMPARE(b.window->AlistirmaTuru(), 402);
        QVERIFY(b.choose(QStringLiteral("leriblme345snf1")));
        QVERIFY(shown(b, QStringLiteral("Button1")));
        // A current index of -1 shows the list came back emptied.
        QCOMPARE(b.control<QComboBox>(QStringLiteral("ComboBox1"))->currentIndex(), -1);
    }

    void helpTextsOfThisProject()
    {
        Bench b;
        QVERIFY(b.choose(QStringLiteral("SrmTarihi1")));
        QCOMPARE(labelText(b, 1).split(u'\n').at(4), siteName() + QStringLiteral(" sitesinden 30.000 defa indirildi.  "));
        QVERIFY(labelText(b, 1).endsWith(QStringLiteral("\nfaydalı olur.")));
        QVERIFY(b.choose(QStringLiteral("Webadresleri1")));
        const QStringList web = labelText(b, 1).split(u'\n');
        QCOMPARE(web.at(2), QStringLiteral("  İndirme adresi:"));
        QVERIFY(web.at(1).contains(siteName()));
        QVERIFY(web.at(3).contains(siteName()));
        QCOMPARE(web.mid(4), (QStringList{QString(), QString()}));
    }

    void completionNoteAfterAPress()
    {
        Bench b;
        // The fixed seed makes the press repeatable.
        randomSource().seed(8);
        QVERIFY(b.press({QStringLiteral("Eldelitoplamailemibasit1"), QStringLiteral("3"), {}, {}, false}));
        QVERIFY(shown(b, QStringLiteral("Label7")));
        // The file goes to the working folder, not the program's: the note
        // names that folder.
        const QString folder = QDir::toNativeSeparators(QFileInfo(b.filePath()).absolutePath());
        const QString note = labelText(b, 7);
        QVERIFY2(note.startsWith(QStringLiteral(" <<İşlem tamam. ödev hazırlandı.>>\n Sorulik.txt dosyası şu "
                                                "klasöre yazıldı:\n  ")),
                 qPrintable(note));
        // section(u'\n', 2) takes the note from its third line on, and mid(2) drops the two
        // leading spaces. What remains is the folder as shown.
        const QString shown = note.section(u'\n', 2).mid(2);
        // The folder may be shown whole or shortened with an ellipsis (U+2026). When shortened,
        // the part before the ellipsis must start the real folder and the part after it must end
        // it.
        QVERIFY2(shown == folder || (shown.contains(QChar(0x2026)) && folder.startsWith(shown.section(QChar(0x2026), 0, 0))
                                     && folder.endsWith(shown.section(QChar(0x2026), 1))),
                 qPrintable(shown + QStringLiteral(" / ") + folder));
        // The tooltip always carries the full folder.
        QCOMPARE(b.control<QLabel>(QStringLiteral("Label7"))->toolTip(), folder);
        QVERIFY(!note.contains(QStringLiteral("programın bulunduğu")));
        // The shell stub records exactly one open request, for the written file.
        QCOMPARE(b.shell().opened, QStringList{b.filePath()});
    }

    void enterPressesTheButton()
    {
        Bench b;
        randomSource().seed(8);
        QVERIFY(b.choose(QStringLiteral("N20denkksaylarilekarma1")));
        auto *edit = b.control<QLineEdit>(QStringLiteral("Edit1"));
        edit->setText(QStringLiteral("4"));
        // Return in the edit triggers the default button, and the press writes a four-line sheet.
        QTest::keyClick(edit, Qt::Key_Return);
        bool ok = false;
        QCOMPARE(fileLines(b.bytes(), &ok).size(), 4);
        // Enter in the list presses again, so a second open request is recorded.
        QTest::keyClick(b.control<QComboBox>(QStringLiteral("ComboBox1")), Qt::Key_Enter);
        QCOMPARE(b.shell().opened.size(), 2);

        // With the help shown there is no button to press.
        QVERIFY(b.choose(QStringLiteral("ProgramHakknda1")));
        // Return on the window while help is shown presses nothing; the count stays at 2.
        QTest::keyClick(b.window.get(), Qt::Key_Return);
        QCOMPARE(b.shell().opened.size(), 2);
    }

    void timerDrawsTheCaption()
    {
        Bench b;
        QTimer *timer = b.control<QTimer>(QStringLiteral("Timer1"));
        randomSource().seed(2024);
        const QStringList captions{QStringLiteral("Sorulik 2.02"), siteName(), QStringLiteral("www.") + siteName()};
        QSet<QString> seen;
        // Each round copies the random source and draws the expected index from the copy with
        // Rastgele(3). It then fires timeout directly, checks the title, and checks that the real
        // source advanced exactly as the copy did: one draw per tick. Across 30 ticks from seed
        // 2024, all three captions must appear.
        for (int i = 0; i < 30; ++i) {
            RandomSource expected = randomSource();
            const int k = expected.Rastgele(3);
            QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
            QCOMPARE(b.window->windowTitle(), captions.at(k));
            QCOMPARE(randomSource().state(), expected.state());
            seen.insert(b.window->windowTitle());
        }
        QCOMPARE(seen.size(), 3);
    }

    void fileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder that does not exist")
            << "/nonexistent-sorulik-folder/Sorulik.txt" << "klasör bulunamadı";
        QTest::newRow("a file in place of the folder") << "/etc/hostname/Sorulik.txt" << "klasör bulunamadı";
        QTest::newRow("a folder of the same name") << "/tmp" << "aynı adda bir klasör var";
    }
    // Calls writeTextFile directly with a one-line sheet. /etc/hostname is a file, so no folder
    // exists under it. /tmp is itself a folder, so it cannot be written as a file.
    void fileThatCannotBeWritten()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        const QString message = eski::writeTextFile(path, {QStringLiteral("1+1=")});
        QVERIFY2(message.contains(path), qPrintable(message));
        QVERIFY2(message.contains(reason), qPrintable(message));
    }
};

QTEST_MAIN(TestEskiWindow)
#include "tst_eski_window.moc"
