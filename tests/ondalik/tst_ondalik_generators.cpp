/*
 * These tests check the decimal sheet generators by property rather than by full replay. They
 * parse each slot text back into decimals or whole numbers and bound every part, and they demand
 * that each question form appears across eight fixed seeds. Where the draw recipe is short, such
 * as the digit string, the random decimal and the hard conversion sheet, a copy of the random
 * source replays the same draws, and the text and final state must match. The parsing helpers
 * parseDecimal, number and splitBinary are shared by every sheet check. The instruction rows and
 * the item list lookup tie each item name to its generator.
 */
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/ondalik/generators.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

using namespace ondalik;
using namespace SlotField;

namespace {

const uint32_t kSeeds[] = {1, 7, 42, 1234, 2008, 31337, 99991, 4000000000u};

// Returns the source by value. The tests rely on a copied RandomSource drawing the same sequence
// as the source it was copied from.
RandomSource seeded(uint32_t seed)
{
    RandomSource rng;
    rng.seed(seed);
    return rng;
}

// General power of ten by repeated multiplication: e = 3 gives 1000 and e = 0 gives 1.
int power10(int e)
{
    int p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

// A decimal as the sheets write it: whole part without leading zeros, a
// comma, 1 to 3 fractional digits that are not all zeros.
struct Decimal
{
    // Stays false for any text parseDecimal rejects, and the other fields then remain 0.
    bool valid = false;
    int whole = 0;
    int places = 0;
    int thousandths = 0; // the value times 1000
};

// Accepts a whole part of 0 or 1..99 with no leading zero, then a comma and 1 to 3 digits. "0,5"
// and "12,007" pass; "05,1", "3,000" and "3," fail.
Decimal parseDecimal(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^(0|[1-9][0-9]?),([0-9]{1,3})$"));
    Decimal d;
    const auto m = re.match(text);
    if (!m.hasMatch())
        return d;
    const QString digits = m.captured(2);
    // An all-zero fraction such as "4,00" is rejected, since the generators replace a zero digit
    // draw with 1.
    if (digits.count(QLatin1Char('0')) == digits.size())
        return d;
    d.valid = true;
    d.whole = m.captured(1).toInt();
    d.places = digits.size();
    // Pads the fraction on the right to three digits: "3,07" gives whole 3, places 2 and 3000 +
    // 070 = 3070, so decimals with different place counts compare directly.
    d.thousandths = d.whole * 1000 + digits.leftJustified(3, QLatin1Char('0')).toInt();
    return d;
}

// A whole number term: plain digits, no leading zero; -1 otherwise.
int number(const QString &text)
{
    // Rejects "0", leading zeros, signs and empty text, so "07" gives -1 while "70" gives 70.
    static const QRegularExpression plain(QStringLiteral("^[1-9][0-9]*$"));
    return plain.match(text).hasMatch() ? text.toInt() : -1;
}

// Failure text showing one slot's whole part, numerator/denominator and quoted text.
QString describe(int slot, const QuestionTable &t)
{
    return QStringLiteral("slot %1: [%2] %3/%4 \"%5\"")
        .arg(slot)
        .arg(t(Tam, slot), t(Pay, slot), t(Payda, slot), t(Metin, slot));
}

bool fractionCellsEmpty(const QuestionTable &t, int slot)
{
    return t(Pay, slot).isEmpty() && t(Payda, slot).isEmpty() && t(Tam, slot).isEmpty();
}

// Whole part 0 (empty), 1..9 or 1..99.
bool wholeOk(const QString &whole)
{
    // An empty whole cell stands for whole part 0, which the generators leave blank.
    return whole.isEmpty() || (number(whole) >= 1 && number(whole) <= 99);
}

// "a - b =" or "a x b =" split into its two terms.
bool splitBinary(const QString &text, const QString &sign, QString *left, QString *right)
{
    // Requires the trailing " =", drops it, and then needs exactly two pieces around the sign:
    // "4,5 - 2 =" gives "4,5" and "2", while "1 - 2 - 3 =" returns false.
    if (!text.endsWith(QStringLiteral(" =")))
        return false;
    const QStringList terms = text.chopped(2).split(sign);
    if (terms.size() != 2)
        return false;
    *left = terms.at(0);
    *right = terms.at(1);
    return true;
}

} // namespace

class TestOndalikGenerators : public QObject
{
    Q_OBJECT
private slots:
    void decimalPlaces_data()
    {
        QTest::addColumn<int>("P");
        QTest::newRow("one place") << 1;
        QTest::newRow("two places, range drawn first") << 2;
        QTest::newRow("three places, range drawn first") << 3;
    }
    // Over 8 seeds times 400 calls, a copy taken before each call predicts the value with the
    // expected recipe. The real call must then give that value as a P-digit string and leave the
    // source in the same state.
    void decimalPlaces()
    {
        QFETCH(int, P);
        static const QRegularExpression digitsOnly(QStringLiteral("^[0-9]+$"));
        std::set<QString> seen;
        std::set<int> zeroPrefixes;
        int leadingZeros = 0, total = 0;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            for (int i = 0; i < 400; ++i) {
                RandomSource replay = rng;
                // With P = 1 there is no length draw, matching the one-draw branch of the recipe.
                const int e = P == 1 ? 1 : replay.Rastgele(P) + 1;
                int d = replay.Rastgele(power10(e));
                if (d == 0)
                    d = 1;

                const QString text = OndalikHaneleri(rng, P);
                QCOMPARE(text.size(), P);
                QVERIFY2(digitsOnly.match(text).hasMatch(), qPrintable(text));
                QVERIFY2(text.toInt() >= 1, qPrintable(text));
                QCOMPARE(text.toInt(), d);
                QCOMPARE(rng.state(), replay.state());
                seen.insert(text);
                // The index of the first non-zero digit equals the number of leading zeros, so for
                // P = 3 the set must be {0, 1, 2}.
                zeroPrefixes.insert(int(text.indexOf(QRegularExpression(QStringLiteral("[1-9]")))));
                leadingZeros += text.startsWith(QStringLiteral("00"));
                ++total;
            }
        }
        std::set<int> expectedPrefixes;
        for (int zeros = 0; zeros < P; ++zeros)
            expectedPrefixes.insert(zeros);
        QCOMPARE(zeroPrefixes, expectedPrefixes); // "7", "07", "007" and their longer kin all occur
        // For P of 1 or 2, all 9 or 99 non-zero strings must appear among the 3200 calls.
        if (P < 3)
            QCOMPARE(int(seen.size()), power10(P) - 1); // every non-zero string occurs
        if (P == 3)
            QVERIFY2(leadingZeros * 3 > total, qPrintable(QStringLiteral("%1 of %2").arg(leadingZeros).arg(total)));
    }

