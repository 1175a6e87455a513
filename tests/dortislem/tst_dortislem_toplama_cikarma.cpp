// Addition and subtraction sheets: the numbers each kind promises, over
// several seeds.

#include "dortislem_testsupport.h"

using namespace dortislemtest;

namespace {

// Passed to run() as the operation name; every test below fills a sheet of one of these two kinds.
const QString Addition = QStringLiteral("Toplama");
const QString Subtraction = QStringLiteral("Çıkarma");

// Returns the decimal digit at place p, counting from the units at p = 0: digitAt(4527, 1) strips
// one digit to 452 and gives 2. Places past the number's length give 0, so a column loop over the
// longer number may read the shorter one without a length check.
int digitAt(int n, int p)
{
    for (int i = 0; i < p; ++i)
        n /= 10;
    return n % 10;
}

// Rows 0 and 1 of a standard slot as numbers; INT_MIN where not a number.
std::pair<int, int> pairAt(const QuestionTable &t, int slot)
{
    // Tests unpack the pair as a and b: a is the upper number (row 0), b the lower (row 1).
    return { num(t(0, slot)), num(t(1, slot)) };
}

} // namespace

// Each test runs run() once per seed from seeds() and checks all 100 slots of the filled table.
// Each _data slot supplies the rows for the test of the same name. Counters that span every seed
// and slot let a test require that a case does or does not occur at least once, not only that each
// question is in range.
class TestDortIslemToplamaCikarma : public QObject
{
    Q_OBJECT
private slots:
    void singleDigitAddition_data();
    void singleDigitAddition();
    void additionBelowTwenty();
    void noCarryAddition_data();
    void noCarryAddition();
    void carryAddition_data();
    void carryAddition();
    void moreThanTwoNumbers_data();
    void moreThanTwoNumbers();
    void missingTermAddition_data();
    void missingTermAddition();
    void singleDigitSubtraction_data();
    void singleDigitSubtraction();
    void subtractionBelowTwenty();
    void subtractionWithoutRegrouping_data();
    void subtractionWithoutRegrouping();
    void subtractionWithRegrouping_data();
    void subtractionWithRegrouping();
    void manyZerosSubtraction_data();
    void manyZerosSubtraction();
    void missingTermSubtraction_data();
    void missingTermSubtraction();
};

// max goes to run() as the third option. zeros goes as the fourth, "E" when zeros are allowed and
// "H" when not.
void TestDortIslemToplamaCikarma::singleDigitAddition_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("zeros");
    QTest::newRow("max 3 without zeros") << 3 << false;
    QTest::newRow("max 3 with zeros") << 3 << true;
    QTest::newRow("max 6 without zeros") << 6 << false;
    QTest::newRow("max 9 with zeros") << 9 << true;
}

// Addends 0 (or 1) to max; a first addend never repeats either of the two
// before it, and the first two slots never start with 0.
void TestDortIslemToplamaCikarma::singleDigitAddition()
{
    QFETCH(int, max);
    QFETCH(bool, zeros);
    // Collected over every seed so the closing comparison can demand at least one zero when zeros
    // are allowed.
    bool zeroSeen = false;
    for (uint32_t seed : seeds()) {
        const Run r = run(Addition, "Tek Basamaklı Sayılarla", QString::number(max), zeros ? "E" : "H", seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            // The lower bound is 0 with zeros allowed and 1 without, for both addends alike.
            QVERIFY2(a >= (zeros ? 0 : 1) && a <= max && b >= (zeros ? 0 : 1) && b <= max, qPrintable(at));
            // Only slots 1 and 2 are held to a nonzero first addend; from slot 3 on a zero is
            // allowed when zeros are.
            QVERIFY2(slot > 2 || a != 0, qPrintable(at));
            // Compares with the first addend of the slot before, and below with the one two slots
            // back; slot 1 has neither to compare with.
            if (slot > 1)
                QVERIFY2(a != num(r.table(0, slot - 1)), qPrintable(at));
            if (slot > 2)
                QVERIFY2(a != num(r.table(0, slot - 2)), qPrintable(at));
            zeroSeen = zeroSeen || a == 0 || b == 0;
        }
    }
    // An equality, so it checks both ways: with zeros some question shows a 0, and without zeros
    // none does.
    QCOMPARE(zeroSeen, zeros);
}

