#include "app/mainwindow.h"
#include "app/windowset.h"
#include "core/sheetcode.h"
#include "core/usersettings.h"
#include "core/worksheetwindow.h"
#include "windowtest.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// What a teacher meets on the first use of the windows: sheets named by
// topic, kind and date; a line after printing; the code box that keeps a
// mistyped code; boxes titled by their window; tooltips; the reminder that
// can be turned off.
namespace {

const QDate kToday(2026, 12, 13);

QString select(const char *list, const char *item)
{
    return QStringLiteral("%1=%2").arg(QString::fromLatin1(list), QString::fromUtf8(item));
}

} // namespace

class TestFirstUse : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_settings;
    ScriptedDialogs *m_dialogs = nullptr;
    RecordingOutput *m_output = nullptr;
    FixedClock *m_clock = nullptr;

    SorulikWindow &window(WindowSet &windows, const QString &name)
    {
        SorulikWindow *w = windows.find(name);
        if (!w)
            qFatal("no window %s", qPrintable(name));
        return *w;
    }

    // Runs user steps in a window; a step that cannot run fails the test.
    bool run(SorulikWindow &w, const QStringList &steps)
    {
        for (const QString &s : steps) {
            const QString stopped = userStep(w, *m_dialogs, s);
            if (!stopped.isEmpty()) {
                qWarning("%s", qPrintable(stopped));
                return false;
            }
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        // What these tests keep (the reminder turned off) stays out of the
        // settings the other tests read.
        QVERIFY(m_settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    void init()
    {
        usersettings::setReminderOff(false);
        const TestPlatform p = installTestPlatform(kToday, 1700000000);
        m_dialogs = p.dialogs;
        m_output = p.output;
        m_clock = p.clock;
    }

    // A sheet is known by its topic, its kind and the date line: the name a
    // saved file is proposed with and the title of its print job.
    void aSheetIsTitledByTopicKindAndDate_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("title");
        QTest::newRow("four operations")
            << "TFormSorulikAltAltaTamSayfa"
            << QStringList{select("ComboBox1", "Toplama"), select("ComboBox2", "Eldeli Toplama"),
                           "click:ButtonHazirla"}
            << "Dört İşlem - Eldeli Toplama - 13.12.2026";
        QTest::newRow("fractions, operation and kind")
            << "TFormSorulikKesir"
            << QStringList{select("ComboBox1", "Toplama"), select("ComboBox2", "Basit Kesir"),
                           select("ComboBox3", "Paydaları Eşit"), "click:ButtonKesirHazirla"}
            << "Kesirlerle İşlemler - Toplama - Basit Kesir - 13.12.2026";
        QTest::newRow("clocks, no kind") << "TFormSorulikSaat" << QStringList{"click:ButtonHazirla"}
                                         << "Saatler - 13.12.2026";
    }
    void aSheetIsTitledByTopicKindAndDate()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, title);
        WindowSet windows;
        windows.createAll();
        auto &w = static_cast<WorksheetWindow &>(this->window(windows, window));
        QVERIFY(run(w, steps));
        QCOMPARE(w.currentPage().documentTitle(), title);

        // A date typed with characters a file name cannot hold.
        w.dateEdit()->setText(QStringLiteral("13/12/2026 \"Cuma\""));
        QVERIFY(run(w, {steps.last()}));
        QCOMPARE(w.currentPage().documentTitle(), title + QStringLiteral(" Cuma"));

        const std::vector<PageTemplate> set = w.classSet(3);
        QCOMPARE(set.size(), size_t(6));
        for (const PageTemplate &page : set)
            QCOMPARE(page.documentTitle(), title + QStringLiteral(" Cuma - Sınıf seti (3)"));
    }

    // After "Yazdır" the window's bottom line says how many copies went to
    // which printer; a failed print says so there too.
    void printingSaysWhatWentWhere_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("line");
        const QStringList addition{select("ComboBox1", "Toplama"), select("ComboBox2", "Eldeli Toplama"),
                                   "click:ButtonHazirla"};
        QTest::newRow("four operations, three copies in one job")
            << "TFormSorulikAltAltaTamSayfa" << addition + QStringList{select("ComboBox5", "3"), "click:ButtonYazdir"}
            << false << "3 kopya yazıcıya gönderildi: PDF";
        QTest::newRow("four operations, the printer fails")
            << "TFormSorulikAltAltaTamSayfa" << addition + QStringList{"click:ButtonYazdir"} << true
            << "Yazdırılamadı: PDF";
        QTest::newRow("clocks, one copy") << "TFormSorulikSaat"
                                          << QStringList{"click:ButtonHazirla", "click:ButtonYazdir"} << false
                                          << "1 kopya yazıcıya gönderildi: PDF";
    }
    void printingSaysWhatWentWhere()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(bool, fails);
        QFETCH(QString, line);
        m_output->printer = QStringLiteral("PDF");
        if (fails)
            m_output->failure = QStringLiteral("Yazıcıya bağlanılamadı.");
        WindowSet windows;
        windows.createAll();
        SorulikWindow &w = this->window(windows, window);
        QVERIFY(run(w, steps));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Panel2"))->text(), line);
        QCOMPARE(m_dialogs->log.filter(QStringLiteral("error:")).size(), fails ? 1 : 0);
    }

    // The boxes a sheet asks carry its window's caption, not the site's name.
    void aSheetsBoxesCarryTheWindowsCaption()
    {
        WindowSet windows;
        windows.createAll();
        SorulikWindow &w = window(windows, QStringLiteral("TFormSorulikAltAltaTamSayfa"));
        m_dialogs->log.clear(); // the update reminder
        m_dialogs->captions.clear();
        QVERIFY(run(w, {select("ComboBox1", "Bölme"), select("ComboBox2", "İleri seviye bölme (3-4-5. sınıf)"),
                        select("ComboBox4", "1"), "answer:7", "answer:yes", "click:ButtonHazirla"}));
        QCOMPARE(m_dialogs->log.size(), 2);
        QCOMPARE(m_dialogs->captions, (QStringList{w.windowTitle(), w.windowTitle()}));
        QCOMPARE(w.windowTitle(), QStringLiteral("Dört İşlemler"));
    }

    // "Kodla Hazırla" keeps its box open with the code as typed while the
    // code cannot be read: a character outside the code's alphabet is
    // selected where it stands, any other fault selects the whole code; the
    // code mended in the box opens its sheet.
    void aMistypedCodeStaysInTheBox_data()
    {
        QTest::addColumn<QString>("mistake"); // how the good code is spoilt
        QTest::addColumn<QString>("selected");
        QTest::newRow("the letter O for a zero") << "O" << "O";
        QTest::newRow("a Turkish dotless i") << "ı" << "ı";
        QTest::newRow("a character of the alphabet, the check fails") << "check" << "whole";
    }
    void aMistypedCodeStaysInTheBox()
    {
        QFETCH(QString, mistake);
        QFETCH(QString, selected);
        WindowSet windows;
        windows.createAll();
        auto &romen = static_cast<WorksheetWindow &>(window(windows, QStringLiteral("TFormSorulikRomen")));
        QVERIFY(run(romen, {select("ComboBox1", "15"), "click:ButtonHazirla"}));
        const QString code = romen.sheetCode();
        QVERIFY(!code.isEmpty());

        // The fifth character spoilt: one not in the alphabet, or another
        // one of it, which the check character refuses.
        QString typed = code;
        const QChar other = code.at(5) == QLatin1Char('2') ? QLatin1Char('3') : QLatin1Char('2');
        typed[5] = mistake == QLatin1String("check") ? other : mistake.at(0);
        const QString expected = selected == QLatin1String("whole") ? typed : selected;
        romen.hide();
        m_dialogs->log.clear();
        m_dialogs->answers = {typed, code};
        window(windows, QStringLiteral("TFormSorulikAna")).findChild<QPushButton *>(QStringLiteral("ButtonKodla"))
            ->click();
        const QStringList log = m_dialogs->log;
        QCOMPARE(log.size(), 4);
        QVERIFY2(log.at(0).endsWith(QLatin1Char('=') + typed), qPrintable(log.at(0)));
        QVERIFY2(log.at(1).startsWith(QStringLiteral("error:")), qPrintable(log.at(1)));
        QCOMPARE(log.at(2), QStringLiteral("selected:") + expected);
        QVERIFY2(log.at(3).endsWith(QLatin1Char('=') + code), qPrintable(log.at(3)));
        QVERIFY(romen.isVisible());
        QCOMPARE(romen.sheetCode(), code);
    }

    // A box cancelled after a refusal opens nothing.
    void aCancelledCodeBoxOpensNothing()
    {
        WindowSet windows;
        windows.createAll();
        m_dialogs->answers = {QStringLiteral("ABCD"), QStringLiteral("cancel")};
        window(windows, QStringLiteral("TFormSorulikAna")).findChild<QPushButton *>(QStringLiteral("ButtonKodla"))
            ->click();
        QVERIFY2(m_dialogs->log.last().endsWith(QStringLiteral("=cancel")), qPrintable(m_dialogs->log.last()));
        QCOMPARE(m_dialogs->log.filter(QStringLiteral("selected:")), QStringList{QStringLiteral("selected:ABCD")});
        for (const auto &w : windows.windows())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    // Every button of the main menu says what its window is for.
    void theMainMenuSaysWhatEachButtonIsFor_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tip"); // empty: any tip but the caption
        QTest::newRow("Bilyaris") << "ButtonBilyaris" << "Bilyaris: dört işlem yarışması, süreli";
        QTest::newRow("Rakamtren") << "ButtonRakamtren" << "Rakamtren: tahtada büyük rakamlarla sayma";
        QTest::newRow("Nostalji") << "ButtonEski" << "Nostalji: eski sürümün metin dosyası";
        QTest::newRow("Dört İşlem") << "ButtonDort" << "Dört işlemle ilgili ödevler.";
        for (const char *name : {"ButtonSayilar", "ButtonKesir", "ButtonKAlistirma", "ButtonOndalik", "ButtonOlculer",
                                 "ButtonRitmik", "ButtonRomen", "ButtonSaat", "ButtonYenilik", "ButtonHesapMakinesi",
                                 "ButtonHakkinda", "Tikla", "ButtonKodla"})
            QTest::newRow(name) << name << QString();
    }
    void theMainMenuSaysWhatEachButtonIsFor()
    {
        QFETCH(QString, button);
        QFETCH(QString, tip);
        WindowSet windows;
        windows.createAll();
        const auto *b = window(windows, QStringLiteral("TFormSorulikAna")).findChild<QPushButton *>(button);
        QVERIFY(b);
        if (!tip.isEmpty())
            QCOMPARE(b->toolTip(), tip);
        QVERIFY2(b->toolTip().size() > b->text().size() + 5, qPrintable(b->toolTip()));
    }

    // The main controls of every worksheet window say what they do.
    void worksheetControlsSayWhatTheyDo()
    {
        WindowSet windows;
        windows.createAll();
        int sheets = 0;
        for (const auto &w : windows.windows()) {
            auto *sheet = qobject_cast<WorksheetWindow *>(w.get());
            if (!sheet)
                continue;
            ++sheets;
            for (QWidget *c : std::initializer_list<QWidget *>{sheet->generateButton(), sheet->previewButton(),
                                                                sheet->printButton(), sheet->teacherEdit(),
                                                                sheet->dateEdit()})
                QVERIFY2(c->toolTip().size() > 10, qPrintable(sheet->objectName() + u'.' + c->objectName()));
            if (sheet->copiesList())
                QVERIFY(!sheet->copiesList()->toolTip().isEmpty());
        }
        QCOMPARE(sheets, 9);
    }

    // The update reminder offers "Bir daha gösterme": ticked, it is not
    // shown again, in this run or the next; unticked, it comes back.
    void theReminderCanBeTurnedOff()
    {
        m_clock->date = QDate(2012, 3, 11);
        const QString reminder = QStringLiteral("notice:") + reminderNotice();
        {
            WindowSet windows;
            windows.createAll();
            QCOMPARE(m_dialogs->log, QStringList{reminder});
        }
        m_dialogs->log.clear();
        m_dialogs->tickOffers = true;
        {
            WindowSet windows;
            windows.createAll();
            QCOMPARE(m_dialogs->log, (QStringList{reminder, QStringLiteral("offer:Bir daha gösterme")}));
        }
        m_dialogs->log.clear();
        {
            WindowSet windows;
            windows.createAll();
            QCOMPARE(m_dialogs->log, QStringList());
        }
        QVERIFY(usersettings::reminderOff());
    }

    // The README says what the program keeps and where.
    void theReadmeSaysWhatIsKept()
    {
        QFile readme(QStringLiteral(SORULIK_SOURCE_DIR "/README.md"));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(readme.readAll());
        QVERIFY(!text.contains(QStringLiteral("keeps no settings")));
        for (const char *kept : {"~/.config/Sorulik/Sorulik.conf", "class list", "folder", "zoom", "Bir daha gösterme"})
            QVERIFY2(text.contains(QString::fromUtf8(kept)), kept);
    }
};

QTEST_MAIN(TestFirstUse)
#include "tst_first_use.moc"
