// What the measure sheets promise: every exercise is exactly one of its
// level's texts (trailing blanks included) with its numbers in range, every
// kind occurs, and the 48 exercises fill two columns of 24.

#include "testsupport.h"

#include "core/random.h"
#include "topics/olculer/generators.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <map>

using namespace olculer;

namespace {

// Twelve sheets per level; everyKind needs each kind to appear at least once across all of them.
const uint32_t kSeeds[] = {1, 7, 42, 1234, 2008, 31337, 99991, 4000000000u, 5, 6, 8, 9};

using Numbers = QList<long long>;
using Check = std::function<bool(const Numbers &)>;

// A pattern that a sheet text must match, plus a test on the numbers captured from it.
struct TextKind
{
    // Key in the hit count and label in failure messages, so two kinds with the same name would
    // share one count.
    QString name;
    QString pattern; // "#" stands for a plain decimal number, "." for a literal point
    // Receives the numbers in the order their "#" marks appear in the pattern.
    Check check;
};

// 1..max times a factor.
Check multiple(long long factor, long long max)
{
    // For example multiple(24, 10) accepts 72 but rejects 250 and 264.
    return [=](const Numbers &v) { return v.at(0) % factor == 0 && v.at(0) >= factor && v.at(0) <= factor * max; };
}

Check between(QList<std::pair<long long, long long>> ranges)
{
    // Checks the i-th number against the i-th inclusive pair. Numbers beyond ranges.size() are not
    // checked.
    return [=](const Numbers &v) {
        for (int i = 0; i < ranges.size(); ++i)
            if (v.at(i) < ranges.at(i).first || v.at(i) > ranges.at(i).second)
                return false;
        return true;
    };
}

// factor × a + b with a = 1..aMax and b = 1..bMax.
Check split(long long factor, long long aMax, long long bMax)
{
    return [=](const Numbers &v) {
        // Subtracting 1 first makes b come out as 1 to factor rather than 0 to factor - 1. For
        // example split(100, 10, 100) reads 300 as a = 2, b = 100. split(30, 9, 29) rejects 90
        // because it reads as b = 30.
        const long long a = (v.at(0) - 1) / factor;
        const long long b = v.at(0) - factor * a;
        return a >= 1 && a <= aMax && b >= 1 && b <= bMax;
    };
}

// a × 10^e with a = 1..100 and e = 1..3.
bool tenPower(long long v)
{
    // Any one of the three powers is enough. For example 1000 passes as 100 × 10, and 5 fails.
    for (long long p : {10, 100, 1000})
        if (v % p == 0 && v / p >= 1 && v / p <= 100)
            return true;
    return false;
}

QRegularExpression compile(const QString &pattern)
{
    // Escaping makes every other character literal, including ".", "+", "?" and the apostrophe,
    // and turns "#" into "\#", which the next line replaces.
    QString re = QRegularExpression::escape(pattern);
    // Each "#" becomes its own capture group. "0" is accepted, but a leading zero such as "05" is
    // not.
    re.replace(QStringLiteral("\\#"), QStringLiteral("(0|[1-9][0-9]*)"));
    // Anchoring both ends makes the match exact, so trailing blanks and every literal character
    // must agree.
    return QRegularExpression(QLatin1Char('^') + re + QLatin1Char('$'));
}

using Kinds = QList<TextKind>;

Kinds lengthEasyKinds()
{
    // Kind 4 shows 100 × a + b, which split takes apart.
    return {
        {"1", "# m = ........ cm ", between({{1, 100}})},
        {"2", "# cm = ........ m ", multiple(100, 100)},
        {"3", "# m + # cm = ........ cm ", between({{1, 10}, {1, 100}})},
        {"4", "# cm = ........ m + ........ cm ", split(100, 10, 100)},
        {"5", "# m'nin yarısı kaç cm'dir?", between({{1, 10}})},
    };
}

Kinds lengthMediumKinds()
{
    return {
        {"1", "# m = ........ cm ", between({{1, 100}})},
        {"2", "# m = ........ mm ", between({{1, 100}})},
        {"3", "# m = ........ km ", multiple(1000, 100)},
        {"4", "# km = ........ m ", between({{1, 100}})},
        {"5", "# cm = ........ mm ", between({{1, 100}})},
        {"6", "# mm = ........ cm ", multiple(100, 100)},
        {"7", "# mm = ........ m ", multiple(1000, 100)},
        {"j1", "# m + # cm = ........ cm ", between({{1, 10}, {1, 100}})},
        {"j2", "# km + # m = ........ m ", between({{1, 10}, {1, 1000}})},
        {"j3", "# cm + # mm = ........ mm ", between({{1, 10}, {1, 100}})},
        {"j4", "# m + # cm = ........ m ", [](const Numbers &v) {
             // The cm part must be 100 to 900 in steps of 100, with metres 1 to 9.
             return v.at(0) >= 1 && v.at(0) <= 9 && v.at(1) % 100 == 0 && v.at(1) >= 100 && v.at(1) <= 900;
         }},
        {"j5", "# km - # m = ........ m ", between({{1, 10}, {1, 1000}})},
    };
}

Kinds lengthHardKinds()
{
    // The whole part may be 0, because the hard sheet writes the whole part without adding 1.
    const auto decimalAnd = [](long long bMax) { return between({{0, 9}, {1, bMax}}); };
    // Whole part 1 to 10, fraction part and second number 1 to 99.
    const Check sum = between({{1, 10}, {1, 99}, {1, 99}});
    return {
        {"1", "#,# m = ........ cm ", decimalAnd(100)},
        {"2", "#,# m = ........ mm ", decimalAnd(100)},
        {"3", "# m = ........ km ", [](const Numbers &v) { return tenPower(v.at(0)); }},
        // Kinds 4 and 5 differ only in the fraction part's range (1..99, 1..999).
        {"4 and 5", "#,# km = ........ m ", decimalAnd(999)},
        {"6", "#,# cm = ........ mm ", decimalAnd(100)},
        {"7", "# mm = ........ cm ", between({{1, 100}})},
        {"8", "# mm = ........ m ", [](const Numbers &v) { return tenPower(v.at(0)); }},
        {"j1", "#,# m + # cm = ........ cm ", sum},
        {"j2", "#,# km + # m = ........ m ", sum},
        {"j3", "#,# cm + # mm = ........ mm ", sum},
        {"j4", "# m + # cm = ........ m ", [](const Numbers &v) {
             // Same check as the medium level, since this kind is not written with decimals.
             return v.at(0) >= 1 && v.at(0) <= 9 && v.at(1) % 100 == 0 && v.at(1) >= 100 && v.at(1) <= 900;
         }},
        {"j5", "#,# km - # m = ........ m ", sum},
    };
}

Kinds massEasyKinds()
{
    return {
        {"1", "# kg = ........ g ", between({{1, 100}})},
        {"2", "# g = ........ kg ", multiple(1000, 100)},
        {"3", "# kg + # g = ........ g ", between({{1, 10}, {1, 1000}})},
        {"4", "# g = ........ kg + ........ g ", split(1000, 10, 1000)},
        {"5", "# kg'ın yarısı kaç g'dır?", between({{1, 10}})},
    };
}

Kinds massHardKinds()
{
    return {
        {"1", "# t = ........ kg ", between({{1, 100}})},
        {"2", "# kg = ........ t ", multiple(1000, 100)},
        {"3", "# t + # kg = ........ kg ", between({{1, 10}, {1, 1000}})},
        {"4", "# kg = ........ t + ........ kg ", split(1000, 10, 1000)},
        {"5", "# kg'ın yarısı kaç g'dır?", between({{1, 10}})},
        {"6", "# t'un yarısı kaç kg'dır?", between({{1, 10}})},
    };
}

Kinds timeEasyKinds()
{
    // Easy time writes full unit words, which keeps these patterns from matching the hard level's
    // abbreviations.
    return {
        {"1", "# gün = ........ saat ", between({{1, 10}})},
        {"2", "# saat = ........ gün ", multiple(24, 10)},
        {"3", "# saat = ........ dakika ", between({{1, 10}})},
        {"4", "# dakika = ........ saat ", multiple(60, 10)},
        {"5", "# saat + # dakika = ........ dakika ", between({{1, 9}, {1, 59}})},
        {"6", "# dakika = ........ saat + ........ dakika ", split(60, 9, 59)},
        {"7", "# saatin yarısı kaç dakikadır?", between({{1, 9}})},
        {"8", "# günün yarısı kaç saattir?", between({{1, 9}})},
    };
}

Kinds timeHardKinds()
{
    // Kind 16 splits days into months of 30 plus 1 to 29 days.
    return {
        {"1", "# gün = ........ sa ", between({{1, 10}})},
        {"2", "# sa = ........ gün ", multiple(24, 10)},
        {"3", "# sa = ........ dk ", between({{1, 10}})},
        {"4", "# dk = ........ sa ", multiple(60, 10)},
        {"5", "# dk = ........ sn ", between({{1, 10}})},
        {"6", "# sn = ........ dk ", multiple(60, 10)},
        {"7", "# sa = ........ sn ", between({{1, 10}})},
        {"8: multiples of 1440 seconds", "# sn = ........ sa ", multiple(1440, 10)},
        {"9", "# yıl = ........ ay ", between({{1, 10}})},
        {"10", "# ay = ........ yıl ", multiple(12, 10)},
        {"11", "# ay = ........ gün ", between({{1, 10}})},
        {"12", "# gün = ........ ay ", multiple(30, 10)},
        {"13", "# hafta = ........ gün ", between({{1, 10}})},
        {"14", "# gün = ........ hafta ", multiple(7, 10)},
        {"15", "# gün + # sa = ........ sa ", between({{1, 9}, {1, 23}})},
        {"16", "# gün = ........ ay + ........ gün ", split(30, 9, 29)},
        {"17", "# ayın yarısı kaç gündür?", between({{1, 9}})},
        {"18", "# yılın yarısı kaç gündür?", between({{1, 9}})},
    };
}

Kinds liquidEasyKinds()
{
    return {
        {"1", "# L = ........ mL ", between({{1, 100}})},
        {"2", "# mL = ........ L ", multiple(1000, 100)},
        {"3", "# L + # mL = ........ mL ", between({{1, 10}, {1, 1000}})},
        {"4", "# mL = ........ L + ........ mL ", split(1000, 10, 1000)},
        {"5", "# L'nin yarısı kaç mL'dir?", between({{1, 10}})},
    };
}

} // namespace

