/*
 * Checks the fraction sheet generators by their output rather than by replay. Strict parsers turn
 * cells and reading texts into numbers, and checkFraction holds the rules for each KesirTuru, so
 * each test can validate every slot 1..26 for the eight fixed seeds. Beyond range checks, the
 * tests demand coverage: every whole part, both reading wordings, every factor and all seven mixed
 * exercises must appear somewhere across the seeds. Other tests pin the draw sequence of the shape
 * sheet and of KesirOkunusu, each kind's instruction, the list texts, the dispatch from texts to
 * generators, and generate's failure cases.
 */
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "topics/kesiralistirma/generators.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

using namespace kesiralistirma;
using namespace SlotField;

namespace {

const uint32_t kSeeds[] = {1, 7, 42, 1234, 2008, 31337, 99991, 4000000000u};

// Returns a fresh source at the given seed by value, so two calls give independent twins in the
// same state.
RandomSource seeded(uint32_t seed)
{
    RandomSource rng;
    rng.seed(seed);
    return rng;
}

// A cell that must hold a positive integer in plain "%i" form; -1 otherwise.
int number(const QString &text)
{
    // Rejects empty text, zero, leading zeros, signs and spaces. The resulting -1 then fails the
    // range checks in checkFraction.
    static const QRegularExpression plain(QStringLiteral("^[1-9][0-9]*$"));
    return plain.match(text).hasMatch() ? text.toInt() : -1;
}

QString describe(int slot, const QuestionTable &t)
{
    return QStringLiteral("slot %1: [%2] %3/%4 \"%5\"")
        .arg(slot)
        .arg(t(Tam, slot), t(Pay, slot), t(Payda, slot), t(Metin, slot));
}

// What a fraction of the given type may look like; empty when it fits.
QString checkFraction(KesirTuru type, int maxDenominator, int numerator, int denominator, int whole)
{
    // A -1 from an unparsed cell fails here, as does a denominator of 1.
    if (denominator < 2 || denominator > maxDenominator)
        return QStringLiteral("denominator out of range");
    const bool proper = numerator >= 1 && numerator < denominator;
    // Improper means denominator..2·denominator-1, the range Rastgele(denominator)+denominator
    // yields; for denominator 4 that is 4..7.
    const bool improper = numerator >= denominator && numerator < 2 * denominator;
    switch (type) {
    case KesirTuru::Basit:
        return proper && whole == 0 ? QString() : QStringLiteral("not a proper fraction");
    case KesirTuru::Bilesik:
        return improper && whole == 0 ? QString() : QStringLiteral("not an improper fraction");
    case KesirTuru::TamSayili:
        return proper && whole >= 1 && whole <= 5 ? QString() : QStringLiteral("not a mixed number");
    // Karisik without a whole part may be proper or improper; with a whole part it must be proper,
    // with the whole at most 5.
    case KesirTuru::Karisik:
        if (whole == 0)
            return proper || improper ? QString() : QStringLiteral("bad numerator");
        return proper && whole <= 5 ? QString() : QStringLiteral("bad mixed number");
    }
    return QStringLiteral("unknown type");
}

// The fraction written in a slot, checked against its type.
QString checkSlotFraction(const QuestionTable &t, int slot, KesirTuru type, int maxDenominator = 9)
{
    // An empty Tam cell counts as whole 0; any other text must parse as a positive number.
    const int whole = t(Tam, slot).isEmpty() ? 0 : number(t(Tam, slot));
    const QString err = checkFraction(type, maxDenominator, number(t(Pay, slot)), number(t(Payda, slot)), whole);
    return err.isEmpty() ? err : err + QStringLiteral(" in ") + describe(slot, t);
}

// The fraction type of a "FractionCell Yazma" reading; the numbers must fit the type.
QString checkReading(const QString &text, KesirTuru type, bool *divided)
{
    // Groups: 1 is the optional single-digit whole; 2 and 3 are the numerator and denominator of
    // the 'bölü' form; 4 to 6 are the denominator, suffix and numerator of the other form.
    // Denominators are one digit, since the largest allowed is 9.
    static const QRegularExpression re(
        QStringLiteral("^(?:([1-9]) tam )?(?:([1-9][0-9]*) bölü ([1-9])|([1-9])'(da|de) ([1-9][0-9]*))$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return QStringLiteral("not a reading: \"%1\"").arg(text);
    const int whole = m.captured(1).toInt();
    *divided = !m.captured(2).isEmpty();
    // Example: "2 tam 5'de 3" gives whole 2, denominator 5, numerator 3 and suffix de, which
    // matches because only 6 and 9 take da.
    const int numerator = (*divided ? m.captured(2) : m.captured(6)).toInt();
    const int denominator = (*divided ? m.captured(3) : m.captured(4)).toInt();
    if (!*divided) {
        const QString suffix = denominator == 6 || denominator == 9 ? QStringLiteral("da") : QStringLiteral("de");
        if (m.captured(5) != suffix)
            return QStringLiteral("wrong suffix: \"%1\"").arg(text);
    }
    const QString err = checkFraction(type, 9, numerator, denominator, whole);
    return err.isEmpty() ? err : err + QStringLiteral(": \"%1\"").arg(text);
}

// A "Sadeleştirme" slot: the drawn fraction expanded by a or by a·b (a, b in 2..4).
QString checkSimplification(const QuestionTable &t, int slot, KesirTuru type, bool *simplest)
{
    static const QRegularExpression named(QStringLiteral("^kesrini ([234]) ile sadeleştiriniz\\.$"));
    const int numerator = number(t(Pay, slot));
    const int denominator = number(t(Payda, slot));
    const int whole = t(Tam, slot).isEmpty() ? 0 : number(t(Tam, slot));
    QList<int> factors;
    *simplest = t(Metin, slot) == QStringLiteral("kesrini en sade hale getiriniz.");
    // The simplest-form task may hide any a·b with a and b in 2..4, so all nine products are
    // tried; duplicates do no harm.
    if (*simplest) {
        for (int a = 2; a <= 4; ++a)
            for (int b = 2; b <= 4; ++b)
                factors << a * b;
    } else {
        const auto m = named.match(t(Metin, slot));
        if (!m.hasMatch())
            return QStringLiteral("unexpected text in ") + describe(slot, t);
        factors << m.captured(1).toInt();
    }
    for (int f : factors) {
        // Accepts when some factor divides both cells and the quotient is a valid fraction of the
        // type with denominator at most 6, e.g. 6/9 with factor 3 gives 2/3. The numerator > 0
        // test rejects an unparsed cell.
        if (numerator > 0 && numerator % f == 0 && denominator % f == 0 && checkFraction(type, 6, numerator / f, denominator / f, whole).isEmpty())
            return QString();
    }
    return QStringLiteral("not an expanded fraction in ") + describe(slot, t);
}

// No sheet uses slot 0; any field written there fails.
QString checkSlotZeroEmpty(const QuestionTable &t)
{
    for (int f = 0; f < t.fieldCount(); ++f) {
        if (!t(f, 0).isEmpty())
            return QStringLiteral("slot 0 written");
    }
    return QString();
}

// Shared data for the per-type tests: one row per KesirTuru, named by its list text.
void addTypeRows()
{
    QTest::addColumn<KesirTuru>("type");
    QTest::newRow("Basit Kesir") << KesirTuru::Basit;
    QTest::newRow("Bileşik Kesir") << KesirTuru::Bilesik;
    QTest::newRow("Tam Sayılı Kesir") << KesirTuru::TamSayili;
    QTest::newRow("Karışık") << KesirTuru::Karisik;
}

} // namespace

class TestKesirAlistirmaGenerators : public QObject
{
    Q_OBJECT
private slots:
    void rastgeleKesirRanges_data()
    {
        QTest::addColumn<KesirTuru>("type");
        QTest::addColumn<int>("n");
        QTest::newRow("proper, denominators 2..9") << KesirTuru::Basit << 8;
        QTest::newRow("proper, denominators 2..6") << KesirTuru::Basit << 5;
        QTest::newRow("improper, denominators 2..9") << KesirTuru::Bilesik << 8;
        QTest::newRow("improper, denominators 2..6") << KesirTuru::Bilesik << 5;
        QTest::newRow("mixed, denominators 2..9") << KesirTuru::TamSayili << 8;
        QTest::newRow("mixed, denominators 2..6") << KesirTuru::TamSayili << 5;
        QTest::newRow("any form, denominators 2..9") << KesirTuru::Karisik << 8;
        QTest::newRow("any form, denominators 2..6") << KesirTuru::Karisik << 5;
    }
    // Each row checks 8 seeds × 60 draws = 480 fractions with maxDenominator n + 1, so n = 5
    // allows denominators 2..6.
    void rastgeleKesirRanges()
    {
        QFETCH(KesirTuru, type);
        QFETCH(int, n);
        std::set<int> denominators, wholes;
        bool numeratorEqualsDenominator = false, sawProper = false, sawImproper = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            for (int i = 0; i < 60; ++i) {
                const FractionCell k = RastgeleKesir(rng, n, type);
                const QString err = checkFraction(type, n + 1, k.numerator, k.denominator, k.whole);
                QVERIFY2(err.isEmpty(), qPrintable(QStringLiteral("%1: %2 %3/%4").arg(err).arg(k.whole).arg(k.numerator).arg(k.denominator)));
                denominators.insert(k.denominator);
                wholes.insert(k.whole);
                numeratorEqualsDenominator |= k.numerator == k.denominator;
                sawProper |= k.whole == 0 && k.numerator < k.denominator;
                sawImproper |= k.numerator >= k.denominator;
            }
        }
        // Exactly n distinct denominators means every value 2..n+1 appeared.
        QCOMPARE(int(denominators.size()), n);
        if (type == KesirTuru::Bilesik)
            QVERIFY(numeratorEqualsDenominator);
        if (type == KesirTuru::TamSayili)
            QCOMPARE(wholes, (std::set<int>{1, 2, 3, 4, 5}));
        if (type == KesirTuru::Karisik) {
            QCOMPARE(wholes, (std::set<int>{0, 1, 2, 3, 4, 5}));
            // sawProper needs a fraction below 1 with no whole part, and sawImproper one whose
            // numerator is at least its denominator, so Karisik must produce both shapes.
            QVERIFY(sawProper);
            QVERIFY(sawImproper);
        }
    }

