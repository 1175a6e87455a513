/*
 * Checks each generator's questions against properties taken from its rules instead of against
 * exact draws. everyQuestion seeds many sources and generates a full table for a kind and
 * difficulty. It checks that every slot holds plain numbers and that the answer follows from the
 * operation, then hands the operands to a per-kind property lambda. kind() resolves the option
 * texts through findKind. Further slots check the option lists, that generate() refuses unknown
 * choices without drawing, the table's size, that a range's top is reached, that remainders
 * appear, and that a difficulty given as text draws like its enum value.
 */
#include "core/random.h"
#include "tools/bilyaris/generators.h"
#include "tools/bilyaris/kinds.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace bilyaris;

namespace {

const Difficulty kDifficulties[] = {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard};
// Games per kind and difficulty in everyQuestion, each checked over kQuestionCount questions.
constexpr int kSeeds = 120;

// 10 to the power k by repeated multiplication; k = 0 gives 1, and pow10(3) gives 1000.
int pow10(int k)
{
    int p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// Picks the value for a difficulty; any value other than Easy or Medium takes the hard one.
int by(Difficulty z, int easy, int medium, int hard)
{
    return z == Difficulty::Easy ? easy : z == Difficulty::Medium ? medium : hard;
}

// The option text for a difficulty, matching the entries difficultyItems returns.
QString difficultyText(Difficulty z)
{
    return z == Difficulty::Easy ? QStringLiteral("Kolay") : z == Difficulty::Medium ? QStringLiteral("Orta") : QStringLiteral("Zor");
}

// A plain decimal text: digits only, no leading zero.
bool plainNumber(const QString &s)
{
    // Static so the pattern is built once for the many calls; a lone 0 passes, while 007, -3 and
    // an empty text do not.
    static const QRegularExpression re(QStringLiteral("^(0|[1-9][0-9]*)$"));
    return re.match(s).hasMatch();
}

// The digit of a number's text at a place, units being place 0; 0 beyond it.
int digitAt(const QString &s, int place)
{
    // Reads from the right-hand end, e.g. digitAt("352", 0) is 2 and digitAt("352", 5) is 0, so
    // numbers of unequal length can be compared column by column.
    return place < s.size() ? s.at(s.size() - 1 - place).digitValue() : 0;
}

// Looks a kind up by its UTF-8 texts and ends the whole test run with qFatal when none matches,
// because every caller goes on to use the kind.
const Kind &kind(const char *operation, const char *kindName)
{
    const Kind *k = findKind(QString::fromUtf8(operation), QString::fromUtf8(kindName));
    if (!k)
        qFatal("no kind %s / %s", operation, kindName);
    return *k;
}

// Every question of many games of a kind at a difficulty: the property holds
// for each, and the answer is the operation on the operands.
using Property = std::function<void(const QString &a, const QString &b, Difficulty z)>;

// Stops at the first failing question, so a broken rule reports one seed and question instead of
// failing across every game.
void everyQuestion(const Kind &k, Difficulty z, const Property &check)
{
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        RandomSource r;
        // Seeds are the loop index times 7919, e.g. 7919 and 15838 for the first two games.
        r.seed(seed * 7919u);
        const QuestionTable t = gameQuestions(r, k.op, k.maker, z);
        // Slot 0 holds no question in any field; questions take slots 1 to kQuestionCount.
        QVERIFY(t(kFirst, 0).isEmpty() && t(kSecond, 0).isEmpty() && t(kAnswer, 0).isEmpty());
        for (int s = 1; s <= kQuestionCount; ++s) {
            const QString a = t(kFirst, s), b = t(kSecond, s), c = t(kAnswer, s);
            // The three texts must be plain numbers before they are converted, so a sign, a blank
            // or a leading zero fails here with all three texts in the message.
            QVERIFY2(plainNumber(a) && plainNumber(b) && plainNumber(c),
                     qPrintable(QStringLiteral("%1 %2 %3").arg(a, b, c)));
            const qint64 x = a.toLongLong(), y = b.toLongLong();
            qint64 expected = 0;
            switch (k.op) {
            case Operation::Addition:
                expected = x + y;
                break;
            case Operation::Subtraction:
                expected = x - y;
                break;
            case Operation::Multiplication:
                expected = x * y;
                break;
            case Operation::Division:
                // A division answer is the integer quotient, e.g. 23 / 4 gives 5, so a remainder
                // does not change the answer text.
                expected = x / y;
                break;
            }
            QCOMPARE(c, QString::number(expected));
            check(a, b, z);
            // QVERIFY and QCOMPARE inside check return only from the lambda, so the failure is
            // read back here to report the seed and question and stop.
            if (QTest::currentTestFailed()) {
                qWarning("seed %u question %d: %s, %s", seed * 7919u, s, qPrintable(a), qPrintable(b));
                return;
            }
        }
    }
}

// Fails with the expression's text, its value and both bounds, e.g. "a.toInt() = 12 not in 1..9";
// both bounds are inclusive.
#define IN_RANGE(v, lo, hi)                                                                                            \
    QVERIFY2((v) >= (lo) && (v) <= (hi), qPrintable(QStringLiteral(#v " = %1 not in %2..%3").arg(v).arg(lo).arg(hi)))

} // namespace

class TestBilyarisGenerators : public QObject
{
    Q_OBJECT
private slots:
    // The option lists in the order they are returned; an empty operation has no kinds, and a
    // count text such as "30 Soru" maps to 30.
    void kindLists()
    {
        QCOMPARE(operationItems(), (QStringList{"Toplama", "Çıkarma", "Çarpma", "Bölme"}));
        QCOMPARE(kindItems(QStringLiteral("Toplama")),
                 (QStringList{"Tek Basamaklı Sayılarla", "Eldesiz Toplama", "Eldeli Toplama (Basit)",
                              "Eldeli sayılarla karışık"}));
        QCOMPARE(kindItems(QStringLiteral("Çıkarma")),
                 (QStringList{"Tek Basamaklı Sayılarla", "20'den küçük sayılar ile", "Onluk bozmadan çıkarma",
                              "Onluk bozarak çıkarma"}));
        QCOMPARE(kindItems(QStringLiteral("Çarpma")),
                 (QStringList{"Tek Basamaklı Sayılarla", "Çarpım tablosu", "Eldesiz çarpma",
                              "Tek basamaklı sayı ile eldeli", "Çok basamaklı sayılarla basit",
                              "Çok basamaklı sayılarla eldeli"}));
        QCOMPARE(kindItems(QStringLiteral("Bölme")),
                 (QStringList{"Temel bölme (2-3. sınıf)", "İleri seviye bölme (3-4-5. sınıf)"}));
        QVERIFY(kindItems(QString()).isEmpty());
        QCOMPARE(questionCountItems(), (QStringList{"10 Soru", "20 Soru", "30 Soru", "40 Soru", "50 Soru"}));
        QCOMPARE(difficultyItems(), (QStringList{"Kolay", "Orta", "Zor"}));
        QCOMPARE(questionCountOf(QStringLiteral("30 Soru")), 30);
        QCOMPARE(sign(Operation::Addition), QStringLiteral("+"));
        QCOMPARE(sign(Operation::Subtraction), QStringLiteral("-"));
        QCOMPARE(sign(Operation::Multiplication), QStringLiteral("x"));
        QCOMPARE(sign(Operation::Division), QStringLiteral("-"));
    }

    // Choices that name no kind run no generator and draw nothing.
    void unknownChoicesDrawNothing()
    {
        RandomSource r;
        r.seed(5);
        const uint64_t before = r.state();
        // The first choice pairs an operation with a kind from another operation's list, and the
        // other two leave the kind or the difficulty empty; none of them yields a table.
        QVERIFY(!generate(r, {QStringLiteral("Toplama"), QStringLiteral("Çarpım tablosu"), QStringLiteral("Kolay")}));
        QVERIFY(!generate(r, {QStringLiteral("Bölme"), QString(), QStringLiteral("Kolay")}));
        QVERIFY(!generate(r, {QStringLiteral("Bölme"), QStringLiteral("Temel bölme (2-3. sınıf)"), QString()}));
        // An unchanged state shows that the rejected choices drew nothing.
        QCOMPARE(r.state(), before);
    }

    // Fifty questions are drawn whatever number of questions is played.
    void fiftyQuestionsFilled()
    {
        RandomSource r;
        r.seed(77);
        const auto t = generate(r, {QStringLiteral("Çarpma"), QStringLiteral("Çarpım tablosu"), QStringLiteral("Zor")});
        QVERIFY(t);
        // Three fields of 51 slots, the empty slot 0 plus questions 1 to 50, and every field of
        // every question must hold text.
        QCOMPARE(t->fieldCount(), 3);
        QCOMPARE(t->slotCount(), 51);
        for (int s = 1; s <= 50; ++s)
            for (int f = 0; f < 3; ++f)
                QVERIFY(!(*t)(f, s).isEmpty());
    }

    void singleDigitAddition()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Toplama", "Tek Basamaklı Sayılarla"), z, [](const QString &a, const QString &b, Difficulty z) {
                // Only Hard allows an operand of 0; the largest operand is 5 at Easy and 9
                // otherwise.
                const int lo = z == Difficulty::Hard ? 0 : 1, g = by(z, 5, 9, 9);
                IN_RANGE(a.toInt(), lo, g);
                IN_RANGE(b.toInt(), lo, g);
            });
    }

