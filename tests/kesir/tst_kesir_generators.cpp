/*
 * Checks the fraction generators and the choice logic around them from the outside: sheets are
 * read back from their text cells into numbers and tested for layout, ranges, denominator
 * relations and positive differences. readSlot parses one slot under strict rules and throws
 * ConversionError on any cell that is not a plain number or a well-formed operator text.
 * sheetShape turns that exception into a failure naming the seed and slot. The remaining tests pin
 * the draw order of one generator, fix the items of the cascading choices, and check how a set of
 * choices maps to a generator through kinds(), isComplete() and generate().
 */
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/kesir/cascade.h"
#include "topics/kesir/generators.h"

#include <QtTest>

using namespace kesir;

namespace {

// Fixed seeds make every failure repeatable. 0xFFFFFFFF covers the highest value.
const uint32_t kSeeds[] = {1, 42, 2008, 1207612800, 0xFFFFFFFFu};

// One exercise read back from the texts of a slot, as the pupil sees it.
struct Read
{
    // Both whole parts are 0 when their text is absent: an empty whole-part cell, or nothing after
    // the sign.
    int w1, p1, d1, w2, p2, d2;
    QString sign;
};

// Plain decimal, no sign, no leading zero, no blanks.
int plainNumber(const QString &text)
{
    // The round trip through QString::number rejects anything the conversion accepts but a plain
    // form would not print, such as "07", "+7" or " 7". n < 0 rejects "-7".
    const int n = toWholeNumber(text);
    if (QString::number(n) != text || n < 0)
        throw ConversionError(QStringLiteral("not a plain number: ") + text);
    return n;
}

Read readSlot(const QuestionTable &t, int s)
{
    Read r;
    r.p1 = plainNumber(t(Numerator1, s));
    r.d1 = plainNumber(t(Denominator1, s));
    r.p2 = plainNumber(t(Numerator2, s));
    r.d2 = plainNumber(t(Denominator2, s));
    // An empty whole-part cell reads as 0, matching the rule that a 0 is never printed.
    r.w1 = t(Whole1, s).isEmpty() ? 0 : plainNumber(t(Whole1, s));
    const QString op = t(Operator, s);
    // The first character is the sign. "÷" is a single QChar, so left(1) holds it whole.
    r.sign = op.left(1);
    r.w2 = 0;
    // Anything after the sign must be one blank followed by a plain number. E.g. "- 3" gives w2=3,
    // while "-3" throws.
    if (op.size() > 1) {
        if (op.at(1) != QLatin1Char(' '))
            throw ConversionError(QStringLiteral("no blank after the sign: ") + op);
        r.w2 = plainNumber(op.mid(2));
    }
    return r;
}

// True when b is a times 2, 3 or 4 and a lies from 2 to 5. related(3, 12) is true, related(3, 15)
// is false because the factor is 5, and related(6, 12) is false because a is above 5.
bool related(int a, int b)
{
    return a >= 2 && a <= 5 && b % a == 0 && b / a >= 2 && b / a <= 4;
}

// How a row's two denominators must relate. Free means only the range is checked.
enum class Payda { Equal, Different, Multiple, Free };
// The numerator rule a row checks. The subtraction rules differ mainly in whether a numerator may
// reach its denominator.
enum class Pay { Basit, SubtractionProperEqual, SubtractionProperDifferent, SubtractionMixedEqual, SubtractionMixedRule };

} // namespace

class TestKesirGenerators : public QObject
{
    Q_OBJECT
private slots:
    void sheetShape_data();
    void sheetShape();
    void subtractionPositive_data();
    void subtractionPositive();
    void differentPairsMix();
    void drawSequence();
    void cascadeItems();
    void dispatch_data();
    void dispatch();
};

