/*
 * Draws the multiplication and division sheets. Each generator reads option1 and option2 as whole
 * numbers or as yes/no. It draws one question for each of the 100 slots in slot order and writes
 * it with writeStandard, or with writeMissingTerm for the missing-term kind. Questions to the user
 * through Dialogs (largest digit, largest divisor, remainder or not) are all asked before the
 * first draw. Most multiplication generators size the column form's rule line at 10 pixels per
 * digit plus 22. The division and shortcut generators leave the rule unset.
 */
#include "topics/dortislem/generators_common.h"

#include "core/brand.h"
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"

#include <algorithm>

namespace dortislem {

namespace {

const QString Times = QStringLiteral("x");

// First factor of the times tables: 0..10 with zeros, 2..10 without.
int tableFactor(RandomSource &rng, bool zeroAllowed)
{
    // Zeros allowed gives 0..10. Without zeros the factor is 2..10, so neither 0 nor 1 appears.
    return zeroAllowed ? rng.Rastgele(11) : rng.Rastgele(9) + 2;
}

// Digits up to largest, units first, the leading one not 0.
int smallDigits(RandomSource &rng, int length, int largest)
{
    Digits b(length);
    // The leading digit is 1..largest and the others are 0..largest. Example: length 2 with
    // largest 5 can give a tens digit of 3 and a units digit of 0, which is 30.
    for (int p = 0; p < length; ++p)
        b[p] = p == length - 1 ? rng.Rastgele(largest) + 1 : rng.Rastgele(largest + 1);
    return digitsValue(b);
}

// The larger factor goes on top (the second one when they are equal).
void writeLargerOnTop(OperationSheet &page, int slot, int x, int y)
{
    // Example: x 4 and y 12 put 12 on top. With equal factors the second argument's value is on
    // top.
    if (y < x)
        writeStandard(page, slot, x, y, TimesSign);
    else
        writeStandard(page, slot, y, x, TimesSign);
}

bool wantsRemainder(Dialogs &dialogs)
{
    return askYesNo(dialogs, QStringLiteral("Bölmede kalan olsun mu?"));
}

} // namespace

OperationSheet singleDigitMultiplication(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int largest = toWholeNumber(options.option1);
    const bool zeroAllowed = isYes(options.option2);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int a;
        int b;
        // With zeros both factors are 0..largest. Without them the first factor is 1..largest and
        // the second 2..largest, so the second factor is never 0 or 1.
        if (zeroAllowed) {
            a = rng.Rastgele(largest + 1);
            b = rng.Rastgele(largest + 1);
        } else {
            a = rng.Rastgele(largest) + 1;
            b = rng.Rastgele(largest - 1) + 2;
        }
        writeStandard(page, slot, a, b, TimesSign);
    }
    page.rule = rule(30, Times);
    return page;
}

OperationSheet timesTable(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int largest = toWholeNumber(options.option1);
    const bool zeroAllowed = isYes(options.option2);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        const int a = tableFactor(rng, zeroAllowed);
        // The second factor is 2..largest. The first comes from tableFactor.
        const int b = rng.Rastgele(largest - 1) + 2;
        writeStandard(page, slot, a, b, TimesSign);
    }
    page.rule = rule(30, Times);
    return page;
}

OperationSheet timesTableOfOneDigit(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int digitValue = toWholeNumber(options.option1);
    const bool zeroAllowed = isYes(options.option2);
    for (int slot = 1; slot <= kQuestionCount; ++slot)
        writeStandard(page, slot, tableFactor(rng, zeroAllowed), digitValue, TimesSign);
    page.rule = rule(30, Times);
    return page;
}

OperationSheet noCarryMultiplication(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    const int l2 = toWholeNumber(options.option2);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int second;
        int largestDigit;
        // A two-digit second factor has tens 2..4 and ones 0..4. Equal digits are drawn again only
        // once, so they can still match.
        if (l2 == 2) {
            int ones = rng.Rastgele(5);
            int tens = rng.Rastgele(3) + 2;
            if (ones == tens) {
                ones = rng.Rastgele(5);
                tens = rng.Rastgele(3) + 2;
            }
            second = 10 * tens + ones;
            largestDigit = std::max(tens, ones);
        } else {
            second = rng.Rastgele(3) + 2;
            largestDigit = second;
        }
        // Leading digit first here: every digit times the largest digit of
        // the second factor stays below 10, so no partial product carries.
        int first = 0;
        // Each digit is drawn until its product with largestDigit is at most 9, and the leading
        // digit until it is also not 0. Example: second factor 43 gives largestDigit 4, so the
        // digits are 0..2 and the leading digit is 1..2, as in 212 × 43.
        for (int p = l1 - 1; p >= 0; --p) {
            int g;
            do
                g = rng.Rastgele(10);
            while (g * largestDigit > 9 || (p == l1 - 1 && g == 0));
            first = first * 10 + g;
        }
        writeStandard(page, slot, first, second, TimesSign);
    }
    // Example: a three-digit first factor gives a rule 52 pixels wide.
    page.rule = rule(10 * l1 + 22, Times);
    return page;
}

OperationSheet carryMultiplicationBySingleDigit(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    const int largest = toWholeNumber(options.option2);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        const int a = BasamakliSayi(rng, l1);
        const int b = rng.Rastgele(largest - 1) + 2;
        writeStandard(page, slot, a, b, TimesSign);
    }
    page.rule = rule(10 * l1 + 22, Times);
    return page;
}