    // Every sum carries out of the units, at every difficulty.
    void carryAdditionSimpleAlwaysCarries()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Toplama", "Eldeli Toplama (Basit)"), z, [](const QString &a, const QString &b, Difficulty) {
                // E.g. 47 + 5 passes: a has two digits, its units digit is 7, and 7 + 5 = 12
                // carries.
                QCOMPARE(a.size(), 2);
                QVERIFY(digitAt(a, 0) != 0);
                IN_RANGE(b.toInt(), 1, 9);
                QVERIFY(digitAt(a, 0) + b.toInt() >= 10);
            });
    }

    // No column sum exceeds 9; the digit counts follow the difficulty.
    void noCarryAdditionNeverCarries()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Toplama", "Eldesiz Toplama"), z, [](const QString &a, const QString &b, Difficulty z) {
                // Medium allows a of 2 or 3 digits and b from 1 digit up to a's length; Hard needs
                // at least 3 digits in a and 2 in b.
                IN_RANGE(a.size(), by(z, 2, 2, 3), by(z, 2, 3, 4));
                IN_RANGE(b.size(), by(z, 1, 1, 2), a.size());
                // digitAt gives 0 past b's length, so a's higher digits are checked against 0.
                for (int p = 0; p < a.size(); ++p)
                    QVERIFY2(digitAt(a, p) + digitAt(b, p) <= 9, "a column carries");
                for (int p = 0; p < a.size(); ++p)
                    QVERIFY(digitAt(a, p) <= 8);
            });
    }

    void carryMixedAddition()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Toplama", "Eldeli sayılarla karışık"), z, [](const QString &a, const QString &b, Difficulty z) {
                // a goes up to 99 at Easy, 999 at Medium and 99999 at Hard, and b never exceeds a.
                IN_RANGE(a.toInt(), 1, pow10(by(z, 2, 3, 5)) - 1);
                IN_RANGE(b.toInt(), 1, a.toInt());
            });
    }

    void singleDigitSubtraction()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Çıkarma", "Tek Basamaklı Sayılarla"), z, [](const QString &a, const QString &b, Difficulty z) {
                // The smallest first operand is 2 at Easy, 1 at Medium and 0 at Hard; only Hard
                // lets b be 0.
                IN_RANGE(a.toInt(), by(z, 2, 1, 0), by(z, 5, 9, 9));
                IN_RANGE(b.toInt(), z == Difficulty::Hard ? 0 : 1, a.toInt());
            });
    }

    void subtractionBelowTwenty()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Çıkarma", "20'den küçük sayılar ile"), z, [](const QString &a, const QString &b, Difficulty) {
                // Every question is a number from 10 to 19 minus a single digit, e.g. 13 - 7.
                IN_RANGE(a.toInt(), 10, 19);
                IN_RANGE(b.toInt(), 1, 9);
            });
    }

    // No borrowing and no zero digit in either operand.
    void subtractionWithoutRegroupingNeverBorrows()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Çıkarma", "Onluk bozmadan çıkarma"), z, [](const QString &a, const QString &b, Difficulty z) {
                // Both operands have at least two digits; a has at most 2, 3 or 4 by difficulty,
                // and b no more than a.
                IN_RANGE(a.size(), 2, by(z, 2, 3, 4));
                IN_RANGE(b.size(), 2, a.size());
                QVERIFY2(!a.contains(QLatin1Char('0')) && !b.contains(QLatin1Char('0')), "a zero digit");
                // Only b's places are compared, since a's extra high digits have nothing below
                // them.
                for (int p = 0; p < b.size(); ++p)
                    QVERIFY2(digitAt(b, p) <= digitAt(a, p), "a column borrows");
            });
    }

    void subtractionWithRegrouping()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Çıkarma", "Onluk bozarak çıkarma"), z, [](const QString &a, const QString &b, Difficulty z) {
                // Only the range is checked, e.g. up to 999 at Medium; whether a column borrows is
                // not.
                IN_RANGE(a.toInt(), 1, pow10(by(z, 2, 3, 4)) - 1);
                IN_RANGE(b.toInt(), 1, a.toInt());
            });
    }

    void singleDigitMultiplicationAndTable()
    {
        for (Difficulty z : kDifficulties) {
            everyQuestion(kind("Çarpma", "Tek Basamaklı Sayılarla"), z, [](const QString &a, const QString &b, Difficulty z) {
                IN_RANGE(a.toInt(), 2, by(z, 4, 6, 9));
                IN_RANGE(b.toInt(), 2, by(z, 4, 6, 9));
            });
            everyQuestion(kind("Çarpma", "Çarpım tablosu"), z, [](const QString &a, const QString &b, Difficulty z) {
                // The table side a spans 2 to 9 at every difficulty; the difficulty limits only b.
                IN_RANGE(a.toInt(), 2, 9);
                IN_RANGE(b.toInt(), 2, by(z, 4, 6, 9));
            });
        }
    }

    // No partial product carries: every digit times the multiplier stays a digit.
    void noCarryMultiplicationNeverCarries()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Çarpma", "Eldesiz çarpma"), z, [](const QString &a, const QString &b, Difficulty z) {
                // E.g. b = 3 allows digits 0 to 3, since 3 × 3 = 9 while 4 × 3 = 12 would carry.
                IN_RANGE(b.toInt(), 2, 4);
                IN_RANGE(a.size(), 2, by(z, 2, 3, 4));
                for (int p = 0; p < a.size(); ++p)
                    QVERIFY2(digitAt(a, p) * b.toInt() <= 9, "a partial product carries");
            });
    }

    void singleDigitCarryMultiplication()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Çarpma", "Tek basamaklı sayı ile eldeli"), z, [](const QString &a, const QString &b, Difficulty z) {
                // The upper bound is the power itself, not one below it, e.g. 100 at Easy; the
                // next test shows that it is actually drawn.
                IN_RANGE(a.toInt(), 1, pow10(by(z, 2, 3, 4)));
                IN_RANGE(b.toInt(), 2, by(z, 4, 6, 9));
            });
    }

    // The first operand can be exactly 100, 1000 or 10000.
    void singleDigitCarryMultiplicationReachesThePower_data()
    {
        QTest::addColumn<Difficulty>("difficulty");
        QTest::newRow("Kolay reaches 100") << Difficulty::Easy;
        QTest::newRow("Orta reaches 1000") << Difficulty::Medium;
        QTest::newRow("Zor reaches 10000") << Difficulty::Hard;
    }
    void singleDigitCarryMultiplicationReachesThePower()
    {
        QFETCH(Difficulty, difficulty);
        const QString top = QString::number(pow10(by(difficulty, 2, 3, 4)));
        const Kind &k = kind("Çarpma", "Tek basamaklı sayı ile eldeli");
        bool reached = false;
        // Tries up to 4000 seeds and stops at the first question whose first operand equals the
        // power.
        for (uint32_t seed = 1; seed <= 4000 && !reached; ++seed) {
            RandomSource r;
            r.seed(seed);
            const QuestionTable t = gameQuestions(r, k.op, k.maker, difficulty);
            for (int s = 1; s <= kQuestionCount && !reached; ++s)
                reached = t(kFirst, s) == top;
        }
        QVERIFY2(reached, qPrintable(top + QStringLiteral(" never drawn")));
    }

    void multiDigitSimpleMultiplication()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Çarpma", "Çok basamaklı sayılarla basit"), z, [](const QString &a, const QString &b, Difficulty z) {
                // Both upper limits are exclusive: at Easy a < 1000 and b < 100, at Hard a <
                // 100000 and b < 1000, and b has at least two digits.
                QVERIFY(a.toInt() >= b.toInt());
                QVERIFY(b.toInt() >= 10);
                QVERIFY(a.toInt() < pow10(by(z, 3, 4, 5)));
                QVERIFY(b.toInt() < pow10(by(z, 2, 2, 3)));
                const int g = by(z, 4, 6, 9);
                // No digit of either operand exceeds g, e.g. 4 at Easy.
                for (const QString &s : {a, b})
                    for (QChar c : s)
                        QVERIFY2(c.digitValue() <= g, "a digit above the largest digit");
            });
    }

    void multiDigitCarryMultiplication()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Çarpma", "Çok basamaklı sayılarla eldeli"), z, [](const QString &a, const QString &b, Difficulty z) {
                QVERIFY(a.toInt() >= b.toInt());
                QVERIFY(b.toInt() >= 10);
                QVERIFY(a.toInt() < pow10(by(z, 3, 4, 5)));
                QVERIFY(b.toInt() < pow10(by(z, 2, 2, 3)));
            });
    }

    // The dividend stays below its bound and is exact when no remainder is allowed.
    void basicDivision()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Bölme", "Temel bölme (2-3. sınıf)"), z, [](const QString &a, const QString &b, Difficulty z) {
                const int d = b.toInt(), n = a.toInt();
                // At Easy d lies in 2..3 and the quotient in 2..5, so n < 3 × 5 + d; only Hard may
                // leave a remainder.
                IN_RANGE(d, 2, by(z, 3, 5, 9));
                IN_RANGE(n / d, 2, by(z, 5, 7, 9));
                QVERIFY(n < by(z, 3, 5, 9) * by(z, 5, 7, 9) + d);
                if (z != Difficulty::Hard)
                    QCOMPARE(n % d, 0);
            });
    }

    void advancedDivision()
    {
        for (Difficulty z : kDifficulties)
            everyQuestion(kind("Bölme", "İleri seviye bölme (3-4-5. sınıf)"), z, [](const QString &a, const QString &b, Difficulty z) {
                const int d = b.toInt(), n = a.toInt();
                IN_RANGE(d, 2, by(z, 9, 9, 99));
                // The dividend is at least the divisor and below 100, 1000 or 10000; only Hard
                // divisors go past 9, up to 99.
                IN_RANGE(n, d, pow10(by(z, 2, 3, 4)) - 1);
                if (z == Difficulty::Easy)
                    QCOMPARE(n % d, 0);
            });
    }

    // Where a remainder is allowed one does come up.
    void remaindersOccurWhereAllowed()
    {
        // Both division kinds at Hard from seed 99, and each must give more than 10 questions with
        // a remainder.
        for (const Kind *k : {&kind("Bölme", "Temel bölme (2-3. sınıf)"), &kind("Bölme", "İleri seviye bölme (3-4-5. sınıf)")}) {
            RandomSource r;
            r.seed(99);
            const QuestionTable t = gameQuestions(r, k->op, k->maker, Difficulty::Hard);
            int withRemainder = 0;
            for (int s = 1; s <= kQuestionCount; ++s)
                withRemainder += t(kFirst, s).toInt() % t(kSecond, s).toInt() != 0;
            QVERIFY(withRemainder > 10);
        }
    }

    // The same difficulty text through the options reaches the same draws.
    void difficultyTextSelectsParameters()
    {
        for (Difficulty z : kDifficulties) {
            RandomSource r1, r2;
            r1.seed(31);
            r2.seed(31);
            const Kind &k = kind("Toplama", "Eldesiz Toplama");
            // Both sources start from seed 31, so the tables match only if the text selects the
            // same Difficulty and generate draws nothing before the table.
            const auto viaOptions = generate(r1, {QStringLiteral("Toplama"), QStringLiteral("Eldesiz Toplama"), difficultyText(z)});
            QVERIFY(viaOptions);
            QCOMPARE(*viaOptions, gameQuestions(r2, k.op, k.maker, z));
        }
    }
};

QTEST_GUILESS_MAIN(TestBilyarisGenerators)
#include "tst_bilyaris_generators.moc"
