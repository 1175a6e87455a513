// The exact arithmetic answers, keys and the judge work with: fractions worked
// out as on paper, the splitting of a question at its signs and its
// evaluation, the texts of fractions and decimals.

#include "core/exact.h"

#include <QtTest>

using exact::Fraction;

namespace {

using Terms = std::vector<Fraction>;

// Builds a Fraction from the numerator and denominator as given. The workedOut rows read them back
// unchanged, so "2/4" stays 2/4. A whole number gets the denominator 1.
Fraction f(int64_t num, int64_t den = 1)
{
    return {num, den};
}

// U+00F7 is the division sign. It is used as the operator character for division in both apply and
// splitExpression.
const QChar kDivide(0x00F7);

} // namespace

// The slots are declared here and defined below. Each xxx_data function fills the table that its
// slot fetches row by row.
class TestExact : public QObject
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
    void texts_data();
    void texts();
    void decimals_data();
    void decimals();
};

// The result keeps the form a pupil writes before simplifying: the keys show
// it, then its simplest form ("6/12 = 1/2").
void TestExact::workedOut_data()
{
    QTest::addColumn<QChar>("op");
    QTest::addColumn<Fraction>("a");
    QTest::addColumn<Fraction>("b");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<Fraction>("expected"); // numerator and denominator as written
    // Every row added through this lambda is defined. The undefined rows are added directly, with
    // a default Fraction that is never read.
    const auto row = [](const char *name, QChar op, Fraction a, Fraction b, Fraction expected) {
        QTest::newRow(name) << op << a << b << true << expected;
    };
    // The least common denominator of 2 and 3 is 6: 3/6 + 2/6 = 5/6.
    row("halves and thirds add over sixths", '+', f(1, 2), f(1, 3), f(5, 6));
    // The least common multiple of 4 and 2 is 4, not their product 8, so 1/4 + 2/4 = 3/4.
    row("quarters and halves add over quarters, not eighths", '+', f(1, 4), f(1, 2), f(3, 4));
    // 2/4 is kept as worked. Simplifying it is left to workedText.
    row("a sum over the common denominator is not reduced", '+', f(1, 4), f(1, 4), f(2, 4));
    row("whole numbers stay whole", '+', f(34), f(58), f(92));
    row("sixths less thirds over sixths", '-', f(5, 6), f(1, 3), f(3, 6));
    // 2/6 − 3/6 = −1/6. The sign goes on the numerator, and the denominator stays positive.
    row("a difference below zero keeps its sign on top", '-', f(1, 3), f(1, 2), f(-1, 6));
    // The numerators are multiplied together and so are the denominators, with no cancelling
    // first: 2·3 / 3·4 = 6/12.
    row("a product multiplies tops and bottoms", 'x', f(2, 3), f(3, 4), f(6, 12));
    // 2/3 ÷ 4/5 becomes 2/3 × 5/4 = 10/12.
    row("a quotient multiplies by the reciprocal", kDivide, f(2, 3), f(4, 5), f(10, 12));
    row("a whole quotient that does not end", kDivide, f(17), f(5), f(17, 5));
    // 1/2 × 4/(−3) would be 4/−6. The sign is moved to the numerator, giving −4/6.
    row("a negative divisor leaves the bottom positive", kDivide, f(1, 2), f(-3, 4), f(-4, 6));
    // A divisor whose numerator is 0 makes apply return no value, whatever its denominator.
    QTest::newRow("division by zero") << kDivide << f(3, 4) << f(0, 5) << false << Fraction{};
    // '*' is not accepted as a sign; multiplication here is written 'x'.
    QTest::newRow("a sign the sheets do not use") << QChar('*') << f(3) << f(4) << false << Fraction{};
}

// The numerator and denominator are compared one by one, because == compares values: 2/4 == 1/2,
// as the comparison rows show. A result that was wrongly simplified would pass ==.
void TestExact::workedOut()
{
    QFETCH(QChar, op);
    QFETCH(Fraction, a);
    QFETCH(Fraction, b);
    QFETCH(bool, defined);
    QFETCH(Fraction, expected);
    const std::optional<Fraction> r = exact::apply(op, a, b);
    QCOMPARE(r.has_value(), defined);
    if (!defined)
        return;
    QCOMPARE(r->num, expected.num);
    QCOMPARE(r->den, expected.den);
}

