#include "app/windowset.h"
#include "core/fonts.h"
#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/pageoutput.h"
#include "core/platform.h"
#include "core/window.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QtTest>

// Pages are saved as 8-bit greyscale PNG files with exactly the pixels of
// the page as drawn.
class TestPagePng : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        platform().setClock(std::make_unique<FixedClock>());
        platform().setDialogs(std::make_unique<ScriptedDialogs>());
        platform().setTimersRun(false);
        m_windows.createAll();
        QVERIFY(m_dir.isValid());
    }

    void greyscaleKeepsEveryPixel_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        const QStringList names{QStringLiteral("QuickRep1"), QStringLiteral("QuickRep2"),
                                QStringLiteral("QuickRepYanyana"), QStringLiteral("QuickRepKesirAlistirma"),
                                QStringLiteral("QuickRepOndalik"), QStringLiteral("QuickRepSayilar")};
        int pages = 0;
        for (const auto &w : m_windows.windows())
            for (const QString &name : names)
                if (w->pageTemplate(name)) {
                    QTest::newRow(qPrintable(w->objectName() + QLatin1Char('.') + name)) << w->objectName() << name;
                    ++pages;
                }
        QVERIFY(pages >= 6);
    }
    void greyscaleKeepsEveryPixel()
    {
        QFETCH(QString, window);
        QFETCH(QString, page);
        PageTemplate sheet = *m_windows.find(window)->pageTemplate(page);
        // Every text element gets digits, letters with descenders and a
        // Turkish letter, so antialiased edges of many glyphs are compared.
        int n = 0;
        for (const PageElement &e : std::vector<PageElement>(sheet.elements()))
            if (e.kind == ElementKind::Label || e.kind == ElementKind::RichText)
                sheet.setText(e.name, QStringLiteral("%1 ğş").arg(++n * 37));
        const QImage drawn = renderPageImage(sheet);
        QVERIFY(drawn.allGray());
        const QString path = m_dir.filePath(window + page + QStringLiteral(".png"));
        QVERIFY(writePagePng(sheet, path));
        const QImage saved(path);
        QCOMPARE(saved.format(), QImage::Format_Grayscale8);
        QCOMPARE(saved.size(), drawn.size());
        QVERIFY(saved.convertToFormat(QImage::Format_RGB32) == drawn.convertToFormat(QImage::Format_RGB32));
    }

    // A page with coloured text (an answer key) keeps its colours.
    void colouredTextKeepsItsColour()
    {
        PageTemplate page(QStringLiteral("Renkli"), MarginSet::Standard);
        PageElement &answer = page.addLabel(QStringLiteral("Cevap1"), 40, 40, QStringLiteral("12"), headerFont());
        answer.color = QColor(200, 0, 0);
        const QString path = m_dir.filePath(QStringLiteral("renkli.png"));
        QVERIFY(writePagePng(page, path));
        const QImage saved(path);
        QVERIFY(saved.format() != QImage::Format_Grayscale8);
        QVERIFY(!saved.allGray());
    }

    // A coloured segment (a clock's hand) runs between its two points in its
    // colour and keeps the file in colour.
    void colouredSegmentKeepsItsColour()
    {
        PageTemplate page(QStringLiteral("Renkli"), MarginSet::Standard);
        page.addSegment(QStringLiteral("Akrep1"), QLineF(100, 100, 160, 180), 4, QColor(200, 0, 0));
        const QString path = m_dir.filePath(QStringLiteral("kol.png"));
        QVERIFY(writePagePng(page, path));
        const QImage saved(path);
        QVERIFY(saved.format() != QImage::Format_Grayscale8);
        const QPoint origin = printableOffsetPixels(page);
        const QColor middle = saved.pixelColor(origin + QPoint(130, 140));
        QVERIFY(middle.red() > 150 && middle.green() < 60 && middle.blue() < 60);
        QCOMPARE(saved.pixelColor(origin + QPoint(160, 100)), QColor(Qt::white));
        QCOMPARE(saved.pixelColor(origin + QPoint(100, 180)), QColor(Qt::white));
    }

    // The scripted driver writes the same greyscale file.
    void driverWritesGreyscale()
    {
        const QString path = m_dir.filePath(QStringLiteral("driver.png"));
        const QString w = QStringLiteral("TFormSorulikKesir");
        const ScriptRun run = runDriver({QStringLiteral("--clock"), QStringLiteral("1700000000"),
                                         QStringLiteral("select:%1.ComboBox1=Toplama").arg(w),
                                         QStringLiteral("select:%1.ComboBox2=Basit Kesir").arg(w),
                                         QStringLiteral("select:%1.ComboBox3=Paydaları Eşit").arg(w),
                                         QStringLiteral("click:%1.ButtonKesirHazirla").arg(w),
                                         QStringLiteral("render:%1.QuickRep1=%2").arg(w, path)});
        QCOMPARE(run.exitCode, 0);
        const QImage saved(path);
        QCOMPARE(saved.format(), QImage::Format_Grayscale8);
        QCOMPARE(saved.size(), pagePixels());
    }

private:
    WindowSet m_windows;
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestPagePng)
#include "tst_page_png.moc"
