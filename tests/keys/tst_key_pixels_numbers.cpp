// The whole-number keys (reading and writing numbers, comparing, ordering,
// odd and even, rounding) against their sheets, pixel by pixel (see
// key_pixels.h).

#include "key_pixels.h"
#include "topics/sayilar/key.h"
#include "topics/sayilar/make.h"

#include <QtTest>

using keypixels::Case;

namespace {

// A whole-number row: the digit count becomes its decimal text, e.g. 6 becomes "6", and the key
// builder goes through keypixels::fromTable.
Case sayilarCase(const QString &operation, int digits, const QString &column = QStringLiteral("İki Sütun"))
{
    const sayilar::Settings s{operation, QString::number(digits), column, {}};
    return {[s](RandomSource &r, Dialogs &d) { return sayilar::make(s, r, d); },
            keypixels::fromTable(sayilar::buildKeyPage)};
}

} // namespace

class TestKeyPixelsNumbers : public QObject
{
    Q_OBJECT

private slots:
    void keyIsTheSheetWithRedAnswers_data()
    {
        QTest::addColumn<Case>("c");
        // Most operations are tested at 9 digits; reading, writing and ordering are also tested at
        // 6.
        QTest::newRow("reading, 9 digits") << sayilarCase("Sayı Okuma", 9);
        QTest::newRow("reading, 6 digits") << sayilarCase("Sayı Okuma", 6);
        QTest::newRow("writing, 6 digits") << sayilarCase("Sayı Yazma", 6);
        QTest::newRow("writing, 9 digits") << sayilarCase("Sayı Yazma", 9);
        QTest::newRow("comparing, 9 digits") << sayilarCase("Karşılaştırma", 9);
        QTest::newRow("ordering, 6 digits") << sayilarCase("Sıralama", 6);
        QTest::newRow("ordering, 9 digits") << sayilarCase("Sıralama", 9);
        QTest::newRow("odd and even, 9 digits") << sayilarCase("Tek ve Çift Sayılar", 9);
        QTest::newRow("rounding, 9 digits") << sayilarCase("Sayı Yuvarlama", 9);
    }
    void keyIsTheSheetWithRedAnswers()
    {
        QFETCH(Case, c);
        // keypixels::checkKey runs the whole comparison for the row.
        keypixels::checkKey(c);
    }
};

// QTEST_MAIN supplies main; the moc include is needed for the Q_OBJECT class declared here.
QTEST_MAIN(TestKeyPixelsNumbers)
#include "tst_key_pixels_numbers.moc"
