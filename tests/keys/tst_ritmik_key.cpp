// The rhythmic counting answer key: hand-worked rows, every generated row
// continued by the test's own step, and the key page's boxes.

#include "core/key.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/ritmik/generators.h"
#include "topics/ritmik/key.h"
#include "topics/ritmik/page.h"

#include <QtTest>

using namespace ritmik;

namespace {

// Builds a one-row table wide enough for every entry and writes the three given terms into the
// first three entries of the chosen row, found through entryIndex. All other entries stay as the
// table was constructed.
QuestionTable oneRow(int row, const QString &a, const QString &b, const QString &c)
{
    QuestionTable t(1, EntryCount);
    t(0, entryIndex(row, 0)) = a;
    t(0, entryIndex(row, 1)) = b;
    t(0, entryIndex(row, 2)) = c;
    return t;
}

// Turns every step on. It picks the direction and form items by the enum's integer value, so each
// enum's order must match the order of directionItems() and formItems().
Options allSteps(Direction direction, NumberForm form, const QString &largest)
{
    Options o;
    o.steps.fill(true);
    o.largest = largest;
    o.direction = directionItems().at(int(direction));
    o.form = formItems().at(int(form));
    return o;
}

} // namespace

class TestRitmikKey : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives three terms and the seven that must follow. In "fives up, free start" the
    // step is 12 - 7 = 5, so the answer runs 22 to 52, and 52 = 7 + 9 * 5.
    void continuesHandWorkedRows_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QString>("continued");
        QTest::newRow("twos up") << QStringList{"4", "6", "8"} << "10 12 14 16 18 20 22";
        QTest::newRow("fives up, free start") << QStringList{"7", "12", "17"} << "22 27 32 37 42 47 52";
        QTest::newRow("tens down") << QStringList{"90", "80", "70"} << "60 50 40 30 20 10 0";
        QTest::newRow("threes down") << QStringList{"50", "47", "44"} << "41 38 35 32 29 26 23";
        QTest::newRow("ones up") << QStringList{"1", "2", "3"} << "4 5 6 7 8 9 10";
    }
    void continuesHandWorkedRows()
    {
        QFETCH(QStringList, given);
        QFETCH(QString, continued);
        // The same three terms go into the first row, row 13 and the last row, so the answer must
        // not depend on where the row stands.
        for (const int row : {1, 13, RowCount}) {
            const RowAnswer a = answerRow(oneRow(row, given[0], given[1], given[2]), row);
            QVERIFY(a.valid);
            QStringList terms;
            // The terms are joined with single spaces so the whole answer is compared as one
            // string against the expected text.
            for (int t : a.terms)
                terms << QString::number(t);
            QCOMPARE(terms.join(QLatin1Char(' ')), continued);
        }
    }

    // Each of these rows fails to give one steady step: no terms at all, steps of 2 then 3, a step
    // of zero, or a term that is not a number.
    void rowsWithoutOneStepGetNoAnswer_data()
    {
        QTest::addColumn<QStringList>("given");
        QTest::newRow("empty row") << QStringList{"", "", ""};
        QTest::newRow("uneven steps") << QStringList{"2", "4", "7"};
        QTest::newRow("no step") << QStringList{"5", "5", "5"};
        QTest::newRow("a word") << QStringList{"2", "dört", "6"};
    }
    void rowsWithoutOneStepGetNoAnswer()
    {
        QFETCH(QStringList, given);
        // Row 3 holds the terms; answerRow is asked about that same row.
        QVERIFY(!answerRow(oneRow(3, given[0], given[1], given[2]), 3).valid);
    }

    // Every generated row: the seven answers continue the three given terms
    // by the same step, the step is one the sheet allows, and the direction
    // follows the choice.
    void everyGeneratedRowIsContinuedByItsStep()
    {
        // Holds one combination of choices to generate with; largest is kept as C text and
        // converted with QLatin1String when the options are made.
        struct Case
        {
            Direction direction;
            NumberForm form;
            const char *largest;
        };
        const Case cases[] = {{Direction::Karisik, NumberForm::Karisik, "100"},
                              {Direction::ForwardOnly, NumberForm::MultiplesOnly, "80"},
                              {Direction::BackwardOnly, NumberForm::Karisik, "500"},
                              {Direction::BackwardOnly, NumberForm::MultiplesOnly, "1000"}};
        for (const Case &c : cases) {
            // Each case runs 80 seeds, each multiplied by a fixed constant before seeding the
            // generator's own source.
            for (uint32_t seed = 1; seed <= 80; ++seed) {
                RandomSource rng;
                rng.seed(seed * 40503u);
                ScriptedDialogs dialogs;
                const std::optional<Sheet> sheet = generate(rng, allSteps(c.direction, c.form, QLatin1String(c.largest)), dialogs);
                QVERIFY(sheet);
                const QuestionTable &t = sheet->SoruMetinleri;
                // A copy taken before answering; comparing against it afterwards requires
                // answerTable to leave the table unchanged.
                const QuestionTable before = t;
                const std::vector<RowAnswer> answers = answerTable(t);
                QVERIFY(t == before);
                for (int row = 1; row <= RowCount; ++row) {
                    // QString::toInt gives 0 for text that is not a number, which the step checks
                    // below would then catch.
                    const int t0 = t(0, entryIndex(row, 0)).toInt(), t1 = t(0, entryIndex(row, 1)).toInt();
                    const int t2 = t(0, entryIndex(row, 2)).toInt();
                    const int step = t1 - t0;
                    const QString where = QStringLiteral("seed %1 row %2: %3 %4 %5").arg(seed).arg(row).arg(t0).arg(t1).arg(t2);
                    // The step must be non-zero, at most 10 either way, and the third term must
                    // repeat it.
                    QVERIFY2(step != 0 && qAbs(step) <= 10 && t2 - t1 == step, qPrintable(where));
                    if (c.direction == Direction::ForwardOnly)
                        QVERIFY2(step > 0, qPrintable(where));
                    if (c.direction == Direction::BackwardOnly)
                        QVERIFY2(step < 0, qPrintable(where));
                    // answers is indexed by the 1-based row number, so it is read with row itself.
                    const RowAnswer &a = answers.at(size_t(row));
                    QVERIFY2(a.valid, qPrintable(where));
                    // Each of the seven answers must lie one step past the term before it,
                    // starting from the third given term.
                    int previous = t2;
                    for (int term : a.terms) {
                        QVERIFY2(term - previous == step, qPrintable(where));
                        previous = term;
                    }
                    // Three given terms plus seven answers make ten, so the last is t0 + 9 * step.
                    // For 4 6 8 that is 4 + 18 = 22, as in "twos up".
                    QCOMPARE(a.terms.back(), t0 + 9 * step);
                }
            }
        }
    }

    void keyPageFillsTheSevenEmptyBoxesOfEveryRow()
    {
        RandomSource rng;
        rng.seed(1700000555u);
        ScriptedDialogs dialogs;
        const std::optional<Sheet> sheet = generate(rng, allSteps(Direction::Karisik, NumberForm::Karisik, "100"), dialogs);
        QVERIFY(sheet);
        PageTemplate page = makeRitmikPage();
        fillRitmikPage(page, sheet->SoruMetinleri);
        const PageTemplate before = page;
        // The shared random source's state is saved here. buildKeyPage must not draw from it, or
        // the check after the call fails.
        const quint64 state = randomSource().state();

        const PageTemplate key = buildKeyPage(page, sheet->SoruMetinleri);

        QCOMPARE(randomSource().state(), state);
        // Equal counts mean the key adds no elements for this topic: it writes into boxes the page
        // already has.
        QCOMPARE(key.elements().size(), page.elements().size());
        for (size_t i = 0; i < page.elements().size(); ++i)
            QCOMPARE(page.elements()[i].text, before.elements()[i].text);
        QVERIFY(std::any_of(key.elements().begin(), key.elements().end(), [](const PageElement &e) {
            return e.text == QStringLiteral("CEVAP ANAHTARI") && e.color == key::answerColor();
        }));
        for (int row = 1; row <= RowCount; ++row) {
            const RowAnswer a = answerRow(sheet->SoruMetinleri, row);
            // Columns 1 to 3 hold the given terms, copied in black. Each later column c shows
            // answer term c - 4, so column 4 holds the first answer term.
            for (int column = 1; column <= BoxColumn; ++column) {
                const PageElement &box = key.element(boxName(row, column));
                if (column <= 3) {
                    QCOMPARE(box.text, page.text(boxName(row, column)));
                    QCOMPARE(box.color, QColor(Qt::black));
                } else {
                    QCOMPARE(box.text, QString::number(a.terms[size_t(column - 4)]));
                    QCOMPARE(box.color, key::answerColor());
                    // The number fits its box.
                    QVERIFY(key::textWidth(box.font, box.text) <= box.box.width());
                }
            }
        }
    }
};

QTEST_MAIN(TestRitmikKey)
#include "tst_ritmik_key.moc"
