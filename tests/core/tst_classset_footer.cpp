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

};

QTEST_MAIN(TestClassSetFooter)
#include "tst_classset_footer.moc"