void TestExact::comparison_data()
{
    QTest::addColumn<Fraction>("a");
    QTest::addColumn<Fraction>("b");
    QTest::addColumn<int>("order"); // -1: a < b, 0: equal, 1: a > b
    QTest::newRow("equal values written differently") << f(2, 4) << f(1, 2) << 0;
    QTest::newRow("a whole number and its fraction") << f(3) << f(12, 4) << 0;
    QTest::newRow("a third below a half") << f(1, 3) << f(1, 2) << -1;
    QTest::newRow("larger denominators, larger value") << f(7, 8) << f(5, 6) << 1;
    QTest::newRow("below zero") << f(-1, 2) << f(1, 3) << -1;
    QTest::newRow("decimals 0,25 and 0,3") << f(25, 100) << f(3, 10) << -1;
}

void TestExact::comparison()
{
    QFETCH(Fraction, a);
    QFETCH(Fraction, b);
    QFETCH(int, order);
    // Every comparison operator is checked against the same order, so they cannot disagree. For
    // example, 2/4 and 1/2 are equal under == and under <=.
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

void TestExact::split_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QChar>("op");
    QTest::addColumn<QStringList>("terms");
    const auto row = [](const char *name, const QString &text, QChar op, const QStringList &terms) {
        QTest::newRow(name) << text << true << op << terms;
    };
    const auto none = [](const char *name, const QString &text) {
        QTest::newRow(name) << text << false << QChar() << QStringList();
    };
    row("two addends", QStringLiteral("34 + 5"), '+', {"34", "5"});
    row("three addends", QStringLiteral("12 + 7 + 3"), '+', {"12", "7", "3"});
    // The gap "....." is kept as a term, so a missing-number question still splits.
    row("a gap stays a term", QStringLiteral("..... - 17"), '-', {".....", "17"});
    // A star is not a sign, so "* *" stays one term. Only " x " separates the terms.
    row("a star mask stays a term", QStringLiteral("* * x 6"), 'x', {"* *", "6"});
    row("division sign", QStringLiteral("84 ÷ 4"), kDivide, {"84", "4"});
    row("decimals with commas", QStringLiteral("0,25 x 7,5"), 'x', {"0,25", "7,5"});
    // The minus in "-5" has no blank on its left, so it belongs to the number and the only sign is
    // "+".
    row("a sign needs a blank on each side", QStringLiteral("-5 + 3"), '+', {"-5", "3"});
    none("no sign", QStringLiteral("34"));
    none("signs mixed", QStringLiteral("3 + 4 - 2"));
    // More than two terms are allowed only for '+'. "9 - 3 - 2" is refused even though evaluate
    // works left to right through such terms.
    none("three terms only for addition", QStringLiteral("9 - 3 - 2"));
    none("three factors", QStringLiteral("2 x 3 x 4"));
    // Without blanks around the sign, "3+4" is one term with no sign, so the split fails.
    none("a sign without blanks", QStringLiteral("3+4"));
}

void TestExact::split()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QChar, op);
    QFETCH(QStringList, terms);
    const auto e = exact::splitExpression(text);
    QCOMPARE(e.has_value(), valid);
    if (!valid)
        return;
    QCOMPARE(e->op, op);
    QCOMPARE(e->terms, terms);
}

void TestExact::evaluate_data()
{
    QTest::addColumn<QChar>("op");
    QTest::addColumn<Terms>("terms");
    QTest::addColumn<bool>("defined");
    QTest::addColumn<Fraction>("value");
    QTest::newRow("three addends") << QChar('+') << Terms{f(12), f(7), f(3)} << true << f(22);
    // Left to right: 10 − 3 = 7, then 7 − 2 = 5, not 10 − (3 − 2) = 9.
    QTest::newRow("left to right") << QChar('-') << Terms{f(10), f(3), f(2)} << true << f(5);
    // 25/100 + 700/100 + 50/100 = 775/100. It is compared by value, so a simplified result passes
    // too.
    QTest::newRow("decimal addends") << QChar('+') << Terms{f(25, 100), f(7), f(5, 10)} << true << f(775, 100);
    QTest::newRow("one term is itself") << QChar('x') << Terms{f(3, 4)} << true << f(3, 4);
    // 12 ÷ 3 = 4, then 4 ÷ 0 is undefined, so the whole result has no value.
    QTest::newRow("a zero divisor after the first step")
        << kDivide << Terms{f(12), f(3), f(0)} << false << Fraction{};
    QTest::newRow("no terms") << QChar('+') << Terms{} << false << Fraction{};
}

