/*
 * Builds measure conversion sheets. Each level function draws a kind number with Rastgele and then
 * builds the exercise text through single, sum or divided. exerciseSheet calls one such maker 48
 * times to fill both columns of a two-field line table under a fixed instruction. kinds() pairs
 * each measure and level text with its generator, and generate looks up the window's pair in that
 * table. Because every draw happens in a fixed order, the same random sequence always gives the
 * same sheet.
 */
#include "topics/olculer/generators.h"
#include "topics/olculer/generators_common.h"

#include "core/random.h"
#include "core/sheet/linepage.h"

namespace olculer {

using namespace detail;

namespace {

// (R(range) + 1) × factor, then the unit text.
QString single(RandomSource &rng, int range, int factor, const QString &rest)
{
    // The factor keeps the amount a whole multiple of the target unit: range 100, factor 1000 and
    // a draw of 4 give (4 + 1) × 1000 = 5000, so "5000 g = ........ kg" has a whole answer.
    const int a = (rng.Rastgele(range) + 1) * factor;
    return n(a) + rest;
}

// a = R(aRange) + 1, b = R(bRange) + 1: a, the middle text, b, the end text.
QString sum(RandomSource &rng, int aRange, int bRange, const QString &middle, const QString &end)
{
    // a is drawn before b into named variables because C++ leaves the order in which the operands
    // of + are evaluated unspecified, and that order would change which number gets which draw.
    const int a = rng.Rastgele(aRange) + 1;
    const int b = rng.Rastgele(bRange) + 1;
    return n(a) + middle + n(b) + end;
}

// a = R(aRange) + 1, b = R(bRange) + 1: the amount factor × a + b, then the text.
QString divided(RandomSource &rng, int aRange, int bRange, int factor, const QString &rest)
{
    const int a = rng.Rastgele(aRange) + 1;
    const int b = rng.Rastgele(bRange) + 1;
    // The amount is shown only as a total for the student to split: factor 1000, a = 3, b = 250
    // gives "3250 g = ........ kg + ........ g".
    return n(factor * a + b) + rest;
}

} // namespace

QString &exercise(QuestionTable &table, int i)
{
    const int column = i <= RowsPerColumn ? 0 : 1;
    // Returns a reference to the slot, so assigning to the result writes the text into the table.
    return lineQuestion(table, LineTable::TwoFields, column, i - column * RowsPerColumn);
}

QString massEasy(RandomSource &rng)
{
    // The kind draw plus 1 picks one of five cases; the fifth value reaches the default case, the
    // half question.
    switch (rng.Rastgele(5) + 1) {
    case 1: return single(rng, 100, 1, QStringLiteral(" kg = ........ g "));
    case 2: return single(rng, 100, 1000, QStringLiteral(" g = ........ kg "));
    case 3: return sum(rng, 10, 1000, QStringLiteral(" kg + "), QStringLiteral(" g = ........ g "));
    case 4: return divided(rng, 10, 1000, 1000, QStringLiteral(" g = ........ kg + ........ g "));
    default: return single(rng, 10, 1, QStringLiteral(" kg'ın yarısı kaç g'dır?"));
    }
}

QString massHard(RandomSource &rng)
{
    // Six kinds, the same as the easy mass level but in tonnes and kilograms, with the sixth value
    // in the default case.
    switch (rng.Rastgele(6) + 1) {
    case 1: return single(rng, 100, 1, QStringLiteral(" t = ........ kg "));
    case 2: return single(rng, 100, 1000, QStringLiteral(" kg = ........ t "));
    case 3: return sum(rng, 10, 1000, QStringLiteral(" t + "), QStringLiteral(" kg = ........ kg "));
    case 4: return divided(rng, 10, 1000, 1000, QStringLiteral(" kg = ........ t + ........ kg "));
    case 5: return single(rng, 10, 1, QStringLiteral(" kg'ın yarısı kaç g'dır?"));
    default: return single(rng, 10, 1, QStringLiteral(" t'un yarısı kaç kg'dır?"));
    }
}

QString timeEasy(RandomSource &rng)
{
    // Eight kinds; sums and splits draw a at most 9 and the minutes at most 59, so the minute part
    // stays below an hour.
    switch (rng.Rastgele(8) + 1) {
    case 1: return single(rng, 10, 1, QStringLiteral(" gün = ........ saat "));
    case 2: return single(rng, 10, 24, QStringLiteral(" saat = ........ gün "));
    case 3: return single(rng, 10, 1, QStringLiteral(" saat = ........ dakika "));
    case 4: return single(rng, 10, 60, QStringLiteral(" dakika = ........ saat "));
    case 5: return sum(rng, 9, 59, QStringLiteral(" saat + "), QStringLiteral(" dakika = ........ dakika "));
    case 6: return divided(rng, 9, 59, 60, QStringLiteral(" dakika = ........ saat + ........ dakika "));
    case 7: return single(rng, 9, 1, QStringLiteral(" saatin yarısı kaç dakikadır?"));
    default: return single(rng, 9, 1, QStringLiteral(" günün yarısı kaç saattir?"));
    }
}

QString timeHard(RandomSource &rng)
{
    // Eighteen kinds covering seconds to years; month-to-day conversions use multiples of 30 and
    // week-to-day conversions multiples of 7.
    switch (rng.Rastgele(18) + 1) {
    case 1: return single(rng, 10, 1, QStringLiteral(" gün = ........ sa "));
    case 2: return single(rng, 10, 24, QStringLiteral(" sa = ........ gün "));
    case 3: return single(rng, 10, 1, QStringLiteral(" sa = ........ dk "));
    case 4: return single(rng, 10, 60, QStringLiteral(" dk = ........ sa "));
    case 5: return single(rng, 10, 1, QStringLiteral(" dk = ........ sn "));
    case 6: return single(rng, 10, 60, QStringLiteral(" sn = ........ dk "));
    case 7: return single(rng, 10, 1, QStringLiteral(" sa = ........ sn "));
    // The sheet asks for multiples of 1440 seconds here, not of 3600.
    case 8: return single(rng, 10, 1440, QStringLiteral(" sn = ........ sa "));
    case 9: return single(rng, 10, 1, QStringLiteral(" yıl = ........ ay "));
    case 10: return single(rng, 10, 12, QStringLiteral(" ay = ........ yıl "));
    case 11: return single(rng, 10, 1, QStringLiteral(" ay = ........ gün "));
    case 12: return single(rng, 10, 30, QStringLiteral(" gün = ........ ay "));
    case 13: return single(rng, 10, 1, QStringLiteral(" hafta = ........ gün "));
    case 14: return single(rng, 10, 7, QStringLiteral(" gün = ........ hafta "));
    case 15: return sum(rng, 9, 23, QStringLiteral(" gün + "), QStringLiteral(" sa = ........ sa "));
    case 16: return divided(rng, 9, 29, 30, QStringLiteral(" gün = ........ ay + ........ gün "));
    case 17: return single(rng, 9, 1, QStringLiteral(" ayın yarısı kaç gündür?"));
    default: return single(rng, 9, 1, QStringLiteral(" yılın yarısı kaç gündür?"));
    }
}

QString liquidEasy(RandomSource &rng)
{
    // Five kinds that match the easy mass level with L and mL in place of kg and g.
    switch (rng.Rastgele(5) + 1) {
    case 1: return single(rng, 100, 1, QStringLiteral(" L = ........ mL "));
    case 2: return single(rng, 100, 1000, QStringLiteral(" mL = ........ L "));
    case 3: return sum(rng, 10, 1000, QStringLiteral(" L + "), QStringLiteral(" mL = ........ mL "));
    case 4: return divided(rng, 10, 1000, 1000, QStringLiteral(" mL = ........ L + ........ mL "));
    default: return single(rng, 10, 1, QStringLiteral(" L'nin yarısı kaç mL'dir?"));
    }
}

namespace {

using ExerciseMaker = QString (*)(RandomSource &);

Sheet exerciseSheet(RandomSource &rng, ExerciseMaker make)
{
    // The instruction is the same for every measure and level; only the maker changes.
    Sheet sheet{makeLineTable(LineTable::TwoFields), QStringLiteral("Aşağıdaki alıştırmaları yapınız.")};
    // Exercises are drawn in sheet order, so 1..24 fill the left column top to bottom before
    // 25..48 fill the right.
    for (int i = 1; i <= ExerciseCount; ++i)
        exercise(sheet.SoruMetinleri, i) = make(rng);
    return sheet;
}

} // namespace

// The options and dialogs are unused here because the kind is fixed by which generator kinds()
// picked.
Sheet generateLengthEasy(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, lengthEasy);
}