// Each row gives the generator, its sign, whether whole parts may appear, the denominator relation
// and range, the numerator rule, and the largest whole part allowed on each side.
void TestKesirGenerators::sheetShape_data()
{
    QTest::addColumn<TableBuilder>("generator");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<Payda>("denominator");
    QTest::addColumn<int>("minD");
    QTest::addColumn<int>("maxD");
    QTest::addColumn<Pay>("numerator");
    QTest::addColumn<int>("maxW1");
    QTest::addColumn<int>("maxW2");

    const QString plus = QStringLiteral("+"), minus = QStringLiteral("-"), times = QStringLiteral("x"),
                  divided = QStringLiteral("÷");
    QTest::newRow("addition, proper, equal denominators 2-9")
        << &generateAdditionProperEqual << plus << false << Payda::Equal << 2 << 9 << Pay::Basit << 0 << 0;
    QTest::newRow("addition, proper, different denominators")
        << &generateAdditionProperDifferent << plus << false << Payda::Different << 2 << 20 << Pay::Basit << 0 << 0;
    QTest::newRow("addition, proper, multiple denominators")
        << &generateAdditionProperMultiple << plus << false << Payda::Multiple << 2 << 20 << Pay::Basit << 0 << 0;
    QTest::newRow("addition, mixed, equal denominators 2-11")
        << &generateAdditionMixedEqual << plus << true << Payda::Equal << 2 << 11 << Pay::Basit << 4 << 4;
    QTest::newRow("addition, mixed, different denominators")
        << &generateAdditionMixedDifferent << plus << true << Payda::Different << 2 << 20 << Pay::Basit << 4 << 4;
    QTest::newRow("addition, mixed, multiple denominators")
        << &generateAdditionMixedMultiple << plus << true << Payda::Multiple << 2 << 20 << Pay::Basit << 4 << 4;
    QTest::newRow("subtraction, proper, equal denominators 3-9") << &generateSubtractionProperEqual << minus << false
                                                                 << Payda::Equal << 3 << 9 << Pay::SubtractionProperEqual
                                                                 << 0 << 0;
    QTest::newRow("subtraction, proper, different denominators") << &generateSubtractionProperDifferent << minus << false
                                                                 << Payda::Different << 2 << 20
                                                                 << Pay::SubtractionProperDifferent << 0 << 0;
    QTest::newRow("subtraction, proper, multiple denominators") << &generateSubtractionProperMultiple << minus << false
                                                                << Payda::Multiple << 2 << 20 << Pay::SubtractionProperDifferent
                                                                << 0 << 0;
    QTest::newRow("subtraction, mixed, equal denominators 2-9") << &generateSubtractionMixedEqual << minus << true
                                                                << Payda::Equal << 2 << 9 << Pay::SubtractionMixedEqual
                                                                << 4 << 4;
    // Carrying and the final lift can raise the first whole part to 6.
    QTest::newRow("subtraction, mixed, different denominators") << &generateSubtractionMixedDifferent << minus << true
                                                                << Payda::Different << 2 << 20 << Pay::SubtractionMixedRule
                                                                << 6 << 4;
    QTest::newRow("subtraction, mixed, multiple denominators") << &generateSubtractionMixedMultiple << minus << true
                                                               << Payda::Multiple << 2 << 20 << Pay::SubtractionMixedRule
                                                               << 6 << 4;
    QTest::newRow("multiplication, proper, denominators 2-6")
        << &generateMultiplicationProper << times << false << Payda::Free << 2 << 6 << Pay::Basit << 0 << 0;
    QTest::newRow("multiplication, mixed, denominators 2-6")
        << &generateMultiplicationMixed << times << true << Payda::Free << 2 << 6 << Pay::Basit << 4 << 4;
    QTest::newRow("division, proper, denominators 2-6")
        << &generateDivisionProper << divided << false << Payda::Free << 2 << 6 << Pay::Basit << 0 << 0;
    QTest::newRow("division, mixed, denominators 2-6")
        << &generateDivisionMixed << divided << true << Payda::Free << 2 << 6 << Pay::Basit << 4 << 4;
}

