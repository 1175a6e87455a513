/*
 * Checks that each game generator uses the random source exactly as a rule-by-rule draw written
 * here does. Each function in ref draws one question's operands from a RandomSource at a
 * difficulty. sameDrawsAsTheRules seeds a game source and a reference source alike and lets
 * gameQuestions fill a whole table from the first. It then calls the reference once per question
 * on the second, comparing the operand texts and finally both source states. knownSequences
 * instead compares a few kinds against fixed operands and end states from one seed.
 */
#include "core/random.h"
#include "tools/bilyaris/generators.h"
#include "tools/bilyaris/kinds.h"

#include <QtTest>

#include <functional>

// Exact draws: a game of a kind is drawn a second time, from the same seed, by
// reference draws written from the kind's rules. Both must give the same
// questions and leave the random source in the same state (no draw more, none
// less, none reordered).

using namespace bilyaris;

namespace ref {

// One question's operands, drawn the reference way.
using Reference = std::function<std::pair<int, int>(RandomSource &, Difficulty)>;

// Draws from Rastgele(n) and repeats while again returns true, returning the first value again
// refuses; every refused draw still advances the source, so the number of redraws is itself part
// of what the tests compare.
int redrawWhile(RandomSource &r, int n, const std::function<bool(int)> &again)
{
    int v = r.Rastgele(n);
    while (again(v))
        v = r.Rastgele(n);
    return v;
}

// Operands of a no-carry addition, with digits kept units-first in a and b; l is the largest digit
// count, 2, 3 or 4 by difficulty.
std::pair<int, int> noCarryAddition(RandomSource &r, Difficulty z)
{
    const int l = z == Difficulty::Easy ? 2 : z == Difficulty::Medium ? 3 : 4;
    // Refuses digit counts up to l/2: at Hard l/2 is 2, so counts 1 and 2 are redrawn and nA is at
    // least 3; at Easy and Medium l/2 is 1 and only a count of 1 is refused.
    const int nA = redrawWhile(r, l, [l](int v) { return v + 1 <= l / 2; }) + 1;
    // The second count only refuses counts below l/2, so nothing is refused at Easy and Medium and
    // only a count of 1 at Hard; capping at nA keeps b from having more digits than a.
    int nB = redrawWhile(r, l, [l](int v) { return v + 1 < l / 2; }) + 1;
    nB = std::min(nA, nB);
    int a[4] = {}, b[4] = {};
    for (int i = 0; i < nA; ++i)
        a[i] = i == nA - 1 ? redrawWhile(r, 9, [](int v) { return v == 0; }) : r.Rastgele(9);
    for (int i = 0; i < nB; ++i) {
        for (;;) {
            // The bound 10 - a[i] narrows as a's digit in that column grows, e.g. a[i] = 7 gives
            // Rastgele(3); a zero is drawn once more, and only b's top digit repeats that pair of
            // draws until it is non-zero.
            b[i] = r.Rastgele(10 - a[i]);
            if (b[i] == 0)
                b[i] = r.Rastgele(10 - a[i]);
            if (i < nB - 1 || b[i] != 0)
                break;
        }
    }
    int x = 0, y = 0;
    // Builds both numbers from a[3] down to a[0]; slots past the digit counts stay 0 and add
    // nothing, e.g. a = {2, 5, 3, 0} gives x = 352.
    for (int i = 3; i >= 0; --i) {
        x = x * 10 + a[i];
        y = y * 10 + b[i];
    }
    return {x, y};
}

// A zero first operand costs one extra two-way draw, and only when that draw is 0 is a drawn
// again; if a is still zero the question is 0 - 0 and b draws nothing.
std::pair<int, int> singleDigitSubtractionHard(RandomSource &r, Difficulty)
{
    int a = r.Rastgele(10);
    if (a == 0) {
        if (r.Rastgele(2) == 0)
            a = r.Rastgele(10);
    }
    if (a == 0)
        return {0, 0};
    int b = r.Rastgele(a + 1);
    // b is redrawn once if it equals a and then, separately, once if it is zero; the zero test
    // sees the redrawn value, and neither step loops.
    if (b == a)
        b = r.Rastgele(a + 1);
    if (b == 0)
        b = r.Rastgele(a + 1);
    return {a, b};
}

std::pair<int, int> singleDigitSubtractionMedium(RandomSource &r, Difficulty)
{
    const int a = r.Rastgele(9) + 1;
    // When a is 1 the second operand is 1 with no draw, so that question advances the source by
    // one draw instead of two.
    return {a, a == 1 ? 1 : r.Rastgele(a) + 1};
}

// The multiplier m is drawn before the digit count n, and the digits follow from the highest place
// down.
std::pair<int, int> noCarryMultiplication(RandomSource &r, Difficulty z)
{
    const int m = r.Rastgele(3) + 2;
    // n is 2 plus Rastgele(l - 1) with l being 2, 3 or 4, so Easy calls Rastgele(1) and Hard
    // Rastgele(3).
    const int n = r.Rastgele((z == Difficulty::Easy ? 2 : z == Difficulty::Medium ? 3 : 4) - 1) + 2;
    int x = 0;
    for (int i = 0; i < n; ++i)
        x = x * 10 + redrawWhile(r, 10, [m, i](int d) { return d * m > 9 || (i == 0 && d == 0); });
    return {x, m};
}

std::pair<int, int> timesTable(RandomSource &r, Difficulty z)
{
    // b is drawn before a although a is returned first; the generator must match this order of
    // draws.
    const int b = r.Rastgele((z == Difficulty::Easy ? 4 : z == Difficulty::Medium ? 6 : 9) - 1) + 2;
    const int a = r.Rastgele(8) + 2;
    return {a, b};
}

// Draws k1 digits for x and then k2 digits for y, units first, each from Rastgele(g + 1); a value
// under 10 gets 10 added, e.g. 7 becomes 17, and the larger value is returned first.
std::pair<int, int> multiDigitSimpleMultiplication(RandomSource &r, Difficulty z)
{
    const int g = z == Difficulty::Easy ? 4 : z == Difficulty::Medium ? 6 : 9;
    const int k1 = z == Difficulty::Easy ? 3 : z == Difficulty::Medium ? 4 : 5;
    const int k2 = z == Difficulty::Hard ? 3 : 2;
    int x = 0, y = 0;
    for (int j = 0, p = 1; j < k1; ++j, p *= 10)
        x += r.Rastgele(g + 1) * p;
    for (int j = 0, p = 1; j < k2; ++j, p *= 10)
        y += r.Rastgele(g + 1) * p;
    x += x < 10 ? 10 : 0;
    y += y < 10 ? 10 : 0;
    return {std::max(x, y), std::min(x, y)};
}

std::pair<int, int> advancedDivision(RandomSource &r, Difficulty z)
{
    const int d = r.Rastgele(z == Difficulty::Hard ? 98 : 8) + 2;
    const int bound = z == Difficulty::Easy ? 100 : z == Difficulty::Medium ? 1000 : 10000;
    // The quotient's bound is bound / d in integer division, e.g. Medium with d = 7 gives
    // Rastgele(142), and a zero quotient is drawn again.
    const int q = redrawWhile(r, bound / d, [](int v) { return v == 0; });
    // Easy draws no remainder at all; the other difficulties draw it with RastgeleBasit rather
    // than Rastgele, and the state comparison tells the two apart only if they advance the source
    // differently.
    const int rest = z == Difficulty::Easy ? 0 : r.RastgeleBasit(d);
    return {d * q + rest, d};
}

std::pair<int, int> basicDivision(RandomSource &r, Difficulty z)
{
    const int d = r.Rastgele(z == Difficulty::Easy ? 2 : z == Difficulty::Medium ? 4 : 8) + 2;
    const int q = r.Rastgele(z == Difficulty::Easy ? 4 : z == Difficulty::Medium ? 6 : 8) + 2;
    // Only Hard draws a remainder, from Rastgele(d); Easy and Medium questions take exactly two
    // draws each.
    const int rest = z == Difficulty::Hard ? r.Rastgele(d) : 0;
    return {d * q + rest, d};
}

} // namespace ref

