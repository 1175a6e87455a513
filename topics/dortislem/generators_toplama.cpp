/*
 * Builds addition sheets of kQuestionCount questions, one function per kind: single digits, sums
 * below twenty, column sums without carry, carrying sums, three-addend rows, and sums with one
 * term masked. Each function reads its digit counts or limits from the options and may ask yes/no
 * or number questions first. It then draws numbers question by question and passes them to the
 * shared writers, which fill the sheet's cells and question list. The carrying and missing-term
 * kinds share carryPair through CarryOptions. Every kind except the three-addend row sets a rule
 * with a width and the plus sign.
 */
#include "topics/dortislem/generators_common.h"

#include "core/errors.h"
#include "core/random.h"

namespace dortislem {

namespace {

// The bare sign used for the sheet's rule; the questions themselves use PlusSign with its blanks.
const QString Plus = QStringLiteral("+");

// The last two first addends, so that neighbouring questions start differently.
struct LastTwoNumbers
{
    // Both fields start at 0, so the first two questions never get a first addend of 0.
    int previous = 0;
    int beforePrevious = 0;
    bool isRepeat(int a) const { return a == previous || a == beforePrevious; }
    void push(int a)
    {
        beforePrevious = previous;
        previous = a;
    }
};

// l1 and l2 are the two addends' digit counts; the flags keep their defaults unless the user is
// asked.
struct CarryOptions
{
    int l1;
    int l2;
    bool mayHaveThreeDigits = true; // "İşlem sonucu 3 basamaklı olabilir mi?"
    bool sometimesNoCarry = true;   // "Bazen eldesiz olmasını ister misiniz?"
};

// The two addends of a carrying sum (also used by the missing-term kind).
void carryPair(RandomSource &rng, const CarryOptions &s, int &a, int &b)
{
    a = BasamakliSayi(rng, s.l1);
    // For two two-digit addends without a three-digit sum, an a over 80 is redrawn from
    // Rastgele(70) + 11, and b's bound of 90 - a shrinks as a grows.
    if (s.l1 == 2 && s.l2 == 2 && !s.mayHaveThreeDigits) {
        if (a > 80)
            a = rng.Rastgele(70) + 11;
        b = rng.Rastgele(90 - a) + 10;
    } else if (s.l2 >= 2) {
        // b must exceed 10^(l2-1), so for l2 = 2 the value 10 itself is redrawn; no carry is
        // forced on this path.
        const int lower = powerOfTen(s.l2 - 1);
        do
            b = rng.Rastgele(powerOfTen(s.l2));
        while (b <= lower);
    } else if (s.sometimesNoCarry) {
        // Draws a one-digit b from Rastgele(8) + 2, with no carry forced.
        b = rng.Rastgele(8) + 2;
    } else {
        // Forces a units carry: x becomes a's new nonzero units digit, and y is redrawn until x +
        // y reaches 10. For a = 47, x = 6 and y = 5, the pair becomes 46 + 5 = 51.
        int x;
        do
            x = rng.Rastgele(9);
        while (x == 0);
        int y;
        do
            y = rng.Rastgele(10);
        while (x + y < 10);
        // Keeps a two-digit addend's tens below 9; longer addends keep their length.
        if (s.l1 == 2 && a > 90)
            a -= 10;
        // For a one-digit a, (a / 10) * 10 is 0, so a becomes x.
        a = (a / 10) * 10 + x;
        b = y;
    }
}

} // namespace

OperationSheet singleDigitAddition(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    // option1 gives the largest digit, and a yes in option2 allows zero in both addends.
    const int largest = toWholeNumber(options.option1);
    const bool zeroAllowed = isYes(options.option2);
    LastTwoNumbers lastTwo;
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int a;
        // a avoids zero when zero is not allowed and avoids the last two first addends, while b
        // only avoids zero.
        do
            a = rng.Rastgele(largest + 1);
        while ((!zeroAllowed && a == 0) || lastTwo.isRepeat(a));
        int b;
        do
            b = rng.Rastgele(largest + 1);
        while (!zeroAllowed && b == 0);
        lastTwo.push(a);
        writeStandard(page, slot, a, b, PlusSign);
    }
    page.rule = rule(30, Plus);
    return page;
}

OperationSheet additionBelowTwenty(RandomSource &rng, const Options &, Dialogs &)
{
    OperationSheet page;
    LastTwoNumbers lastTwo;
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int a;
        int b;
        // When Rastgele(4) gives 0, both addends are single digits; otherwise a starts at 10 and b
        // is bounded by 20 - a.
        if (rng.Rastgele(4) == 0) {
            do
                a = rng.Rastgele(9) + 1;
            while (lastTwo.isRepeat(a));
            b = rng.Rastgele(9) + 1;
        } else {
            do
                a = rng.Rastgele(8) + 10;
            while (lastTwo.isRepeat(a));
            b = rng.Rastgele(20 - a) + 1;
            // A second addend of 10 is changed to 9.
            if (b == 10)
                b = 9;
        }
        lastTwo.push(a);
        writeStandard(page, slot, a, b, PlusSign);
    }
    page.rule = rule(40, Plus);
    return page;
}

