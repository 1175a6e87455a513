// The Roman numeral window: its controls, the largest number that holds
// back preview and print until the next sheet, and the driver's view of it.

#include "core/fonts.h"
#include "core/page.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/romen/window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

const QString kWindow = QStringLiteral("TFormSorulikRomen");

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

// The largest numeral value in a sheet's texts (numerals up to XX).
int largestNumeral(const QStringList &texts)
{
    static const QStringList numerals{"I",  "II",  "III",  "IV",  "V",   "VI",  "VII",  "VIII",  "IX",  "X",
                                      "XI", "XII", "XIII", "XIV", "XV",  "XVI", "XVII", "XVIII", "XIX", "XX"};
    int largest = 0;
    for (const QString &t : texts)
        for (const QString &part : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            largest = qMax(largest, int(numerals.indexOf(part)) + 1);
    return largest;
}

} // namespace

class TestRomenWindow : public QObject
{
    Q_OBJECT

    ScriptedDialogs *m_dialogs = nullptr;
    CountingOutput *m_output = nullptr;
    std::unique_ptr<TFormSorulikRomen> m_w;

    QComboBox *list(const char *name) { return m_w->findChild<QComboBox *>(QString::fromLatin1(name)); }
    void choose(const char *name, const QString &item)
    {
        QComboBox *c = list(name);
        const int i = c->findText(item);
        QVERIFY(i >= 0);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    PageTemplate &page() { return *m_w->pageTemplate(QStringLiteral("QuickRepSayilar")); }

private slots:
    void initTestCase() { installFontSubstitutions(); }
    void init()
    {
        auto c = std::make_unique<FixedClock>();
        c->date = QDate(2010, 1, 16);
        platform().setClock(std::move(c));
        auto d = std::make_unique<ScriptedDialogs>();
        m_dialogs = d.get();
        platform().setDialogs(std::move(d));
        auto o = std::make_unique<CountingOutput>();
        m_output = o.get();
        platform().setOutput(std::move(o));
        randomSource().seed(20100116);
        m_w = std::make_unique<TFormSorulikRomen>();
        m_w->FormCreate();
    }
    void cleanup() { m_w.reset(); }

    void atCreation()
    {
        QStringList items;
        for (int i = 0; i < list("ComboBox1")->count(); ++i)
            items << list("ComboBox1")->itemText(i);
        QCOMPARE(items, (QStringList{"10", "15", "20"}));
        QVERIFY(m_w->generateButton()->isEnabled());
        QVERIFY(!m_w->previewButton()->isEnabled());
        QVERIFY(!m_w->printButton()->isEnabled());
    }

    // Changing the largest number disables preview and print until the next
    // sheet, which then keeps within the new number.
    void largestNumberChange()
    {
        m_w->generateButton()->click();
        QVERIFY(m_w->previewButton()->isEnabled() && m_w->printButton()->isEnabled());
        QCOMPARE(largestNumeral(m_w->questionTable()->field(0)), 10);
        choose("ComboBox1", QStringLiteral("20"));
        QVERIFY(!m_w->previewButton()->isEnabled() && !m_w->printButton()->isEnabled());
        QVERIFY(m_w->generateButton()->isEnabled());
        m_w->generateButton()->click();
        QVERIFY(m_w->previewButton()->isEnabled());
        QVERIFY(largestNumeral(m_w->questionTable()->field(0)) > 15);
        choose("ComboBox1", QStringLiteral("15"));
        m_w->generateButton()->click();
        QCOMPARE(largestNumeral(m_w->questionTable()->field(0)), 15);
        QVERIFY(m_dialogs->log.isEmpty());
    }

    // Slot k in cell QRRichText(k); the footer lines from the fields.
    void pageFilled()
    {
        m_w->teacherEdit()->setText(QStringLiteral("Ayşe"));
        m_w->generateButton()->click();
        for (int k = 1; k <= 100; ++k) {
            const QString text = page().text(QStringLiteral("QRRichText%1").arg(k));
            QCOMPARE(text, (*m_w->questionTable())(0, k));
            QVERIFY(text.endsWith(" ="));
        }
        QCOMPARE(page().text("QRLabel53"), QStringLiteral("Hazırlayan: Ayşe"));
        QCOMPARE(page().text("QRLabel54"), QStringLiteral("16/01/2010"));
        list("ComboBox4")->setCurrentIndex(1);
        m_w->printButton()->click();
        QCOMPARE(m_output->jobs, (QStringList{"print:QuickRepSayilar", "print:QuickRepSayilar"}));
    }

    void driver()
    {
        const ScriptRun run =
            runDriver({"--clock", "1263600000", "show:" + kWindow, "select:" + kWindow + ".ComboBox1=15",
                       "click:" + kWindow + ".ButtonHazirla", "dump-table:" + kWindow,
                       "select:" + kWindow + ".ComboBox1=20", "click:" + kWindow + ".ButtonBak"});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.errors.contains("ButtonBak"));
        const auto tables = run.linesWith(QStringLiteral("table"));
        QCOMPARE(tables.size(), 1);
        const QJsonArray fields = tables[0].value("fields").toArray();
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields[0].toArray().size(), 101);
        QCOMPARE(fields[0].toArray()[0].toString(), QString());
        static const QRegularExpression re(QStringLiteral("^[IVX]+ [+-] [IVX]+ =$"));
        for (int k = 1; k <= 100; ++k)
            QVERIFY(re.match(fields[0].toArray()[k].toString()).hasMatch());
    }
};

QTEST_MAIN(TestRomenWindow)
#include "tst_romen_window.moc"
