// Multiplication and division sheets: the numbers each kind promises, over
// several seeds.

#include "dortislem_testsupport.h"

#include <set>

using namespace dortislemtest;

namespace {

// Operation names as the generator takes them; each kind is passed as its exact list text.
const QString Multiplication = QStringLiteral("Çarpma");
const QString Division = QStringLiteral("Bölme");

// Reads rows 0 and 1 of a slot as plain whole numbers. A mask or any other text gives INT_MIN, so
// a range check on it fails rather than passing on a default.
std::pair<int, int> pairAt(const QuestionTable &t, int slot)
{
    return { num(t(0, slot)), num(t(1, slot)) };
}

// Peels digits from the units up: 407 gives max(7, 0, 4) = 7. Zero and negative numbers give 0.
int largestDigit(int n)
{
    int m = 0;
    for (; n > 0; n /= 10)
        m = std::max(m, n % 10);
    return m;
}

// Multiplies 10 in n times; n of 0 or less gives 1.
int power10(int n)
{
    int p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

// Each case runs one kind over the eight seeds of seeds() and checks all 100 slots of every sheet;
// the _data functions give the option numbers, the scripted answers and the expected bounds row by
// row.
class TestDortIslemCarpmaBolme : public QObject
{
    Q_OBJECT
private slots:
    void singleDigitMultiplication_data();
    void singleDigitMultiplication();
    void timesTables_data();
    void timesTables();
    void noCarryMultiplication_data();
    void noCarryMultiplication();
    void carryBySingleDigit_data();
    void carryBySingleDigit();
    void multiDigit_data();
    void multiDigit();
    void shortcutMultiplication_data();
    void shortcutMultiplication();
    void missingTermMultiplication_data();
    void missingTermMultiplication();
    void basicDivision_data();
    void basicDivision();
    void advancedDivision_data();
    void advancedDivision();
};

void TestDortIslemCarpmaBolme::singleDigitMultiplication_data()
{
    // The first option is the largest factor, the second the E/H answer on whether zeros may
    // appear.
    QTest::addColumn<int>("max");
    QTest::addColumn<bool>("zeros");
    QTest::newRow("max 2 without zeros") << 2 << false;
    QTest::newRow("max 5 without zeros") << 5 << false;
    QTest::newRow("max 5 with zeros") << 5 << true;
    QTest::newRow("max 9 with zeros") << 9 << true;
}

// Without zeros the second factor is never 0 or 1; with zeros 0 shows in both places.
void TestDortIslemCarpmaBolme::singleDigitMultiplication()
{
    QFETCH(int, max);
    QFETCH(bool, zeros);
    bool zeroFirst = false, zeroSecond = false;
    for (uint32_t seed : seeds()) {
        const Run r = run(Multiplication, "Tek Basamaklı Sayılarla", QString::number(max), zeros ? "E" : "H", seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            // With zeros both factors start at 0. Without them the first starts at 1 and the
            // second at 2, so max 2 without zeros leaves 2 as the only second factor.
            QVERIFY2(a >= (zeros ? 0 : 1) && a <= max && b >= (zeros ? 0 : 2) && b <= max, qPrintable(at));
            zeroFirst = zeroFirst || a == 0;
            zeroSecond = zeroSecond || b == 0;
        }
    }
    // Over 800 slots a 0 must appear in each position exactly when zeros were allowed; without
    // zeros the range check above already forbids one.
    QCOMPARE(zeroFirst, zeros);
    QCOMPARE(zeroSecond, zeros);
}

void TestDortIslemCarpmaBolme::timesTables_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("zeros");
    // Lowest second factor: 2 for the full table, and the chosen number itself for one number's
    // table, where it equals the option so every second factor is that number.
    QTest::addColumn<int>("bLow");
    const QString tableKind = QStringLiteral("Çarpım Tablosu"), special = QStringLiteral("Rakama Özel Çarpım Tablosu");
    QTest::newRow("times table up to 2") << tableKind << 2 << false << 2;
    QTest::newRow("times table up to 9 with zeros") << tableKind << 9 << true << 2;
    QTest::newRow("table of 7") << special << 7 << false << 7;
    QTest::newRow("table of 3 with zeros") << special << 3 << true << 3;
}

// First factors 2 (or 0) to 10, 10 included; second factors 2 to the chosen
// number, or always the chosen number for the table of one number.
void TestDortIslemCarpmaBolme::timesTables()
{
    QFETCH(QString, kind);
    QFETCH(int, option);
    QFETCH(bool, zeros);
    QFETCH(int, bLow);
    std::set<int> firsts;
    bool topSeen = false;
    for (uint32_t seed : seeds()) {
        const Run r = run(Multiplication, kind, QString::number(option), zeros ? "E" : "H", seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            QVERIFY2(a >= (zeros ? 0 : 2) && a <= 10 && b >= bLow && b <= option,
                     qPrintable(where(seed, slot, r.table)));
            firsts.insert(a);
            topSeen = topSeen || b == option;
        }
    }
    // Every first factor must occur: 0..10 is 11 values, 2..10 is 9.
    QCOMPARE(int(firsts.size()), zeros ? 11 : 9);
    // The chosen number itself must occur as a second factor, not only the smaller ones.
    QVERIFY(topSeen);
}

void TestDortIslemCarpmaBolme::noCarryMultiplication_data()
{
    // Digit counts of the first and the second factor.
    QTest::addColumn<int>("l1");
    QTest::addColumn<int>("l2");
    QTest::newRow("2 by 1") << 2 << 1;
    QTest::newRow("4 by 1") << 4 << 1;
    QTest::newRow("2 by 2") << 2 << 2;
    QTest::newRow("4 by 2") << 4 << 2;
}

// Second factors 2 to 4, or tens 2 to 4 with units 0 to 4; no digit of the
// first factor times the largest digit of the second exceeds 9.
void TestDortIslemCarpmaBolme::noCarryMultiplication()
{
    QFETCH(int, l1);
    QFETCH(int, l2);
    for (uint32_t seed : seeds()) {
        const Run r = run(Multiplication, "Eldesiz çarpma", QString::number(l1), QString::number(l2), seed);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            QVERIFY2(digits(a) == l1 && digits(b) == l2, qPrintable(at));
            // Example: 34 passes the two-digit check (tens 3, units 4), while 35 fails on its
            // units digit and 54 on its tens.
            if (l2 == 1)
                QVERIFY2(b >= 2 && b <= 4, qPrintable(at));
            else
                QVERIFY2(b / 10 >= 2 && b / 10 <= 4 && b % 10 <= 4, qPrintable(at));
            // Example: 212 x 4 gives 2 x 4 = 8 and passes, while 213 x 4 gives 3 x 4 = 12 and
            // fails.
            QVERIFY2(largestDigit(a) * largestDigit(b) <= 9, qPrintable(at));
        }
    }
}

