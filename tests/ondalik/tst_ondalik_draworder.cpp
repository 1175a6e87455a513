// Exact draws of the decimal sheets: each sheet is drawn a second time from
// the same seed by a reference written from the kind's rules; both must give
// the same table, the same instruction and the same final random state (no
// draw more, none less, none reordered).

#include "core/platform.h"
#include "core/random.h"
#include "testsupport.h"
#include "draworder.h"
#include "topics/ondalik/generators.h"

#include <QtTest>

#include <functional>
#include <set>

using namespace ondalik;
using namespace SlotField;

namespace {

// Eight fixed seeds. 4000000000u lies above the signed 32-bit range, so the unsigned top half of
// the seed space is also replayed.
const uint32_t kSeeds[] = {1, 7, 42, 1234, 2008, 31337, 99991, 4000000000u};

// Plain decimal text of an int, kept short because the references build many strings.
QString n(int v)
{
    return QString::number(v);
}

// Covers only exponents 1, 2 and 3; callers pass a value drawn as Rastgele(P) + 1 with P at most
// 3. For example, e = 2 gives 100.
int pow10(int e)
{
    return e == 1 ? 10 : e == 2 ? 100 : 1000;
}

// Branches a reference went through, so a row can demand they all occur.
using Seen = std::set<QString>;

// Rebuilds a P-digit fractional string. P = 1 takes one draw below 10. For larger P, a length e
// from 1 to P is drawn first and then d below 10^e, which makes short values favoured. A zero d
// becomes 1 without any extra draw. The result is then zero-padded to P digits: P = 3, e = 1, d =
// 7 gives "007"; P = 3, e = 2, d = 45 gives "045".
QString refPlaces(RandomSource &r, int P, Seen &seen)
{
    int d;
    if (P == 1) {
        d = r.Rastgele(10);
    } else {
        const int e = r.Rastgele(P) + 1;
        d = r.Rastgele(pow10(e));
    }
    if (d == 0) {
        seen.insert(QStringLiteral("digits 0 became 1"));
        d = 1;
    }
    if (P == 2 && d < 10)
        return "0" + n(d);
    if (P == 3 && d < 10)
        return "00" + n(d);
    if (P == 3 && d < 100)
        return "0" + n(d);
    return n(d);
}

// Whole part 0 (or 1 where the sheet says so), 1..9 or 1..large.
int refWhole(RandomSource &r, int zeroCase, int large)
{
    // Makes one draw of 3 to pick the case. Case 0 returns at once; the other cases make a second
    // draw. A call therefore uses one or two draws, and the replay has to match that count
    // exactly.
    const int c = r.Rastgele(3);
    if (c == 0)
        return zeroCase;
    if (c == 1)
        return r.Rastgele(9) + 1;
    return r.Rastgele(large) + 1;
}

// Draw order is whole part, then place count, then digits. For example, w = 12, P = 2, digits "07"
// gives "12,07".
QString refOndalik(RandomSource &r, Seen &seen)
{
    const int w = refWhole(r, 0, 99);
    const int P = r.Rastgele(3) + 1;
    return n(w) + "," + refPlaces(r, P, seen);
}

using Reference = std::function<QString(RandomSource &, QuestionTable &, Seen &)>;

// Each of slots 1 to 26 draws three decimals up front, even when the chosen form uses fewer. It
// then draws W (a coin, then 1..9 or 1..99) and finally k from 1 to 13. Since qMin(k, 6) maps
// every k from 6 to 13 to "k 6", that one branch name covers both the three-decimal and the
// two-decimal sums.
QString refAddition(RandomSource &r, QuestionTable &t, Seen &seen)
{
    for (int s = 1; s <= 26; ++s) {
        const QString d1 = refOndalik(r, seen);
        const QString d2 = refOndalik(r, seen);
        const QString d3 = refOndalik(r, seen);
        int W;
        if (r.Rastgele(2) == 1)
            W = r.Rastgele(9) + 1;
        else
            W = r.Rastgele(99) + 1;
        const int k = r.Rastgele(13) + 1;
        seen.insert("k " + n(qMin(k, 6)));
        const QString w = n(W);
        QString text;
        if (k == 1)
            text = w + " + " + d1;
        else if (k == 2)
            text = d1 + " + " + w;
        else if (k == 3)
            text = w + " + " + d1 + " + " + d2;
        else if (k == 4)
            text = d1 + " + " + w + " + " + d2;
        else if (k == 5)
            text = d1 + " + " + d2 + " + " + w;
        else if (k <= 8)
            text = d1 + " + " + d2 + " + " + d3;
        else
            text = d1 + " + " + d2;
        // Every addition text ends in " =", which the generator tests split off.
        t(Metin, s) = text + " =";
    }
    return "Aşağıdaki Toplama İşlemlerini Yapınız";
}

// The first whole part is never 0 because zeroCase is 1, and w2 is drawn below w1, so d2's whole
// part is smaller than d1's. k runs from 1 to 5. For k = 1, W lies between w2 + 1 and w2 + 20, so
// it exceeds d2. For k = 2, W lies between 1 and w1. For k = 3 to 5, both terms are decimals.
QString refSubtraction(RandomSource &r, QuestionTable &t, Seen &seen)
{
    for (int s = 1; s <= 26; ++s) {
        const int w1 = refWhole(r, 1, 99);
        const int P1 = r.Rastgele(3) + 1;
        const QString d1 = n(w1) + "," + refPlaces(r, P1, seen);
        const int w2 = r.Rastgele(w1);
        const int P2 = r.Rastgele(3) + 1;
        const QString d2 = n(w2) + "," + refPlaces(r, P2, seen);
        const int k = r.Rastgele(5) + 1;
        seen.insert("k " + n(qMin(k, 3)));
        if (k == 1) {
            const int W = r.Rastgele(20) + w2 + 1;
            t(Metin, s) = n(W) + " - " + d2 + " =";
        } else if (k == 2) {
            const int W = r.Rastgele(w1) + 1;
            t(Metin, s) = d1 + " - " + n(W) + " =";
        } else {
            t(Metin, s) = d1 + " - " + d2 + " =";
        }
    }
    return "Aşağıdaki Çıkarma İşlemlerini Yapınız";
}

// Multiplication and division share these draws, and only the sign string differs. The whole parts
// are w1 in 1..20 and w2 in 1..w1. P1 is 2 or 3 places and P2 is 1 or 2 places. For k = 1, W runs
// from w2 + 2 to w2 + 101; for k = 2, W runs from 2 to w1 + 1.
void refProduct(RandomSource &r, QuestionTable &t, const QString &sign, Seen &seen)
{
    for (int s = 1; s <= 26; ++s) {
        const int w1 = refWhole(r, 1, 20);
        const int P1 = r.Rastgele(2) + 2;
        const QString d1 = n(w1) + "," + refPlaces(r, P1, seen);
        const int w2 = r.Rastgele(w1) + 1;
        const int P2 = r.Rastgele(2) + 1;
        const QString d2 = n(w2) + "," + refPlaces(r, P2, seen);
        const int k = r.Rastgele(5) + 1;
        seen.insert("k " + n(qMin(k, 3)));
        if (k == 1) {
            const int W = r.Rastgele(100) + w2 + 2;
            t(Metin, s) = n(W) + sign + d2 + " =";
        } else if (k == 2) {
            const int W = r.Rastgele(w1) + 2;
            t(Metin, s) = d1 + sign + n(W) + " =";
        } else {
            t(Metin, s) = d1 + sign + d2 + " =";
        }
    }
}

QString refMultiplication(RandomSource &r, QuestionTable &t, Seen &seen)
{
    refProduct(r, t, " x ", seen);
    return "Aşağıdaki Çarpma İşlemlerini Yapınız";
}

QString refDivision(RandomSource &r, QuestionTable &t, Seen &seen)
{
    refProduct(r, t, " ÷ ", seen);
    return "Aşağıdaki Bölme İşlemlerini Yapınız";
}

QString refReading(RandomSource &r, QuestionTable &t, Seen &seen)
{
    for (int s = 1; s <= 26; ++s)
        t(Metin, s) = refOndalik(r, seen);
    return "Aşağıdaki Ondalık Sayıların Okunuşunu Yazınız";
}

// Makes exactly the draws of refReading and differs only in the instruction it returns.
QString refToFraction(RandomSource &r, QuestionTable &t, Seen &seen)
{
    refReading(r, t, seen);
    return "Aşağıdaki Ondalık Sayıları Kesre Çevriniz.";
}

// Fills the fraction cells. The whole part is left empty when it is 0, and the text becomes a
// single space, which is the form the instructions test expects for fraction sheets.
void putFraction(QuestionTable &t, int s, int numerator, int denominator, int whole)
{
    t(Pay, s) = n(numerator);
    t(Payda, s) = n(denominator);
    t(Tam, s) = whole ? n(whole) : QString();
    t(Metin, s) = " ";
}

// P fixes the denominator 10^P, and D from 1 to P bounds the numerator below 10^D, so the
// numerator stays below the denominator. For example, P = 3, D = 1 gives at most 9/1000. The whole
// part is drawn after the fraction here, whereas refHard draws it first.
QString refEasy(RandomSource &r, QuestionTable &t, Seen &seen)
{
    for (int s = 1; s <= 26; ++s) {
        const int P = r.Rastgele(3) + 1;
        const int D = r.Rastgele(P) + 1;
        int numerator = r.Rastgele(pow10(D));
        if (numerator == 0) {
            seen.insert(QStringLiteral("numerator 0 became 1"));
            numerator = 1;
        }
        const int whole = refWhole(r, 0, 99);
        putFraction(t, s, numerator, pow10(P), whole);
    }
    return "Aşağıdaki Ondalık Kesirleri Ondalık Sayıya Çevriniz.";
}

QString refHard(RandomSource &r, QuestionTable &t, Seen &seen)
{
    for (int s = 1; s <= 26; ++s) {
        const int whole = refWhole(r, 0, 99);
        const int c = r.Rastgele(7) + 1;
        // Maps c = 1..7 in order to the denominators 2, 4, 5, 25, 50, 125 and 250. Every value of
        // c yields one whose decimal form ends.
        const int denominator = c == 1 ? 2 : c == 2 ? 4 : c == 3 ? 5 : c == 4 ? 25 : c == 5 ? 50 : c == 6 ? 125 : 250;
        seen.insert("denominator " + n(denominator));
        putFraction(t, s, r.Rastgele(denominator - 1) + 1, denominator, whole);
    }
    return "Aşağıdaki Kesirleri Ondalık Sayıya Çevriniz.";
}

// The direction is drawn once, before any slot, so the whole sheet shares one instruction. Each
// slot then joins four decimals with five spaces.
QString refOrdering(RandomSource &r, QuestionTable &t, Seen &seen)
{
    const bool largestFirst = r.Rastgele(2) == 1;
    for (int s = 1; s <= 26; ++s) {
        QString text = refOndalik(r, seen);
        for (int i = 0; i < 3; ++i)
            text += "     " + refOndalik(r, seen);
        t(Metin, s) = text;
    }
    seen.insert(largestFirst ? QStringLiteral("largest first") : QStringLiteral("smallest first"));
    return largestFirst ? "Ondalık Sayıları Büyükten Küçüğe Doğru Sıralayınız."
                        : "Ondalık Sayıları Küçükten Büyüğe Doğru Sıralayınız.";
}

QString refComparison(RandomSource &r, QuestionTable &t, Seen &seen)
{
    for (int s = 1; s <= 26; ++s) {
        // The left decimal is stored first because the order in which the operands of + are
        // evaluated is not fixed, and the draws must happen left before right.
        const QString left = refOndalik(r, seen);
        t(Metin, s) = left + " ....... " + refOndalik(r, seen);
    }
    return "Ondalık Sayıları Karşılaştırınız.";
}

} // namespace