// Exact texts, ranges of every number and the promised denominator relation,
// in every slot of several sheets.
void TestKesirGenerators::sheetShape()
{
    QFETCH(TableBuilder, generator);
    QFETCH(QString, sign);
    QFETCH(bool, mixed);
    QFETCH(Payda, denominator);
    QFETCH(int, minD);
    QFETCH(int, maxD);
    QFETCH(Pay, numerator);
    QFETCH(int, maxW1);
    QFETCH(int, maxW2);

    for (uint32_t seed : kSeeds) {
        RandomSource rng;
        rng.seed(seed);
        const QuestionTable t = generator(rng).SoruMetinleri;
        // Six fields and 27 slots, where slot 0 is unused and blank.
        QCOMPARE(t.fieldCount(), 6);
        QCOMPARE(t.slotCount(), 27);
        for (int f = 0; f < 6; ++f)
            QCOMPARE(t(f, 0), QString());

        for (int s = 1; s <= 26; ++s) {
            const QString where = QStringLiteral("seed %1 slot %2").arg(seed).arg(s);
            // Value-initialised, so every field is defined even on the path where QFAIL ends the
            // test.
            Read r{};
            try {
                r = readSlot(t, s);
            } catch (const ConversionError &e) {
                // QFAIL returns from the test function, so the checks below never see a half-read
                // slot.
                QFAIL(qPrintable(where + QStringLiteral(": ") + e.message()));
            }
            QVERIFY2(r.sign == sign, qPrintable(where));
            // A whole part of 0 is left out, never printed as "0".
            QVERIFY2(t(Operator, s) != sign + QStringLiteral(" 0"), qPrintable(where));
            if (!mixed) {
                // Proper rows must show no whole part on either side, checked on the raw texts.
                QVERIFY2(t(Whole1, s).isEmpty() && t(Operator, s) == sign, qPrintable(where));
            }
            QVERIFY2(r.w1 <= maxW1 && r.w2 <= maxW2, qPrintable(where));

            QVERIFY2(r.d1 >= minD && r.d1 <= maxD && r.d2 >= minD && r.d2 <= maxD, qPrintable(where));
            switch (denominator) {
            case Payda::Equal:
                QVERIFY2(r.d1 == r.d2, qPrintable(where));
                break;
            case Payda::Multiple:
                QVERIFY2(related(r.d1, r.d2) || related(r.d2, r.d1), qPrintable(where));
                break;
            case Payda::Different:
                // Satisfied by a related pair in either order, or by two denominators of at most
                // 5. E.g. 4 and 12 pass, while 7 and 9 fail.
                QVERIFY2(related(r.d1, r.d2) || related(r.d2, r.d1) || (r.d1 <= 5 && r.d2 <= 5), qPrintable(where));
                break;
            case Payda::Free:
                break;
            }

            switch (numerator) {
            case Pay::Basit:
                QVERIFY2(r.p1 >= 1 && r.p1 < r.d1 && r.p2 >= 1 && r.p2 < r.d2, qPrintable(where));
                break;
            case Pay::SubtractionProperEqual:
                // p1 must exceed p2 so the difference stays positive, and both must stay below the
                // shared denominator.
                QVERIFY2(r.p1 < r.d1 && r.p1 > r.p2 && r.p2 >= 1, qPrintable(where));
                break;
            case Pay::SubtractionProperDifferent:
                // p1 may equal d1 here, because the draw caps it at d1 instead of drawing again.
                QVERIFY2(r.p1 >= 1 && r.p1 <= r.d1 && r.p2 >= 1 && r.p2 < r.d2, qPrintable(where));
                break;
            case Pay::SubtractionMixedEqual:
                // p1 runs from 2 up to d1 and p2 up to d2, and w2 never exceeds w1.
                QVERIFY2(r.w2 <= r.w1 && r.p1 >= 2 && r.p1 <= r.d1 && r.p2 >= 1 && r.p2 <= r.d2, qPrintable(where));
                break;
            case Pay::SubtractionMixedRule:
                // The replay in tst_kesir_draws bounds p2 by p1 * d2 / d1 + 1 while p1 may still
                // equal d1, before the carry lowers it. So p2 may pass d2 by one, while p1 ends
                // below d1.
                QVERIFY2(r.p1 >= 1 && r.p1 < r.d1 && r.p2 >= 1 && r.p2 <= r.d2 + 1, qPrintable(where));
                break;
            }
        }
    }
}

void TestKesirGenerators::subtractionPositive_data()
{
    QTest::addColumn<TableBuilder>("generator");
    QTest::newRow("proper, equal denominators") << &generateSubtractionProperEqual;
    QTest::newRow("proper, different denominators") << &generateSubtractionProperDifferent;
    QTest::newRow("proper, multiple denominators") << &generateSubtractionProperMultiple;
    QTest::newRow("mixed, equal denominators") << &generateSubtractionMixedEqual;
    QTest::newRow("mixed, different denominators") << &generateSubtractionMixedDifferent;
    QTest::newRow("mixed, multiple denominators") << &generateSubtractionMixedMultiple;
}

