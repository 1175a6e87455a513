/*
 * Draws the subtraction sheets, filling the 100 slots in slot order. Most generators build the
 * minuend and subtrahend as digit vectors, units first, so back() is the leading digit. They write
 * them with writeStandard, or with writeMissingTerm and one part masked. The subtrahend's length
 * comes from atMost on the second option and the minuend's length. When both lengths are equal,
 * leadingDigits or an inline redraw keeps the minuend the larger number.
 */
#include "topics/dortislem/generators_common.h"

#include "core/errors.h"
#include "core/random.h"

namespace dortislem {

namespace {

const QString Minus = QStringLiteral("-");

// Leading digits of a minuend and a subtrahend of equal length: the
// subtrahend's is drawn again when it is not smaller, and both once more when
// they came out equal. Both can still end as 5; a subtrahend that is then the
// larger number loses one from its leading digit, so no difference is negative.
void leadingDigits(RandomSource &rng, Digits &upper, Digits &lower)
{
    // These are references, so the redraws below change the leading digits inside both vectors.
    int &a = upper.back();
    int &b = lower.back();
    // A subtrahend digit not below the minuend's is redrawn as 1..a. If it matches again, a
    // becomes 5..9 and b becomes 1..5.
    if (b >= a) {
        b = rng.Rastgele(a) + 1;
        if (b == a) {
            a = rng.Rastgele(5) + 5;
            b = rng.Rastgele(5) + 1;
        }
    }
    // Example: minuend 512 and subtrahend 538 make the subtrahend 438.
    if (digitsValue(upper) < digitsValue(lower))
        b = a - 1;
}

// Digits 0..8 with a non-zero leading digit.
Digits subtrahend(RandomSource &rng, int length)
{
    Digits lower(length);
    for (int p = 0; p < length; ++p)
        lower[p] = rng.Rastgele(9);
    if (lower.back() == 0)
        lower.back() = rng.Rastgele(9) + 1;
    return lower;
}

} // namespace

OperationSheet singleDigitSubtraction(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int largest = toWholeNumber(options.option1);
    const bool zeroAllowed = isYes(options.option2);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int a;
        int b;
        // Up to 5, a is 2..largest and b is 1..a, so the difference is 0..a-1.
        if (largest <= 5) {
            a = rng.Rastgele(largest - 1) + 2;
            b = rng.Rastgele(a) + 1;
        } else if (zeroAllowed) {
            a = rng.Rastgele(largest + 1);
            // A minuend of 0..2 is drawn once more, which makes small minuends rarer.
            if (a <= 2)
                a = rng.Rastgele(largest + 1);
            if (a == 0) {
                b = 0;
            } else {
                // b is 0..a. A b equal to a, and then a b of 0, each get one more draw, so either
                // can still remain.
                b = rng.Rastgele(a + 1);
                if (b == a)
                    b = rng.Rastgele(a + 1);
                if (b == 0)
                    b = rng.Rastgele(a + 1);
            }
        } else {
            a = rng.Rastgele(largest) + 1;
            if (a <= 2)
                a = rng.Rastgele(largest) + 1;
            // The minuend is 1..largest and the subtrahend 1..a, so zero is never written.
            b = a == 1 ? 1 : rng.Rastgele(a) + 1;
        }
        writeStandard(page, slot, a, b, MinusSign);
    }
    page.rule = rule(30, Minus);
    return page;
}

OperationSheet subtractionBelowTwenty(RandomSource &rng, const Options &, Dialogs &)
{
    OperationSheet page;
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int a;
        // The minuend is 10..19 and the subtrahend 1..9.
        do
            a = rng.Rastgele(20);
        while (a < 10);
        const int b = rng.Rastgele(9) + 1;
        writeStandard(page, slot, a, b, MinusSign);
    }
    page.rule = rule(40, Minus);
    return page;
}