class TestOlculerGenerators : public QObject
{
    Q_OBJECT
private slots:
    void everyKind_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("levelName");
        // Passing Kinds as a column type requires it to be known to Qt's meta-type system.
        QTest::addColumn<Kinds>("textKinds");
        QTest::newRow("length, easy") << "Uzunluk Ölçüleri" << "Basit" << lengthEasyKinds();
        QTest::newRow("length, medium") << "Uzunluk Ölçüleri" << "Orta" << lengthMediumKinds();
        QTest::newRow("length, hard") << "Uzunluk Ölçüleri" << "Zor" << lengthHardKinds();
        QTest::newRow("mass, easy") << "Kütle Ölçüleri" << "Basit" << massEasyKinds();
        QTest::newRow("mass, hard") << "Kütle Ölçüleri" << "Zor" << massHardKinds();
        QTest::newRow("time, easy") << "Zaman Ölçüleri" << "Basit" << timeEasyKinds();
        QTest::newRow("time, hard") << "Zaman Ölçüleri" << "Zor" << timeHardKinds();
        QTest::newRow("volume, easy") << "Sıvı Ölçüleri" << "Basit" << liquidEasyKinds();
    }
    // Every text matches exactly one kind of its level with its numbers in
    // range; over a dozen sheets every kind occurs.
    void everyKind()
    {
        QFETCH(QString, measure);
        QFETCH(QString, levelName);
        QFETCH(Kinds, textKinds);
        // Counted over all seeds, so a kind only has to appear on one of the twelve sheets.
        std::map<QString, int> hits;
        // Compiled once and kept at the same index as textKinds.
        QList<QRegularExpression> patterns;
        for (const TextKind &kind : textKinds)
            patterns << compile(kind.pattern);
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            const auto sheet = kinds().run({measure, levelName}, rng, Options{}, dialogs);
            QVERIFY(sheet);
            QCOMPARE(sheet->instruction, QStringLiteral("Aşağıdaki alıştırmaları yapınız."));
            // Slot 0 of each column holds no exercise, because exercises start at slot 1.
            QVERIFY(sheet->SoruMetinleri(LeftField, 0).isEmpty());
            QVERIFY(sheet->SoruMetinleri(RightField, 0).isEmpty());
            for (int field : {LeftField, RightField}) {
                for (int slot = 1; slot <= RowsPerColumn; ++slot) {
                    const QString text = sheet->SoruMetinleri(field, slot);
                    // A text matching no kind, or more than one kind, fails the check after this
                    // loop.
                    int matches = 0;
                    for (int k = 0; k < textKinds.size(); ++k) {
                        const TextKind &kind = textKinds.at(k);
                        const auto m = patterns.at(k).match(text);
                        if (!m.hasMatch())
                            continue;
                        ++matches;
                        Numbers numbers;
                        // Capture groups run from 1. The digits-only groups always convert to long
                        // long.
                        for (int i = 1; i <= m.lastCapturedIndex(); ++i)
                            numbers << m.captured(i).toLongLong();
                        QVERIFY2(kind.check(numbers), qPrintable(kind.name + ": " + text));
                        ++hits[kind.name];
                    }
                    QVERIFY2(matches == 1, qPrintable(text));
                }
            }
        }
        for (const TextKind &kind : textKinds)
            QVERIFY2(hits[kind.name] > 0, qPrintable(kind.name));
    }

    // The decimals of the hard length sheet keep their fraction part unpadded
    // and their whole part may be 0.
    void hardLengthDecimals()
    {
        // The whole part is 0 and the fraction has no leading zero, with a blank after it.
        const QRegularExpression zeroWhole(QStringLiteral("^0,[1-9][0-9]* "));
        // A single-digit fraction such as "3,5" shows the fraction is not padded to two digits.
        const QRegularExpression shortFraction(QStringLiteral("^[0-9],[1-9] "));
        bool zero = false;
        bool single = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng;
            rng.seed(seed);
            ScriptedDialogs dialogs;
            // Called directly rather than through kinds(), and read in exercise order by
            // exercise().
            Sheet sheet = generateLengthHard(rng, Options{}, dialogs);
            for (int i = 1; i <= ExerciseCount; ++i) {
                const QString text = exercise(sheet.SoruMetinleri, i);
                zero = zero || zeroWhole.match(text).hasMatch();
                single = single || shortFraction.match(text).hasMatch();
            }
        }
        // Each form must occur at least once over the twelve seeds.
        QVERIFY(zero);
        QVERIFY(single);
    }

    void exercisesFillColumnsInOrder()
    {
        RandomSource a;
        a.seed(99);
        // A copy made before generating, so timeHard(b) starts from the same state.
        RandomSource b = a;
        ScriptedDialogs dialogs;
        const Sheet sheet = generateTimeHard(a, Options{}, dialogs);
        for (int i = 1; i <= ExerciseCount; ++i) {
            // Each call yields one exercise and consumes its draws, so the i-th call must equal
            // the i-th exercise.
            const QString expected = timeHard(b);
            const int field = i <= 24 ? LeftField : RightField;
            const int slot = i <= 24 ? i : i - 24;
            QCOMPARE(sheet.SoruMetinleri(field, slot), expected);
        }
        // Equal states show the sheet's draws are exactly those of 48 timeHard calls.
        QCOMPARE(a.state(), b.state());
    }

    void lists()
    {
        // The measure names in the order they are offered.
        QCOMPARE(kinds().items(), (QStringList{"Uzunluk Ölçüleri", "Zaman Ölçüleri", "Kütle Ölçüleri", "Sıvı Ölçüleri"}));
        // Depth 1 lists the levels of the named measure.
        QCOMPARE(kinds().items(1, {"Uzunluk Ölçüleri"}), (QStringList{"Basit", "Orta", "Zor"}));
        QCOMPARE(kinds().items(1, {"Zaman Ölçüleri"}), (QStringList{"Basit", "Zor"}));
        QCOMPARE(kinds().items(1, {"Kütle Ölçüleri"}), (QStringList{"Basit", "Zor"}));
        QCOMPARE(kinds().items(1, {"Sıvı Ölçüleri"}), (QStringList{"Basit"}));
        // An empty measure name yields an empty list.
        QCOMPARE(kinds().items(1, {QString()}), QStringList{});
    }

    void noGeneratorDrawsNothing_data()
    {
        QTest::addColumn<QString>("measure");
        QTest::addColumn<QString>("levelName");
        QTest::newRow("nothing chosen") << QString() << QString();
        QTest::newRow("measure without level") << "Zaman Ölçüleri" << QString();
        QTest::newRow("level the measure lacks") << "Sıvı Ölçüleri" << "Zor";
    }
    void noGeneratorDrawsNothing()
    {
        QFETCH(QString, measure);
        QFETCH(QString, levelName);
        RandomSource rng;
        rng.seed(3);
        // Saved so the test can show that a refused request consumed no draws.
        const uint64_t before = rng.state();
        ScriptedDialogs dialogs;
        // Both the kind table and the topic entry must return nothing for these inputs.
        QVERIFY(!kinds().run({measure, levelName}, rng, Options{}, dialogs));
        QVERIFY(!generate(rng, Options{measure, levelName}, dialogs));
        QCOMPARE(rng.state(), before);
    }

    // The topic's entry runs the kind its measure and level name, with the
    // same draws.
    void entryRunsTheChosenKind()
    {
        // Each kind's texts hold its measure and level name, and its generate is called directly
        // with empty Options.
        for (const auto &kind : kinds().kinds()) {
            RandomSource viaEntry, direct;
            viaEntry.seed(11);
            direct.seed(11);
            ScriptedDialogs dialogs;
            // The entry takes the names from Options, while the direct call below ignores them.
            const auto sheet = generate(viaEntry, Options{kind.texts.at(0), kind.texts.at(1)}, dialogs);
            QVERIFY(sheet);
            const Sheet expected = kind.generate(direct, Options{}, dialogs);
            QCOMPARE(sheet->SoruMetinleri, expected.SoruMetinleri);
            QCOMPARE(sheet->instruction, expected.instruction);
            // Same seed and same final state show that the entry adds no draws of its own.
            QCOMPARE(viaEntry.state(), direct.state());
        }
    }
};

QTEST_GUILESS_MAIN(TestOlculerGenerators)
#include "tst_olculer_generators.moc"
