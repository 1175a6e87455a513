// Roman numeral sheets: the numerals, the shape of every exercise, sums and
// differences within the largest number, and the exact draws.

#include "core/errors.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/romen/generators.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

using namespace romen;

namespace {

// Seeds shared by every test in this file, from 1 up to 4000000000, which still fits a uint32_t
// even though it is above the largest signed 32-bit value.
const uint32_t kSeeds[] = {1, 7, 42, 1234, 2010, 31337, 99991, 4000000000u};

// Independent reading of a numeral made of I, V and X.
int value(const QString &numeral)
{
    // The pattern admits only well-formed numerals of at most two X's, so it accepts values up to
    // XXIX and rejects forms such as "IIII", "VX" or "IIX"; because V?I{0,3} can also match
    // nothing, an empty string would pass it on its own, which is why emptiness is tested
    // separately.
    static const QRegularExpression re(QStringLiteral("^X{0,2}(IX|IV|V?I{0,3})$"));
    // Returning -1 for any malformed numeral lets parse reject it simply by requiring a positive
    // value.
    if (numeral.isEmpty() || !re.match(numeral).hasMatch())
        return -1;
    int total = 0;
    for (int i = 0; i < numeral.size(); ++i) {
        const auto v = [](QChar c) { return c == 'I' ? 1 : c == 'V' ? 5 : 10; };
        const int here = v(numeral[i]);
        const int next = i + 1 < numeral.size() ? v(numeral[i + 1]) : 0;
        total += here < next ? -here : here;
    }
    return total;
}

// The reading of one exercise line; a and b stay 0 and valid stays false unless the whole line
// matched.
struct Exercise
{
    bool valid = false;
    bool addition = false;
    int a = 0;
    int b = 0;
};

// Accepts only "A + B =" or "A - B =" with single spaces, and reads each numeral with value rather
// than with the code under test.
Exercise parse(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^([IVX]+) ([+-]) ([IVX]+) =$"));
    Exercise e;
    const auto m = re.match(text);
    if (!m.hasMatch())
        return e;
    e.addition = m.captured(2) == QLatin1String("+");
    e.a = value(m.captured(1));
    e.b = value(m.captured(3));
    // Both terms must read back as real numerals, because value reports a malformed one as -1.
    e.valid = e.a > 0 && e.b > 0;
    return e;
}

} // namespace

class TestRomenGenerators : public QObject
{
    Q_OBJECT
private slots:
    void numerals()
    {
        const QStringList expected{"I",  "II",  "III",  "IV",  "V",    "VI",  "VII",  "VIII", "IX",  "X",
                                   "XI", "XII", "XIII", "XIV", "XV",   "XVI", "XVII", "XVIII", "XIX", "XX"};
        for (int v = 1; v <= 20; ++v) {
            QCOMPARE(romanNumeral(v), expected[v - 1]);
            // The round trip checks romanNumeral against the independent reader as well as against
            // the fixed list.
            QCOMPARE(value(romanNumeral(v)), v);
        }
        // Values outside 1 to 20 give an empty string, both just below the range and just above
        // it.
        QCOMPARE(romanNumeral(0), QString());
        QCOMPARE(romanNumeral(21), QString());
        QCOMPARE(largestItems(), QStringList({"10", "15", "20"}));
    }