OperationSheet subtractionWithoutRegrouping(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    const int l2 = atMost(options.option2, l1);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        Digits upper(l1);
        for (int p = 0; p < l1; ++p)
            upper[p] = rng.Rastgele(9) + 1;
        // A units digit of 1 leaves the subtrahend only 1 to take away.
        if (upper[0] == 1)
            upper[0] = 3;
        Digits lower(l2);
        for (int p = 0; p < l2; ++p)
            lower[p] = rng.Rastgele(upper[p]) + 1;
        writeStandard(page, slot, upper, lower, MinusSign);
    }
    page.rule = rule(10 * l1 + 22, Minus);
    return page;
}

OperationSheet subtractionWithRegrouping(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    const int l2 = atMost(options.option2, l1);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        Digits upper(l1);
        for (int p = 0; p < l1; ++p)
            upper[p] = rng.Rastgele(10);
        if (upper.back() == 0)
            upper.back() = 1;
        Digits lower(l2);
        for (int p = 0; p < l2; ++p)
            lower[p] = rng.Rastgele(10);
        if (lower.back() == 0)
            lower.back() = 1;
        // With equal lengths the leading digits become 3..9 over 1..(upper-1), so the minuend
        // stays larger.
        if (l1 == l2) {
            upper.back() = rng.Rastgele(7) + 3;
            lower.back() = rng.Rastgele(upper.back() - 1) + 1;
        }
        // The units column always needs a borrow.
        if (upper[0] >= lower[0]) {
            // Units of 0..4 over 5..9 make the minuend's units digit the smaller one. Example: 42
            // - 18.
            upper[0] = rng.Rastgele(5);
            lower[0] = rng.Rastgele(5) + 5;
        }
        writeStandard(page, slot, upper, lower, MinusSign);
    }
    page.rule = rule(10 * l1 + 22, Minus);
    return page;
}

OperationSheet manyZerosSubtraction(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    const int l2 = atMost(options.option2, l1);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        Digits upper(l1);
        for (int p = 0; p < l1; ++p)
            upper[p] = rng.Rastgele(4) == 1 ? rng.Rastgele(9) + 1 : 0;
        if (upper.back() == 0)
            upper.back() = rng.Rastgele(9) + 1;
        Digits lower = subtrahend(rng, l2);
        if (l1 == l2)
            leadingDigits(rng, upper, lower);
        writeStandard(page, slot, upper, lower, MinusSign);
    }
    page.rule = rule(10 * l1 + 22, Minus);
    return page;
}

OperationSheet missingTermSubtraction(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    const int l2 = atMost(options.option2, l1);
    const bool rowForm = isRowForm(options);
    const QString m1 = rowForm ? dotMask() : YildizMaskesi(l1);
    const QString m2 = rowForm ? dotMask() : YildizMaskesi(l2);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        Digits upper(l1);
        for (int p = 0; p < l1; ++p)
            upper[p] = rng.Rastgele(9) + 1;
        Digits lower = subtrahend(rng, l2);
        if (l1 == l2)
            leadingDigits(rng, upper, lower);
        // leadingDigits has made the minuend at least the subtrahend, so the difference is not
        // negative.
        const int difference = digitsValue(upper) - digitsValue(lower);
        QStringList printed{digitsText(upper), digitsText(lower), QString::number(difference)};
        int hidden = -1;
        switch (rng.Rastgele(3)) {
        case 1:
            printed[hidden = 0] = m1;
            break;
        case 2:
            printed[hidden = 1] = m2;
            break;
        default:
            // On the column form the result's mask has one star per digit of the difference. On
            // the row form it uses the same dot mask as the terms.
            printed[2] = rowForm ? m1 : YildizMaskesi(digitCount(difference));
            break;
        }
        writeMissingTerm(page, slot, digitsValue(upper), digitsValue(lower), hidden, printed, MinusSign);
    }
    page.rule = rule(10 * l1 + 22, Minus);
    return page;
}

} // namespace dortislem