using ref::Reference;

class TestBilyarisDrawOrder : public QObject
{
    Q_OBJECT
private slots:
    // Each row names the operation and kind by the texts findKind matches and pairs them with a
    // difficulty and the reference that must draw alike; the loop gives six kinds a row at every
    // difficulty.
    void sameDrawsAsTheRules_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<Difficulty>("difficulty");
        QTest::addColumn<Reference>("reference");

        const QString addition = QStringLiteral("Toplama"), subtraction = QStringLiteral("Çıkarma"),
                      multiplication = QStringLiteral("Çarpma"), division = QStringLiteral("Bölme");
        for (Difficulty z : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard}) {
            // The text only labels the row; the Difficulty value z is what reaches the generator
            // and the reference.
            const char *name = z == Difficulty::Easy ? "Kolay" : z == Difficulty::Medium ? "Orta" : "Zor";
            QTest::addRow("no-carry addition, %s", name)
                << addition << QStringLiteral("Eldesiz Toplama") << z << Reference(ref::noCarryAddition);
            QTest::addRow("no-carry multiplication, %s", name)
                << multiplication << QStringLiteral("Eldesiz çarpma") << z << Reference(ref::noCarryMultiplication);
            QTest::addRow("times table, %s", name)
                << multiplication << QStringLiteral("Çarpım tablosu") << z << Reference(ref::timesTable);
            QTest::addRow("simple multi-digit multiplication, %s", name)
                << multiplication << QStringLiteral("Çok basamaklı sayılarla basit") << z << Reference(ref::multiDigitSimpleMultiplication);
            QTest::addRow("basic division, %s", name)
                << division << QStringLiteral("Temel bölme (2-3. sınıf)") << z << Reference(ref::basicDivision);
            QTest::addRow("advanced division, %s", name)
                << division << QStringLiteral("İleri seviye bölme (3-4-5. sınıf)") << z << Reference(ref::advancedDivision);
        }
        QTest::newRow("one-digit subtraction, Orta")
            << subtraction << QStringLiteral("Tek Basamaklı Sayılarla") << Difficulty::Medium << Reference(ref::singleDigitSubtractionMedium);
        QTest::newRow("one-digit subtraction, Zor")
            << subtraction << QStringLiteral("Tek Basamaklı Sayılarla") << Difficulty::Hard << Reference(ref::singleDigitSubtractionHard);
    }
    void sameDrawsAsTheRules()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kindName);
        QFETCH(Difficulty, difficulty);
        QFETCH(Reference, reference);
        // A kind that is not found fails the row here, before k is used.
        const Kind *k = findKind(operation, kindName);
        QVERIFY(k);
        // Six seeds per row, including the largest 32-bit value, so that agreement does not rest
        // on one seed.
        for (uint32_t seed : {1u, 42u, 1300000001u, 0xFFFFFFFFu, 987654321u, 55555u}) {
            RandomSource game, ref;
            game.seed(seed);
            ref.seed(seed);
            // The generator fills every question from game in one call; the reference then draws
            // from ref one question at a time, in slot order from 1.
            const QuestionTable t = gameQuestions(game, k->op, k->maker, difficulty);
            for (int s = 1; s <= kQuestionCount; ++s) {
                const auto [a, b] = reference(ref, difficulty);
                QCOMPARE(t(kFirst, s), QString::number(a));
                QCOMPARE(t(kSecond, s), QString::number(b));
            }
            // Equal texts alone would not show a draw made after the last question's operands;
            // comparing the states does.
            QCOMPARE(game.state(), ref.state());
        }
    }

    // A game from seed 1300000001 against a sequence worked out apart from
    // this code, by a separate implementation of the random source and the
    // rules: the first six questions and the state after all fifty.
    void knownSequences_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("kindName");
        QTest::addColumn<Difficulty>("difficulty");
        // The list holds questions 1 to 6 as first and second operand texts in turn; the state is
        // compared as a 64-bit number.
        QTest::addColumn<QStringList>("firstSix");
        QTest::addColumn<quint64>("stateAfter");
        QTest::newRow("no-carry addition, Zor")
            << "Toplama" << "Eldesiz Toplama" << Difficulty::Hard
            << QStringList{"352", "37", "8557", "42", "5211", "4138", "537", "120", "6357", "2211", "206", "153"}
            << quint64(0xa5734e52ull);
        QTest::newRow("no-carry multiplication, Orta")
            << "Çarpma" << "Eldesiz çarpma" << Difficulty::Medium
            << QStringList{"423", "2", "112", "4", "321", "2", "202", "3", "113", "3", "20", "2"}
            << quint64(0x3432f6eull);
        QTest::newRow("advanced division, Orta: composite and plain draws interleaved")
            << "Bölme" << "İleri seviye bölme (3-4-5. sınıf)" << Difficulty::Medium
            << QStringList{"574", "4", "905", "7", "732", "9", "862", "2", "935", "2", "767", "9"}
            << quint64(0x62d9f3751b8d9e74ull);
        QTest::newRow("advanced division, Zor")
            << "Bölme" << "İleri seviye bölme (3-4-5. sınıf)" << Difficulty::Hard
            << QStringList{"1878", "98", "9627", "7", "4284", "75", "9200", "42", "9707", "64", "2993", "75"}
            << quint64(0x62d9f3751b8d9e74ull);
        QTest::newRow("one-digit subtraction, Zor")
            << "Çıkarma" << "Tek Basamaklı Sayılarla" << Difficulty::Hard
            << QStringList{"4", "3", "9", "5", "4", "2", "5", "2", "9", "8", "5", "4"}
            << quint64(0xfe4cc54eull);
    }
    void knownSequences()
    {
        QFETCH(QString, operation);
        QFETCH(QString, kindName);
        QFETCH(Difficulty, difficulty);
        QFETCH(QStringList, firstSix);
        QFETCH(quint64, stateAfter);
        const Kind *k = findKind(operation, kindName);
        QVERIFY(k);
        // Every row starts from the same seed, so the rows differ only by kind and difficulty.
        RandomSource r;
        r.seed(1300000001u);
        const QuestionTable t = gameQuestions(r, k->op, k->maker, difficulty);
        QStringList got;
        // Flattens questions 1 to 6 into first, second, first, second order to match the row's
        // list.
        for (int s = 1; s <= 6; ++s)
            got << t(kFirst, s) << t(kSecond, s);
        QCOMPARE(got, firstSix);
        QCOMPARE(quint64(r.state()), stateAfter);
    }
};

// QTEST_GUILESS_MAIN defines a main that runs every slot of this class without a GUI application.
QTEST_GUILESS_MAIN(TestBilyarisDrawOrder)
#include "tst_bilyaris_draworder.moc"
