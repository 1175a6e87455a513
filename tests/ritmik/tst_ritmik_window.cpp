// The rhythmic counting window: its controls, one message per press, the
// previous sheet kept after a failed check, and the driver's view of it.

#include "app/windowset.h"
#include "core/fonts.h"
#include "core/page.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/ritmik/page.h"
#include "topics/ritmik/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

const QString kWindow = QStringLiteral("TFormSorulikRitmik");

class CountingOutput : public TestPageOutput
{
public:
    QStringList jobs;
    void preview(const PageTemplate &page) override { jobs << "preview:" + page.name(); }
    bool print(const PageTemplate &page) override
    {
        jobs << "print:" + page.name();
        return true;
    }
};

QStringList givenTerms(PageTemplate &page)
{
    QStringList out;
    for (int q = 1; q <= 25; ++q)
        for (int c = 1; c <= 10; ++c)
            out << page.text(ritmik::kutu(q, c));
    return out;
}

} // namespace

class TestRitmikWindow : public QObject
{
    Q_OBJECT

    ScriptedDialogs *m_dialogs = nullptr;
    CountingOutput *m_output = nullptr;
    std::unique_ptr<TFormSorulikRitmik> m_w;

    QCheckBox *step(int k) { return m_w->findChild<QCheckBox *>(QStringLiteral("CheckBox%1").arg(k)); }
    QLineEdit *edit(const char *name) { return m_w->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QComboBox *list(const char *name) { return m_w->findChild<QComboBox *>(QString::fromLatin1(name)); }
    PageTemplate &page() { return *m_w->pageTemplate(QStringLiteral("QuickRepSayilar")); }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init()
    {
        auto c = std::make_unique<FixedClock>();
        c->date = QDate(2010, 1, 22);
        platform().setClock(std::move(c));
        auto d = std::make_unique<ScriptedDialogs>();
        m_dialogs = d.get();
        platform().setDialogs(std::move(d));
        auto o = std::make_unique<CountingOutput>();
        m_output = o.get();
        platform().setOutput(std::move(o));
        randomSource().seed(20100122);
        m_w = std::make_unique<TFormSorulikRitmik>();
        m_w->FormCreate();
    }
    void cleanup() { m_w.reset(); }

    void atCreation()
    {
        QCOMPARE(edit("Edit3")->maxLength(), 2);
        QCOMPARE(edit("Edit4")->maxLength(), 4);
        QStringList items;
        for (int i = 0; i < list("ComboBox1")->count(); ++i)
            items << list("ComboBox1")->itemText(i);
        QCOMPARE(items, (QStringList{"Sadece ileri say", "Sadece geri say", "Karışık say"}));
        items.clear();
        for (int i = 0; i < list("ComboBox2")->count(); ++i)
            items << list("ComboBox2")->itemText(i);
        QCOMPARE(items, (QStringList{"Sadece katlar olsun", "Karışık olsun"}));
        QCOMPARE(list("ComboBox4")->count(), 20);
        for (int k = 1; k <= 10; ++k) {
            QVERIFY(!step(k)->isChecked());
            QCOMPARE(step(k)->font().family(), QStringLiteral("Comic Sans MS"));
            QVERIFY(step(k)->font().bold());
        }
        QVERIFY(m_w->generateButton()->isEnabled());
        QVERIFY(!m_w->previewButton()->isEnabled());
        QVERIFY(!m_w->printButton()->isEnabled());
    }

    // A press that passes fills the boxes from the table and enables output;
    // a failed one shows its one message, disables output and leaves the
    // previous terms on the page, while the footer lines still follow the fields.
    void failedPressKeepsPreviousSheet()
    {
        step(2)->setChecked(true);
        step(5)->setChecked(true);
        m_w->generateButton()->click();
        QVERIFY(m_dialogs->log.isEmpty());
        QVERIFY(m_w->previewButton()->isEnabled() && m_w->printButton()->isEnabled());
        const QStringList first = givenTerms(page());
        const QuestionTable table = *m_w->questionTable();
        QCOMPARE(page().text(ritmik::kutu(1, 1)), table(0, 0));
        QCOMPARE(page().text(ritmik::kutu(25, 3)), table(0, 74));
        QVERIFY(!first.at(0).isEmpty());

        step(2)->setChecked(false);
        step(5)->setChecked(false);
        m_w->teacherEdit()->setText(QStringLiteral("Ali"));
        const uint64_t state = randomSource().state();
        m_w->generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{"notice:Ritmik saymalardan en az birini seçmek zorundasınız."});
        QVERIFY(!m_w->previewButton()->isEnabled() && !m_w->printButton()->isEnabled());
        QCOMPARE(givenTerms(page()), first);
        QCOMPARE(*m_w->questionTable(), table);
        QCOMPARE(randomSource().state(), state);
        QCOMPARE(page().text(QStringLiteral("QRLabel53")), QStringLiteral("Hazırlayan: Ali"));

        m_dialogs->log.clear();
        step(10)->setChecked(true);
        edit("Edit4")->setText(QStringLiteral("70"));
        m_w->generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{"notice:En büyük sayınız daha büyük olmalı."});
        QCOMPARE(givenTerms(page()), first);