// One addend in four below 10, the others 10 to 17 with a one-digit second
// addend and a sum up to 20; no first addend repeats the two before it.
void TestDortIslemToplamaCikarma::additionBelowTwenty()
{
    int small = 0;
    for (uint32_t seed : seeds()) {
        const Run r = run(Addition, "20'den Küçük Sayılarla", "", "", seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            // The sum bound lets 17 take only 1 to 3 as a second addend, for example 17 + 3 = 20.
            QVERIFY2(a >= 1 && a <= 17 && b >= 1 && b <= 9 && a + b <= 20, qPrintable(at));
            if (slot > 1)
                QVERIFY2(a != num(r.table(0, slot - 1)), qPrintable(at));
            if (slot > 2)
                QVERIFY2(a != num(r.table(0, slot - 2)), qPrintable(at));
            // Counts first addends below 10 over all seeds and slots, to test the one-in-four
            // share below.
            small += a < 10;
        }
    }
    const int total = int(seeds().size()) * 100;
    // The window lies strictly between total/8 and 3·total/8, around the expected total/4. For 400
    // questions the count must be above 50 and below 150.
    QVERIFY2(small > total / 8 && small < total * 3 / 8, qPrintable(QString::number(small)));
}

// l2 is the lower option as passed, a string. lowerDigits is the length expected on the sheet, so
// rows marked "lowered" show a lower length above l1 coming out as l1.
void TestDortIslemToplamaCikarma::noCarryAddition_data()
{
    QTest::addColumn<int>("l1");
    QTest::addColumn<QString>("l2");
    QTest::addColumn<int>("lowerDigits");
    QTest::newRow("2 and 2") << 2 << "2" << 2;
    QTest::newRow("4 and 2") << 4 << "2" << 2;
    QTest::newRow("3 and 4 lowered to 3") << 3 << "4" << 3;
    QTest::newRow("4 and 4") << 4 << "4" << 4;
}

// Fixed digit counts, no 9 in the upper number, and no column sum above 9.
void TestDortIslemToplamaCikarma::noCarryAddition()
{
    QFETCH(int, l1);
    QFETCH(QString, l2);
    QFETCH(int, lowerDigits);
    for (uint32_t seed : seeds()) {
        const Run r = run(Addition, "Eldesiz Toplama", QString::number(l1), l2, seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            // The INT_MIN check fails a slot whose upper text is not a number before digits() is
            // used. The 9 is looked for in the text, not the value.
            QVERIFY2(a != INT_MIN && digits(a) == l1 && !r.table(0, slot).contains('9'), qPrintable(at));
            QVERIFY2(b != INT_MIN && digits(b) == lowerDigits, qPrintable(at));
            // Runs over all l1 places. Past the lower number's length digitAt gives 0, so those
            // places only need the upper digit to stay at most 9.
            for (int p = 0; p < l1; ++p)
                QVERIFY2(digitAt(a, p) + digitAt(b, p) <= 9, qPrintable(at));
        }
    }
}

// bLow and bHigh bound the second addend. In the one-digit rows it is 2 to 9, so 0 and 1 never
// appear there. answers goes to run() after the seed.
void TestDortIslemToplamaCikarma::carryAddition_data()
{
    QTest::addColumn<int>("l1");
    QTest::addColumn<QString>("l2");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("bLow");
    QTest::addColumn<int>("bHigh");
    QTest::addColumn<int>("sumMax");       // 0: no bound
    QTest::addColumn<bool>("longSums");    // sums one digit longer than l1 occur
    QTest::addColumn<bool>("unitsCarry");  // every question carries in the units
    QTest::newRow("2 and 2, sums stay two digits") << 2 << "2" << QStringList { "no" } << 10 << 89 << 99 << false
                                                   << false;
    QTest::newRow("2 and 2, three-digit sums allowed") << 2 << "2" << QStringList { "yes" } << 11 << 99 << 0 << true
                                                       << false;
    QTest::newRow("3 and 2") << 3 << "2" << QStringList() << 11 << 99 << 0 << false << false;
    QTest::newRow("3 and 4 lowered to 3") << 3 << "4" << QStringList() << 101 << 999 << 0 << true << false;
    QTest::newRow("4 and 4") << 4 << "4" << QStringList() << 1001 << 9999 << 0 << true << false;
    QTest::newRow("2 and 1, always a carry") << 2 << "1" << QStringList { "no" } << 2 << 9 << 0 << false << true;
    QTest::newRow("3 and 1, always a carry") << 3 << "1" << QStringList { "no" } << 2 << 9 << 0 << false << true;
    QTest::newRow("4 and 1, always a carry") << 4 << "1" << QStringList { "no" } << 2 << 9 << 0 << false << true;
    QTest::newRow("3 and 1, sometimes without carry") << 3 << "1" << QStringList { "yes" } << 2 << 9 << 0 << false
                                                      << false;
}

