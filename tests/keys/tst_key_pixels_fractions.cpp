// The fraction, fraction exercise and decimal keys against their sheets,
// pixel by pixel (see key_pixels.h).

#include "key_pixels.h"
#include "topics/kesir/key.h"
#include "topics/kesir/make.h"
#include "topics/kesiralistirma/key.h"
#include "topics/kesiralistirma/make.h"
#include "topics/ondalik/key.h"
#include "topics/ondalik/make.h"

#include <QtTest>

using keypixels::Case;

namespace {

// A fraction row; kesir::buildKeyPage is stored as it is, while the other two topics' builders go
// through keypixels::fromTable.
Case kesirCase(const QString &operation, const QString &kindName, const QString &denominator)
{
    // Only the operation, kind and denominator strings are set; the last member is left empty.
    const kesir::Settings s{{operation, kindName, denominator}, {}};
    return {[s](RandomSource &r, Dialogs &d) { return kesir::make(s, r, d); }, kesir::buildKeyPage};
}

Case exerciseCase(const QString &operation, const QString &kindName, const QString &column = QStringLiteral("İki Sütun"))
{
    const kesiralistirma::Settings s{{operation, kindName}, column, {}};
    // The exercise key builder goes through keypixels::fromTable before it is stored in the Case.
    return {[s](RandomSource &r, Dialogs &d) { return kesiralistirma::make(s, r, d); },
            keypixels::fromTable(kesiralistirma::buildKeyPage)};
}

Case ondalikCase(const QString &operation)
{
    const ondalik::Settings s{{operation}, QStringLiteral("İki Sütun"), {}};
    // The decimal rows always use the same column text and differ only in the operation.
    return {[s](RandomSource &r, Dialogs &d) { return ondalik::make(s, r, d); },
            keypixels::fromTable(ondalik::buildKeyPage)};
}

} // namespace

class TestKeyPixelsFractions : public QObject
{
    Q_OBJECT

private slots:
    void keyIsTheSheetWithRedAnswers_data()
    {
        QTest::addColumn<Case>("c");
        QTest::newRow("fractions, mixed, different") << kesirCase("Toplama", "Tam Sayılı Kesir", "Paydaları Farklı");
        // An empty denominator string, as the product row needs none.
        QTest::newRow("fractions, product") << kesirCase(QStringLiteral("Çarpma"), "Tam Sayılı Kesir", QString());
        QTest::newRow("drawing, mixed") << exerciseCase("Şekil Çizme", "Tam Sayılı Kesir");
        QTest::newRow("drawing, improper") << exerciseCase("Şekil Çizme", "Bileşik Kesir");
        QTest::newRow("mixed exercises") << exerciseCase("Karışık Alıştırmalar", "Karışık");
        // The same exercise topic with the one-column text instead of the default.
        QTest::newRow("mixed exercises, one column")
            << exerciseCase("Karışık Alıştırmalar", "Tam Sayılı Kesir", "Tek Sütun");
        QTest::newRow("decimal division") << ondalikCase("Ondalık Sayılarla Bölme");
        QTest::newRow("decimal comparing") << ondalikCase("Ondalık Sayı Karşılaştırma");
        QTest::newRow("decimal ordering") << ondalikCase("Ondalık Sayı Sıralama");
        QTest::newRow("decimal to fraction") << ondalikCase("Ondalık Sayıyı Kesre Çevirme");
    }
    void keyIsTheSheetWithRedAnswers()
    {
        QFETCH(Case, c);
        // keypixels::checkKey runs the whole sheet-against-key comparison for this row.
        keypixels::checkKey(c);
    }
};

QTEST_MAIN(TestKeyPixelsFractions)
#include "tst_key_pixels_fractions.moc"