OperationSheet multiDigitSimpleMultiplication(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    const int l2 = toWholeNumber(options.option2);
    // The user picks the largest digit, from 2 to 9 with 5 as the default. It bounds every digit
    // of both factors.
    const int largestDigit = askNumber(dialogs, QStringLiteral("Çarpma işleminde en büyük rakam kaç olsun?"),
                                     QStringLiteral("5"), 2, 9, 5);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        const int x = smallDigits(rng, l1, largestDigit);
        const int y = smallDigits(rng, l2, largestDigit);
        writeLargerOnTop(page, slot, x, y);
    }
    // The rule is sized by the longer factor, which writeLargerOnTop places on top.
    page.rule = rule(10 * std::max(l1, l2) + 22, Times);
    return page;
}

OperationSheet multiDigitCarryMultiplication(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    const int l2 = toWholeNumber(options.option2);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        const int x = BasamakliSayi(rng, l1);
        const int y = BasamakliSayi(rng, l2);
        writeLargerOnTop(page, slot, x, y);
    }
    page.rule = rule(10 * std::max(l1, l2) + 22, Times);
    return page;
}

OperationSheet shortcutMultiplication(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l = toWholeNumber(options.option1);
    const bool powersOfTenOnly = isYes(options.option2);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        const int a = BasamakliSayi(rng, l);
        const int power = powerOfTen(rng.Rastgele(3) + 1);
        // b is powerOfTen of 1..3 itself, or 1..5 times it when powers alone were not chosen.
        const int b = powersOfTenOnly ? power : (rng.Rastgele(5) + 1) * power;
        writeStandard(page, slot, a, b, TimesSign);
    }
    // No rule is set here, so the rule keeps hasRule false.
    return page;
}

OperationSheet missingTermMultiplication(RandomSource &rng, const Options &options, Dialogs &)
{
    OperationSheet page;
    const int l1 = toWholeNumber(options.option1);
    const int largest = toWholeNumber(options.option2);
    const bool rowForm = isRowForm(options);
    // The row form masks with dots. The column form uses a star per digit of the first factor and
    // a single star for the one-digit second factor.
    const QString m1 = rowForm ? dotMask() : YildizMaskesi(l1);
    const QString m2 = rowForm ? dotMask() : YildizMaskesi(1);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        const int a = BasamakliSayi(rng, l1);
        const int b = rng.Rastgele(largest - 1) + 2;
        QStringList printed{QString::number(a), QString::number(b), QString::number(a * b)};
        int hidden = -1;
        // Value 1 hides the first factor and 2 the second. Value 0 masks the product and leaves
        // hidden at -1, so the result is what is asked.
        switch (rng.Rastgele(3)) {
        case 1:
            printed[hidden = 0] = m1;
            break;
        case 2:
            printed[hidden = 1] = m2;
            break;
        default:
            // A product of at least powerOfTen(l1) gets one more star on the column form. Example:
            // l1 2 with 45 × 3 = 135 prints "* * *".
            printed[2] = !rowForm && a * b >= powerOfTen(l1) ? m1 + QStringLiteral(" *") : m1;
            break;
        }
        writeMissingTerm(page, slot, a, b, hidden, printed, TimesSign);
    }
    page.rule = rule(10 * l1 + 22, Times);
    return page;
}

OperationSheet basicDivision(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    OperationSheet page;
    const int largestDivisor = toWholeNumber(options.option1);
    const int largestQuotient = toWholeNumber(options.option2);
    const bool withRemainder = wantsRemainder(dialogs);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        // The divisor is 2..largestDivisor and the quotient 2..largestQuotient. The remainder,
        // when asked, is 0..divisor-1, so the dividend divides to exactly that quotient. Example:
        // 7, 5 and 3 give 38 ÷ 7.
        const int divisor = rng.Rastgele(largestDivisor - 1) + 2;
        const int quotient = rng.Rastgele(largestQuotient - 1) + 2;
        const int remainder = withRemainder ? rng.Rastgele(divisor) : 0;
        writeStandard(page, slot, divisor * quotient + remainder, divisor, DivideSign);
    }
    return page;
}

OperationSheet advancedDivision(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    OperationSheet page;
    int dividendDigits = toWholeNumber(options.option1);
    int divisorDigits = toWholeNumber(options.option2);
    // Equal digit counts make the dividend one digit longer. A longer divisor is reported, and the
    // counts fall back to 3 and 2.
    if (divisorDigits == dividendDigits)
        ++dividendDigits;
    if (dividendDigits < divisorDigits) {
        dialogs.notice(applicationTitle(),
                       QStringLiteral("Böleni bölünenden büyük seçmeye çalışıyorunuz!\nBir daha olmasın. :)"));
        dividendDigits = 3;
        divisorDigits = 2;
    }
    int largestDivisor = 0;
    if (divisorDigits == 1)
        largestDivisor = askNumber(dialogs, QStringLiteral("Bölen sayının değeri en fazla kaç olsun?"),
                               QStringLiteral("5"), 2, 9, 5);
    const bool withRemainder = wantsRemainder(dialogs);
    for (int slot = 1; slot <= kQuestionCount; ++slot) {
        int divisor;
        // Draws 2..powerOfTen(divisorDigits)-1 until the value has divisorDigits digits. For one
        // digit this draw is still made and then replaced by 2..largestDivisor.
        do
            divisor = rng.Rastgele(powerOfTen(divisorDigits) - 2) + 2;
        while (divisor < powerOfTen(divisorDigits - 1));
        if (divisorDigits == 1)
            divisor = rng.Rastgele(largestDivisor - 1) + 2;
        const int x = BasamakliSayi(rng, dividendDigits);
        const int remainder = withRemainder ? rng.Rastgele(divisor) : 0;
        // The dividend is rounded down to a multiple of the divisor, and then the remainder is
        // added. Example: 457 with divisor 23 gives 437, and with remainder 5 it gives 442.
        writeStandard(page, slot, (x / divisor) * divisor + remainder, divisor, DivideSign);
    }
    return page;
}

} // namespace dortislem
