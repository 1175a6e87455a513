// The measures, rhythmic counting, Roman numeral and clock keys against
// their sheets, pixel by pixel (see key_pixels.h).

#include "key_pixels.h"
#include "topics/olculer/key.h"
#include "topics/olculer/make.h"
#include "topics/ritmik/key.h"
#include "topics/ritmik/make.h"
#include "topics/romen/key.h"
#include "topics/romen/make.h"
#include "topics/saat/key.h"
#include "topics/saat/make.h"

#include <QtTest>

using keypixels::Case;

namespace {

// A measures row with fixed column text; its key builder goes through keypixels::fromTable.
Case olculerCase(const QString &measure, const QString &levelName)
{
    const olculer::Settings s{{measure, levelName}, QStringLiteral("İki Sütun"), {}};
    // Each builder in this file is adapted by keypixels::fromTable before it is stored.
    return {[s](RandomSource &r, Dialogs &d) { return olculer::make(s, r, d); },
            keypixels::fromTable(olculer::buildKeyPage)};
}

} // namespace

class TestKeyPixelsMeasures : public QObject
{
    Q_OBJECT

private slots:
    void keyIsTheSheetWithRedAnswers_data()
    {
        QTest::addColumn<Case>("c");
        QTest::newRow("measures, time, hard") << olculerCase("Zaman Ölçüleri", "Zor");
        QTest::newRow("measures, length, middle") << olculerCase("Uzunluk Ölçüleri", "Orta");
        {
            ritmik::Options o;
            // All of o.steps are enabled and largest is given as text, so the row tests the
            // fullest setting.
            o.steps.fill(true);
            o.largest = QStringLiteral("1000");
            const ritmik::Settings s{o, {}};
            QTest::newRow("rhythmic counting")
                << Case{[s](RandomSource &r, Dialogs &d) { return ritmik::make(s, r, d); },
                        keypixels::fromTable(ritmik::buildKeyPage)};
        }
        {
            // The one setting is the text "20", with the last member left empty.
            const romen::Settings s{{QStringLiteral("20")}, {}};
            QTest::newRow("roman numerals")
                << Case{[s](RandomSource &r, Dialogs &d) { return romen::make(s, r, d); },
                        keypixels::fromTable(romen::buildKeyPage)};
        }
        {
            // All five flags are set to true.
            const saat::Settings s{{true, true, true, true, true}, {}};
            QTest::newRow("clocks") << Case{[s](RandomSource &r, Dialogs &d) { return saat::make(s, r, d); },
                                            keypixels::fromTable(saat::buildKeyPage)};
        }
    }
    void keyIsTheSheetWithRedAnswers()
    {
        QFETCH(Case, c);
        // keypixels::checkKey does the seeding, rendering and pixel comparison.
        keypixels::checkKey(c);
    }
};

QTEST_MAIN(TestKeyPixelsMeasures)
#include "tst_key_pixels_measures.moc"