void TestDortIslemCarpmaBolme::carryBySingleDigit_data()
{
    QTest::addColumn<int>("l1");
    QTest::addColumn<int>("max");
    QTest::newRow("2 digits by up to 2") << 2 << 2;
    QTest::newRow("3 digits by up to 5") << 3 << 5;
    QTest::newRow("4 digits by up to 9") << 4 << 9;
}

void TestDortIslemCarpmaBolme::carryBySingleDigit()
{
    QFETCH(int, l1);
    QFETCH(int, max);
    bool maxSeen = false;
    for (uint32_t seed : seeds()) {
        const Run r = run(Multiplication, "Tek basamaklı sayı ile eldeli", QString::number(l1), QString::number(max), seed);
        // The rule width follows only the first factor's length, 10 per digit plus 22, so 3 digits
        // give 52 whatever the maximum.
        QCOMPARE(r.result.ruleWidth, 10 * l1 + 22);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            QVERIFY2(digits(a) == l1 && b >= 2 && b <= max, qPrintable(where(seed, slot, r.table)));
            maxSeen = maxSeen || b == max;
        }
    }
    // The chosen maximum itself must be drawn somewhere over the seeds.
    QVERIFY(maxSeen);
}

void TestDortIslemCarpmaBolme::multiDigit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("l1");
    QTest::addColumn<int>("l2");
    // The single scripted answer: the largest digit for the simple kind, an empty reply for the
    // carry kind.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("largest"); // largest digit allowed
    const QString basit = QStringLiteral("Çok basamaklı sayılarla basit");
    const QString withCarry = QStringLiteral("Çok basamaklı sayılarla eldeli");
    QTest::newRow("small digits up to 3, 3 by 2") << basit << 3 << 2 << "3" << 3;
    QTest::newRow("small digits up to 2, 2 by 2") << basit << 2 << 2 << "2" << 2;
    QTest::newRow("small digits up to 9, 4 by 3") << basit << 4 << 3 << "9" << 9;
    QTest::newRow("any digits, 3 by 2") << withCarry << 3 << 2 << "" << 9;
    QTest::newRow("any digits, 4 by 4") << withCarry << 4 << 4 << "" << 9;
}