// W1 + P1/D1 > W2 + P2/D2 as printed: the whole parts read back from the
// whole-part cell and from behind the sign.
void TestKesirGenerators::subtractionPositive()
{
    QFETCH(TableBuilder, generator);
    // 40 seeds spread out by the factor 7919 sample more sheets than kSeeds does.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        RandomSource rng;
        rng.seed(seed * 7919u);
        const QuestionTable t = generator(rng).SoruMetinleri;
        for (int s = 1; s <= 26; ++s) {
            const Read r = readSlot(t, s);
            // Cross-multiplying keeps the comparison in integers, and qint64 holds the products.
            // E.g. 1 1/2 - 0 3/4 gives (2+1)*4 = 12 against 3*2 = 6, and 12 > 6 passes.
            const qint64 first = qint64(r.w1 * r.d1 + r.p1) * r.d2;
            const qint64 second = qint64(r.w2 * r.d2 + r.p2) * r.d1;
            QVERIFY2(first > second,
                     qPrintable(QStringLiteral("seed %1 slot %2: %3 %4/%5 - %6 %7/%8")
                                    .arg(seed * 7919u)
                                    .arg(s)
                                    .arg(r.w1)
                                    .arg(r.p1)
                                    .arg(r.d1)
                                    .arg(r.w2)
                                    .arg(r.p2)
                                    .arg(r.d2)));
        }
    }
}

// "Paydaları Farklı" draws a related pair half the time and two free
// denominators 2..5 otherwise, so a few sheets show both.
void TestKesirGenerators::differentPairsMix()
{
    // One addition generator and one subtraction generator with unlike denominators.
    for (TableBuilder g : {&generateAdditionProperDifferent, &generateSubtractionMixedDifferent}) {
        int wide = 0, free = 0, equal = 0;
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            const QuestionTable t = g(rng).SoruMetinleri;
            for (int s = 1; s <= 26; ++s) {
                const Read r = readSlot(t, s);
                // By the Different rule in sheetShape, a denominator above 5 can only come from a
                // related pair. free counts pairs that are related in neither order.
                wide += r.d1 > 5 || r.d2 > 5;
                free += !related(r.d1, r.d2) && !related(r.d2, r.d1);
                equal += r.d1 == r.d2;
            }
        }
        // Over the 130 slots of the five seeds, each kind must appear more than 20 times. At least
        // one pair must be equal, which a related pair can never be.
        QVERIFY(wide > 20);
        QVERIFY(free > 20);
        QVERIFY(equal > 0);
    }
}

// Equal-denominator additions draw, per slot: the denominator, then each
// numerator; nothing else.
void TestKesirGenerators::drawSequence()
{
    for (uint32_t seed : kSeeds) {
        RandomSource rng;
        rng.seed(seed);
        RandomSource replay;
        replay.seed(seed);
        const QuestionTable t = generateAdditionProperEqual(rng).SoruMetinleri;
        for (int s = 1; s <= 26; ++s) {
            // The replay draws the denominator, then the first numerator, then the second, slot
            // after slot.
            const int d = replay.Rastgele(8) + 2;
            const int p1 = replay.Rastgele(d - 1) + 1;
            const int p2 = replay.Rastgele(d - 1) + 1;
            QCOMPARE(t(Numerator1, s), QString::number(p1));
            QCOMPARE(t(Denominator1, s), QString::number(d));
            QCOMPARE(t(Whole1, s), QString());
            QCOMPARE(t(Numerator2, s), QString::number(p2));
            QCOMPARE(t(Denominator2, s), QString::number(d));
            QCOMPARE(t(Operator, s), QStringLiteral("+"));
        }
        // Equal states show that the generator made no other draw.
        QCOMPARE(rng.state(), replay.state());
    }
}

void TestKesirGenerators::cascadeItems()
{
    // The lists must match exactly, including display order.
    QCOMPARE(operationItems(), QStringList({QStringLiteral("Toplama"), QStringLiteral("Çıkarma"), QStringLiteral("Çarpma"),
                                        QStringLiteral("Bölme")}));
    QCOMPARE(kindItems(), QStringList({QStringLiteral("Basit Kesir"), QStringLiteral("Tam Sayılı Kesir")}));
    const QStringList relations = {QStringLiteral("Paydaları Eşit"), QStringLiteral("Paydaları Farklı"),
                                   QStringLiteral("Paydaları Birbirinin Katı")};
    // Only the two operations that need a relation list the three relation items. The other
    // operations list none.
    for (const QString &operation : operationItems()) {
        const bool needs = operation == QStringLiteral("Toplama") || operation == QStringLiteral("Çıkarma");
        QCOMPARE(needsDenominator(operation), needs);
        QCOMPARE(denominatorItems(operation), needs ? relations : QStringList());
    }
}

