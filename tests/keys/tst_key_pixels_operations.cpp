// The four operations' keys against their sheets, pixel by pixel (see
// key_pixels.h): column, long-division and row form.

#include "key_pixels.h"
#include "topics/dortislem/key.h"
#include "topics/dortislem/make.h"

#include <QtTest>

using keypixels::Case;

namespace {

// A four-operations row: the five form strings fill the first member of the settings with
// NormalLineSpacing, and buildKeyPage is stored without keypixels::fromTable.
Case dortislemCase(const QString &operation, const QString &kind, const QString &s1, const QString &s2,
                   const QString &layout, QStringList answers = {})
{
    const dortislem::Settings s{{operation, kind, s1, s2, layout}, dortislem::NormalLineSpacing, {}};
    // The answers list is passed on so checkKey can queue the replies for dialogs raised during
    // make.
    return {[s](RandomSource &r, Dialogs &d) { return dortislem::make(s, r, d); }, dortislem::buildKeyPage, answers};
}

} // namespace

class TestKeyPixelsOperations : public QObject
{
    Q_OBJECT

private slots:
    // The column and long-division forms.
    void columnKeyIsTheSheetWithRedAnswers_data()
    {
        // Two data functions keep the column and row forms as separately named test functions in
        // the output.
        QTest::addColumn<Case>("c");
        const QString multiplication = QStringLiteral("Çarpma"), division = QStringLiteral("Bölme");
        const QString columnForm = QStringLiteral("Alt alta işlem");
        QTest::newRow("column addition") << dortislemCase("Toplama", "Eldeli Toplama", "3", "3", columnForm);
        QTest::newRow("column multiplication 4 x 3")
            << dortislemCase(multiplication, "Çok basamaklı sayılarla eldeli", "4", "3", columnForm);
        // The replies are queued in order for the dialogs the long-division setting raises.
        QTest::newRow("long division, 5 and 2 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "2", columnForm, {"5", "yes"});
        QTest::newRow("long division, 5 and 1 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "1", columnForm, {"5", "yes"});
    }
    void columnKeyIsTheSheetWithRedAnswers()
    {
        QFETCH(Case, c);
        // Both test functions share keypixels::checkKey; only their rows differ.
        keypixels::checkKey(c);
    }

    // The row form.
    void rowKeyIsTheSheetWithRedAnswers_data()
    {
        QTest::addColumn<Case>("c");
        const QString multiplication = QStringLiteral("Çarpma"), division = QStringLiteral("Bölme");
        const QString rowForm = QStringLiteral("Yan yana işlem");
        // The row form of the same 4-by-3 multiplication tested in column form above.
        QTest::newRow("row multiplication 4 x 3")
            << dortislemCase(multiplication, "Çok basamaklı sayılarla eldeli", "4", "3", rowForm);
        // The last line of each column has no room under it: a quotient
        // with its remainder stays beside its question there.
        QTest::newRow("row long division, 5 and 2 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "2", rowForm, {"yes"});
        QTest::newRow("row long division, 5 and 3 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "3", rowForm, {"yes"});
        // This row queues a different first reply than the other row divisions; each reply list
        // matches the dialogs its own setting raises.
        QTest::newRow("row long division, 5 and 1 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "5", "1", rowForm, {"9", "yes"});
        QTest::newRow("row long division, 4 and 3 digits")
            << dortislemCase(division, "İleri seviye bölme (3-4-5. sınıf)", "4", "3", rowForm, {"yes"});
        QTest::newRow("row basic division")
            << dortislemCase(division, "Temel bölme (2-3. sınıf)", "9", "9", rowForm, {"yes"});
        // Lines long enough to leave little or no room after the "=" of a
        // column's last line, and none under it above the footer ribbon.
        QTest::newRow("row addition of three 3-digit numbers")
            << dortislemCase("Toplama", "İkiden fazla sayı ile", "3", "", rowForm);
        // The second size field takes the text "H" here, not a digit count.
        QTest::newRow("row shortcut multiplication, 4 digits, any tens")
            << dortislemCase(multiplication, "Kısa yoldan çarpma", "4", "H", rowForm);
        QTest::newRow("row multiplication 4 x 4")
            << dortislemCase(multiplication, "Çok basamaklı sayılarla eldeli", "4", "4", rowForm);
        QTest::newRow("row missing multiplier")
            << dortislemCase(multiplication, "Verilmeyenli çarpma", "4", "9", rowForm);
    }
    void rowKeyIsTheSheetWithRedAnswers()
    {
        QFETCH(Case, c);
        // The same check as the column form, run over the row-form rows.
        keypixels::checkKey(c);
    }
};

// QTEST_MAIN supplies main; the moc include is needed for the Q_OBJECT class declared here.
QTEST_MAIN(TestKeyPixelsOperations)
#include "tst_key_pixels_operations.moc"