// The factors have l1 and l2 digits (no leading 0), the larger one on top,
// digits up to the answer; the rule spans the longer factor.
void TestDortIslemCarpmaBolme::multiDigit()
{
    QFETCH(QString, kind);
    QFETCH(int, l1);
    QFETCH(int, l2);
    QFETCH(QString, answer);
    QFETCH(int, largest);
    for (uint32_t seed : seeds()) {
        const Run r = run(Multiplication, kind, QString::number(l1), QString::number(l2), seed, { answer });
        // The rule follows the longer factor whichever one is on top: 4 by 3 gives 10 x 4 + 22 =
        // 62.
        QCOMPARE(r.result.ruleWidth, 10 * std::max(l1, l2) + 22);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            // INT_MIN is excluded first, so a masked or malformed cell cannot pass a >= b.
            QVERIFY2(a != INT_MIN && b != INT_MIN && a >= b, qPrintable(at));
            // Digit counts are compared as a multiset because the larger factor goes on top
            // whatever order was asked for; 3 by 2 accepts 123 over 45.
            QVERIFY2(std::multiset<int>({ digits(a), digits(b) }) == std::multiset<int>({ l1, l2 }), qPrintable(at));
            QVERIFY2(largestDigit(a) <= largest && largestDigit(b) <= largest, qPrintable(at));
        }
    }
}

void TestDortIslemCarpmaBolme::shortcutMultiplication_data()
{
    QTest::addColumn<int>("l");
    // E asks for 10, 100 and 1000 only, H for 1 to 5 times each of them.
    QTest::addColumn<bool>("powersOnly");
    QTest::newRow("2 digits by 10, 100, 1000") << 2 << true;
    QTest::newRow("4 digits by 10, 100, 1000") << 4 << true;
    QTest::newRow("3 digits by multiples up to 5") << 3 << false;
}

// Second factors are 10, 100, 1000, or 1 to 5 times one of them.
void TestDortIslemCarpmaBolme::shortcutMultiplication()
{
    QFETCH(int, l);
    QFETCH(bool, powersOnly);
    std::set<int> seconds;
    for (uint32_t seed : seeds()) {
        const Run r = run(Multiplication, "Kısa yoldan çarpma", QString::number(l), powersOnly ? "E" : "H", seed,
                          {}, RowFormItem);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [a, b] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            QVERIFY2(digits(a) == l, qPrintable(at));
            // k is the count of trailing zeros the second factor must carry. Example: 300 gives k
            // = 2, 300 % 100 == 0 and 300 / 100 = 3 ≤ 5; a one-digit second factor gives k = 0 and
            // fails.
            const int k = digits(b) - 1;
            QVERIFY2(k >= 1 && k <= 3 && b % power10(k) == 0 && b / power10(k) <= 5, qPrintable(at));
            seconds.insert(b);
        }
    }
    if (powersOnly)
        QCOMPARE(seconds, std::set<int>({ 10, 100, 1000 }));
    else
        QCOMPARE(int(seconds.size()), 15);
}

void TestDortIslemCarpmaBolme::missingTermMultiplication_data()
{
    QTest::addColumn<int>("l1");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("layout");
    QTest::newRow("2 digits by up to 9, column") << 2 << 9 << ColumnFormItem;
    QTest::newRow("4 digits by up to 2, column") << 4 << 2 << ColumnFormItem;
    QTest::newRow("3 digits by up to 5, row form") << 3 << 5 << RowFormItem;
}

// One term hidden per question: a hidden second factor is a single "*", a
// hidden product has L1 or L1 + 1 stars as its length is, the row form shows ".....".
void TestDortIslemCarpmaBolme::missingTermMultiplication()
{
    QFETCH(int, l1);
    QFETCH(int, max);
    QFETCH(QString, layout);
    int hidden[3] = {};
    for (uint32_t seed : seeds()) {
        const Run r = run(Multiplication, "Verilmeyenli çarpma", QString::number(l1), QString::number(max), seed, {},
                          layout);
        for (int slot = 1; slot <= 100; ++slot) {
            const QString at = where(seed, slot, r.table);
            Terms terms;
            // readMissing recovers the hidden term from the other two and checks the arithmetic;
            // in the column form it also checks the stars against the hidden number's length.
            const QString fault = readMissing(r.table, slot, Op::Mul, layout == RowFormItem, terms);
            QVERIFY2(fault.isEmpty(), qPrintable(at + " " + fault));
            QVERIFY2(digits(terms.upper) == l1 && terms.lower >= 2 && terms.lower <= max, qPrintable(at));
            // hidden indexes the masked row: 0 the first factor, 1 the second, 2 the product.
            ++hidden[terms.hidden];
        }
    }
    // Each of the three terms must be hidden at least once over the seeds.
    QVERIFY(hidden[0] > 0 && hidden[1] > 0 && hidden[2] > 0);
}

void TestDortIslemCarpmaBolme::basicDivision_data()
{
    QTest::addColumn<int>("maxDivisor");
    QTest::addColumn<int>("maxQuotient");
    // Answered yes or no to the kind's remainder question.
    QTest::addColumn<bool>("remainder");
    QTest::newRow("exact, up to 5 by up to 5") << 5 << 5 << false;
    QTest::newRow("exact, up to 9 by up to 2") << 9 << 2 << false;
    QTest::newRow("with remainders, up to 9 by up to 9") << 9 << 9 << true;
    QTest::newRow("with remainders, up to 2 by up to 3") << 2 << 3 << true;
}

