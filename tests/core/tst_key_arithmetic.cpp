// The exact arithmetic every answer key works with: fractions worked out as on
// paper, the splitting of a question at its signs and its evaluation.

#include "core/key.h"

#include <QtTest>

using key::Fraction;

namespace {

using Terms = std::vector<Fraction>;

// Builds a Fraction from a numerator and a denominator that defaults to 1, so f(34) stands for the
// whole number 34 and f(5, 6) for five sixths.
Fraction f(int64_t num, int64_t den = 1)
{
    return {num, den};
}

// The division sign ÷ as one QChar. It is the operator character passed to key::apply and
// key::evaluate and returned by splitExpression, as the "division sign" split row shows.
const QChar kDivide(0x00F7);

} // namespace

class TestKeyArithmetic : public QObject
{
    Q_OBJECT
private slots:
    void workedOut_data();
    void workedOut();
    void comparison_data();
    void comparison();
    void split_data();
    void split();
    void evaluate_data();
    void evaluate();
};

// The result keeps the form a pupil writes before simplifying: the keys show
// it, then its simplest form ("6/12 = 1/2").
void TestKeyArithmetic::workedOut_data()
{
    QTest::addColumn<QChar>("op");
    QTest::addColumn<Fraction>("a");
    QTest::addColumn<Fraction>("b");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<Fraction>("expected"); // numerator and denominator as written
    // Rows added through this lambda are always defined. The two undefined rows below call newRow
    // directly with an empty Fraction, which workedOut never compares.
    const auto row = [](const char *name, QChar op, Fraction a, Fraction b, Fraction expected) {
        QTest::newRow(name) << op << a << b << true << expected;
    };
    // The sum uses a common denominator and not the product of the denominators: 1/2 + 1/3 becomes
    // 3/6 + 2/6 = 5/6, while 1/4 + 1/2 becomes 1/4 + 2/4 = 3/4 rather than 6/8.
    row("halves and thirds add over sixths", '+', f(1, 2), f(1, 3), f(5, 6));
    row("quarters and halves add over quarters, not eighths", '+', f(1, 4), f(1, 2), f(3, 4));
    row("a sum over the common denominator is not reduced", '+', f(1, 4), f(1, 4), f(2, 4));
    row("whole numbers stay whole", '+', f(34), f(58), f(92));
    row("sixths less thirds over sixths", '-', f(5, 6), f(1, 3), f(3, 6));
    row("a difference below zero keeps its sign on top", '-', f(1, 3), f(1, 2), f(-1, 6));
    // Neither a product nor a quotient is reduced: 2/3 x 3/4 gives 6/12. For the quotient, 2/3 ÷
    // 4/5 turns into 2/3 x 5/4 = 10/12.
    row("a product multiplies tops and bottoms", 'x', f(2, 3), f(3, 4), f(6, 12));
    row("a quotient multiplies by the reciprocal", kDivide, f(2, 3), f(4, 5), f(10, 12));
    row("a whole quotient that does not end", kDivide, f(17), f(5), f(17, 5));
    // 1/2 ÷ -3/4 = 1/2 x 4/-3. The sign moves to the numerator, which gives -4/6.
    row("a negative divisor leaves the bottom positive", kDivide, f(1, 2), f(-3, 4), f(-4, 6));
    // A divisor with a zero numerator (0/5) leaves the result undefined. So does '*', which is not
    // one of the signs apply accepts, even though it means multiplication elsewhere.
    QTest::newRow("division by zero") << kDivide << f(3, 4) << f(0, 5) << false << Fraction{};
    QTest::newRow("a sign the sheets do not use") << QChar('*') << f(3) << f(4) << false << Fraction{};
}

void TestKeyArithmetic::workedOut()
{
    QFETCH(QChar, op);
    QFETCH(Fraction, a);
    QFETCH(Fraction, b);
    QFETCH(bool, defined);
    QFETCH(Fraction, expected);
    // The numerator and denominator are compared one by one because == compares values: 2/4 == 1/2
    // holds (see the comparison rows), so == would let an already reduced result pass.
    const std::optional<Fraction> r = key::apply(op, a, b);
    QCOMPARE(r.has_value(), defined);
    if (!defined)
        return;
    QCOMPARE(r->num, expected.num);
    QCOMPARE(r->den, expected.den);
}

void TestKeyArithmetic::comparison_data()
{
    QTest::addColumn<Fraction>("a");
    QTest::addColumn<Fraction>("b");
    QTest::addColumn<int>("order"); // -1: a < b, 0: equal, 1: a > b
    // Comparison goes by value and not by written form: 2/4 equals 1/2, and 3 equals 12/4.
    QTest::newRow("equal values written differently") << f(2, 4) << f(1, 2) << 0;
    QTest::newRow("a whole number and its fraction") << f(3) << f(12, 4) << 0;
    QTest::newRow("a third below a half") << f(1, 3) << f(1, 2) << -1;
    // Over a common denominator of 24, 7/8 is 21/24 and 5/6 is 20/24, so a > b.
    QTest::newRow("larger denominators, larger value") << f(7, 8) << f(5, 6) << 1;
    QTest::newRow("below zero") << f(-1, 2) << f(1, 3) << -1;
    // Decimals are entered as hundredths or tenths: 0,25 is 25/100 and 0,3 is 30/100, so a < b.
    QTest::newRow("decimals 0,25 and 0,3") << f(25, 100) << f(3, 10) << -1;
}

