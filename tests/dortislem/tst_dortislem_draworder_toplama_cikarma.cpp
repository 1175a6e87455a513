// The exact draws of the addition and subtraction kinds, against reference
// draws written from each kind's rules (see dortislem_draworder.h). The
// borrowless and many-zeros subtractions are pinned the same way in
// tst_dortislem_generators.cpp.

#include "dortislem_draworder.h"

using namespace draworder;

namespace {

// The operation texts for this file's rows.
const QString Addition = QStringLiteral("Toplama");
const QString Subtraction = QStringLiteral("Çıkarma");

// ---- addition

Ref refSingleDigitAddition(RandomSource &r, QuestionTable &t, const Opts &o)
{
    // p1 and p2 hold the last two first addends, and a is redrawn until it differs from both.
    // Starting both at 0 means the first two slots never start with 0, even with zeros.
    int p1 = 0, p2 = 0;
    for (int slot = 1; slot <= 100; ++slot) {
        int a = r.Rastgele(o.l1 + 1);
        // With l1 = 3 and no zeros, after 2 and 1 only 3 is left for a.
        while ((!o.yes && a == 0) || a == p1 || a == p2)
            a = r.Rastgele(o.l1 + 1);
        // The second addend only avoids zero when zeros are off, and it may repeat.
        int b = r.Rastgele(o.l1 + 1);
        while (!o.yes && b == 0)
            b = r.Rastgele(o.l1 + 1);
        p2 = p1;
        p1 = a;
        put(t, slot, a, b, " + ");
    }
    return { 30 };
}

Ref refAdditionBelowTwenty(RandomSource &r, QuestionTable &t, const Opts &)
{
    Ref ref { 40 };
    int p1 = 0, p2 = 0;
    for (int slot = 1; slot <= 100; ++slot) {
        int a, b;
        // A draw of 0 from 0..3, one slot in four on average, takes a one-digit first addend 1..9
        // and b 1..9. The others take 10..17.
        if (r.Rastgele(4) == 0) {
            // Both branches keep the no-repeat rule against the last two first addends.
            do
                a = r.Rastgele(9) + 1;
            while (a == p1 || a == p2);
            b = r.Rastgele(9) + 1;
        } else {
            do
                a = r.Rastgele(8) + 10;
            while (a == p1 || a == p2);
            // b runs 1..20-a, so the sum is at most 20: a = 17 gives b 1..3, and a = 10 gives
            // 1..10.
            b = r.Rastgele(20 - a) + 1;
            // Only a = 10 can draw b = 10, since 20-a reaches 10 only there. That 10 becomes 9
            // without a further draw and is counted.
            if (b == 10) {
                b = 9;
                ++ref.exercised;
            }
        }
        p2 = p1;
        p1 = a;
        put(t, slot, a, b, " + ");
    }
    return ref;
}

// Counts the second draws of the lower digits.
Ref refNoCarryAddition(RandomSource &r, QuestionTable &t, const Opts &o)
{
    Ref ref { 10 * o.l1 + 22 };
    // The second addend is never longer than the first: 3 and 4 becomes 3 and 3.
    const int l2 = std::min(o.l2, o.l1);
    // lowerDigit draws 0..limit-1. A first draw of zero is counted and replaced by exactly one
    // more draw, which may be zero again.
    const auto lowerDigit = [&](int limit) {
        const int first = r.Rastgele(limit);
        if (first != 0)
            return first;
        ++ref.exercised;
        return r.Rastgele(limit);
    };
    for (int slot = 1; slot <= 100; ++slot) {
        std::vector<int> a(o.l1), b(l2);
        // Digits of a are 0..8, which keeps every limit 10-a[p] at 2 or more.
        for (int p = 0; p < o.l1; ++p)
            a[p] = r.Rastgele(9);
        // The last digit is redrawn until nonzero, each time from 0..8.
        while (a.back() == 0)
            a.back() = r.Rastgele(9);
        // Each b digit is below 10-a[p], so the two digits of each position sum to at most 9: a[p]
        // = 6 allows b[p] 0..3.
        for (int p = 0; p < l2; ++p)
            b[p] = lowerDigit(10 - a[p]);
        // The last digit of b is redrawn through lowerDigit, so a zero there is counted again. The
        // limit comes from a's digit at position l2-1.
        while (b.back() == 0)
            b.back() = lowerDigit(10 - a[l2 - 1]);
        put(t, slot, text(a), text(b), " + ");
    }
    return ref;
}

// The two addends of the carrying kinds; counts the two-digit first addends
// above 90 that were lowered by ten.
void carryingPair(RandomSource &r, int l1, int l2, bool threeDigitSums, bool sometimesNoCarry, int &a, int &b, Ref &ref)
{
    // The first addend is drawn before anything else in every branch.
    a = exactDigits(r, l1);
    // For 2 and 2 without three-digit sums, an a above 80 is replaced by 11..80. b then runs
    // 10..99-a, so a = 80 gives b 10..19 and the sum stays at most 99.
    if (l1 == 2 && l2 == 2 && !threeDigitSums) {
        if (a > 80)
            a = r.Rastgele(70) + 11;
        b = r.Rastgele(90 - a) + 10;
    } else if (l2 >= 2) {
        // b is redrawn from 0..pow10(l2)-1 until it is above pow10(l2-1).
        do
            b = r.Rastgele(pow10(l2));
        while (b <= pow10(l2 - 1));
    } else if (sometimesNoCarry) {
        // b runs 2..9 and a is kept whole, so a carry may or may not happen.
        b = r.Rastgele(8) + 2;
    } else {
        int x, y;
        // x runs 1..8, since zero is rejected from 0..8. y is redrawn from 0..9 until x+y reaches
        // 10, so the units always carry: x = 3 forces y to 7..9.
        do
            x = r.Rastgele(9);
        while (x == 0);
        do
            y = r.Rastgele(10);
        while (x + y < 10);
        // A two-digit a above 90 drops by ten before its units are replaced: 95 becomes 85 and,
        // with x = 6, ends as 86. Tens at most 8 keep the sum below 100.
        if (l1 == 2 && a > 90) {
            a -= 10;
            ++ref.exercised;
        }
        // Everything above the units is kept; the units become x, and y becomes the second addend.
        a = a / 10 * 10 + x;
        b = y;
    }
}

Ref refCarryAddition(RandomSource &r, QuestionTable &t, const Opts &o)
{
    Ref ref { 10 * o.l1 + 22 };
    const int l2 = std::min(o.l2, o.l1);
    // The three-digit answer matters only for 2 and 2, and the carry answer only for a one-digit
    // second addend. Everywhere else both flags are true.
    const bool threeDigitSums = l2 == 2 && o.l1 == 2 ? o.yes : true;
    const bool sometimesNoCarry = l2 == 1 ? o.yes : true;
    for (int slot = 1; slot <= 100; ++slot) {
        int a, b;
        carryingPair(r, o.l1, l2, threeDigitSums, sometimesNoCarry, a, b, ref);
        put(t, slot, a, b, " + ");
    }
    return ref;
}

Ref refMoreThanTwoNumbers(RandomSource &r, QuestionTable &t, const Opts &o)
{
    const auto nonZero = [&] {
        int x;
        do
            x = r.Rastgele(pow10(o.l1));
        while (x == 0);
        return x;
    };
    for (int slot = 1; slot <= 100; ++slot) {
        int a, b, c;
        if (o.l1 == 1) {
            // One-digit addends: the first two run 1..number-1 and the third 0..number. For number
            // 4 that is 1..3, 1..3 and 0..4.
            a = r.Rastgele(o.number - 1) + 1;
            b = r.Rastgele(o.number - 1) + 1;
            c = r.Rastgele(o.number + 1);
        } else {
            // Each addend runs 1..pow10(l1)-1, redrawn while zero.
            a = nonZero();
            b = nonZero();
            c = nonZero();
        }
        // Only row 3 is written, as "a + b + c =".
        t(3, slot) = QStringLiteral("%1 + %2 + %3 =").arg(a).arg(b).arg(c);
    }
    return {};
}

Ref refMissingTermAddition(RandomSource &r, QuestionTable &t, const Opts &o)
{
    Ref ref { 10 * o.l1 + 22 };
    const int l2 = std::min(o.l2, o.l1);
    // Unlike the carrying kind, a one-digit first addend keeps sometimesNoCarry true. So 1 and 1
    // takes the 2..9 branch and no question is asked.
    const bool threeDigitSums = o.l1 == 2 && l2 == 2 ? o.yes : true;
    const bool sometimesNoCarry = o.l1 != 1 && l2 == 1 ? o.yes : true;
    const QString m1 = o.rowForm ? QStringLiteral(".....") : stars(o.l1);
    const QString m2 = o.rowForm ? QStringLiteral(".....") : stars(l2);
    for (int slot = 1; slot <= 100; ++slot) {
        int a, b;
        carryingPair(r, o.l1, l2, threeDigitSums, sometimesNoCarry, a, b, ref);
        // k, 0..2, is drawn after the pair and goes to putMissing.
        const int k = r.Rastgele(3);
        // In column form the sum mask gains " *" once the sum reaches pow10(l1).
        const QString sumMask = !o.rowForm && a + b >= pow10(o.l1) ? m1 + QStringLiteral(" *") : m1;
        putMissing(t, slot, a, b, a + b, k, m1, m2, sumMask, " + ");
    }
    return ref;
}

// ---- subtraction

Ref refSingleDigitSubtraction(RandomSource &r, QuestionTable &t, const Opts &o)
{
    const int max = o.l1;
    for (int slot = 1; slot <= 100; ++slot) {
        int a, b;
        // Up to 5: a runs 2..max and b 1..a, with no zeros whatever the answer. The "up to 3" row
        // passes yes and still lands here.
        if (max <= 5) {
            a = r.Rastgele(max - 1) + 2;
            b = r.Rastgele(a) + 1;
        } else if (o.yes) {
            // With zeros, a runs 0..max, and a first draw of 0..2 gets exactly one more draw,
            // which is kept. b runs 0..a, redrawn once if it equals a and once more if it is zero.
            // For a = 0 nothing is drawn and b stays 0.
            a = r.Rastgele(max + 1);
            if (a <= 2)
                a = r.Rastgele(max + 1);
            b = 0;
            if (a != 0) {
                b = r.Rastgele(a + 1);
                if (b == a)
                    b = r.Rastgele(a + 1);
                if (b == 0)
                    b = r.Rastgele(a + 1);
            }
        } else {
            // Without zeros, a runs 1..max and a value of 1 or 2 gets one more draw. For a = 1, b
            // is 1 with no draw; otherwise b runs 1..a.
            a = r.Rastgele(max) + 1;
            if (a <= 2)
                a = r.Rastgele(max) + 1;
            b = a == 1 ? 1 : r.Rastgele(a) + 1;
        }
        put(t, slot, a, b, " - ");
    }
    return { 30 };
}

Ref refSubtractionBelowTwenty(RandomSource &r, QuestionTable &t, const Opts &)
{
    for (int slot = 1; slot <= 100; ++slot) {
        int a;
        // a is redrawn from 0..19 until it reaches 10, and b runs 1..9, so the difference is at
        // least 1.
        do
            a = r.Rastgele(20);
        while (a < 10);
        put(t, slot, a, r.Rastgele(9) + 1, " - ");
    }
    return { 40 };
}

Ref refSubtractionWithRegrouping(RandomSource &r, QuestionTable &t, const Opts &o)
{
    const int l2 = std::min(o.l2, o.l1);
    for (int slot = 1; slot <= 100; ++slot) {
        std::vector<int> a(o.l1), b(l2);
        // Every digit is 0..9. A zero last digit becomes 1 without a draw, for both numbers.
        for (auto &d : a)
            d = r.Rastgele(10);
        if (a.back() == 0)
            a.back() = 1;
        for (auto &d : b)
            d = r.Rastgele(10);
        if (b.back() == 0)
            b.back() = 1;
        // With equal lengths both last digits are redrawn: a's to 3..9 and b's to 1..a's-1. A last
        // digit of 3 allows b 1..2, so b stays smaller.
        if (o.l1 == l2) {
            a.back() = r.Rastgele(7) + 3;
            b.back() = r.Rastgele(a.back() - 1) + 1;
        }
        // When a[0] is not below b[0], both are redrawn: a[0] to 0..4 and b[0] to 5..9. That
        // forces a[0] < b[0] in every slot.
        if (a[0] >= b[0]) {
            a[0] = r.Rastgele(5);
            b[0] = r.Rastgele(5) + 5;
        }
        put(t, slot, text(a), text(b), " - ");
    }
    return { 10 * o.l1 + 22 };
}

// Counts the subtrahends lowered so that the difference is not negative.
Ref refMissingTermSubtraction(RandomSource &r, QuestionTable &t, const Opts &o)
{
    Ref ref { 10 * o.l1 + 22 };
    const int l2 = std::min(o.l2, o.l1);
    const QString m1 = o.rowForm ? QStringLiteral(".....") : stars(o.l1);
    const QString m2 = o.rowForm ? QStringLiteral(".....") : stars(l2);
    for (int slot = 1; slot <= 100; ++slot) {
        std::vector<int> a(o.l1), b(l2);
        // Digits of a run 1..9. Those of b run 0..8, with a zero last digit replaced by 1..9.
        for (auto &d : a)
            d = r.Rastgele(9) + 1;
        for (auto &d : b)
            d = r.Rastgele(9);
        if (b.back() == 0)
            b.back() = r.Rastgele(9) + 1;
        // With equal lengths and b's last digit not smaller, b's last digit is redrawn to 1..a's
        // last. If it ties, a's last becomes 5..9 and b's 1..5, which can still tie at 5.
        if (o.l1 == l2 && b.back() >= a.back()) {
            b.back() = r.Rastgele(a.back()) + 1;
            if (b.back() == a.back()) {
                a.back() = r.Rastgele(5) + 5;
                b.back() = r.Rastgele(5) + 1;
            }
        }
        // If a is still below b, b's last digit becomes one less than a's, with no draw, and the
        // slot is counted.
        if (text(a).toInt() < text(b).toInt()) {
            b.back() = a.back() - 1;
            ++ref.exercised;
        }
        const int x = text(a).toInt(), y = text(b).toInt();
        const int k = r.Rastgele(3);
        // In column form the difference mask is stars of the difference's digit count: 47 - 12 =
        // 35 gives stars(2).
        putMissing(t, slot, x, y, x - y, k, m1, m2, o.rowForm ? m1 : stars(QString::number(x - y).size()), " - ");
    }
    return ref;
}

} // namespace