// Each row pairs a list item with a reference. sameDraws runs the generator and the reference from
// the same seed and compares what they give.
class TestOndalikDrawOrder : public QObject
{
    Q_OBJECT
private slots:
    // Each row names the list item and the branches its seeds must go through.
    void sheetReplayed_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Reference>("reference");
        QTest::addColumn<Seen>("branches");
        // Every row that draws decimal digits also demands the zero-to-one replacement in
        // refPlaces.
        const QString zero = QStringLiteral("digits 0 became 1");
        QTest::newRow("Toplama: all term orders")
            << "Ondalık Sayılarla Toplama" << Reference(refAddition)
            << Seen{"k 1", "k 2", "k 3", "k 4", "k 5", "k 6", zero};
        QTest::newRow("Çıkarma: W - d2, d1 - W, d1 - d2")
            << "Ondalık Sayılarla Çıkarma" << Reference(refSubtraction) << Seen{"k 1", "k 2", "k 3", zero};
        QTest::newRow("Çarpma: W x d2, d1 x W, d1 x d2")
            << "Ondalık Sayılarla Çarpma" << Reference(refMultiplication) << Seen{"k 1", "k 2", "k 3", zero};
        QTest::newRow("Bölme: W ÷ d2, d1 ÷ W, d1 ÷ d2")
            << "Ondalık Sayılarla Bölme" << Reference(refDivision) << Seen{"k 1", "k 2", "k 3", zero};
        QTest::newRow("Okuma") << "Ondalık Sayı Okuma" << Reference(refReading) << Seen{zero};
        QTest::newRow("Kesre Çevirme") << "Ondalık Sayıyı Kesre Çevirme" << Reference(refToFraction) << Seen{zero};
        QTest::newRow("Kolay: numerator 0 becomes 1")
            << "Ondalık Sayıya Çevirme (Kolay)" << Reference(refEasy) << Seen{"numerator 0 became 1"};
        QTest::newRow("Zor: all seven denominators")
            << "Ondalık Sayıya Çevirme (Zor)" << Reference(refHard)
            << Seen{"denominator 2",  "denominator 4",   "denominator 5",  "denominator 25",
                    "denominator 50", "denominator 125", "denominator 250"};
        QTest::newRow("Sıralama: both directions")
            << "Ondalık Sayı Sıralama" << Reference(refOrdering) << Seen{"largest first", "smallest first", zero};
        QTest::newRow("Karşılaştırma")
            << "Ondalık Sayı Karşılaştırma" << Reference(refComparison) << Seen{zero};
    }
    // seen collects branches across all eight seeds, so each demanded branch only has to occur
    // under one seed.
    void sheetReplayed()
    {
        QFETCH(QString, item);
        QFETCH(Reference, reference);
        QFETCH(Seen, branches);
        Seen seen;
        for (uint32_t seed : kSeeds) {
            QString instruction, expectedInstruction;
            const bool same = sameDraws(
                seed,
                [&](RandomSource &rng) {
                    const Sheet sheet = *generate(rng, Options{item}, quietDialogs());
                    instruction = sheet.instruction;
                    return sheet.SoruMetinleri;
                },
                [&](RandomSource &replay) {
                    // Four fields by 27 columns. Column 0 is left empty and slots 1 to 26 are
                    // filled.
                    QuestionTable expected(4, 27);
                    expectedInstruction = reference(replay, expected, seen);
                    return expected;
                });
            // After a reported draw mismatch this data row stops here, so the instruction and
            // branch checks only run on matching draws.
            if (!same)
                return;
            QCOMPARE(instruction, expectedInstruction);
        }
        // The failure message names the first branch that no seed reached.
        for (const QString &b : branches)
            QVERIFY2(seen.count(b), qPrintable(b));
    }
};

QTEST_GUILESS_MAIN(TestOndalikDrawOrder)
#include "tst_ondalik_draworder.moc"
