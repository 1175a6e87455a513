// The measure answer key: hand-worked exercises, every generated answer put
// back into its exercise and checked in whole smallest units, and the key page
// beside the sheet.

#include "core/key.h"
#include "core/random.h"
#include "core/sheet/linepage.h"
#include "core/textmeasure.h"
#include "testsupport.h"
#include "topics/olculer/generators.h"
#include "topics/olculer/key.h"
#include "topics/olculer/page.h"

#include <QFontMetricsF>
#include <QtMath>
#include <QtTest>

using namespace olculer;

namespace {

// The test's own units, in thousandths of the smallest unit of their measure
// so that every decimal of the sheets is a whole number of them.
qint64 unitSize(const QString &u)
{
    // Sizes in the smallest unit of each measure: mm for length, g for mass, mL for volume, sn for
    // time. The month is 30 days (2592000 = 30 × 86400) and the year is 12 such months (31104000 =
    // 360 × 86400), so "36 ay" is exactly 3 yıl; the 365-day year is used only where a year is
    // halved into days.
    static const QHash<QString, qint64> sizes{
        {"mm", 1},     {"cm", 10},      {"m", 1000},  {"km", 1000000}, {"g", 1},           {"kg", 1000},
        {"t", 1000000}, {"mL", 1},      {"L", 1000},  {"sn", 1},       {"dk", 60},         {"dakika", 60},
        {"sa", 3600},  {"saat", 3600},  {"gün", 86400}, {"hafta", 604800}, {"ay", 2592000}, {"yıl", 31104000}};
    // A unit missing from the table gives 0, so any amount in it becomes zero. The factor 1000
    // keeps a thousandths count times a size whole: "0,7 m" is 700 × 1000000.
    return sizes.value(u) * 1000;
}

// "3,25" in thousandths.
qint64 thousandths(const QString &decimal)
{
    // Splits on the decimal comma; a whole number has no second part, and p.value(1) then returns
    // an empty string.
    const QStringList p = decimal.split(QLatin1Char(','));
    QString fraction = p.value(1);
    // Pads the fraction on the right to three digits so that "25" counts as 250 thousandths, not
    // 25: "3,25" gives 3 × 1000 + 250 = 3250, and "7" gives 7000.
    while (fraction.size() < 3)
        fraction += QLatin1Char('0');
    return p.value(0).toLongLong() * 1000 + fraction.toLongLong();
}

// An amount of the sheet's words in thousandths of thousandths of the
// smallest unit: "3,5 km".
qint64 amount(const QString &number, const QString &u)
{
    // Worked: "3,5 km" is 3500 × 1000000 × 1000 = 3500000000000, well inside qint64. Equal
    // quantities written in different units give equal results, which is what the exercise check
    // compares.
    return thousandths(number) * unitSize(u);
}

// Builds the printed page for one kind from a fixed seed in its own RandomSource. Returns the page
// together with the question table it was filled from, the two inputs buildKeyPage takes.
std::pair<PageTemplate, QuestionTable> sheetPage(uint32_t seed, int kind, ColumnLayout layout)
{
    RandomSource rng;
    rng.seed(seed);
    ScriptedDialogs dialogs;
    Sheet sheet = kinds().kinds().at(size_t(kind)).generate(rng, Options{}, dialogs);
    PageTemplate page = makeOlculerPage();
    setLineInstruction(page, sheet.instruction);
    fillOlculerPage(page, sheet.SoruMetinleri, layout);
    return {page, sheet.SoruMetinleri};
}

} // namespace

