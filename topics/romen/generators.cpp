/*
 * Draws the Roman numeral exercises. largestItems feeds the window's list, generate turns the
 * chosen largest number into 100 random additions and subtractions, and romanNumeral writes each
 * term, so every term must stay within 1..20.
 */
#include "topics/romen/generators.h"

#include "core/errors.h"
#include "core/random.h"

namespace romen {

const QStringList &largestItems()
{
    static const QStringList items{QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")};
    return items;
}

QString romanNumeral(int value)
{
    static const char *const digitList[] = {"I",   "II",   "III",   "IV",  "V",   "VI",   "VII",
                                           "VIII", "IX",  "X",     "XI",  "XII", "XIII", "XIV",
                                           "XV",  "XVI",  "XVII", "XVIII", "XIX", "XX"};
    // The table holds exactly I..XX, so index value - 1 is only read for values 1..20.
    if (value < 1 || value > 20)
        return {};
    return QString::fromLatin1(digitList[value - 1]);
}

Sheet generate(RandomSource &rng, const Options &options, Dialogs &)
{
    QuestionTable table(1, SlotCount);
    const int M = toWholeNumber(options.largest);
    // The numerals go to 20; the list offers 10, 15 and 20.
    if (M < 2 || M > 20)
        throw ConversionError(QStringLiteral("\"%1\" en büyük sayı olamaz.").arg(options.largest));
    for (int k = 1; k <= QuestionCount; ++k) {
        if (rng.Rastgele(2) == 0) {
            // 3 * M / 4 is integer division: 7 for M = 10, 11 for M = 15 and 15 for M = 20. The
            // second addend's bound, M - a, then depends on the first addend.
            const int a = rng.Rastgele(3 * M / 4) + 1;
            const int b = rng.Rastgele(M - a) + 1;
            table(0, k) = romanNumeral(a) + QStringLiteral(" + ") + romanNumeral(b) + QStringLiteral(" =");
        } else {
            const int a = rng.Rastgele(M - 1) + 2;
            const int b = rng.Rastgele(a - 1) + 1;
            table(0, k) = romanNumeral(a) + QStringLiteral(" - ") + romanNumeral(b) + QStringLiteral(" =");
        }
    }
    return Sheet{table, {}};
}

} // namespace romen
