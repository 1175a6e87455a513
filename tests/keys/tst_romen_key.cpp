// The Roman numeral answer key: hand-worked exercises, every generated
// exercise answered by the test's own reading of the numerals, and the key
// page beside the sheet.

#include "core/key.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/romen/generators.h"
#include "topics/romen/key.h"
#include "topics/romen/page.h"

#include <QtTest>

using namespace romen;

namespace {

// Reads a numeral symbol by symbol: a symbol smaller than the next one is
// taken away. Checks nothing about the form; the key's own reader does.
int readNumeral(const QString &numeral)
{
    // Maps the seven upper-case Latin symbols to their values; any other character gives 0, which
    // the loop turns into -1.
    auto value = [](QChar c) {
        switch (c.toLatin1()) {
        case 'I': return 1;
        case 'V': return 5;
        case 'X': return 10;
        case 'L': return 50;
        case 'C': return 100;
        case 'D': return 500;
        case 'M': return 1000;
        default: return 0;
        }
    };
    int total = 0;
    for (int i = 0; i < numeral.size(); ++i) {
        const int v = value(numeral.at(i));
        if (v == 0)
            return -1;
        if (i + 1 < numeral.size() && v < value(numeral.at(i + 1)))
            total -= v;
        else
            total += v;
    }
    return total;
}

// Seeds a source of its own and generates with the largest number passed as text. Here generate
// returns the Sheet directly.
Sheet sheetOf(uint32_t seed, int largest)
{
    RandomSource rng;
    rng.seed(seed);
    ScriptedDialogs dialogs;
    return generate(rng, Options{QString::number(largest)}, dialogs);
}

} // namespace

class TestRomenKey : public QObject
{
    Q_OBJECT

private slots:
    void answersHandWorkedExercises_data()
    {
        QTest::addColumn<QString>("exercise");
        QTest::addColumn<QString>("answer");
        // The first operand, the sign and the second make the expected numeral. For example, 14 -
        // 5 = 9 gives "IX".
        QTest::newRow("seven plus nine") << "VII + IX =" << "XVI";
        QTest::newRow("four plus four") << "IV + IV =" << "VIII";
        QTest::newRow("ten plus ten") << "X + X =" << "XX";
        QTest::newRow("nineteen minus eighteen") << "XIX - XVIII =" << "I";
        QTest::newRow("fourteen minus five") << "XIV - V =" << "IX";
        QTest::newRow("two minus one") << "II - I =" << "I";
        QTest::newRow("eleven plus three") << "XI + III =" << "XIV";
        // The key still answers when the result goes past 20: XL + IX is 40 + 9 = 49, written
        // "XLIX".
        QTest::newRow("beyond twenty") << "XL + IX =" << "XLIX";
    }
    void answersHandWorkedExercises()
    {
        QFETCH(QString, exercise);
        QFETCH(QString, answer);
        const SlotAnswer a = answerExercise(exercise);
        QVERIFY(a.valid);
        QCOMPARE(a.text, answer);
    }

    void unreadableExercisesGetNoAnswer_data()
    {
        QTest::addColumn<QString>("exercise");
        // These must all be rejected: no text, a non-standard numeral ("IIII", "VX"), no equals
        // sign, a result of zero or below, and Arabic digits.
        QTest::newRow("empty") << "";
        QTest::newRow("four ones") << "IIII + I =";
        QTest::newRow("five before ten") << "VX + I =";
        QTest::newRow("no equals sign") << "V + I";
        QTest::newRow("a result of nothing") << "V - V =";
        QTest::newRow("below nothing") << "II - V =";
        QTest::newRow("digits") << "5 + 1 =";
    }
    void unreadableExercisesGetNoAnswer()
    {
        QFETCH(QString, exercise);
        QVERIFY(!answerExercise(exercise).valid);
    }

    void numeralsReadBackTheirValue()
    {
        // Every value from 1 to 3999 must survive a round trip through both the test's reader and
        // romanValue. Values 0 and 4000 get the empty string.
        for (int n = 1; n <= 3999; ++n) {
            const QString text = romanText(n);
            QCOMPARE(readNumeral(text), n);
            QCOMPARE(romanValue(text), n);
        }
        QCOMPARE(romanText(0), QString());
        QCOMPARE(romanText(4000), QString());
    }