void TestExact::evaluate()
{
    QFETCH(QChar, op);
    QFETCH(Terms, terms);
    QFETCH(bool, defined);
    QFETCH(Fraction, value);
    const auto r = exact::evaluate(op, terms);
    QCOMPARE(r.has_value(), defined);
    // The comparison is by value, and the failure message prints the numerator and denominator
    // found.
    if (defined)
        QVERIFY2(*r == value, qPrintable(QStringLiteral("%1/%2").arg(r->num).arg(r->den)));
}

// A result as the keys write it: worked, mixed, and worked then simplest.
void TestExact::texts_data()
{
    QTest::addColumn<Fraction>("value");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("mixed");
    QTest::addColumn<QString>("worked");
    // 8 goes into 11 once with 3 left over, so the mixed form is "1 3/8".
    QTest::newRow("an improper fraction") << f(11, 8) << "11/8" << "1 3/8" << "11/8 = 1 3/8";
    QTest::newRow("reducible, proper") << f(6, 8) << "6/8" << "6/8" << "6/8 = 3/4";
    // The mixed form of 5/5 is just "1", and the worked form ends in it.
    QTest::newRow("reducible to a whole number") << f(5, 5) << "5/5" << "1" << "5/5 = 1";
    // An already simplest fraction has no " = …" part in its worked text.
    QTest::newRow("already simplest") << f(3, 4) << "3/4" << "3/4" << "3/4";
    QTest::newRow("a whole number") << f(3) << "3" << "3" << "3";
    // 14/4 is 3 with 2 left over. mixedText keeps the denominator, "3 2/4", while workedText
    // simplifies it to "3 1/2".
    QTest::newRow("mixed, not reduced") << f(14, 4) << "14/4" << "3 2/4" << "14/4 = 3 1/2";
}

void TestExact::texts()
{
    QFETCH(Fraction, value);
    QFETCH(QString, fraction);
    QFETCH(QString, mixed);
    QFETCH(QString, worked);
    QCOMPARE(exact::fractionText(value), fraction);
    QCOMPARE(exact::mixedText(value), mixed);
    QCOMPARE(exact::workedText(value), worked);
}

// Decimals read and written with a decimal comma; rounding half up.
void TestExact::decimals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<Fraction>("value");
    QTest::addColumn<QString>("written"); // decimalText, at most 9 places
    QTest::addColumn<QString>("twoPlaces"); // roundedDecimalText to 2 places
    // The third place of 12,075 is 5, which rounds up, giving 12,08.
    QTest::newRow("places") << "12,075" << true << f(12075, 1000) << "12,075" << "12,08";
    QTest::newRow("a whole number") << "7" << true << f(7) << "7" << "7";
    QTest::newRow("trailing zeros dropped") << "4,60" << true << f(46, 10) << "4,6" << "4,6";
    QTest::newRow("below one") << "0,05" << true << f(5, 100) << "0,05" << "0,05";
    // 0,125 rounds half up to 0,13.
    QTest::newRow("half up") << "0,125" << true << f(125, 1000) << "0,125" << "0,13";
    QTest::newRow("blanks around") << " 3,5 " << true << f(35, 10) << "3,5" << "3,5";
    // parseDecimal takes only the decimal comma. A point, or no digit before the comma, is not
    // read.
    QTest::newRow("a point is not the sheets' comma") << "3.5" << false << Fraction{} << "" << "";
    QTest::newRow("no digits before the comma") << ",5" << false << Fraction{} << "" << "";
    // parseDecimal takes no sign.
    QTest::newRow("a sign") << "-3" << false << Fraction{} << "" << "";
}

void TestExact::decimals()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(Fraction, value);
    QFETCH(QString, written);
    QFETCH(QString, twoPlaces);
    const std::optional<Fraction> read = exact::parseDecimal(text);
    QCOMPARE(read.has_value(), readable);
    if (!readable)
        return;
    QVERIFY(*read == value);
    // value_or turns an undecimalisable result into an empty string, so the comparison fails with
    // a message instead of reading an empty optional.
    QCOMPARE(exact::decimalText(*read).value_or(QString()), written);
    QCOMPARE(exact::roundedDecimalText(*read, 2), twoPlaces);
    // rounded and roundedDecimalText must agree. For example, rounding 12,075 gives the same value
    // as reading back "12,08".
    QVERIFY(exact::rounded(*read, 2) == *exact::parseDecimal(twoPlaces));
    // A third never ends; rounded it does.
    QVERIFY(!exact::decimalText(f(1, 3)).has_value());
    QCOMPARE(exact::roundedDecimalText(f(1, 3), 3), QStringLiteral("0,333"));
}

QTEST_GUILESS_MAIN(TestExact)
#include "tst_exact.moc"