class TestDortIslemDrawOrderToplamaCikarma : public QObject
{
    Q_OBJECT
private slots:
    void sameDraws_data();
    void sameDraws() { checkSameDraws(); }
};

void TestDortIslemDrawOrderToplamaCikarma::sameDraws_data()
{
    addColumns();
    const QString col = ColumnFormItem, row = RowFormItem;
    const QStringList none, yes { "yes" }, no { "no" };
    const char *singleDigits = "Tek Basamaklı Sayılarla";
    addRow("single-digit addition up to 3 without zeros", Addition, singleDigits, "3", "H", none, col, refSingleDigitAddition,
        { 3, 0, false });
    addRow("single-digit addition up to 9 with zeros", Addition, singleDigits, "9", "E", none, row, refSingleDigitAddition,
        { 9, 0, true });
    // Both lists are empty: this kind takes no lengths and its Opts are left at their defaults.
    addRow("addends below 20, a 10 lowered to 9", Addition, "20'den Küçük Sayılarla", "", "", none, col,
        refAdditionBelowTwenty, {}, true);
    const char *noCarry = "Eldesiz Toplama";
    addRow("no carry 2 and 2, zero drawn once more", Addition, noCarry, "2", "2", none, col, refNoCarryAddition, { 2, 2 },
        true);
    addRow("no carry 4 and 2, zero drawn once more", Addition, noCarry, "4", "2", none, col, refNoCarryAddition, { 4, 2 },
        true);
    addRow("no carry 3 and 4 lowered to 3", Addition, noCarry, "3", "4", none, row, refNoCarryAddition, { 3, 4 }, true);
    addRow("no carry 4 and 4", Addition, noCarry, "4", "4", none, col, refNoCarryAddition, { 4, 4 }, true);
    const char *withCarry = "Eldeli Toplama";
    addRow("carry 2 and 2, two-digit sums", Addition, withCarry, "2", "2", no, col, refCarryAddition, { 2, 2, false });
    addRow("carry 2 and 2, three-digit sums", Addition, withCarry, "2", "2", yes, col, refCarryAddition, { 2, 2, true });
    addRow("carry 3 and 2", Addition, withCarry, "3", "2", none, col, refCarryAddition, { 3, 2 });
    addRow("carry 4 and 4", Addition, withCarry, "4", "4", none, col, refCarryAddition, { 4, 4 });
    addRow("carry 2 and 1 always, addends above 90 lowered", Addition, withCarry, "2", "1", no, col, refCarryAddition,
        { 2, 1, false }, true);
    addRow("carry 3 and 1 always, length kept", Addition, withCarry, "3", "1", no, col, refCarryAddition, { 3, 1, false });
    addRow("carry 4 and 1 always, length kept", Addition, withCarry, "4", "1", no, col, refCarryAddition, { 4, 1, false });
    addRow("carry 3 and 1, sometimes none", Addition, withCarry, "3", "1", yes, col, refCarryAddition, { 3, 1, true });
    const char *uc = "İkiden fazla sayı ile";
    addRow("three addends, one digit up to 4", Addition, uc, "1", "", { "4" }, row, refMoreThanTwoNumbers,
        { 1, 0, false, 4 });
    addRow("three addends, one digit, cancel keeps 7", Addition, uc, "1", "", { "cancel" }, row, refMoreThanTwoNumbers,
        { 1, 0, false, 7 });
    // An answer of 1 leaves no room for the first two addends' 1..number-1, and the reference is
    // given the fallback 5.
    addRow("three addends, one digit, 1 falls back to 5", Addition, uc, "1", "", { "1" }, row, refMoreThanTwoNumbers,
        { 1, 0, false, 5 });
    addRow("three addends up to 2 digits", Addition, uc, "2", "", none, row, refMoreThanTwoNumbers, { 2 });
    addRow("three addends up to 3 digits", Addition, uc, "3", "", none, row, refMoreThanTwoNumbers, { 3 });
    const char *verA = "Verilmeyenli Toplama";
    addRow("missing addend 1 and 1, column", Addition, verA, "1", "1", none, col, refMissingTermAddition, { 1, 1 });
    addRow("missing addend 2 and 2, two-digit sums", Addition, verA, "2", "2", no, col, refMissingTermAddition,
        { 2, 2, false });
    // 2 and 1 with no: the always-carry branch, where a first addend above 90 can be lowered.
    addRow("missing addend 2 and 1, always a carry, row form", Addition, verA, "2", "1", no, row, refMissingTermAddition,
        { 2, 1, false }, true);
    addRow("missing addend 3 and 1, always a carry", Addition, verA, "3", "1", no, col, refMissingTermAddition,
        { 3, 1, false });
    addRow("missing addend 4 and 3", Addition, verA, "4", "3", none, col, refMissingTermAddition, { 4, 3 });
    addRow("missing addend 4 and 4, row form", Addition, verA, "4", "4", none, row, refMissingTermAddition, { 4, 4 });

    addRow("single-digit subtraction up to 3", Subtraction, singleDigits, "3", "E", none, col, refSingleDigitSubtraction,
        { 3, 0, true });
    addRow("single-digit subtraction up to 5 without zeros", Subtraction, singleDigits, "5", "H", none, col, refSingleDigitSubtraction,
        { 5, 0, false });
    addRow("single-digit subtraction up to 6 with zeros", Subtraction, singleDigits, "6", "E", none, col, refSingleDigitSubtraction,
        { 6, 0, true });
    addRow("single-digit subtraction up to 7 without zeros", Subtraction, singleDigits, "7", "H", none, row, refSingleDigitSubtraction,
        { 7, 0, false });
    addRow("single-digit subtraction up to 9 with zeros", Subtraction, singleDigits, "9", "E", none, col, refSingleDigitSubtraction,
        { 9, 0, true });
    addRow("subtraction below 20", Subtraction, "20'den Küçük Sayılar İle", "", "", none, col, refSubtractionBelowTwenty, {});
    const char *regrouping = "Onluk Bozarak Çıkarma";
    addRow("borrowing 2 and 2", Subtraction, regrouping, "2", "2", none, col, refSubtractionWithRegrouping, { 2, 2 });
    addRow("borrowing 3 and 1", Subtraction, regrouping, "3", "1", none, col, refSubtractionWithRegrouping, { 3, 1 });
    addRow("borrowing 4 and 4", Subtraction, regrouping, "4", "4", none, row, refSubtractionWithRegrouping, { 4, 4 });
    addRow("borrowing 2 and 3 lowered to 2", Subtraction, regrouping, "2", "3", none, col, refSubtractionWithRegrouping, { 2, 3 });
    const char *verS = "Verilmeyenli Çıkarma";
    addRow("missing term 2 and 2, subtrahend lowered", Subtraction, verS, "2", "2", none, col, refMissingTermSubtraction,
        { 2, 2 }, true);
    addRow("missing term 3 and 3, row form", Subtraction, verS, "3", "3", none, row, refMissingTermSubtraction, { 3, 3 },
        true);
    addRow("missing term 4 and 1", Subtraction, verS, "4", "1", none, col, refMissingTermSubtraction, { 4, 1 });
    addRow("missing term 3 and 4 lowered to 3", Subtraction, verS, "3", "4", none, col, refMissingTermSubtraction, { 3, 4 },
        true);
}

QTEST_GUILESS_MAIN(TestDortIslemDrawOrderToplamaCikarma)
#include "tst_dortislem_draworder_toplama_cikarma.moc"