// The first addend always has l1 digits (the carry case of one-digit second
// addends included); the second addend, the sum bound, three-digit sums and
// the units carry follow the options and answers.
void TestDortIslemToplamaCikarma::carryAddition()
{
    QFETCH(int, l1);
    QFETCH(QString, l2);
    QFETCH(QStringList, answers);
    QFETCH(int, bLow);
    QFETCH(int, bHigh);
    QFETCH(int, sumMax);
    QFETCH(bool, longSums);
    QFETCH(bool, unitsCarry);
    bool longSeen = false;
    bool noCarrySeen = false;
    for (uint32_t seed : seeds()) {
        // The answers list is passed on unchanged; an empty list passes no answers.
        const Run r = run(Addition, "Eldeli Toplama", QString::number(l1), l2, seed, answers);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            QVERIFY2(a != INT_MIN && digits(a) == l1, qPrintable(at));
            QVERIFY2(b >= bLow && b <= bHigh, qPrintable(at));
            // With sumMax 0 the bound is skipped, as the column comment says.
            QVERIFY2(sumMax == 0 || a + b <= sumMax, qPrintable(at));
            if (unitsCarry)
                QVERIFY2(a % 10 + b % 10 >= 10, qPrintable(at));
            // A sum is long when it has more digits than the upper number, for example 57 + 68 =
            // 125 with l1 = 2.
            longSeen = longSeen || digits(a + b) > l1;
            noCarrySeen = noCarrySeen || a % 10 + b % 10 < 10;
        }
    }
    // Long sums are only required, never forbidden. The row that must keep sums at two digits
    // bounds them through sumMax 99 instead.
    if (longSums)
        QVERIFY(longSeen);
    // With unitsCarry no question without a units carry may appear, which the loop already
    // asserts. Without it, at least one such question must appear over all seeds.
    QVERIFY(noCarrySeen != unitsCarry);
}

void TestDortIslemToplamaCikarma::moreThanTwoNumbers_data()
{
    QTest::addColumn<int>("l");
    QTest::newRow("up to two digits") << 2;
    QTest::newRow("up to three digits") << 3;
}

// Three addends of 1 to 10^l - 1: up to l digits, shorter ones included.
void TestDortIslemToplamaCikarma::moreThanTwoNumbers()
{
    QFETCH(int, l);
    bool shortSeen = false;
    bool fullSeen = false;
    for (uint32_t seed : seeds()) {
        const Run r = run(Addition, "İkiden fazla sayı ile", QString::number(l), "", seed);
        for (int slot = 1; slot <= 100; ++slot) {
            // Row 3 holds the whole question as text. Splitting on spaces must give six parts, and
            // only the parts at 0, 2 and 4 are read as numbers; the others are not checked.
            const QStringList p = r.table(3, slot).split(' ');
            QVERIFY2(p.size() == 6, qPrintable(where(seed, slot, r.table)));
            for (int i : { 0, 2, 4 }) {
                const int x = num(p[i]);
                QVERIFY2(x >= 1 && digits(x) <= l, qPrintable(where(seed, slot, r.table)));
                shortSeen = shortSeen || digits(x) < l;
                fullSeen = fullSeen || digits(x) == l;
            }
        }
    }
    // Both short and full-length addends must appear somewhere over all seeds. This rules out a
    // sheet that only ever uses l digits.
    QVERIFY(shortSeen && fullSeen);
}