    // Every generated exercise: the answer read back by the test equals the
    // operation on the two numerals, and stays from I to the largest number.
    void everyGeneratedAnswerSatisfiesItsExercise()
    {
        // Accepts only the symbols I, V, X, L and C, one space on each side of the sign, and " ="
        // at the end, anchored at both ends.
        static const QRegularExpression form(QStringLiteral("^([IVXLC]+) ([+-]) ([IVXLC]+) =$"));
        for (const int largest : {10, 15, 20}) {
            for (uint32_t seed = 1; seed <= 60; ++seed) {
                // Seeds are spread by a fixed multiplier, and each largest number gets its own 60
                // sheets.
                const Sheet sheet = sheetOf(seed * 2654435761u, largest);
                const QuestionTable before = sheet.SoruMetinleri;
                const std::vector<SlotAnswer> answers = answerTable(sheet.SoruMetinleri);
                QVERIFY(sheet.SoruMetinleri == before);
                for (int k = 1; k <= QuestionCount; ++k) {
                    const QString exercise = sheet.SoruMetinleri(0, k);
                    const QString where = QStringLiteral("M %1 seed %2 slot %3: %4").arg(largest).arg(seed).arg(k).arg(exercise);
                    const auto m = form.match(exercise);
                    QVERIFY2(m.hasMatch(), qPrintable(where));
                    const int a = readNumeral(m.captured(1)), b = readNumeral(m.captured(3));
                    // Works out the expected result from the test's own reading of both operands,
                    // so a fault in the key's reader cannot hide itself.
                    const int expected = m.captured(2) == QStringLiteral("+") ? a + b : a - b;
                    const SlotAnswer &ans = answers.at(size_t(k));
                    QVERIFY2(ans.valid, qPrintable(where));
                    QVERIFY2(readNumeral(ans.text) == expected, qPrintable(where + QStringLiteral(" -> ") + ans.text));
                    // The result must stay in range: no zero or negative answer, and none above
                    // the chosen largest number.
                    QVERIFY2(expected >= 1 && expected <= largest, qPrintable(where));
                }
            }
        }
    }

    void keyPageWritesEachResultAfterItsEqualsSign()
    {
        // The state is taken once, before both loops. The check inside therefore needs sheetOf,
        // fillRomenPage and buildKeyPage all to leave the shared source untouched.
        const quint64 state = randomSource().state();
        for (const int largest : {10, 20}) {
            const Sheet sheet = sheetOf(1700000321u, largest);
            PageTemplate page = makeRomenPage();
            fillRomenPage(page, sheet.SoruMetinleri);
            const PageTemplate before = page;

            const PageTemplate key = buildKeyPage(page, sheet.SoruMetinleri);

            QCOMPARE(randomSource().state(), state);
            QCOMPARE(page.elements().size(), before.elements().size());
            for (size_t i = 0; i < page.elements().size(); ++i)
                QCOMPARE(page.elements()[i].text, before.elements()[i].text);
            // The key adds exactly one element per question, the Cevap answer named by its slot
            // number.
            QCOMPARE(key.elements().size(), page.elements().size() + QuestionCount);
            QVERIFY(std::any_of(key.elements().begin(), key.elements().end(), [](const PageElement &e) {
                return e.text == QStringLiteral("CEVAP ANAHTARI") && e.color == key::answerColor();
            }));
            // Gives the right limit for each of the four columns: the left edge of the next
            // column's shape, and for the last column the fixed 718.
            const int ends[] = {key.element(QStringLiteral("QRShape1")).box.left(),
                                key.element(QStringLiteral("QRShape2")).box.left(),
                                key.element(QStringLiteral("QRShape3")).box.left(), 718};
            for (int column = 1; column <= 4; ++column) {
                for (int row = 1; row <= 25; ++row) {
                    // slotAt maps a row and column of the 25-by-4 grid to the question number that
                    // names both the exercise cell and its answer.
                    const int k = slotAt(row, column);
                    const PageElement &cell = key.element(QStringLiteral("QRRichText%1").arg(k));
                    const PageElement &ans = key.element(QStringLiteral("Cevap%1").arg(k));
                    const QString where = QStringLiteral("M %1 slot %2: %3 %4").arg(largest).arg(k).arg(cell.text, ans.text);
                    // The written answer must equal what answerExercise gives for the exercise
                    // text shown in the cell.
                    QCOMPARE(ans.text, answerExercise(cell.text).text);
                    QCOMPARE(ans.color, key::answerColor());
                    const QRect box = key.effectiveBox(ans);
                    // Right of the exercise's text on its line, or on a line of its own below it.
                    const bool besideText = box.top() == cell.box.top()
                        && box.left() >= cell.box.left() + key::textWidth(cell.font, cell.text);
                    // When the answer is placed below, its top is at or under the cell's bottom
                    // and its bottom stays under 40 px past the cell's top.
                    const bool belowText = box.top() >= cell.box.bottom() && box.bottom() < cell.box.top() + 40;
                    QVERIFY2(besideText || belowText, qPrintable(where));
                    // No answer may run into the next column's start.
                    QVERIFY2(box.right() < ends[column - 1], qPrintable(where));
                }
            }
        }
    }

    void emptyTableGivesABareKey()
    {
        // The table is only the size the page expects, with no exercises filled in, so the key
        // must add nothing.
        const QuestionTable empty(1, SlotCount);
        PageTemplate page = makeRomenPage();
        const PageTemplate key = buildKeyPage(page, empty);
        QCOMPARE(key.elements().size(), page.elements().size());
    }
};

QTEST_MAIN(TestRomenKey)
#include "tst_romen_key.moc"