void TestKeyArithmetic::comparison()
{
    QFETCH(Fraction, a);
    QFETCH(Fraction, b);
    QFETCH(int, order);
    // All six relational operators are checked against the one expected order so that they cannot
    // disagree with each other.
    QCOMPARE(a == b, order == 0);
    QCOMPARE(a != b, order != 0);
    QCOMPARE(a < b, order < 0);
    QCOMPARE(a > b, order > 0);
    QCOMPARE(a <= b, order <= 0);
    QCOMPARE(a >= b, order >= 0);
    // The same answers the other way round.
    QCOMPARE(b < a, order > 0);
    QCOMPARE(b == a, order == 0);
}

void TestKeyArithmetic::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QChar>("op");
    QTest::addColumn<QStringList>("terms");
    const auto row = [](const char *name, const QString &text, QChar op, const QStringList &terms) {
        QTest::newRow(name) << text << true << op << terms;
    };
    // Invalid rows carry an empty sign and no terms. Split returns before it looks at them.
    const auto none = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << false << QChar() << QStringList();
    };
    row("two addends", QStringLiteral("34 + 5"), '+', {"34", "5"});
    row("three addends", QStringLiteral("12 + 7 + 3"), '+', {"12", "7", "3"});
    // Gap and mask placeholders are kept as terms letter for letter. A sign counts only with a
    // blank on each side, so "-5" stays one term and "3+4" has no sign at all.
    row("a gap stays a term", QStringLiteral("..... - 17"), '-', {".....", "17"});
    row("a star mask stays a term", QStringLiteral("* * x 6"), 'x', {"* *", "6"});
    row("division sign", QStringLiteral("84 ÷ 4"), kDivide, {"84", "4"});
    row("decimals with commas", QStringLiteral("0,25 x 7,5"), 'x', {"0,25", "7,5"});
    row("a sign needs a blank on each side", QStringLiteral("-5 + 3"), '+', {"-5", "3"});
    none("no sign", QStringLiteral("34"));
    // An expression may use only one kind of sign. More than two terms are accepted only for '+'.
    none("signs mixed", QStringLiteral("3 + 4 - 2"));
    none("three terms only for addition", QStringLiteral("9 - 3 - 2"));
    none("three factors", QStringLiteral("2 x 3 x 4"));
    none("a sign without blanks", QStringLiteral("3+4"));
}

void TestKeyArithmetic::split()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QChar, op);
    QFETCH(QStringList, terms);
    // splitExpression returns an empty optional for every text that the rules above reject.
    const auto e = key::splitExpression(text);
    QCOMPARE(e.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(e->op, op);
    QCOMPARE(e->terms, terms);
}

void TestKeyArithmetic::evaluate_data()
{
    QTest::addColumn<QChar>("op");
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<Fraction>("value");
    QTest::newRow("three addends") << QChar('+') << Terms{f(12), f(7), f(3)} << true << f(22);
    // Evaluation runs left to right: (10 - 3) - 2 = 5, and not 10 - (3 - 2) = 9.
    QTest::newRow("left to right") << QChar('-') << Terms{f(10), f(3), f(2)} << true << f(5);
    // 25/100 + 7 + 5/10 is 7,75. The result is checked with ==, so any form equal to 775/100
    // passes.
    QTest::newRow("decimal addends") << QChar('+') << Terms{f(25, 100), f(7), f(5, 10)} << true << f(775, 100);
    // A single term comes back as itself whatever the sign is.
    QTest::newRow("one term is itself") << QChar('x') << Terms{f(3, 4)} << true << f(3, 4);
    // 12 ÷ 3 = 4 is still defined. The next step, 4 ÷ 0, makes the whole result undefined.
    QTest::newRow("a zero divisor after the first step")
        << kDivide << Terms{f(12), f(3), f(0)} << false << Fraction{};
    // An empty list of terms has no value.
    QTest::newRow("no terms") << QChar('+') << Terms{} << false << Fraction{};
}

void TestKeyArithmetic::evaluate()
{
    QFETCH(QChar, op);
    QFETCH(Terms, terms);
    QFETCH(bool, defined);
    QFETCH(Fraction, value);
    const auto r = key::evaluate(op, terms);
    QCOMPARE(r.has_value(), defined);
    if (defined)
        QVERIFY2(*r == value, qPrintable(QStringLiteral("%1/%2").arg(r->num).arg(r->den)));
}

// Runs without a GUI application, since only arithmetic and strings are tested.
QTEST_GUILESS_MAIN(TestKeyArithmetic)
#include "tst_key_arithmetic.moc"