void TestDortIslemToplamaCikarma::missingTermAddition_data()
{
    QTest::addColumn<int>("l1");
    QTest::addColumn<QString>("l2");
    QTest::addColumn<int>("lowerDigits");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("sumMax"); // 0: no bound
    QTest::addColumn<bool>("unitsCarry");
    // The column and row layout names, passed to run() as its last argument.
    const QString alt = ColumnFormItem, yan = RowFormItem;
    QTest::newRow("1 and 1, column") << 1 << "1" << 1 << alt << QStringList() << 0 << false;
    QTest::newRow("2 and 2, column, sums stay two digits")
        << 2 << "2" << 2 << alt << QStringList { "no" } << 99 << false;
    QTest::newRow("3 and 1, column, always a carry") << 3 << "1" << 1 << alt << QStringList { "no" } << 0 << true;
    QTest::newRow("4 and 2, column") << 4 << "2" << 2 << alt << QStringList() << 0 << false;
    QTest::newRow("2 and 3 lowered to 2, row form") << 2 << "3" << 2 << yan << QStringList { "yes" } << 0 << false;
    QTest::newRow("4 and 4, row form") << 4 << "4" << 4 << yan << QStringList() << 0 << false;
}

// One term hidden per question, each of the three in turn over the sheet; the
// star masks have the hidden number's length, the row form shows "....."; the
// addends keep their digit counts.
void TestDortIslemToplamaCikarma::missingTermAddition()
{
    QFETCH(int, l1);
    QFETCH(QString, l2);
    QFETCH(int, lowerDigits);
    QFETCH(QString, layout);
    QFETCH(QStringList, answers);
    QFETCH(int, sumMax);
    QFETCH(bool, unitsCarry);
    // Indexed by terms.hidden as readMissing sets it, so that index must stay within 0 to 2.
    int hidden[3] = {};
    for (uint32_t seed : seeds()) {
        const Run r = run(Addition, "Verilmeyenli Toplama", QString::number(l1), l2, seed, answers, layout);
        // The rule width depends only on the upper length. For example l1 = 3 gives 52, in both
        // layouts. It is checked once per seed, not per slot.
        QCOMPARE(r.result.ruleWidth, 10 * l1 + 22);
        for (int slot = 1; slot <= 100; ++slot) {
            const QString at = where(seed, slot, r.table);
            Terms terms;
            // readMissing fills terms and returns an empty string when the slot reads correctly.
            // Otherwise it returns the reason, which the message prints after the slot's location.
            const QString fault = readMissing(r.table, slot, Op::Add, layout == RowFormItem, terms);
            QVERIFY2(fault.isEmpty(), qPrintable(at + " " + fault));
            QVERIFY2(digits(terms.upper) == l1 && digits(terms.lower) == lowerDigits, qPrintable(at));
            QVERIFY2(sumMax == 0 || terms.result <= sumMax, qPrintable(at));
            QVERIFY2(!unitsCarry || terms.upper % 10 + terms.lower % 10 >= 10, qPrintable(at));
            ++hidden[terms.hidden];
        }
    }
    // Every one of the three terms must be the hidden one at least once over all seeds.
    QVERIFY(hidden[0] > 0 && hidden[1] > 0 && hidden[2] > 0);
}

void TestDortIslemToplamaCikarma::singleDigitSubtraction_data()
{
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("zeros");
    // Kept apart from zeros because allowing zeros does not make them appear: the max 3 row allows
    // zeros yet must show none.
    QTest::addColumn<bool>("zerosOccur");
    QTest::newRow("max 3 with zeros still shows none") << 3 << true << false;
    QTest::newRow("max 5 without zeros") << 5 << false << false;
    QTest::newRow("max 6 without zeros") << 6 << false << false;
    QTest::newRow("max 9 with zeros") << 9 << true << true;
}

// Minuends up to max, subtrahends never above the minuend; 0 only where zeros
// are allowed and max is above 5; with max up to 5 minuends start at 2.
void TestDortIslemToplamaCikarma::singleDigitSubtraction()
{
    QFETCH(int, max);
    QFETCH(bool, zeros);
    QFETCH(bool, zerosOccur);
    bool zeroSeen = false;
    for (uint32_t seed : seeds()) {
        const Run r = run(Subtraction, "Tek Basamaklı Sayılarla", QString::number(max), zeros ? "E" : "H", seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            // b ≤ a keeps every difference at 0 or above.
            QVERIFY2(a >= 0 && a <= max && b >= 0 && b <= a, qPrintable(at));
            // For max 5 and below a minuend of 0 or 1 fails, so zeros can then only come from the
            // subtrahend.
            QVERIFY2(max > 5 || a >= 2, qPrintable(at));
            zeroSeen = zeroSeen || a == 0 || b == 0;
        }
    }
    // Compared with zerosOccur, not zeros, so each row states whether a zero must appear or must
    // not.
    QCOMPARE(zeroSeen, zerosOccur);
}

