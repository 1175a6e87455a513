/*
 * Random exercise generators for the decimal-number sheets. Each generator starts a sheet from its
 * instruction and fills every slot from `kFirstSlot` to `kLastSlot`. Text kinds write one exercise
 * string per slot through `perSlot`. Fraction kinds write a `FractionCell` through
 * `writeFraction`. Decimals are put together from a whole part (`wholePart`) and a digit string
 * (`OndalikHaneleri`), joined with a comma. `kinds` maps each list entry to its generator, and
 * `generate` runs the entry named by the options. All draws come from the one `RandomSource`, so
 * the same source state gives the same sheet.
 */
#include "topics/ondalik/generators.h"

#include "core/errors.h"
#include "core/random.h"

namespace ondalik {

using namespace SlotField;

namespace {

QString num(int value)
{
    return QString::number(value);
}

// For example, e = 3 gives 1000; an e of 0 or below gives 1.
int power10(int e)
{
    int p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

// For example, 12 and "075" give "12,075". The digits are kept as given, so their leading zeros
// stay.
QString decimal(int whole, const QString &digits)
{
    return num(whole) + QLatin1Char(',') + digits;
}

// Whole part 0, 1..9 or 1..99, each with one chance in three. Sheets that
// must not start from 0 pass 1 as the value for the first case.
int wholePart(RandomSource &rng, int zeroCase, int smallRange, int largeRange)
{
    switch (rng.Rastgele(3)) {
    case 0:
        return zeroCase;
    case 1:
        return rng.Rastgele(smallRange) + 1;
    default:
        return rng.Rastgele(largeRange) + 1;
    }
}

Sheet textSheet(const QString &instruction)
{
    return makeSlotSheet(instruction);
}

QString additionText(RandomSource &rng)
{
    const QString d1 = RastgeleOndalik(rng);
    const QString d2 = RastgeleOndalik(rng);
    const QString d3 = RastgeleOndalik(rng);
    // A coin draw chooses between the small and the large range for the whole-number term.
    const int W = rng.Rastgele(2) == 1 ? rng.Rastgele(9) + 1 : rng.Rastgele(99) + 1;
    const QString w = num(W);
    QStringList terms;
    // Cases 1 to 5 mix one whole number into two or three terms, and cases 6 to 8 add three
    // decimals. Every other case falls to two decimals, so that form has five of the thirteen
    // cases.
    switch (rng.Rastgele(13) + 1) {
    case 1: terms = {w, d1}; break;
    case 2: terms = {d1, w}; break;
    case 3: terms = {w, d1, d2}; break;
    case 4: terms = {d1, w, d2}; break;
    case 5: terms = {d1, d2, w}; break;
    case 6:
    case 7:
    case 8: terms = {d1, d2, d3}; break;
    default: terms = {d1, d2}; break;
    }
    // For example, "3 + 4,25 =". The key's operation parser needs the closing " =" to read the
    // exercise.
    return terms.join(QStringLiteral(" + ")) + QStringLiteral(" =");
}

// The second number's whole part lies below the first's, so every result is positive.
QString subtractionText(RandomSource &rng)
{
    // The zero case yields 1 here, so w1 is never 0 and `Rastgele(w1)` always has a range to draw
    // w2 from.
    const int w1 = wholePart(rng, 1, 9, 99);
    const QString d1 = decimal(w1, OndalikHaneleri(rng, rng.Rastgele(3) + 1));
    const int w2 = rng.Rastgele(w1);
    const QString d2 = decimal(w2, OndalikHaneleri(rng, rng.Rastgele(3) + 1));
    const QString minus = QStringLiteral(" - ");
    // In case 1 the whole number is at least w2 + 1, so it exceeds d2. In case 2 the subtrahend is
    // at most w1, while d1 is w1 plus nonzero digits. Cases 3 to 5 subtract d2 from d1.
    switch (rng.Rastgele(5) + 1) {
    case 1:
        return num(rng.Rastgele(20) + w2 + 1) + minus + d2 + QStringLiteral(" =");
    case 2:
        return d1 + minus + num(rng.Rastgele(w1) + 1) + QStringLiteral(" =");
    default:
        return d1 + minus + d2 + QStringLiteral(" =");
    }
}

QString productText(RandomSource &rng, const QString &sign)
{
    // d1 has two or three places and d2 one or two, so an exact product has at most five places.
    // Division uses the same shapes with "÷", so its quotients need not terminate, and the key
    // rounds those.
    const int w1 = wholePart(rng, 1, 9, 20);
    const QString d1 = decimal(w1, OndalikHaneleri(rng, rng.Rastgele(2) + 2));
    const int w2 = rng.Rastgele(w1) + 1;
    const QString d2 = decimal(w2, OndalikHaneleri(rng, rng.Rastgele(2) + 1));
    switch (rng.Rastgele(5) + 1) {
    case 1:
        return num(rng.Rastgele(100) + w2 + 2) + sign + d2 + QStringLiteral(" =");
    case 2:
        return d1 + sign + num(rng.Rastgele(w1) + 2) + QStringLiteral(" =");
    default:
        return d1 + sign + d2 + QStringLiteral(" =");
    }
}

// The exercise is called once per slot, in slot order, so the random draws are taken slot by slot.
template <typename Exercise>
Sheet perSlot(const QString &instruction, Exercise exercise)
{
    Sheet sheet = textSheet(instruction);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        sheet.SoruMetinleri(Metin, slot) = exercise();
    return sheet;
}

Sheet fractionSheet(const QString &instruction, RandomSource &rng, FractionCell (*fraction)(RandomSource &))
{
    Sheet sheet = textSheet(instruction);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        writeFraction(sheet.SoruMetinleri, slot, fraction(rng));
        sheet.SoruMetinleri(Metin, slot) = QStringLiteral(" ");
    }
    return sheet;
}

// A decimal fraction over 10, 100 or 1000 whose numerator has at most D ≤ P digits.
FractionCell decimalFraction(RandomSource &rng)
{
    // For example, P = 2 gives denominator 100, and D of 1 or 2 keeps the numerator below 10 or
    // below 100, such as 7/100 or 45/100. A drawn 0 becomes 1, so the fraction is never zero.
    const int P = rng.Rastgele(3) + 1;
    const int D = rng.Rastgele(P) + 1;
    FractionCell k;
    k.denominator = power10(P);
    k.numerator = rng.Rastgele(power10(D));
    if (k.numerator == 0)
        k.numerator = 1;
    k.whole = wholePart(rng, 0, 9, 99);
    return k;
}

// Denominators whose only prime factors are 2 and 5, so the decimal terminates.
FractionCell terminatingFraction(RandomSource &rng)
{
    // The numerator runs from 1 to the denominator minus 1, so each fraction is proper. For
    // example, 3/4 becomes 0,75. The draw of 7 matches the table's seven entries.
    static const int denominators[] = {2, 4, 5, 25, 50, 125, 250};
    FractionCell k;
    k.whole = wholePart(rng, 0, 9, 99);
    k.denominator = denominators[rng.Rastgele(7)];
    k.numerator = rng.Rastgele(k.denominator - 1) + 1;
    return k;
}

} // namespace

QString OndalikHaneleri(RandomSource &rng, int P)
{
    // The range is drawn first, which makes short values frequent.
    const int e = P == 1 ? 1 : rng.Rastgele(P) + 1;
    int d = rng.Rastgele(power10(e));
    if (d == 0)
        d = 1;
    // d is below 10^e and e is at most P, so the padding only adds zeros and never makes the
    // string longer than P digits.
    return num(d).rightJustified(P, QLatin1Char('0'));
}

QString RastgeleOndalik(RandomSource &rng)
{
    const int w = wholePart(rng, 0, 9, 99);
    // Each call draws its own number of places, from 1 to 3.
    return decimal(w, OndalikHaneleri(rng, rng.Rastgele(3) + 1));
}

// Each instruction string here must stay identical to the key's list in `kindOf`, because the key
// chooses its answer kind by the instruction text alone.
Sheet generateAddition(RandomSource &rng)
{
    return perSlot(QStringLiteral("Aşağıdaki Toplama İşlemlerini Yapınız"), [&] { return additionText(rng); });
}

Sheet generateSubtraction(RandomSource &rng)
{
    return perSlot(QStringLiteral("Aşağıdaki Çıkarma İşlemlerini Yapınız"), [&] { return subtractionText(rng); });
}

Sheet generateMultiplication(RandomSource &rng)
{
    return perSlot(QStringLiteral("Aşağıdaki Çarpma İşlemlerini Yapınız"),
                   [&] { return productText(rng, QStringLiteral(" x ")); });
}

Sheet generateDivision(RandomSource &rng)
{
    return perSlot(QStringLiteral("Aşağıdaki Bölme İşlemlerini Yapınız"),
                   [&] { return productText(rng, QStringLiteral(" ÷ ")); });
}

Sheet generateReading(RandomSource &rng)
{
    return perSlot(QStringLiteral("Aşağıdaki Ondalık Sayıların Okunuşunu Yazınız"), [&] { return RastgeleOndalik(rng); });
}

Sheet generateToFractionConversion(RandomSource &rng)
{
    return perSlot(QStringLiteral("Aşağıdaki Ondalık Sayıları Kesre Çevriniz."), [&] { return RastgeleOndalik(rng); });
}

Sheet generateConversionEasy(RandomSource &rng)
{
    return fractionSheet(QStringLiteral("Aşağıdaki Ondalık Kesirleri Ondalık Sayıya Çevriniz."), rng, decimalFraction);
}

Sheet generateConversionHard(RandomSource &rng)
{
    return fractionSheet(QStringLiteral("Aşağıdaki Kesirleri Ondalık Sayıya Çevriniz."), rng, terminatingFraction);
}

Sheet generateOrdering(RandomSource &rng)
{
    // One direction for the whole sheet, chosen before the first slot.
    Sheet sheet = textSheet(rng.Rastgele(2) == 1
                                ? QStringLiteral("Ondalık Sayıları Büyükten Küçüğe Doğru Sıralayınız.")
                                : QStringLiteral("Ondalık Sayıları Küçükten Büyüğe Doğru Sıralayınız."));
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        QStringList numbers;
        for (int i = 0; i < 4; ++i)
            numbers << RastgeleOndalik(rng);
        // The five-space joiner is also the key's split string for ordering answers. Changing it
        // here breaks the key.
        sheet.SoruMetinleri(Metin, slot) = numbers.join(QStringLiteral("     "));
    }
    return sheet;
}