class TestOlculerKey : public QObject
{
    Q_OBJECT

private slots:
    // Each row lists one answer per gap, in gap order; a question with no gap ("yarısı kaç") gets
    // one answer with its unit. Month and day splits use 30-day months (65 gün = 2 ay + 5 gün),
    // and halving years uses 365 days (3 × 365 / 2 = 547,5).
    void answersHandWorkedExercises_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("m to cm") << "37 m = ........ cm " << QStringList{"3700"};
        QTest::newRow("cm to m") << "4500 cm = ........ m " << QStringList{"45"};
        QTest::newRow("sum in cm") << "3 m + 25 cm = ........ cm " << QStringList{"325"};
        QTest::newRow("split into m and cm") << "725 cm = ........ m + ........ cm " << QStringList{"7", "25"};
        QTest::newRow("half a metre") << "5 m'nin yarısı kaç cm'dir?" << QStringList{"250 cm"};
        QTest::newRow("decimal below one") << "0,7 m = ........ cm " << QStringList{"70"};
        QTest::newRow("unpadded decimal") << "3,100 m = ........ mm " << QStringList{"3100"};
        QTest::newRow("m to km, comma") << "30 m = ........ km " << QStringList{"0,03"};
        QTest::newRow("decimal km less m") << "3,5 km - 20 m = ........ m " << QStringList{"3480"};
        QTest::newRow("mm to cm, comma") << "7 mm = ........ cm " << QStringList{"0,7"};
        QTest::newRow("decimal cm plus mm") << "10,34 cm + 74 mm = ........ mm " << QStringList{"177,4"};
        QTest::newRow("m and cm to m") << "4 m + 300 cm = ........ m " << QStringList{"7"};
        QTest::newRow("seconds to hours") << "2880 sn = ........ sa " << QStringList{"0,8"};
        QTest::newRow("half of three years") << "3 yılın yarısı kaç gündür?" << QStringList{"547,5 gün"};
        QTest::newRow("months to years") << "36 ay = ........ yıl " << QStringList{"3"};
        QTest::newRow("years to months") << "4 yıl = ........ ay " << QStringList{"48"};
        QTest::newRow("days to months and days") << "65 gün = ........ ay + ........ gün " << QStringList{"2", "5"};
        QTest::newRow("days and hours") << "3 gün + 5 sa = ........ sa " << QStringList{"77"};
        QTest::newRow("minutes to hours and minutes") << "389 dakika = ........ saat + ........ dakika "
                                                      << QStringList{"6", "29"};
        QTest::newRow("half a tonne") << "5 t'un yarısı kaç kg'dır?" << QStringList{"2500 kg"};
        QTest::newRow("kg and g") << "1005 g = ........ kg + ........ g " << QStringList{"1", "5"};
        QTest::newRow("half a litre") << "3 L'nin yarısı kaç mL'dir?" << QStringList{"1500 mL"};
        QTest::newRow("half of seven hours") << "7 saatin yarısı kaç dakikadır?" << QStringList{"210 dakika"};
        QTest::newRow("half a day") << "3 günün yarısı kaç saattir?" << QStringList{"36 saat"};
        QTest::newRow("weeks") << "2 hafta = ........ gün " << QStringList{"14"};
    }
    void answersHandWorkedExercises()
    {
        QFETCH(QString, exercise);
        QFETCH(QStringList, answers);
        const ExerciseAnswer a = answerExercise(exercise);
        QVERIFY(a.valid);
        QCOMPARE(a.texts, answers);
    }

    // Each row must be refused: mass against length, a unit outside the table, no "........" gap,
    // and a difference below zero (1000 m − 2000 m).
    void unreadableExercisesGetNoAnswer_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::newRow("empty") << "";
        QTest::newRow("two measures") << "3 kg = ........ m ";
        QTest::newRow("unknown unit") << "3 ft = ........ m ";
        QTest::newRow("no gap") << "3 m = 300 cm";
        QTest::newRow("below nothing") << "1 km - 2000 m = ........ m ";
    }
    void unreadableExercisesGetNoAnswer()
    {
        QFETCH(QString, exercise);
        QVERIFY(!answerExercise(exercise).valid);
    }

    // Every generated exercise: with its answers in its gaps, both sides are
    // the same whole number of the smallest unit; a split keeps the rest below
    // one of the larger unit; a half is half.
    void everyGeneratedAnswerSatisfiesItsExercise()
    {
        // Reads the given side and the gaps. Groups 1–2 are a number (comma allowed) and its unit,
        // optional groups 3–5 a sign and a whole second amount, group 6 the first gap's unit, and
        // optional group 7 a second gap's unit. The text must end in a space.
        static const QRegularExpression given(
            QStringLiteral("^([\\d,]+) (\\S+)(?: ([+-]) (\\d+) (\\S+))? = \\.{8} (\\S+) (?:\\+ \\.{8} (\\S+) )?$"));
        // Group 2 is lazy so the suffix stays out of the unit: "5 m'nin" gives m, "3 yılın" gives
        // yıl, "7 saatin" gives saat, "3 günün" gives gün.
        static const QRegularExpression half(QStringLiteral("^(\\d+) (\\S+?)('\\S+|in|ün|ın) yarısı kaç"));
        for (int kind = 0; kind < int(kinds().kinds().size()); ++kind) {
            for (uint32_t seed = 1; seed <= 40; ++seed) {
                RandomSource rng;
                // Mixing the kind into the seed gives each kind its own 40 sequences rather than
                // the same ones.
                rng.seed(seed * 2246822519u + uint32_t(kind));
                ScriptedDialogs dialogs;
                const Sheet sheet = kinds().kinds().at(size_t(kind)).generate(rng, Options{}, dialogs);
                // A copy taken before answering, so the next check shows that answerTable leaves
                // the sheet's table as it was.
                QuestionTable table = sheet.SoruMetinleri;
                const std::vector<ExerciseAnswer> answers = answerTable(sheet.SoruMetinleri);
                QVERIFY(sheet.SoruMetinleri == table);
                // Exercises and answers are numbered from 1; answers[0] is never read.
                for (int i = 1; i <= ExerciseCount; ++i) {
                    const QString text = exercise(table, i);
                    const ExerciseAnswer &a = answers.at(size_t(i));
                    const QString where = text + QStringLiteral(" -> ") + a.texts.join(QStringLiteral(" | "));
                    QVERIFY2(a.valid, qPrintable(where));
                    if (const auto m = half.match(text); m.hasMatch()) {
                        const QString from = m.captured(2);
                        const QStringList answer = a.texts.front().split(QLatin1Char(' '));
                        // The year the sheets halve into days is 365 of them.
                        const qint64 whole = from == QStringLiteral("yıl")
                                                 ? m.captured(1).toLongLong() * 365 * unitSize(QStringLiteral("gün")) * 1000
                                                 : amount(m.captured(1), from);
                        // Doubling the answer instead of halving the whole keeps odd amounts
                        // exact: 5 m is 5000 mm, and 2 × 2500 mm matches it.
                        QVERIFY2(2 * amount(answer.value(0), answer.value(1)) == whole, qPrintable(where));
                        continue;
                    }
                    const auto m = given.match(text);
                    QVERIFY2(m.hasMatch(), qPrintable(where));
                    // The given side as one integer; a subtraction adds the negated second amount,
                    // as in 3,5 km − 20 m = 3480 m.
                    qint64 left = amount(m.captured(1), m.captured(2));
                    if (m.hasCaptured(3)) {
                        const qint64 second = amount(m.captured(4), m.captured(5));
                        left += m.captured(3) == QStringLiteral("+") ? second : -second;
                    }
                    // The first answer in the first gap's unit. For "725 cm = 7 m + 25 cm" that is
                    // 7 m, and the rest adds 25 cm, together 725 cm.
                    qint64 right = amount(a.texts.value(0), m.captured(6));
                    if (m.hasCaptured(7)) {
                        // In a split the larger part must be whole and the rest must lie in [0,
                        // one larger unit), so 725 cm cannot pass as 6 m + 125 cm.
                        QVERIFY2(!a.texts.value(0).contains(QLatin1Char(',')), qPrintable(where));
                        const qint64 rest = amount(a.texts.value(1), m.captured(7));
                        QVERIFY2(rest >= 0 && rest < amount(QStringLiteral("1"), m.captured(6)), qPrintable(where));
                        right += rest;
                    }
                    // Exact integer equality, so 0,03 km against 30 m leaves no room for rounding.
                    QVERIFY2(left == right, qPrintable(where));
                }
            }
        }
    }

    // The key page: the sheet and the random source are left as they were;
    // each line reads as its exercise with the answers in its gaps, inside
    // its column.
    void keyPageWritesAnswersIntoTheGaps_data()
    {
        // One row per kind in two columns, plus kind 4 laid out in a single column.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("oneColumn");
        for (int kind = 0; kind < int(kinds().kinds().size()); ++kind)
            QTest::newRow(qPrintable(kinds().kinds().at(size_t(kind)).texts.join(QLatin1Char(' ')))) << kind << false;
        QTest::newRow("time, hard, one column") << 4 << true;
    }
    void keyPageWritesAnswersIntoTheGaps()
    {
        QFETCH(int, kind);
        QFETCH(bool, oneColumn);
        const auto [page, table] = sheetPage(1700000321u, kind, oneColumn ? ColumnLayout::One : ColumnLayout::Two);
        // Snapshots of the page and of the shared random state: building the key must neither draw
        // random numbers nor change the sheet page's texts.
        const PageTemplate before = page;
        const quint64 state = randomSource().state();

        const PageTemplate key = buildKeyPage(page, table);

        QCOMPARE(randomSource().state(), state);
        QCOMPARE(page.elements().size(), before.elements().size());
        for (size_t i = 0; i < page.elements().size(); ++i)
            QCOMPARE(page.elements()[i].text, before.elements()[i].text);
        QCOMPARE(key.text(QStringLiteral("QRLabel55")), QStringLiteral("CEVAP ANAHTARI"));
        // In the two-column layout, left-column answers must end 4 px before the separator's
        // centre; all other answers may reach the printable width.
        const int separator = page.element(kLineSeparator).box.center().x();
        QuestionTable t = table;
        const std::vector<ExerciseAnswer> answers = answerTable(table);
        int lines = 0;
        for (int i = 1; i <= ExerciseCount; ++i) {
            const QString text = exercise(t, i);
            if (text.isEmpty())
                continue;
            ++lines;
            // Exercises past RowsPerColumn go to the second column, where the row number starts
            // again at 1.
            const int column = i > RowsPerColumn ? 1 : 0;
            const PageElement &cell = key.element(lineCell(column, i - column * RowsPerColumn));
            const int right = column == 0 && !oneColumn ? separator - 4 : key.printableWidth();
            // The question stays as printed; each value over its gap, or
            // beside the question when it has none, else under its place.
            QCOMPARE(cell.text, text);
            // The key keeps the cell's font size from the sheet page.
            QCOMPARE(cell.font.pixelSize, page.element(cell.name).font.pixelSize);
            // Measures with the pixel size the key actually fits the cell to, so the gap offsets
            // below agree with where the text is drawn.
            QFont drawn = qtFont(cell.font);
            drawn.setPixelSize(fittedText(key, cell).pixelSize);
            const QFontMetricsF fm(drawn);
            QStringList coloured;
            int gap = -1;
            const QString base = QStringLiteral("Cevap%1").arg(i);
            for (const PageElement &e : key.elements()) {
                // Matches Cevap<i> and Cevap<i> followed by a non-digit suffix, so Cevap1 does not
                // pick up the pieces of Cevap12.
                if (e.name != base && !(e.name.startsWith(base) && !e.name.at(base.size()).isDigit()))
                    continue;
                QCOMPARE(e.color, key::answerColor());
                coloured << e.text;
                // Each answer piece takes the next "........" after the previous one; for a
                // question without gaps, gap stays -1 throughout.
                gap = int(text.indexOf(QStringLiteral("........"), gap + 1));
                const QRect box = key.effectiveBox(e);
                const int width = key::textWidth(e.font, e.text);
                // Right end of the drawn text: a centred text ends at left + (box width + text
                // width) / 2, any other at left + text width.
                const int end = e.align & Qt::AlignHCenter ? box.left() + (box.width() + width) / 2 : box.left() + width;
                QVERIFY2(box.left() >= cell.box.left() && end <= right, qPrintable(e.name + QLatin1Char(' ') + text));
                // A piece below the cell must still start within 40 px of the cell's top; any
                // other piece must sit inside the cell's height.
                const bool under = box.top() > cell.box.bottom();
                if (under)
                    QVERIFY2(box.bottom() < cell.box.top() + 40, qPrintable(e.name));
                else
                    QVERIFY2(box.top() >= cell.box.top() && box.bottom() <= cell.box.bottom(), qPrintable(e.name));
                // A piece over a gap is an opaque cover whose left edge is the floored width of
                // the question text before that gap.
                if (gap >= 0 && !under) {
                    QVERIFY(e.opaque);
                    QCOMPARE(box.left(), qFloor(cell.box.left() + fm.horizontalAdvance(text.left(gap))));
                } else if (!under) {
                    // Without a gap, the piece goes after the whole trimmed question text.
                    QVERIFY(box.left() >= cell.box.left() + fm.horizontalAdvance(text.trimmed()));
                }
            }
            // The pieces, in element order, must read exactly this exercise's answers.
            QCOMPARE(coloured, answers.at(size_t(i)).texts);
        }
        // Count of non-empty exercises: 24 in one column, 48 in two.
        QCOMPARE(lines, oneColumn ? 24 : 48);
    }
};

QTEST_MAIN(TestOlculerKey)
#include "tst_olculer_key.moc"