        m_dialogs->log.clear();
        edit("Edit4")->setText(QStringLiteral("80"));
        m_w->generateButton()->click();
        QVERIFY(m_dialogs->log.isEmpty());
        QVERIFY(m_w->previewButton()->isEnabled());
        QVERIFY(givenTerms(page()) != first);
    }

    // A number field that is not a number ends the press with the error box;
    // the sheet and the buttons stay as they were.
    void numberNotANumber()
    {
        step(3)->setChecked(true);
        m_w->generateButton()->click();
        const QStringList first = givenTerms(page());
        edit("Edit3")->setText(QStringLiteral("x"));
        m_w->generateButton()->click();
        QCOMPARE(m_dialogs->log.size(), 1);
        QVERIFY(m_dialogs->log.at(0).startsWith("error:"));
        QVERIFY(m_w->previewButton()->isEnabled());
        QCOMPARE(givenTerms(page()), first);
    }

    void smallestBelowZero()
    {
        step(1)->setChecked(true);
        edit("Edit3")->setText(QStringLiteral("-5"));
        m_w->generateButton()->click();
        QCOMPARE(m_dialogs->log, QStringList{"notice:Küçük sayınız çok küçük değil mi?"});
        QVERIFY(!m_w->previewButton()->isEnabled());
    }

    void printsCopies()
    {
        step(4)->setChecked(true);
        m_w->generateButton()->click();
        list("ComboBox4")->setCurrentIndex(2);
        m_w->printButton()->click();
        m_w->previewButton()->click();
        QCOMPARE(m_output->jobs, (QStringList{"print:QuickRepSayilar", "print:QuickRepSayilar",
                                              "print:QuickRepSayilar", "preview:QuickRepSayilar"}));
    }

    // Start-up creates the rhythmic counting window right after the four
    // operations, the clock window just before the empty Form1 and the Roman
    // numeral window last, after the release notes; the main-menu buttons
    // show them.
    void startUpAndMainMenu()
    {
        WindowSet windows;
        windows.createAll();
        QStringList order;
        for (const auto &w : windows.windows())
            order << w->objectName();
        QCOMPARE(order.indexOf("TFormSorulikRitmik"), order.indexOf("TFormSorulikAltAltaTamSayfa") + 1);
        QVERIFY(order.indexOf("TFormSorulikSaat") > order.indexOf("TFormSorulikRitmik"));
        QCOMPARE(order.indexOf("TFormSorulikSaat"), order.indexOf("TForm1") - 1);
        QCOMPARE(order.last(), QStringLiteral("TFormSorulikRomen"));
        QCOMPARE(order.indexOf("TFormSorulikRomen"), order.indexOf("TFormYenilik") + 1);
        auto *main = windows.find(QStringLiteral("TFormSorulikAna"));
        for (const auto &[button, window] : {std::pair{"ButtonRitmik", "TFormSorulikRitmik"},
                                             std::pair{"ButtonSaat", "TFormSorulikSaat"},
                                             std::pair{"ButtonRomen", "TFormSorulikRomen"}}) {
            SorulikWindow *w = windows.find(QString::fromLatin1(window));
            QVERIFY(!w->isVisible());
            main->findChild<QPushButton *>(QString::fromLatin1(button))->click();
            QVERIFY2(w->isVisible(), window);
            w->close();
        }
    }

    // Through the driver: the table is 1 x 76, the formerly endless case
    // ends, and a failed press keeps the table of the sheet before it.
    void driver()
    {
        const ScriptRun run = runDriver(
            {"--clock", "1264118400", "show:" + kWindow, "check:" + kWindow + ".CheckBox10=1",
             "type:" + kWindow + ".Edit4=80", "select:" + kWindow + ".ComboBox1=Sadece ileri say",
             "select:" + kWindow + ".ComboBox2=Sadece katlar olsun", "click:" + kWindow + ".ButtonHazirla",
             "dump-table:" + kWindow, "check:" + kWindow + ".CheckBox10=0", "click:" + kWindow + ".ButtonHazirla",
             "dump-table:" + kWindow, "type:" + kWindow + ".Edit4=12345", "dump-window:" + kWindow});
        QCOMPARE(run.exitCode, 0);
        const auto tables = run.linesWith(QStringLiteral("table"));
        QCOMPARE(tables.size(), 2);
        const QJsonArray fields = tables[0].value("fields").toArray();
        QCOMPARE(fields.size(), 1);
        const QJsonArray entries = fields[0].toArray();
        QCOMPARE(entries.size(), 76);
        for (int q = 0; q < 25; ++q) {
            const int t = entries[3 * q].toString().toInt();
            QVERIFY(t == 10 || t == 20);
            QCOMPARE(entries[3 * q + 2].toString().toInt(), t + 20);
        }
        QCOMPARE(entries[75].toString(), QString());
        QCOMPARE(tables[1], tables[0]);
        const auto dialogs = run.linesWith(QStringLiteral("dialog"));
        QCOMPARE(dialogs.last().value("text").toString(),
                 QStringLiteral("Ritmik saymalardan en az birini seçmek zorundasınız."));
        // Four characters at most in the largest number.
        const QString window = QString::fromUtf8(QJsonDocument(run.linesWith("window").last()).toJson());
        QVERIFY2(window.contains("\"1234\""), qPrintable(window));
    }
};

QTEST_MAIN(TestRitmikWindow)
#include "tst_ritmik_window.moc"
