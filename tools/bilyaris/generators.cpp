/*
 * Draws the operands of each question kind from the game's random source and builds the
 * fifty-question table. Each maker turns the difficulty into bounds through by(), draws digits or
 * whole numbers, and redraws where a value would break the kind's form. answer() then works out
 * the expected result from the two texts.
 */
#include "tools/bilyaris/generators.h"

#include "core/random.h"

#include <vector>

namespace bilyaris {

namespace {

// Ten to the k-th power by repeated multiplication; any k of zero or below gives 1.
int pow10(int k)
{
    int p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// Kolay / Medium / Zor.
int by(Difficulty z, int easy, int medium, int hard)
{
    // Any value other than Easy or Medium falls out of the switch and takes the hard value.
    switch (z) {
    case Difficulty::Easy:
        return easy;
    case Difficulty::Medium:
        return medium;
    case Difficulty::Hard:
        break;
    }
    return hard;
}

QString num(int n)
{
    return QString::number(n);
}

// Digits held units first, written highest first.
QString digitsText(const std::vector<int> &unitsFirst)
{
    QString s;
    // Walking from the back writes the highest place first: {3, 0, 2} becomes "203".
    for (auto it = unitsFirst.rbegin(); it != unitsFirst.rend(); ++it)
        s += QChar(u'0' + *it);
    return s;
}

Question ordered(int x, int y)
{
    return x > y ? Question{num(x), num(y)} : Question{num(y), num(x)};
}

} // namespace

QuestionTable emptyTable()
{
    return QuestionTable(kFieldCount, kQuestionCount + 1);
}

Question singleDigitAddition(RandomSource &r, Difficulty z)
{
    // Easy bounds the operands by 5, Medium and Hard by 9; only Hard keeps a drawn zero, and the
    // other levels redraw it.
    const int g = by(z, 5, 9, 9);
    const bool zeroAllowed = z == Difficulty::Hard;
    int a, b;
    do
        a = r.Rastgele(g + 1);
    while (a == 0 && !zeroAllowed);
    do
        b = r.Rastgele(g + 1);
    while (b == 0 && !zeroAllowed);
    return {num(a), num(b)};
}

Question carryAdditionSimple(RandomSource &r, Difficulty)
{
    int u, t, c;
    // Both digits of the first operand are redrawn until nonzero, then c is redrawn until u + c
    // reaches 10, so the units always carry: u = 7 forces c of at least 3.
    do
        u = r.Rastgele(10);
    while (u == 0);
    do
        t = r.Rastgele(10);
    while (t == 0);
    do
        c = r.Rastgele(10);
    while (u + c < 10);
    return {num(t) + num(u), num(c)};
}

Question noCarryAddition(RandomSource &r, Difficulty z)
{
    // l is the most digits an operand may have. On Hard it is 4, so nA is redrawn until it exceeds
    // 2 and nB until it reaches 2; nB is then capped at nA, so b never has more digits than a.
    const int l = by(z, 2, 3, 4);
    int nA, nB;
    do
        nA = r.Rastgele(l) + 1;
    while (nA <= l / 2);
    do
        nB = r.Rastgele(l) + 1;
    while (nB < l / 2);
    if (nB > nA)
        nB = nA;

    std::vector<int> a(size_t(nA), 0), b(size_t(nB), 0);
    for (int i = 0; i < nA; ++i) {
        do
            a[size_t(i)] = r.Rastgele(9);
        while (i == nA - 1 && a[size_t(i)] == 0);
    }
    for (int i = 0; i < nB; ++i) {
        // Each digit of b is bounded by 10 minus a's digit in the same place; a digit 7 in a gives
        // a bound of 3.
        const int room = 10 - a[size_t(i)];
        int d;
        // A zero is drawn a second time; the highest digit starts over until
        // it is not zero.
        do {
            d = r.Rastgele(room);
            if (d == 0)
                d = r.Rastgele(room);
        } while (i == nB - 1 && d == 0);
        b[size_t(i)] = d;
    }
    return {digitsText(a), digitsText(b)};
}

Question carryMixedAddition(RandomSource &r, Difficulty z)
{
    // Easy bounds the draws by 100, Medium by 1000 and Hard by 100000. b is redrawn until it is
    // nonzero and no larger than a, so the larger operand comes first.
    const int bound = pow10(by(z, 2, 3, 5));
    int a, b;
    do
        a = r.Rastgele(bound);
    while (a == 0);
    do
        b = r.Rastgele(bound);
    while (b == 0 || b > a);
    return {num(a), num(b)};
}

Question singleDigitSubtraction(RandomSource &r, Difficulty z)
{
    int a, b;
    switch (z) {
    case Difficulty::Easy:
        a = r.Rastgele(4) + 2;
        b = r.Rastgele(a) + 1;
        break;
    case Difficulty::Medium:
        a = r.Rastgele(9) + 1;
        b = a == 1 ? 1 : r.Rastgele(a) + 1;
        break;
    case Difficulty::Hard:
    default:
        a = r.Rastgele(10);
        // On Hard a zero a is redrawn only when a coin draw comes out 0. A b equal to a, and then
        // a b of zero, each get one redraw and may still stand; an a of zero fixes b at zero.
        if (a == 0 && r.Rastgele(2) == 0)
            a = r.Rastgele(10);
        if (a == 0) {
            b = 0;
        } else {
            b = r.Rastgele(a + 1);
            if (b == a)
                b = r.Rastgele(a + 1);
            if (b == 0)
                b = r.Rastgele(a + 1);
        }
        break;
    }
    return {num(a), num(b)};
}

Question subtractionBelowTwenty(RandomSource &r, Difficulty)
{
    int a;
    do
        a = r.Rastgele(20);
    while (a < 10);
    const int b = r.Rastgele(9) + 1;
    return {num(a), num(b)};
}

Question subtractionWithoutRegrouping(RandomSource &r, Difficulty z)
{
    const int l = by(z, 2, 3, 4);
    const int nA = r.Rastgele(l - 1) + 2;
    const int nB = r.Rastgele(nA - 1) + 2;
    std::vector<int> a(static_cast<size_t>(nA)), b(static_cast<size_t>(nB));
    for (auto &d : a)
        d = r.Rastgele(9) + 1;
    for (int i = 0; i < nB; ++i)
        b[size_t(i)] = r.Rastgele(a[size_t(i)]) + 1;
    return {digitsText(a), digitsText(b)};
}

Question subtractionWithRegrouping(RandomSource &r, Difficulty z)
{
    const int a = r.Rastgele(pow10(by(z, 2, 3, 4)) - 1) + 1;
    const int b = r.Rastgele(a) + 1;
    return {num(a), num(b)};
}

Question singleDigitMultiplication(RandomSource &r, Difficulty z)
{
    const int g = by(z, 4, 6, 9);
    const int a = r.Rastgele(g - 1) + 2;
    const int b = r.Rastgele(g - 1) + 2;
    return {num(a), num(b)};
}

Question timesTable(RandomSource &r, Difficulty z)
{
    const int g = by(z, 4, 6, 9);
    const int b = r.Rastgele(g - 1) + 2;
    const int a = r.Rastgele(8) + 2;
    return {num(a), num(b)};
}

Question noCarryMultiplication(RandomSource &r, Difficulty z)
{
    // The multiplier m is a draw plus 2. Each digit of the first number is redrawn until its
    // product with m is at most 9, and the leading digit until it is nonzero, so no place carries:
    // with m = 3 the digits are 0 to 3 and the first is 1 to 3.
    const int m = r.Rastgele(3) + 2;
    const int n = r.Rastgele(by(z, 2, 3, 4) - 1) + 2;
    QString first;
    for (int i = 0; i < n; ++i) {
        int d;
        do
            d = r.Rastgele(10);
        while (d * m > 9 || (i == 0 && d == 0));
        first += QChar(u'0' + d);
    }
    return {first, num(m)};
}

Question singleDigitCarryMultiplication(RandomSource &r, Difficulty z)
{
    const int a = r.Rastgele(pow10(by(z, 2, 3, 4))) + 1;
    const int b = r.Rastgele(by(z, 4, 6, 9) - 1) + 2;
    return {num(a), num(b)};
}

Question multiDigitSimpleMultiplication(RandomSource &r, Difficulty z)
{
    const int g = by(z, 4, 6, 9);
    // Sums one draw per place, each multiplied by its power of ten: draws 3, 0, 2 give 3 + 0 + 200
    // = 203.
    auto numberOf = [&r, g](int digitCount) {
        int x = 0;
        for (int j = 0; j < digitCount; ++j)
            x += r.Rastgele(g + 1) * pow10(j);
        return x;
    };
    int x = numberOf(by(z, 3, 4, 5));
    int y = numberOf(by(z, 2, 2, 3));
    // A result below 10, for example from all-zero draws, is raised by 10 so that both factors
    // have two digits.
    if (x < 10)
        x += 10;
    if (y < 10)
        y += 10;
    return ordered(x, y);
}

Question multiDigitCarryMultiplication(RandomSource &r, Difficulty z)
{
    const int x = r.Rastgele(pow10(by(z, 3, 4, 5)) - 10) + 10;
    const int y = r.Rastgele(pow10(by(z, 2, 2, 3)) - 10) + 10;
    return ordered(x, y);
}

Question basicDivision(RandomSource &r, Difficulty z)
{
    // The dividend is built as divisor times quotient, so it divides exactly unless Hard adds a
    // remainder drawn with the divisor as bound.
    const int d = r.Rastgele(by(z, 3, 5, 9) - 1) + 2;
    const int q = r.Rastgele(by(z, 5, 7, 9) - 1) + 2;
    const int remainder = z == Difficulty::Hard ? r.Rastgele(d) : 0;
    return {num(d * q + remainder), num(d)};
}

Question advancedDivision(RandomSource &r, Difficulty z)
{
    // Easy and Medium bound the divisor's draw by 8 and Hard by 98, each plus 2. q is redrawn
    // until nonzero with bound limit / d, so d = 7 on Easy bounds q by 14.
    const int d = r.Rastgele(pow10(by(z, 1, 1, 2)) - 2) + 2;
    const int limit = pow10(by(z, 2, 3, 4));
    int q;
    do
        q = r.Rastgele(limit / d);
    while (q == 0);
    const int remainder = z == Difficulty::Easy ? 0 : r.RastgeleBasit(d);
    return {num(d * q + remainder), num(d)};
}

QString answer(Operation operation, const Question &question)
{
    // Operands are parsed as 64-bit integers; division drops the remainder, so 23 and 5 give 4.
    const qint64 a = question.first.toLongLong();
    const qint64 b = question.second.toLongLong();
    switch (operation) {
    case Operation::Addition:
        return QString::number(a + b);
    case Operation::Subtraction:
        return QString::number(a - b);
    case Operation::Multiplication:
        return QString::number(a * b);
    case Operation::Division:
        break;
    }
    return QString::number(a / b);
}

QuestionTable gameQuestions(RandomSource &r, Operation operation, QuestionMaker maker, Difficulty z)
{
    QuestionTable t = emptyTable();
    // All fifty questions are drawn whatever count the game plays, one maker call per slot in
    // order, so the same sequence of draws gives the same table.
    for (int s = 1; s <= kQuestionCount; ++s) {
        const Question question = maker(r, z);
        t(kFirst, s) = question.first;
        t(kSecond, s) = question.second;
        t(kAnswer, s) = answer(operation, question);
    }
    return t;
}

} // namespace bilyaris