void TestDortIslemToplamaCikarma::subtractionBelowTwenty()
{
    for (uint32_t seed : seeds()) {
        const Run r = run(Subtraction, "20'den Küçük Sayılar İle", "", "", seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            // A two-digit minuend below 20 and a one-digit subtrahend of at least 1.
            QVERIFY2(a >= 10 && a <= 19 && b >= 1 && b <= 9, qPrintable(where(seed, slot, r.table)));
        }
    }
}

void TestDortIslemToplamaCikarma::subtractionWithoutRegrouping_data()
{
    QTest::addColumn<int>("l1");
    QTest::addColumn<QString>("l2");
    QTest::addColumn<int>("lowerDigits");
    QTest::newRow("2 and 1") << 2 << "1" << 1;
    QTest::newRow("2 and 2") << 2 << "2" << 2;
    QTest::newRow("4 and 3") << 4 << "3" << 3;
    QTest::newRow("3 and 4 lowered to 3") << 3 << "4" << 3;
}

// No column needs a borrow, no digit is 0, and the minuend's units digit is never 1.
void TestDortIslemToplamaCikarma::subtractionWithoutRegrouping()
{
    QFETCH(int, l1);
    QFETCH(QString, l2);
    QFETCH(int, lowerDigits);
    for (uint32_t seed : seeds()) {
        const Run r = run(Subtraction, "Onluk Bozmadan Çıkarma", QString::number(l1), l2, seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            QVERIFY2(digits(a) == l1 && digits(b) == lowerDigits, qPrintable(at));
            // Checks the text of both rows, so no 0 may stand in any place of either number.
            QVERIFY2(!r.table(0, slot).contains('0') && !r.table(1, slot).contains('0'), qPrintable(at));
            QVERIFY2(a % 10 != 1, qPrintable(at));
            // Only the lower number's places are compared; the upper's leading digits beyond them
            // are free.
            for (int p = 0; p < lowerDigits; ++p)
                QVERIFY2(digitAt(b, p) <= digitAt(a, p), qPrintable(at));
        }
    }
}

void TestDortIslemToplamaCikarma::subtractionWithRegrouping_data()
{
    QTest::addColumn<int>("l1");
    QTest::addColumn<QString>("l2");
    QTest::addColumn<int>("lowerDigits");
    QTest::newRow("2 and 2") << 2 << "2" << 2;
    QTest::newRow("3 and 1") << 3 << "1" << 1;
    QTest::newRow("4 and 4") << 4 << "4" << 4;
    QTest::newRow("2 and 3 lowered to 2") << 2 << "3" << 2;
}

// Every question borrows in the units column and none goes negative; with
// equal lengths the minuend leads with 3 to 9 and the subtrahend with less.
void TestDortIslemToplamaCikarma::subtractionWithRegrouping()
{
    QFETCH(int, l1);
    QFETCH(QString, l2);
    QFETCH(int, lowerDigits);
    for (uint32_t seed : seeds()) {
        const Run r = run(Subtraction, "Onluk Bozarak Çıkarma", QString::number(l1), l2, seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            QVERIFY2(digits(a) == l1 && digits(b) == lowerDigits, qPrintable(at));
            // A units digit below the subtrahend's forces a borrow: 52 − 37 has 2 < 7. Requiring a
            // > b as well keeps the difference positive.
            QVERIFY2(a % 10 < b % 10 && a > b, qPrintable(at));
            // Only rows with equal lengths, where the leading digits alone decide the order.
            if (l1 == lowerDigits) {
                // Place l1 − 1 is the leading digit.
                const int lead = digitAt(a, l1 - 1);
                QVERIFY2(lead >= 3 && digitAt(b, l1 - 1) < lead, qPrintable(at));
            }
        }
    }
}

void TestDortIslemToplamaCikarma::manyZerosSubtraction_data()
{
    QTest::addColumn<int>("l1");
    QTest::addColumn<QString>("l2");
    QTest::addColumn<int>("lowerDigits");
    QTest::newRow("2 and 2") << 2 << "2" << 2;
    QTest::newRow("3 and 3") << 3 << "3" << 3;
    QTest::newRow("4 and 4") << 4 << "4" << 4;
    QTest::newRow("4 and 2") << 4 << "2" << 2;
    QTest::newRow("3 and 4 lowered to 3") << 3 << "4" << 3;
}

