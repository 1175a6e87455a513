// The measure window: its controls, the measure / level / column cascade,
// the sheet on the two-column page and its one-column form, copies as jobs.

#include "testsupport.h"

#include "core/fonts.h"
#include "core/page.h"
#include "core/random.h"
#include "core/sheet/linepage.h"
#include "topics/olculer/generators.h"
#include "topics/olculer/window.h"

#include <QComboBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kPage = QStringLiteral("QuickRepSayilar");

class RecordingOutput : public TestPageOutput
{
public:
    QStringList jobs;
    void preview(const PageTemplate &page) override { jobs << QStringLiteral("preview:") + page.name(); }
    bool print(const PageTemplate &page) override
    {
        jobs << QStringLiteral("print:") + page.name();
        return true;
    }
};

void choose(QWidget &window, const QString &list, const QString &item)
{
    auto *c = window.findChild<QComboBox *>(list);
    QVERIFY2(c && c->isEnabled(), qPrintable(list));
    const int i = c->findText(item, Qt::MatchExactly);
    QVERIFY2(i >= 0, qPrintable(item));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

QStringList items(QComboBox *c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

} // namespace

class TestOlculerWindow : public QObject
{
    Q_OBJECT
private:
    RecordingOutput *m_output = nullptr;
    std::unique_ptr<TFormSorulikOlculer> m_window;

    TFormSorulikOlculer &w() { return *m_window; }
    PageTemplate &page() { return *w().pageTemplate(kPage); }
    QComboBox *list(const QString &name) { return w().findChild<QComboBox *>(name); }
    QString cell(int column, int line) { return page().text(lineCell(column, line)); }

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void init()
    {
        auto o = std::make_unique<RecordingOutput>();
        m_output = o.get();
        platform().setOutput(std::move(o));
        platform().setDialogs(std::make_unique<ScriptedDialogs>());
        auto c = std::make_unique<FixedClock>();
        c->date = QDate(2009, 4, 12);
        platform().setClock(std::move(c));
        randomSource().seed(20090412);
        m_window = std::make_unique<TFormSorulikOlculer>();
        m_window->FormCreate();
    }

    void cascade()
    {
        QCOMPARE(items(list("ComboBox1")),
                 (QStringList{"Uzunluk Ölçüleri", "Zaman Ölçüleri", "Kütle Ölçüleri", "Sıvı Ölçüleri"}));
        QCOMPARE(list("ComboBox5")->count(), 0);
        QVERIFY(!w().generateButton()->isEnabled());
        choose(w(), "ComboBox1", "Uzunluk Ölçüleri");
        QCOMPARE(items(list("ComboBox5")), (QStringList{"Basit", "Orta", "Zor"}));
        QCOMPARE(list("ComboBox5")->currentIndex(), -1);
        QVERIFY(!w().generateButton()->isEnabled());
        choose(w(), "ComboBox5", "Zor");
        QVERIFY(w().generateButton()->isEnabled());
        w().generateButton()->click();
        QVERIFY(w().previewButton()->isEnabled());
        choose(w(), "ComboBox1", "Sıvı Ölçüleri");
        QCOMPARE(items(list("ComboBox5")), QStringList{"Basit"});
        QVERIFY(!w().generateButton()->isEnabled());
        QVERIFY(!w().previewButton()->isEnabled());
        choose(w(), "ComboBox1", "Kütle Ölçüleri");
        QCOMPARE(items(list("ComboBox5")), (QStringList{"Basit", "Zor"}));
    }

    void twoColumnsAndOne()
    {
        choose(w(), "ComboBox1", "Zaman Ölçüleri");
        choose(w(), "ComboBox5", "Zor");
        RandomSource replay = randomSource();
        w().generateButton()->click();
        ScriptedDialogs dialogs;
        const Sheet expected = olculer::generateZamanZor(replay, olculer::Options{}, dialogs);
        QCOMPARE(*w().questionTable(), expected.SoruMetinleri);
        QCOMPARE(page().text(kLineInstructionCell), QStringLiteral("Aşağıdaki alıştırmaları yapınız."));
        QVERIFY(page().element(kLineSeparator).visible);
        QCOMPARE(page().element(kLineSeparator).box, QRect(360, 80, 9, 945));
        QCOMPARE(page().element(lineCell(1, 1)).box.left(), 380);
        for (int k = 1; k <= 24; ++k) {
            QCOMPARE(cell(0, k), expected.SoruMetinleri(0, k));
            QCOMPARE(cell(1, k), expected.SoruMetinleri(1, k));
        }
        choose(w(), "ComboBox2", "Tek Sütun");
        QVERIFY(w().previewButton()->isEnabled()); // the column choice waits for the next sheet
        w().generateButton()->click();
        QVERIFY(!page().element(kLineSeparator).visible);
        for (int k = 1; k <= 24; ++k) {
            QVERIFY(!cell(0, k).isEmpty());
            QCOMPARE(cell(1, k), QString());
        }
    }

    // A new measure empties the level list; the column list still enables
    // "Yeni Hazırla", and that sheet is empty, with no draw and nothing of the
    // sheet before it: a sheet depends on its settings alone.
    void noLevelGivesEmptyCells()
    {
        choose(w(), "ComboBox1", "Uzunluk Ölçüleri");
        choose(w(), "ComboBox5", "Basit");
        w().generateButton()->click();
        choose(w(), "ComboBox1", "Zaman Ölçüleri");
        choose(w(), "ComboBox2", "İki Sütun");
        const uint64_t before = randomSource().state();
        w().generateButton()->click();
        QCOMPARE(randomSource().state(), before);
        QCOMPARE(page().text(kLineInstructionCell), QString());
        for (int k = 1; k <= 24; ++k)
            QVERIFY(cell(0, k).isEmpty() && cell(1, k).isEmpty());
    }

    void copiesAreSeparateJobs()
    {
        choose(w(), "ComboBox1", "Sıvı Ölçüleri");
        choose(w(), "ComboBox5", "Basit");
        qobject_cast<QLineEdit *>(w().findChild<QWidget *>("Edit1"))->setText("Ali");
        w().generateButton()->click();
        QCOMPARE(page().text("QRLabel53"), QStringLiteral("Hazırlayan: Ali"));
        choose(w(), "ComboBox4", "2");
        w().printButton()->click();
        QCOMPARE(m_output->jobs, (QStringList{"print:" + kPage, "print:" + kPage}));
    }

    void driverTable()
    {
        const QString W = QStringLiteral("TFormSorulikOlculer");
        const ScriptRun run = runDriver({"--clock", "1239500000", "--today", "2009-04-12",
                                         "click:TFormSorulikAna.ButtonOlculer",
                                         "select:" + W + ".ComboBox1=Uzunluk Ölçüleri", "select:" + W + ".ComboBox5=Orta",
                                         "click:" + W + ".ButtonHazirla", "dump-table:" + W});
        QCOMPARE(run.exitCode, 0);
        const QJsonArray fields = run.linesWith(QStringLiteral("fields")).first().value(QStringLiteral("fields")).toArray();
        QCOMPARE(fields.size(), 2);
        QCOMPARE(fields.at(0).toArray().size(), 25);
        QCOMPARE(fields.at(1).toArray().size(), 25);
        QVERIFY(fields.at(1).toArray().at(24).toString().endsWith(QLatin1Char(' '))
                || fields.at(1).toArray().at(24).toString().endsWith(QLatin1Char('?')));
    }
};

QTEST_MAIN(TestOlculerWindow)
#include "tst_olculer_window.moc"
