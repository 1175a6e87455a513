// The measure window: its controls, the measure / level / column cascade,
// the sheet on the two-column page and its one-column form, copies as jobs.

#include "testsupport.h"

#include "core/brand.h"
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

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label1") << "Label1" << QRect(8, 52, 0, 0) << "İşlem :";
        QTest::newRow("ComboBox1") << "ComboBox1" << QRect(56, 48, 140, 21) << "";
        QTest::newRow("Label7") << "Label7" << QRect(8, 76, 0, 0) << "Seviye";
        QTest::newRow("ComboBox5") << "ComboBox5" << QRect(56, 72, 140, 21) << "";
        QTest::newRow("Label2") << "Label2" << QRect(8, 100, 0, 0) << "Sütun";
        QTest::newRow("ComboBox2") << "ComboBox2" << QRect(56, 96, 140, 21) << "İki Sütun";
        QTest::newRow("Label3") << "Label3" << QRect(8, 124, 0, 0) << "Öğretmen";
        QTest::newRow("Edit1") << "Edit1" << QRect(56, 120, 140, 21) << "";
        QTest::newRow("Label4") << "Label4" << QRect(8, 148, 0, 0) << "Tarih";
        QTest::newRow("Edit2") << "Edit2" << QRect(56, 144, 140, 21) << "12/04/2009";
        QTest::newRow("Label6") << "Label6" << QRect(8, 172, 0, 0) << "Yazdırma sayısı (Kopya) :";
        QTest::newRow("ComboBox4") << "ComboBox4" << QRect(128, 168, 68, 21) << "1";
        QTest::newRow("ButtonHazirla") << "ButtonHazirla" << QRect(8, 192, 70, 25) << "Yeni Hazırla";
        QTest::newRow("ButtonBak") << "ButtonBak" << QRect(85, 192, 50, 25) << "Bak";
        QTest::newRow("ButtonYazdir") << "ButtonYazdir" << QRect(144, 192, 50, 25) << "Yazdır";
        QTest::newRow("Panel1") << "Panel1" << QRect(8, 8, 190, 25) << siteName();
        QTest::newRow("Panel2") << "Panel2" << QRect(8, 224, 190, 17) << "Yayın tarihi: 12/04/2009";
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, text);
        QWidget *c = w().findChild<QWidget *>(name);
        QVERIFY2(c, qPrintable(name));
        if (box.width() == 0)
            QCOMPARE(c->pos(), box.topLeft());
        else
            QCOMPARE(c->geometry(), box);
        QCOMPARE(SorulikWindow::controlText(c), text);
    }

    void cascade()
    {
        QCOMPARE(w().windowTitle(), QStringLiteral("Ölçüler"));
        QCOMPARE(w().size(), QSize(205, 249));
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