    // The full draw sequence of a simple sheet, replayed call by call.
    void exactDrawSequence_data() { addTypeRows(); }
    void exactDrawSequence()
    {
        QFETCH(KesirTuru, type);
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            RandomSource replay = seeded(seed);
            const Sheet sheet = generateShapeDrawing(rng, type);

            QuestionTable expected(4, 27);
            for (int slot = 1; slot <= 26; ++slot) {
                // A hand-written copy of the per-slot draws: denominator, numerator, then the
                // type's whole part, with Rastgele(2) only when no whole part was drawn.
                const int denominator = replay.Rastgele(8) + 2;
                int numerator = type == KesirTuru::Bilesik ? replay.Rastgele(denominator) + denominator : replay.Rastgele(denominator - 1) + 1;
                int whole = 0;
                if (type == KesirTuru::TamSayili)
                    whole = replay.Rastgele(5) + 1;
                if (type == KesirTuru::Karisik) {
                    if (replay.Rastgele(3) == 1)
                        whole = replay.Rastgele(5) + 1;
                    if (whole == 0 && replay.Rastgele(2) == 1)
                        numerator = replay.Rastgele(denominator) + denominator;
                }
                expected(Pay, slot) = QString::number(numerator);
                expected(Payda, slot) = QString::number(denominator);
                expected(Tam, slot) = whole ? QString::number(whole) : QString();
                expected(Metin, slot) = QStringLiteral(" ");
            }
            // The field-by-field compares give readable failures; the full equality after them
            // also covers Metin and slot 0.
            QCOMPARE(sheet.SoruMetinleri.field(Pay), expected.field(Pay));
            QCOMPARE(sheet.SoruMetinleri.field(Payda), expected.field(Payda));
            QCOMPARE(sheet.SoruMetinleri.field(Tam), expected.field(Tam));
            QVERIFY(sheet.SoruMetinleri == expected);
            // Equal states mean the generator made exactly these draws and no more.
            QCOMPARE(rng.state(), replay.state());
        }
    }

    void reading_data()
    {
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("whole");
        QTest::addColumn<QString>("divided");
        QTest::addColumn<QString>("added");
        // Each row gives the text for both wordings; the suffix is 'da only after 6 and 9.
        QTest::newRow("iki takes 'de") << 1 << 2 << 0 << "1 bölü 2" << "2'de 1";
        QTest::newRow("üç takes 'de") << 2 << 3 << 0 << "2 bölü 3" << "3'de 2";
        QTest::newRow("dört takes 'de") << 3 << 4 << 0 << "3 bölü 4" << "4'de 3";
        QTest::newRow("beş takes 'de") << 4 << 5 << 0 << "4 bölü 5" << "5'de 4";
        QTest::newRow("altı takes 'da") << 5 << 6 << 0 << "5 bölü 6" << "6'da 5";
        QTest::newRow("yedi takes 'de") << 4 << 7 << 0 << "4 bölü 7" << "7'de 4";
        QTest::newRow("sekiz takes 'de") << 9 << 8 << 0 << "9 bölü 8" << "8'de 9";
        QTest::newRow("dokuz takes 'da") << 1 << 9 << 0 << "1 bölü 9" << "9'da 1";
        QTest::newRow("whole part before the reading") << 3 << 5 << 2 << "2 tam 3 bölü 5" << "2 tam 5'de 3";
        QTest::newRow("whole part with 'da") << 17 << 9 << 4 << "4 tam 17 bölü 9" << "4 tam 9'da 17";
    }
    void reading()
    {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, whole);
        QFETCH(QString, divided);
        QFETCH(QString, added);
        bool sawDivide = false, sawAdded = false;
        // Forty consecutive seeds; both wordings must turn up among them.
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            RandomSource rng = seeded(seed);
            // probe copies the state and makes the Rastgele(2) draw that KesirOkunusu should make,
            // so its value predicts the wording.
            RandomSource probe = rng;
            const bool r1 = probe.Rastgele(2) == 1;
            QCOMPARE(KesirOkunusu(rng, numerator, denominator, whole), r1 ? divided : added);
            QCOMPARE(rng.state(), probe.state()); // exactly one draw
            (r1 ? sawDivide : sawAdded) = true;
        }
        QVERIFY(sawDivide && sawAdded);
    }

    void instructions_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("instruction");
        QTest::newRow("Şekil Çizme") << "Şekil Çizme" << "Aşağıdaki kesirlerin şekillerini çiziniz.";
        QTest::newRow("Kesir Okuma") << "Kesir Okuma" << "Aşağıdaki kesirlerin okunuşunu yazınız.";
        QTest::newRow("Kesir Yazma") << "Kesir Yazma" << "Aşağıdaki kesirleri yazınız.";
        QTest::newRow("Bileşik Kesre Çevirme")
            << "Bileşik Kesre Çevirme" << "Aşağıdaki tam kesirleri bileşik kesre çeviriniz.";
        QTest::newRow("Tam Kesre Çevirme") << "Tam Kesre Çevirme" << "Aşağıdaki bileşik kesirleri tam kesre çeviriniz.";
        QTest::newRow("Genişletme") << "Genişletme" << "Aşağıdaki kesirleri genişletiniz.";
        QTest::newRow("Sadeleştirme") << "Sadeleştirme" << "Aşağıdaki kesirleri sadeleştiriniz.";
        QTest::newRow("Karışık Alıştırmalar") << "Karışık Alıştırmalar" << "Aşağıdaki alıştırmaları yapınız.";
    }
    void instructions()
    {
        QFETCH(QString, item);
        QFETCH(QString, instruction);
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            // Every item runs with the type text Karışık, which the kinds without a type ignore.
            const Sheet sheet = *generate(rng, Options{item, QStringLiteral("Karışık")}, quietDialogs());
            QCOMPARE(sheet.instruction, instruction);
            QCOMPARE(checkSlotZeroEmpty(sheet.SoruMetinleri), QString());
            // A Metin holding a single space still counts as non-empty here.
            for (int slot = 1; slot <= 26; ++slot)
                QVERIFY2(!sheet.SoruMetinleri(Metin, slot).isEmpty(), qPrintable(describe(slot, sheet.SoruMetinleri)));
        }
    }

    // "FractionCell Okuma" is the drawing sheet with another instruction.
    void shapeDrawingAndFractionReading_data() { addTypeRows(); }
    void shapeDrawingAndFractionReading()
    {
        QFETCH(KesirTuru, type);
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            RandomSource twin = seeded(seed);
            const Sheet drawing = generateShapeDrawing(rng, type);
            const Sheet readingSheet = generateFractionReading(twin, type);
            // Same seed, same table: the two sheets differ only in their instruction.
            QVERIFY(drawing.SoruMetinleri == readingSheet.SoruMetinleri);
            for (int slot = 1; slot <= 26; ++slot) {
                const QString err = checkSlotFraction(drawing.SoruMetinleri, slot, type);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                QCOMPARE(drawing.SoruMetinleri(Metin, slot), QStringLiteral(" "));
            }
        }
    }

    void fractionWriting_data() { addTypeRows(); }
    void fractionWriting()
    {
        QFETCH(KesirTuru, type);
        bool sawDivide = false, sawAdded = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const Sheet sheet = generateFractionWriting(rng, type);
            const QuestionTable &t = sheet.SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                // Writing sheets put the whole exercise in Metin; the fraction cells must stay
                // empty.
                QVERIFY2(t(Pay, slot).isEmpty() && t(Payda, slot).isEmpty() && t(Tam, slot).isEmpty(),
                         qPrintable(describe(slot, t)));
                bool divided = false;
                const QString err = checkReading(t(Metin, slot), type, &divided);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                (divided ? sawDivide : sawAdded) = true;
            }
        }
        QVERIFY(sawDivide && sawAdded);
    }

    void toImproper()
    {
        std::set<int> wholes;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateToImproper(rng).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                // These are checked as TamSayili: whole part 1..5 and a proper fraction part.
                const QString err = checkSlotFraction(t, slot, KesirTuru::TamSayili);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                QCOMPARE(t(Metin, slot), QStringLiteral(" "));
                wholes.insert(number(t(Tam, slot)));
            }
        }
        QCOMPARE(wholes, (std::set<int>{1, 2, 3, 4, 5}));
    }

    void toMixed()
    {
        bool wholeMultiple = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateToMixed(rng).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const int numerator = number(t(Pay, slot));
                const int denominator = number(t(Payda, slot));
                QVERIFY2(denominator >= 2 && denominator <= 9, qPrintable(describe(slot, t)));
                // The upper bound is 5·denominator + denominator-1 = 6·denominator-1, which is 53
                // for denominator 9.
                QVERIFY2(numerator >= denominator && numerator <= 6 * denominator - 1, qPrintable(describe(slot, t)));
                QVERIFY2(t(Tam, slot).isEmpty(), qPrintable(describe(slot, t)));
                QCOMPARE(t(Metin, slot), QStringLiteral(" "));
                // At least one numerator must be an exact multiple, which is the remainder-0 case.
                wholeMultiple |= numerator % denominator == 0;
            }
        }
        QVERIFY(wholeMultiple);
    }

    void expansion_data() { addTypeRows(); }
    void expansion()
    {
        QFETCH(KesirTuru, type);
        static const QRegularExpression re(QStringLiteral("^kesrini ([2-6]) ile genişletiniz\\.$"));
        std::set<int> factors;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateExpansion(rng, type).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                const QString err = checkSlotFraction(t, slot, type);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                const auto m = re.match(t(Metin, slot));
                QVERIFY2(m.hasMatch(), qPrintable(describe(slot, t)));
                factors.insert(m.captured(1).toInt());
            }
        }
        // All factors 2..6 must occur across the seeds.
        QCOMPARE(factors, (std::set<int>{2, 3, 4, 5, 6}));
    }

    void simplification_data() { addTypeRows(); }
    void simplification()
    {
        QFETCH(KesirTuru, type);
        bool sawSimplest = false, sawNamed = false;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateSimplification(rng, type).SoruMetinleri;
            for (int slot = 1; slot <= 26; ++slot) {
                bool simplest = false;
                const QString err = checkSimplification(t, slot, type, &simplest);
                QVERIFY2(err.isEmpty(), qPrintable(err));
                // The largest possible denominator is 6 times the largest factor, 4·4 = 16, which
                // gives 96.
                QVERIFY2(number(t(Payda, slot)) <= 96, qPrintable(describe(slot, t)));
                (simplest ? sawSimplest : sawNamed) = true;
            }
        }
        QVERIFY(sawSimplest && sawNamed);
    }

    // Every slot is one of seven exercises; kinds 4 and 5 ignore the fraction type.
    void mixedExercises_data() { addTypeRows(); }
    void mixedExercises()
    {
        QFETCH(KesirTuru, type);
        // Slots are sorted by their Metin, tested in order. Text matching none of the patterns
        // falls to kind 7 and must pass the simplification check, so stray text still fails.
        static const QRegularExpression quoted(QStringLiteral("^\"(.*)\" kesrini yazınız\\.$"));
        static const QRegularExpression widen(QStringLiteral("^kesrini [2-6] ile genişletiniz\\.$"));
        std::set<int> kinds;
        for (uint32_t seed : kSeeds) {
            RandomSource rng = seeded(seed);
            const QuestionTable t = generateMixedExercises(rng, type).SoruMetinleri;
            QCOMPARE(checkSlotZeroEmpty(t), QString());
            for (int slot = 1; slot <= 26; ++slot) {
                const QString text = t(Metin, slot);
                QString err;
                bool flag = false;
                if (text == QStringLiteral("Kesrinin şeklini çiziniz.")) {
                    kinds.insert(1);
                    err = checkSlotFraction(t, slot, type);
                } else if (text == QStringLiteral("Kesrinin okunuşunu yazınız.")) {
                    kinds.insert(2);
                    err = checkSlotFraction(t, slot, type);
                } else if (const auto m = quoted.match(text); m.hasMatch()) {
                    kinds.insert(3);
                    // A quoted reading must leave all fraction cells empty.
                    if (!t(Pay, slot).isEmpty() || !t(Payda, slot).isEmpty() || !t(Tam, slot).isEmpty())
                        err = QStringLiteral("fraction cells written in ") + describe(slot, t);
                    else
                        err = checkReading(m.captured(1), type, &flag);
                } else if (text == QStringLiteral(" kesrini bileşik kesre çeviriniz.")) {
                    kinds.insert(4);
                    // Kind 4 uses the to-improper draw, so it is checked as TamSayili whatever the
                    // row's type.
                    err = checkSlotFraction(t, slot, KesirTuru::TamSayili);
                } else if (text == QStringLiteral(" kesrini tam kesre çeviriniz.")) {
                    kinds.insert(5);
                    const int numerator = number(t(Pay, slot));
                    const int denominator = number(t(Payda, slot));
                    // Kind 5 uses the to-mixed bounds: denominator 2..9, numerator from the
                    // denominator up to 6·denominator-1, and no whole part.
                    if (!(denominator >= 2 && denominator <= 9 && numerator >= denominator && numerator < 6 * denominator && t(Tam, slot).isEmpty()))
                        err = QStringLiteral("not an improper fraction in ") + describe(slot, t);
                } else if (widen.match(text).hasMatch()) {
                    kinds.insert(6);
                    err = checkSlotFraction(t, slot, type);
                } else {
                    kinds.insert(7);
                    err = checkSimplification(t, slot, type, &flag);
                }
                QVERIFY2(err.isEmpty(), qPrintable(err));
            }
        }
        QCOMPARE(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
    }

    void lists()
    {
        QCOMPARE(operationItems(),
                 (QStringList{"Karışık Alıştırmalar", "Şekil Çizme", "Kesir Okuma", "Kesir Yazma",
                              "Bileşik Kesre Çevirme", "Tam Kesre Çevirme", "Genişletme", "Sadeleştirme"}));
        // Only the two conversion kinds lack UsesFractionType; every other kind must have it.
        for (const auto &kind : kinds().kinds()) {
            const bool noType = kind.texts.first() == QStringLiteral("Bileşik Kesre Çevirme")
                || kind.texts.first() == QStringLiteral("Tam Kesre Çevirme");
            QCOMPARE(kind.has(UsesFractionType), !noType);
        }
        QCOMPARE(fractionTypeItems(), (QStringList{"Basit Kesir", "Bileşik Kesir", "Tam Sayılı Kesir", "Karışık"}));
        QCOMPARE(fractionTypeFromText(QStringLiteral("Tam Sayılı Kesir")), KesirTuru::TamSayili);
    }

    // A selection runs its own generator; a kind without a type needs no second list.
    void dispatch_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<int>("which");
        QTest::newRow("Genişletme, Bileşik Kesir") << "Genişletme" << "Bileşik Kesir" << 0;
        QTest::newRow("Sadeleştirme, Basit Kesir") << "Sadeleştirme" << "Basit Kesir" << 1;
        QTest::newRow("Kesir Yazma, Tam Sayılı Kesir") << "Kesir Yazma" << "Tam Sayılı Kesir" << 2;
        QTest::newRow("Tam Kesre Çevirme, empty type list") << "Tam Kesre Çevirme" << "" << 3;
    }
    void dispatch()
    {
        QFETCH(QString, item);
        QFETCH(QString, typeText);
        QFETCH(int, which);
        RandomSource rng = seeded(42);
        RandomSource twin = seeded(42);
        const Sheet viaList = *generate(rng, Options{item, typeText}, quietDialogs());
        // A placeholder sheet, replaced in every switch case.
        Sheet direct = makeSlotSheet();
        // which picks the generator the list texts should reach; any value other than 0..2 means
        // generateToMixed.
        switch (which) {
        case 0: direct = generateExpansion(twin, KesirTuru::Bilesik); break;
        case 1: direct = generateSimplification(twin, KesirTuru::Basit); break;
        case 2: direct = generateFractionWriting(twin, KesirTuru::TamSayili); break;
        default: direct = generateToMixed(twin); break;
        }
        QVERIFY(viaList.SoruMetinleri == direct.SoruMetinleri);
        QCOMPARE(viaList.instruction, direct.instruction);
    }

    void unknownKindRunsNothing()
    {
        RandomSource rng = seeded(1);
        // A kind that uses a type but gets an empty type text throws ConversionError.
        QVERIFY_THROWS_EXCEPTION(ConversionError, generate(rng, Options{QStringLiteral("Genişletme"), QString()}, quietDialogs()));
        // An empty item yields no sheet instead of throwing.
        QVERIFY(!generate(rng, Options{QString(), QStringLiteral("Karışık")}, quietDialogs())); // no kind, no generator
        // Compared with a fresh source at seed 1, the state shows neither failing call drew from
        // rng.
        QCOMPARE(rng.state(), seeded(1).state()); // nothing drawn
    }
};

QTEST_GUILESS_MAIN(TestKesirAlistirmaGenerators)
#include "tst_kesiralistirma_generators.moc"