Sheet generateLengthMedium(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, lengthMedium);
}

Sheet generateLengthHard(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, lengthHard);
}

Sheet generateMassEasy(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, massEasy);
}

Sheet generateMassHard(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, massHard);
}

Sheet generateTimeEasy(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, timeEasy);
}

Sheet generateTimeHard(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, timeHard);
}

Sheet generateLiquidEasy(RandomSource &rng, const Options &, Dialogs &)
{
    return exerciseSheet(rng, liquidEasy);
}

const KindTable<Options> &kinds()
{
    // These texts are rebuilt on every call, but only the first call uses them, when the static
    // table is initialised.
    const QString length = QStringLiteral("Uzunluk Ölçüleri");
    const QString time = QStringLiteral("Zaman Ölçüleri");
    const QString mass = QStringLiteral("Kütle Ölçüleri");
    const QString liquid = QStringLiteral("Sıvı Ölçüleri");
    const QString easy = QStringLiteral("Basit");
    const QString medium = QStringLiteral("Orta");
    const QString hard = QStringLiteral("Zor");
    // Time and mass have no medium level and liquid has only the easy one, so a pair such as
    // liquid with Zor finds no entry and gives no sheet.
    static const KindTable<Options> table = {
        {{length, easy}, generateLengthEasy}, {{length, medium}, generateLengthMedium},
        {{length, hard}, generateLengthHard}, {{time, easy}, generateTimeEasy},
        {{time, hard}, generateTimeHard},     {{mass, easy}, generateMassEasy},
        {{mass, hard}, generateMassHard},     {{liquid, easy}, generateLiquidEasy},
    };
    return table;
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    // The options serve as the lookup key and are also passed on to the generator that is found.
    return kinds().run({options.measure, options.levelName}, rng, options, dialogs);
}

} // namespace olculer