OperationSheet noCarryAddition(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    // l2 cannot exceed l1, so every lower digit has an upper digit in its column.
    const int l2 = atMost(options.option2, l1);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        Digits upper(l1);
        for (int p = 0; p < l1; ++p) {
            // Digits come from Rastgele(9), and only the leading digit is redrawn when it is zero.
            do
                upper[p] = rng.Rastgele(9);
            while (p == l1 - 1 && upper[p] == 0);
        }
        Digits lower(l2);
        for (int p = 0; p < l2; ++p) {
            // Each lower digit is bounded by 10 minus the upper digit in its column, which keeps
            // the columns from carrying.
            const int limit = 10 - upper[p];
            do {
                lower[p] = rng.Rastgele(limit);
                // A zero gets one redraw, which makes zeros rarer; the leading lower digit is
                // redrawn until it is nonzero.
                if (lower[p] == 0)
                    lower[p] = rng.Rastgele(limit);
            } while (p == l2 - 1 && lower[p] == 0);
        }
        writeStandard(page, slot, upper, lower, PlusSign);
    }
    // The rule width grows by 10 for each digit of the first addend, so l1 = 3 gives 52.
    page.rule = rule(10 * l1 + 22, Plus);
    return page;
}

OperationSheet carryAddition(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    OperationSheet page;
    CarryOptions s { toWholeNumber(options.option1), 0 };
    s.l2 = atMost(options.option2, s.l1);
    // The three-digit question only matters for two two-digit addends, and the carry question only
    // for a one-digit second addend; otherwise the defaults stand.
    if (s.l1 == 2 && s.l2 == 2)
        s.mayHaveThreeDigits = askYesNo(dialogs, QStringLiteral("İşlem sonucu 3 basamaklı olabilir mi?"));
    if (s.l2 == 1)
        s.sometimesNoCarry = askYesNo(dialogs, QStringLiteral("Bazen eldesiz olmasını ister misiniz?"));
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int a;
        int b;
        carryPair(rng, s, a, b);
        writeStandard(page, slot, a, b, PlusSign);
    }
    page.rule = rule(10 * s.l1 + 22, Plus);
    return page;
}

OperationSheet additionOfMoreThanTwo(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    OperationSheet page;
    const int l = toWholeNumber(options.option1);
    int largest = 0;
    // Only one-digit rows ask for a largest digit, between 2 and 9; any other answer gives 5.
    if (l == 1)
        largest = askNumber(dialogs, QStringLiteral("Tek basamaklı toplama seçtiniz.\n En büyük hangi rakam olsun?"),
                          QStringLiteral("7"), 2, 9, 5);
    const auto noZeros = [&rng, l] {
        int x;
        do
            x = rng.Rastgele(powerOfTen(l));
        while (x == 0);
        return x;
    };
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int a;
        int b;
        int c;
        if (l == 1) {
            // a and b are at least 1, while c may be 0.
            a = rng.Rastgele(largest - 1) + 1;
            b = rng.Rastgele(largest - 1) + 1;
            c = rng.Rastgele(largest + 1);
        } else {
            // Each addend is drawn from Rastgele(10^l) with only zero rejected, so an addend may
            // have fewer than l digits.
            a = noZeros();
            b = noZeros();
            c = noZeros();
        }
        writeRow(page, slot, {a, b, c}, PlusSign);
    }
    // Returns without setting a rule, unlike the other kinds.
    return page;
}

OperationSheet missingTermAddition(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    OperationSheet page;
    CarryOptions s { toWholeNumber(options.option1), 0 };
    s.l2 = atMost(options.option2, s.l1);
    const bool rowForm = isRowForm(options);
    // The row form masks any term with dots; otherwise each addend gets one star per digit.
    const QString m1 = rowForm ? dotMask() : YildizMaskesi(s.l1);
    const QString m2 = rowForm ? dotMask() : YildizMaskesi(s.l2);
    if (s.l1 == 2 && s.l2 == 2)
        s.mayHaveThreeDigits = askYesNo(dialogs, QStringLiteral("İşlem sonucu 3 basamaklı olabilir mi?"));
    // For l1 = 1 this question is not asked, so sometimesNoCarry stays true and carryPair draws b
    // without a forced carry.
    if (s.l1 != 1 && s.l2 == 1)
        s.sometimesNoCarry = askYesNo(dialogs, QStringLiteral("Bazen eldesiz olmasını ister misiniz?"));
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int a;
        int b;
        carryPair(rng, s, a, b);
        QStringList printed{QString::number(a), QString::number(b), QString::number(a + b)};
        int hidden = -1;
        // A draw of 1 hides the first addend, 2 hides the second, and anything else hides the
        // result, leaving hidden at -1. For 47 + 8, case 1 prints {"* *", "8", "55"} with hidden
        // 0.
        switch (rng.Rastgele(3)) {
        case 1:
            printed[hidden = 0] = m1;
            break;
        case 2:
            printed[hidden = 1] = m2;
            break;
        default:
            // A carried sum is one digit longer than the first addend.
            printed[2] = !rowForm && a + b >= powerOfTen(s.l1) ? m1 + QStringLiteral(" *") : m1;
            break;
        }
        writeMissingTerm(page, slot, a, b, hidden, printed, PlusSign);
    }
    page.rule = rule(10 * s.l1 + 22, Plus);
    return page;
}

} // namespace dortislem