void TestKesirGenerators::dispatch_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kindName");
    QTest::addColumn<QString>("denominator");
    QTest::addColumn<TableBuilder>("expected");

    const QString addition = QStringLiteral("Toplama"), subtraction = QStringLiteral("Çıkarma"), multiplication = QStringLiteral("Çarpma"),
                  division = QStringLiteral("Bölme");
    const QString properKind = QStringLiteral("Basit Kesir"), whole = QStringLiteral("Tam Sayılı Kesir");
    const QString equalDenominators = QStringLiteral("Paydaları Eşit"), different = QStringLiteral("Paydaları Farklı"),
                  multiple = QStringLiteral("Paydaları Birbirinin Katı");
    // A null builder marks rows where no generator may be found and no sheet may be made.
    const TableBuilder none = nullptr;

    QTest::newRow("addition proper equal") << addition << properKind << equalDenominators << &generateAdditionProperEqual;
    QTest::newRow("addition proper different") << addition << properKind << different << &generateAdditionProperDifferent;
    QTest::newRow("addition proper multiple") << addition << properKind << multiple << &generateAdditionProperMultiple;
    QTest::newRow("addition mixed equal") << addition << whole << equalDenominators << &generateAdditionMixedEqual;
    QTest::newRow("addition mixed different") << addition << whole << different << &generateAdditionMixedDifferent;
    QTest::newRow("addition mixed multiple") << addition << whole << multiple << &generateAdditionMixedMultiple;
    QTest::newRow("subtraction proper equal") << subtraction << properKind << equalDenominators << &generateSubtractionProperEqual;
    QTest::newRow("subtraction proper different") << subtraction << properKind << different << &generateSubtractionProperDifferent;
    QTest::newRow("subtraction proper multiple") << subtraction << properKind << multiple << &generateSubtractionProperMultiple;
    QTest::newRow("subtraction mixed equal") << subtraction << whole << equalDenominators << &generateSubtractionMixedEqual;
    QTest::newRow("subtraction mixed different") << subtraction << whole << different << &generateSubtractionMixedDifferent;
    QTest::newRow("subtraction mixed multiple") << subtraction << whole << multiple << &generateSubtractionMixedMultiple;
    QTest::newRow("multiplication proper") << multiplication << properKind << QString() << &generateMultiplicationProper;
    QTest::newRow("multiplication mixed") << multiplication << whole << QString() << &generateMultiplicationMixed;
    QTest::newRow("division proper") << division << properKind << QString() << &generateDivisionProper;
    QTest::newRow("division mixed") << division << whole << QString() << &generateDivisionMixed;
    // A relation left over from an earlier choice does not block division, which ignores it.
    QTest::newRow("division ignores a stale relation") << division << whole << multiple << &generateDivisionMixed;
    QTest::newRow("addition without relation") << addition << properKind << QString() << none;
    QTest::newRow("subtraction without kind") << subtraction << QString() << equalDenominators << none;
    QTest::newRow("nothing chosen") << QString() << QString() << QString() << none;
    // Lower-case text is not one of the items, so matching uses the exact item text.
    QTest::newRow("kind text not an item") << multiplication << QStringLiteral("basit kesir") << QString() << none;
}

void TestKesirGenerators::dispatch()
{
    QFETCH(QString, operation);
    QFETCH(QString, kindName);
    QFETCH(QString, denominator);
    QFETCH(TableBuilder, expected);

    // The three choice texts, in the order operation, kind, relation.
    const Options options{operation, kindName, denominator};
    // Both checks must agree with the row: a generator is found exactly when the texts form a
    // complete, known choice.
    QCOMPARE(kinds().find(kindTexts(options)) != nullptr, expected != nullptr);
    QCOMPARE(isComplete(options), expected != nullptr);

    // The sheet a choice gives is the sheet of its generator from the same state.
    RandomSource rng;
    rng.seed(99);
    RandomSource direct;
    direct.seed(99);
    const std::optional<Sheet> sheet = generate(rng, options, quietDialogs());
    QCOMPARE(sheet.has_value(), expected != nullptr);
    if (sheet)
        QCOMPARE(sheet->SoruMetinleri, expected(direct).SoruMetinleri);
    // When no sheet is expected, direct never draws, so equal states show that generate drew
    // nothing for an incomplete choice.
    QCOMPARE(rng.state(), direct.state());
}

QTEST_GUILESS_MAIN(TestKesirGenerators)
#include "tst_kesir_generators.moc"