// Divisors 2 to the first option, quotients 2 to the second; dividends are
// exact multiples unless remainders were asked for, and then below the divisor.
void TestDortIslemCarpmaBolme::basicDivision()
{
    QFETCH(int, maxDivisor);
    QFETCH(int, maxQuotient);
    QFETCH(bool, remainder);
    bool remainderSeen = false;
    for (uint32_t seed : seeds()) {
        const Run r = run(Division, "Temel bölme (2-3. sınıf)", QString::number(maxDivisor),
                          QString::number(maxQuotient), seed, { remainder ? "yes" : "no" });
        for (int slot = 1; slot <= 100; ++slot) {
            // Row 0 holds the dividend, row 1 the divisor.
            const auto [x, d] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            QVERIFY2(d >= 2 && d <= maxDivisor, qPrintable(at));
            // Integer division drops the remainder, so x = 30 and d = 7 read as quotient 4.
            QVERIFY2(x / d >= 2 && x / d <= maxQuotient, qPrintable(at));
            remainderSeen = remainderSeen || x % d != 0;
        }
    }
    // A nonzero remainder must show up over the seeds exactly when one was asked for.
    QCOMPARE(remainderSeen, remainder);
}

void TestDortIslemCarpmaBolme::advancedDivision_data()
{
    QTest::addColumn<int>("ld");
    QTest::addColumn<int>("ls");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("dLow");
    QTest::addColumn<int>("dHigh");
    QTest::addColumn<int>("dividendDigits"); // of the number the dividend is taken below
    QTest::addColumn<bool>("remainder");
    // The answers are scripted in order: for a one-digit divisor the largest divisor comes first,
    // then the remainder reply. When ls is not below ld, the bounds follow the row names: 3 and 3
    // expect a 4-digit bound, and 2 by 3 falls back to divisors 10..99 and a 3-digit bound.
    QTest::newRow("3 by 2, exact") << 3 << 2 << QStringList { "no" } << 10 << 99 << 3 << false;
    QTest::newRow("3 by 2, with remainders") << 3 << 2 << QStringList { "yes" } << 10 << 99 << 3 << true;
    QTest::newRow("5 by 3, exact") << 5 << 3 << QStringList { "no" } << 100 << 999 << 5 << false;
    QTest::newRow("equal lengths 3 and 3 give a fourth digit")
        << 3 << 3 << QStringList { "no" } << 100 << 999 << 4 << false;
    QTest::newRow("longer divisor falls back to 3 by 2")
        << 2 << 3 << QStringList { "yes" } << 10 << 99 << 3 << true;
    QTest::newRow("2 by one digit up to 7, with remainders")
        << 2 << 1 << QStringList { "7", "yes" } << 2 << 7 << 2 << true;
    QTest::newRow("4 by one digit up to 3, exact") << 4 << 1 << QStringList { "3", "no" } << 2 << 3 << 4 << false;
}

// The divisor has its digit count (or runs 2..p for one digit); the dividend
// is the largest multiple of it not above an n-digit number, plus the
// remainder when asked: so it lies between 10^(n-1) - d and 10^n + d.
void TestDortIslemCarpmaBolme::advancedDivision()
{
    QFETCH(int, ld);
    QFETCH(int, ls);
    QFETCH(QStringList, answers);
    QFETCH(int, dLow);
    QFETCH(int, dHigh);
    QFETCH(int, dividendDigits);
    QFETCH(bool, remainder);
    bool remainderSeen = false;
    bool longestSeen = false;
    for (uint32_t seed : seeds()) {
        const Run r = run(Division, "İleri seviye bölme (3-4-5. sınıf)", QString::number(ld), QString::number(ls), seed,
                          answers);
        for (int slot = 1; slot <= 100; ++slot) {
            const auto [x, d] = pairAt(r.table, slot);
            const QString at = where(seed, slot, r.table);
            QVERIFY2(d >= dLow && d <= dHigh, qPrintable(at));
            // Example with n = 3 and d = 45: x must be above 55 (100 - 45) and at least 45, so at
            // least 56, and below 1045.
            QVERIFY2(x >= d && x > power10(dividendDigits - 1) - d && x < power10(dividendDigits) + d, qPrintable(at));
            remainderSeen = remainderSeen || x % d != 0;
            // At least one dividend must reach n digits, so short dividends alone cannot satisfy
            // the bounds.
            longestSeen = longestSeen || digits(x) >= dividendDigits;
        }
    }
    QCOMPARE(remainderSeen, remainder);
    QVERIFY(longestSeen);
}

// Runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestDortIslemCarpmaBolme)
#include "tst_dortislem_carpma_bolme.moc"