    void exercises_data()
    {
        QTest::addColumn<int>("M");
        QTest::newRow("up to 10") << 10;
        QTest::newRow("up to 15") << 15;
        QTest::newRow("up to 20") << 20;
    }
    // One " + " or " - " and a closing " ="; every number, sum and difference
    // within M; the first term of an addition at most 3M/4.
    void exercises()
    {
        QFETCH(int, M);
        std::set<int> firstAddends;
        int largest = 0;
        bool sumReachesM = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            const QuestionTable t = generate(rng, Options{QString::number(M)}, dialogs).SoruMetinleri;
            // The table has slot 0 plus the exercises; slot 0 stays empty and the exercises are
            // read from slots 1 to QuestionCount.
            QCOMPARE(t.slotCount(), 101);
            QCOMPARE(t(0, 0), QString());
            int additions = 0;
            for (int k = 1; k <= QuestionCount; ++k) {
                const QString text = t(0, k);
                const Exercise e = parse(text);
                QVERIFY2(e.valid, qPrintable(QString::number(k) + ": " + text));
                QVERIFY(text.endsWith(" ="));
                // Exactly one operator, so the line is neither a chain nor a bare numeral.
                QCOMPARE(text.count(" + ") + text.count(" - "), 1);
                QVERIFY2(e.a <= M && e.b <= M, qPrintable(text));
                largest = qMax(largest, qMax(e.a, e.b));
                if (e.addition) {
                    ++additions;
                    // 3M/4 uses integer division, so the caps are 7, 11 and 15 for M = 10, 15 and
                    // 20.
                    QVERIFY2(e.a <= 3 * M / 4 && e.a + e.b <= M, qPrintable(text));
                    firstAddends.insert(e.a);
                    sumReachesM = sumReachesM || e.a + e.b == M;
                } else {
                    // A subtraction starts at 2 or more and takes away less than itself, so its
                    // result is never zero or negative.
                    QVERIFY2(e.a >= 2 && e.a - e.b >= 1, qPrintable(text));
                }
            }
            // The loose bounds only require that both kinds of exercise are common; they do not
            // test an exact split.
            QVERIFY(additions > 20 && additions < 80);
        }
        // Across all seeds the cap on the first addend is reached, not just respected: for M = 20
        // some addition starts with XV.
        QCOMPARE(int(*firstAddends.rbegin()), 3 * M / 4);
        // Some number on some sheet equals M, so the full range is in use.
        QCOMPARE(largest, M);
        QVERIFY(sumReachesM);
    }

    // With M = 10 nothing above "X"; an addition starts at most with "VII".
    void upToTenText()
    {
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            const QuestionTable t = generate(rng, Options{"10"}, dialogs).SoruMetinleri;
            for (int k = 1; k <= QuestionCount; ++k) {
                // Every numeral from XI to XIX contains "XI" or "XV", so this keeps out those
                // values.
                QVERIFY(!t(0, k).contains(QLatin1String("XI")) && !t(0, k).contains(QLatin1String("XV")));
                const Exercise e = parse(t(0, k));
                if (e.addition)
                    QVERIFY(e.a <= 7);
            }
        }
    }

    // Only whole numbers from 2 to 20 have numerals for every term; anything
    // else stops before the first draw.
    void largestNumberNotUsable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("not a number") << "on";
        // 1 is rejected because a subtraction needs a first term of at least 2.
        QTest::newRow("1") << "1";
        // 21 is rejected because romanNumeral has no numeral above 20.
        QTest::newRow("21") << "21";
    }
    void largestNumberNotUsable()
    {
        QFETCH(QString, text);
        RandomSource rng;
        rng.seed(11);
        // Recording the state shows that the rejection happens before any number is drawn.
        const uint64_t before = rng.state();
        ScriptedDialogs dialogs;
        QVERIFY_THROWS_EXCEPTION(ConversionError, generate(rng, Options{text}, dialogs));
        QCOMPARE(rng.state(), before);
        // The bad input is reported by the exception alone, with no dialog.
        QVERIFY(dialogs.log.isEmpty());
    }

    // For each slot: the operation, then the first number, then the second.
    void drawOrder_data()
    {
        QTest::addColumn<int>("M");
        QTest::newRow("M 10") << 10;
        QTest::newRow("M 15") << 15;
        QTest::newRow("M 20") << 20;
    }
    void drawOrder()
    {
        QFETCH(int, M);
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            // The copy replays the expected draws on its own, starting from the same state that
            // generate receives.
            RandomSource r = rng;
            ScriptedDialogs dialogs;
            const QuestionTable t = generate(rng, Options{QString::number(M)}, dialogs).SoruMetinleri;
            QStringList expected{QString()};
            for (int k = 1; k <= 100; ++k) {
                // The addition branch is taken when this draw is 0; its bounds match the rules in
                // exercises: a is at most 3M/4 and b is at most M - a, so the sum stays within M.
                if (r.Rastgele(2) == 0) {
                    const int a = r.Rastgele(3 * M / 4) + 1;
                    const int b = r.Rastgele(M - a) + 1;
                    expected << romanNumeral(a) + " + " + romanNumeral(b) + " =";
                } else {
                    // a is drawn from 2 upward and b from 1 up to a - 1, so the difference is
                    // always at least 1.
                    const int a = r.Rastgele(M - 1) + 2;
                    const int b = r.Rastgele(a - 1) + 1;
                    expected << romanNumeral(a) + " - " + romanNumeral(b) + " =";
                }
            }
            // The whole field is compared, including the empty slot 0.
            QCOMPARE(t.field(0), expected);
            // Equal final states show that generate makes no draw beyond the three for each slot.
            QCOMPARE(rng.state(), r.state());
        }
    }
};

// These tests build no widgets, so a GUI-less test main is enough.
QTEST_GUILESS_MAIN(TestRomenGenerators)
#include "tst_romen_generators.moc"