    // Rebuilds the expected decimal from the replay copy with the same order the generator uses:
    // whole case, whole value, place count, then digits through OndalikHaneleri.
    void rastgeleOndalik()
    {
        std::set<int> places;
        bool zero = false, small = false, large = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            for (int i = 0; i < 100; ++i) {
                RandomSource replay = rng;
                const int c = replay.Rastgele(3);
                const int w = c == 0 ? 0 : c == 1 ? replay.Rastgele(9) + 1 : replay.Rastgele(99) + 1;
                const int P = replay.Rastgele(3) + 1;
                const QString expected = QString::number(w) + QLatin1Char(',') + OndalikHaneleri(replay, P);

                const QString text = RastgeleOndalik(rng);
                QCOMPARE(text, expected);
                QCOMPARE(rng.state(), replay.state());
                const Decimal d = parseDecimal(text);
                QVERIFY2(d.valid, qPrintable(text));
                places.insert(d.places);
                zero |= d.whole == 0;
                small |= d.whole >= 1 && d.whole <= 9;
                large |= d.whole >= 10;
            }
        }
        // Across all seeds, every place count from 1 to 3 and all three whole-part ranges must
        // occur.
        QCOMPARE(places, (std::set<int>{1, 2, 3}));
        QVERIFY(zero && small && large);
    }

    // The full draw sequence of a simple sheet, replayed call by call.
    void exactDrawSequence()
    {
        // Indexed by c2 - 1, so c2 = 1..7 picks the denominators in this order.
        static const int paydalar[] = {2, 4, 5, 25, 50, 125, 250};
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            RandomSource replay = seeded(seed);
            // Calls the hard conversion generator directly; the replay below draws whole case,
            // whole value, denominator choice and numerator for each slot in turn.
            const Sheet sheet = generateConversionHard(rng);

            QuestionTable expected(4, 27);
            for (int slot = 1; slot <= 26; ++slot) {
                const int c = replay.Rastgele(3);
                const int whole = c == 0 ? 0 : c == 1 ? replay.Rastgele(9) + 1 : replay.Rastgele(99) + 1;
                const int c2 = replay.Rastgele(7) + 1;
                const int denominator = paydalar[c2 - 1];
                const int numerator = replay.Rastgele(denominator - 1) + 1;
                expected(Pay, slot) = QString::number(numerator);
                expected(Payda, slot) = QString::number(denominator);
                expected(Tam, slot) = whole ? QString::number(whole) : QString();
                expected(Metin, slot) = QStringLiteral(" ");
            }
            // The fields are compared one by one first so a mismatch names the field. The
            // whole-table check then also covers the text field and column 0.
            QCOMPARE(sheet.SoruMetinleri.field(Payda), expected.field(Payda));
            QCOMPARE(sheet.SoruMetinleri.field(Pay), expected.field(Pay));
            QCOMPARE(sheet.SoruMetinleri.field(Tam), expected.field(Tam));
            QVERIFY(sheet.SoruMetinleri == expected);
            // Equal states mean the generator made exactly as many draws as the replay.
            QCOMPARE(rng.state(), replay.state());
        }
    }

    // Only the two conversion-to-decimal items use the fraction form. The ordering item has an
    // empty instruction here because its text depends on a draw; the ordering test checks it.
    void instructions_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<bool>("fractionForm");
        QTest::newRow("Toplama") << "Ondalık Sayılarla Toplama" << "Aşağıdaki Toplama İşlemlerini Yapınız" << false;
        QTest::newRow("Çıkarma") << "Ondalık Sayılarla Çıkarma" << "Aşağıdaki Çıkarma İşlemlerini Yapınız" << false;
        QTest::newRow("Çarpma") << "Ondalık Sayılarla Çarpma" << "Aşağıdaki Çarpma İşlemlerini Yapınız" << false;
        QTest::newRow("Bölme") << "Ondalık Sayılarla Bölme" << "Aşağıdaki Bölme İşlemlerini Yapınız" << false;
        QTest::newRow("Okuma") << "Ondalık Sayı Okuma" << "Aşağıdaki Ondalık Sayıların Okunuşunu Yazınız" << false;
        QTest::newRow("Kolay") << "Ondalık Sayıya Çevirme (Kolay)"
                               << "Aşağıdaki Ondalık Kesirleri Ondalık Sayıya Çevriniz." << true;
        QTest::newRow("Zor") << "Ondalık Sayıya Çevirme (Zor)" << "Aşağıdaki Kesirleri Ondalık Sayıya Çevriniz." << true;
        QTest::newRow("Kesre Çevirme") << "Ondalık Sayıyı Kesre Çevirme"
                                       << "Aşağıdaki Ondalık Sayıları Kesre Çevriniz." << false;
        QTest::newRow("Sıralama") << "Ondalık Sayı Sıralama" << "" << false;
        QTest::newRow("Karşılaştırma") << "Ondalık Sayı Karşılaştırma" << "Ondalık Sayıları Karşılaştırınız." << false;
    }
    // Exact instruction texts, and the form every slot takes: a fraction with
    // a single-space text, or a text with empty fraction cells.
    void instructions()
    {
        QFETCH(QString, item);
        QFETCH(QString, instruction);
        QFETCH(bool, fractionForm);
        // The lookup must succeed before the kind's flag is read.
        const ExerciseKind *kind = kinds().find({item});
        QVERIFY(kind);
        QCOMPARE(kind->has(FractionForm), fractionForm);
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = *generate(rng, Options{item}, quietDialogs());
            if (!instruction.isEmpty())
                QCOMPARE(sheet.instruction, instruction);
            const QuestionTable &t = sheet.SoruMetinleri;
            // Column 0 of all four fields stays empty on every sheet.
            for (int f = 0; f < 4; ++f)
                QVERIFY(t(f, 0).isEmpty());
            for (int slot = 1; slot <= 26; ++slot) {
                if (fractionForm) {
                    QCOMPARE(t(Metin, slot), QStringLiteral(" "));
                    QVERIFY2(number(t(Pay, slot)) > 0 && number(t(Payda, slot)) > 0, qPrintable(describe(slot, t)));
                } else {
                    QVERIFY2(fractionCellsEmpty(t, slot), qPrintable(describe(slot, t)));
                    QVERIFY2(!t(Metin, slot).trimmed().isEmpty(), qPrintable(describe(slot, t)));
                }
            }
        }
    }

    // Each term becomes D for a valid decimal or W for a whole number from 1 to 99, and any other
    // term fails with the full text. All seven shapes of the addition forms must appear across the
    // seeds.
    void addition()
    {
        std::set<QString> shapes;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateAddition(rng).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const QString text = t(Metin, slot);
                QVERIFY2(text.endsWith(QStringLiteral(" =")), qPrintable(text));
                QString shape;
                for (const QString &term : text.chopped(2).split(QStringLiteral(" + "))) {
                    // The decimal check comes first; a plain whole number has no comma, so it
                    // never parses as a decimal.
                    if (parseDecimal(term).valid)
                        shape += QLatin1Char('D');
                    else if (number(term) >= 1 && number(term) <= 99)
                        shape += QLatin1Char('W');
                    else
                        QFAIL(qPrintable(QStringLiteral("bad term in \"%1\"").arg(text)));
                }
                shapes.insert(shape);
            }
        }
        QCOMPARE(shapes, (std::set<QString>{"WD", "DW", "WDD", "DWD", "DDW", "DDD", "DD"}));
    }

    // Every subtraction comes out positive; the whole number sits on the right side of d2 or d1.
    void subtraction()
    {
        std::set<int> forms;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateSubtraction(rng).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const QString text = t(Metin, slot);
                QString left, right;
                QVERIFY2(splitBinary(text, QStringLiteral(" - "), &left, &right), qPrintable(text));
                const Decimal a = parseDecimal(left);
                const Decimal b = parseDecimal(right);
                int difference = 0;
                // Form 1, W - d2: W lies from b.whole + 1 to b.whole + 20, so it exceeds d2. For
                // example, 4 - 3,25 gives 4000 - 3250 = 750.
                if (!a.valid) {
                    forms.insert(1);
                    const int W = number(left);
                    QVERIFY2(b.valid && W > b.whole && W <= b.whole + 20, qPrintable(text));
                    difference = W * 1000 - b.thousandths;
                } else if (!b.valid) {
                    forms.insert(2);
                    const int W = number(right);
                    QVERIFY2(W >= 1 && W <= a.whole, qPrintable(text));
                    difference = a.thousandths - W * 1000;
                } else {
                    // Form 3: d2's whole part is below d1's, so the difference is positive
                    // whatever the fractions are.
                    forms.insert(3);
                    QVERIFY2(a.whole >= 1 && b.whole < a.whole, qPrintable(text));
                    difference = a.thousandths - b.thousandths;
                }
                QVERIFY2(difference > 0, qPrintable(text));
            }
        }
        QCOMPARE(forms, (std::set<int>{1, 2, 3}));
    }

    void product_data()
    {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("instruction");
        QTest::newRow("multiplication") << " x " << "Aşağıdaki Çarpma İşlemlerini Yapınız";
        QTest::newRow("division") << " ÷ " << "Aşağıdaki Bölme İşlemlerini Yapınız";
    }
    // firstOk bounds the left decimal to whole 1..20 with at least 2 places. secondOk needs the
    // right decimal to have a whole part of at least 1 and at most 2 places. These checks hold for
    // both signs because the two generators share one recipe.
    void product()
    {
        QFETCH(QString, sign);
        QFETCH(QString, instruction);
        std::set<int> forms;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = sign == QStringLiteral(" x ") ? generateMultiplication(rng) : generateDivision(rng);
            QCOMPARE(sheet.instruction, instruction);
            for (int slot = 1; slot <= 26; ++slot) {
                const QString text = sheet.SoruMetinleri(Metin, slot);
                QString left, right;
                QVERIFY2(splitBinary(text, sign, &left, &right), qPrintable(text));
                const Decimal a = parseDecimal(left);
                const Decimal b = parseDecimal(right);
                const bool firstOk = a.valid && a.whole >= 1 && a.whole <= 20 && a.places >= 2;
                const bool secondOk = b.valid && b.whole >= 1 && b.places <= 2;
                if (!a.valid) {
                    forms.insert(1);
                    const int W = number(left);
                    // Form 1: W lies from b.whole + 2 to b.whole + 101, and with b.whole at most
                    // 20 it never exceeds 121.
                    QVERIFY2(secondOk && b.whole <= 20 && W >= b.whole + 2 && W <= b.whole + 101 && W <= 121,
                             qPrintable(text));
                } else if (!b.valid) {
                    forms.insert(2);
                    const int W = number(right);
                    // Form 2: W lies from 2 to a.whole + 1, and with a.whole at most 20 it never
                    // exceeds 21.
                    QVERIFY2(firstOk && W >= 2 && W <= a.whole + 1 && W <= 21, qPrintable(text));
                } else {
                    forms.insert(3);
                    QVERIFY2(firstOk && secondOk && b.whole <= a.whole, qPrintable(text));
                }
            }
        }
        QCOMPARE(forms, (std::set<int>{1, 2, 3}));
    }

    // Denominators are only 10, 100 or 1000, each with a smaller numerator. A numerator of at most
    // 9 over 1000 must also occur; it comes from the path where D is smaller than P.
    void conversionEasy()
    {
        bool shortNumeratorOverThousand = false;
        std::set<int> denominators;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateConversionEasy(rng).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const int numerator = number(t(Pay, slot));
                const int denominator = number(t(Payda, slot));
                QVERIFY2(denominator == 10 || denominator == 100 || denominator == 1000, qPrintable(describe(slot, t)));
                QVERIFY2(numerator >= 1 && numerator < denominator, qPrintable(describe(slot, t)));
                QVERIFY2(wholeOk(t(Tam, slot)), qPrintable(describe(slot, t)));
                denominators.insert(denominator);
                shortNumeratorOverThousand |= denominator == 1000 && numerator <= 9;
            }
        }
        QCOMPARE(denominators, (std::set<int>{10, 100, 1000}));
        QVERIFY(shortNumeratorOverThousand);
    }

    // All seven denominators must appear, and so must slots both with and without a whole part.
    void conversionHard()
    {
        std::set<int> denominators;
        bool mixed = false, plain = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateConversionHard(rng).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const int numerator = number(t(Pay, slot));
                const int denominator = number(t(Payda, slot));
                QVERIFY2(numerator >= 1 && numerator < denominator, qPrintable(describe(slot, t)));
                QVERIFY2(wholeOk(t(Tam, slot)), qPrintable(describe(slot, t)));
                denominators.insert(denominator);
                (t(Tam, slot).isEmpty() ? plain : mixed) = true;
            }
        }
        QCOMPARE(denominators, (std::set<int>{2, 4, 5, 25, 50, 125, 250}));
        QVERIFY(mixed && plain);
    }

    // Same sheet, another instruction.
    void readingAndToFraction()
    {
        // Two sources from one seed make both generators draw alike. The tables must match while
        // the instructions differ.
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            RandomSource twin = seeded(seed);
            const Sheet reading = generateReading(rng);
            const Sheet toFraction = generateToFractionConversion(twin);
            QVERIFY(reading.SoruMetinleri == toFraction.SoruMetinleri);
            QVERIFY(reading.instruction != toFraction.instruction);
            for (int slot = 1; slot <= 26; ++slot)
                QVERIFY2(parseDecimal(reading.SoruMetinleri(Metin, slot)).valid,
                         qPrintable(describe(slot, reading.SoruMetinleri)));
        }
    }

    // The probe copy reads the generator's first draw. That draw alone must decide which direction
    // instruction the sheet carries.
    void ordering()
    {
        const QString largestFirst = QStringLiteral("Ondalık Sayıları Büyükten Küçüğe Doğru Sıralayınız.");
        const QString smallestFirst = QStringLiteral("Ondalık Sayıları Küçükten Büyüğe Doğru Sıralayınız.");
        std::set<QString> instructions;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            RandomSource probe = rng;
            const Sheet sheet = generateOrdering(rng);
            QCOMPARE(sheet.instruction, probe.Rastgele(2) == 1 ? largestFirst : smallestFirst);
            instructions.insert(sheet.instruction);
            for (int slot = 1; slot <= 26; ++slot) {
                // Five spaces separate the four decimals, so splitting on them must give exactly
                // four valid terms.
                const QStringList numbers = sheet.SoruMetinleri(Metin, slot).split(QStringLiteral("     "));
                QCOMPARE(numbers.size(), 4);
                for (const QString &n : numbers)
                    QVERIFY2(parseDecimal(n).valid, qPrintable(describe(slot, sheet.SoruMetinleri)));
            }
        }
        // Both directions must appear across the eight seeds.
        QCOMPARE(instructions.size(), size_t(2));
    }

    void comparison()
    {
        // Two tokens without spaces on either side of exactly seven dots, each of which must parse
        // as a decimal.
        static const QRegularExpression re(QStringLiteral("^(\\S+) \\.{7} (\\S+)$"));
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateComparison(rng).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const auto m = re.match(t(Metin, slot));
                QVERIFY2(m.hasMatch(), qPrintable(describe(slot, t)));
                QVERIFY2(parseDecimal(m.captured(1)).valid && parseDecimal(m.captured(2)).valid,
                         qPrintable(describe(slot, t)));
            }
        }
    }

    void lists()
    {
        // The operation items are checked in this exact order.
        QCOMPARE(operationItems(),
                 (QStringList{"Ondalık Sayılarla Toplama", "Ondalık Sayılarla Çıkarma", "Ondalık Sayılarla Çarpma",
                              "Ondalık Sayılarla Bölme", "Ondalık Sayı Okuma", "Ondalık Sayıya Çevirme (Kolay)",
                              "Ondalık Sayıya Çevirme (Zor)", "Ondalık Sayıyı Kesre Çevirme", "Ondalık Sayı Sıralama",
                              "Ondalık Sayı Karşılaştırma"}));
        RandomSource rng = seeded(1);
        // An empty item finds no kind, so generate returns nothing.
        QVERIFY(!generate(rng, Options{QString()}, quietDialogs())); // no kind, no generator
        // Comparing with a fresh source from the same seed shows that no draw was made.
        QCOMPARE(rng.state(), seeded(1).state()); // nothing drawn
    }
};

QTEST_GUILESS_MAIN(TestOndalikGenerators)
#include "tst_ondalik_generators.moc"