// Minuends mostly of zeros, fixed lengths, subtrahend digits below 9 except
// the leading one, and never a negative difference.
void TestDortIslemToplamaCikarma::manyZerosSubtraction()
{
    QFETCH(int, l1);
    QFETCH(QString, l2);
    QFETCH(int, lowerDigits);
    // Tally of the minuends' non-leading digits over all seeds, zero against nonzero.
    int zeros = 0;
    int others = 0;
    for (uint32_t seed : seeds()) {
        const Run r = run(Subtraction, "Bol Sıfırlı Çıkarma", QString::number(l1), l2, seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            QVERIFY2(digits(a) == l1 && digits(b) == lowerDigits, qPrintable(at));
            QVERIFY2(a >= b, qPrintable(at));
            // The condition p + 1 < lowerDigits leaves out the leading place, which may hold a 9.
            for (int p = 0; p + 1 < lowerDigits; ++p)
                QVERIFY2(digitAt(b, p) <= 8, qPrintable(at));
            // The leading place is left out of the tally, since it is never 0 in a number of l1
            // digits.
            for (int p = 0; p + 1 < l1; ++p)
                (digitAt(a, p) == 0 ? zeros : others) += 1;
        }
    }
    // More than two thirds of the counted minuend digits must be 0.
    QVERIFY2(zeros > 2 * others, qPrintable(QStringLiteral("%1 zeros, %2 others").arg(zeros).arg(others)));
}

void TestDortIslemToplamaCikarma::missingTermSubtraction_data()
{
    QTest::addColumn<int>("l1");
    QTest::addColumn<QString>("l2");
    QTest::addColumn<int>("lowerDigits");
    QTest::addColumn<QString>("layout");
    QTest::newRow("2 and 2, column") << 2 << "2" << 2 << ColumnFormItem;
    QTest::newRow("3 and 3, column") << 3 << "3" << 3 << ColumnFormItem;
    QTest::newRow("4 and 1, column") << 4 << "1" << 1 << ColumnFormItem;
    QTest::newRow("2 and 2, row form") << 2 << "2" << 2 << RowFormItem;
    QTest::newRow("4 and 3, row form") << 4 << "3" << 3 << RowFormItem;
}

// One term hidden per question, masks as in the addition kind (the
// difference's stars follow its own length), lengths fixed, no zero in the
// minuend and never a negative difference.
void TestDortIslemToplamaCikarma::missingTermSubtraction()
{
    QFETCH(int, l1);
    QFETCH(QString, l2);
    QFETCH(int, lowerDigits);
    QFETCH(QString, layout);
    int hidden[3] = {};
    for (uint32_t seed : seeds()) {
        // {} passes no answers, then the layout.
        const Run r = run(Subtraction, "Verilmeyenli Çıkarma", QString::number(l1), l2, seed, {}, layout);
        // The same rule width as the addition kind, fixed by l1 alone.
        QCOMPARE(r.result.ruleWidth, 10 * l1 + 22);
        for (int slot = 1; slot <= 100; ++slot) {
            const QString at = where(seed, slot, r.table);
            Terms terms;
            const QString fault = readMissing(r.table, slot, Op::Sub, layout == RowFormItem, terms);
            QVERIFY2(fault.isEmpty(), qPrintable(at + " " + fault));
            QVERIFY2(digits(terms.upper) == l1 && digits(terms.lower) == lowerDigits, qPrintable(at));
            // Looks at the upper term's decimal text, so a 0 in any place fails, whichever term
            // was hidden.
            QVERIFY2(!QString::number(terms.upper).contains('0'), qPrintable(at));
            // A difference of 0 is allowed; only a negative one fails.
            QVERIFY2(terms.result >= 0, qPrintable(at));
            ++hidden[terms.hidden];
        }
    }
    // As in the addition kind, each of the three terms must be hidden somewhere over all seeds.
    QVERIFY(hidden[0] > 0 && hidden[1] > 0 && hidden[2] > 0);
}

// Runs the slots without a GUI application object, since these tests read only the filled table
// and render nothing.
QTEST_GUILESS_MAIN(TestDortIslemToplamaCikarma)
#include "tst_dortislem_toplama_cikarma.moc"