Sheet generateComparison(RandomSource &rng)
{
    return perSlot(QStringLiteral("Ondalık Sayıları Karşılaştırınız."), [&] {
        const QString left = RastgeleOndalik(rng);
        // The gap string must equal the key's `kComparisonGap`, which splits the two numbers apart
        // and places the sign.
        return left + QStringLiteral(" ....... ") + RastgeleOndalik(rng);
    });
}

const KindTable<Options> &kinds()
{
    // The entries appear in this order in `ComboBox1`. Only the two conversion kinds carry
    // `FractionForm`.
    static const KindTable<Options> table = {
        {{QStringLiteral("Ondalık Sayılarla Toplama")}, sheetOf<generateAddition>},
        {{QStringLiteral("Ondalık Sayılarla Çıkarma")}, sheetOf<generateSubtraction>},
        {{QStringLiteral("Ondalık Sayılarla Çarpma")}, sheetOf<generateMultiplication>},
        {{QStringLiteral("Ondalık Sayılarla Bölme")}, sheetOf<generateDivision>},
        {{QStringLiteral("Ondalık Sayı Okuma")}, sheetOf<generateReading>},
        {{QStringLiteral("Ondalık Sayıya Çevirme (Kolay)")}, sheetOf<generateConversionEasy>, FractionForm},
        {{QStringLiteral("Ondalık Sayıya Çevirme (Zor)")}, sheetOf<generateConversionHard>, FractionForm},
        {{QStringLiteral("Ondalık Sayıyı Kesre Çevirme")}, sheetOf<generateToFractionConversion>},
        {{QStringLiteral("Ondalık Sayı Sıralama")}, sheetOf<generateOrdering>},
        {{QStringLiteral("Ondalık Sayı Karşılaştırma")}, sheetOf<generateComparison>},
    };
    return table;
}

QStringList operationItems()
{
    return kinds().items();
}

bool isFractionForm(const QString &operation)
{
    // An operation that names no kind counts as not fraction-form.
    const ExerciseKind *k = kinds().find({operation});
    return k && k->has(FractionForm);
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    return kinds().run({options.operation}, rng, options, dialogs);
}

} // namespace ondalik
