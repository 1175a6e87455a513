// The footer of a class set's sheets and keys: "Sayfa 7" (or whose key it
// is) at the right end of the footer ribbon, the sheet's code before it.

#include "core/classset.h"
#include "core/fonts.h"
#include "core/page.h"
#include "core/pagefurniture.h"

#include <QtTest>

namespace {

const QString kCode = QStringLiteral("ABCD-EFGH-JKMN-PQ");

// A sheet with its header, footer and `fillers` more labels above them.
PageTemplate sheetWith(int fillers)
{
    PageTemplate page(QStringLiteral("QuickRep1"), MarginSet::Standard);
    addHeader(page, HeaderPlacement::B);
    for (int i = 0; i < fillers; ++i)
        page.addLabel(QStringLiteral("Soru%1").arg(i), 40, 60 + 10 * i, QStringLiteral("%1 + 1 =").arg(i), FontSpec());
    addFooter(page, HeaderPlacement::B);
    return page;
}

} // namespace

class TestClassSetFooter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    // Where the mark and the code stand depends on the footer only, never on
    // how many elements the page held before them (adding the code may move
    // the page's elements in memory: nothing read after that may point into
    // the old place).
    void theMarkAndCodeStandWhateverThePageHolds()
    {
        for (bool key : {false, true}) {
            auto marked = [key](int fillers) {
                PageTemplate page = sheetWith(fillers);
                classset::addSheetMark(page, classset::sheetMark(7, QString(), key), kCode, key);
                return std::pair(page.effectiveBox(page.element(QStringLiteral("SinifSetiNumarasi"))),
                                 page.effectiveBox(page.element(QStringLiteral("SayfaKodu"))));
            };
            const auto first = marked(0);
            for (int fillers = 1; fillers <= 70; ++fillers)
                QCOMPARE(marked(fillers), first);
        }
    }

    // A code is printed whole however long, on a sheet and on its key, with
    // a short mark or a pupil's long name: never cut with "…", never below a
    // readable size, clear of the mark and inside the ribbon's band.
    void theCodeIsPrintedWhole_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pupil");
        const QString groups = QStringLiteral("6TP5-98KT-MCDT-9CDP-WXYZ-ABCD-EFGH-JKMN-PQRS");
        const QString longName = QStringLiteral("Ayşegül Nursultan Hümeyra Karadenizli Yılmazoğlu Öztürkmenoğulları");
        for (int length : {14, 19, 24, 29, 34, 39}) {
            const QString code = groups.left(length);
            QTest::newRow(qPrintable(QStringLiteral("%1 characters").arg(length))) << code << QString();
            QTest::newRow(qPrintable(QStringLiteral("%1 characters, a long name").arg(length))) << code << longName;
        }
    }

    void theCodeIsPrintedWhole()
    {
        QFETCH(QString, code);
        QFETCH(QString, pupil);
        for (bool key : {false, true}) {
            PageTemplate page = sheetWith(3);
            classset::addSheetMark(page, classset::sheetMark(7, pupil, key), code, key);
            const PageElement &shown = page.element(QStringLiteral("SayfaKodu"));
            const FittedCaption fit = fittedCaption(shown);
            QCOMPARE(fit.text, QStringLiteral("Kod: ") + code);
            QVERIFY2(fit.font.pixelSize * 3 >= 8 * 4, qPrintable(QString::number(fit.font.pixelSize))); // 8 points
            const QRect codeBox = page.effectiveBox(shown);
            const QRect markBox = page.effectiveBox(page.element(QStringLiteral("SinifSetiNumarasi")));
            const PageElement &ribbon = page.element(FooterNames().ribbon);
            // The band inside the 700-pixel ribbon picture centred in its box.
            const int bandLeft = ribbon.box.left() + (ribbon.box.width() - 700) / 2 + 34;
            QVERIFY2(codeBox.left() > bandLeft, qPrintable(QStringLiteral("%1 / %2").arg(codeBox.left()).arg(bandLeft)));
            QVERIFY2(codeBox.right() < markBox.left(),
                     qPrintable(QStringLiteral("%1 / %2").arg(codeBox.right()).arg(markBox.left())));
        }
    }
};

QTEST_MAIN(TestClassSetFooter)
#include "tst_classset_footer.moc"
