/*
 * Generates the fraction exercise sheets: each generator fills every slot from kFirstSlot to
 * kLastSlot of a fresh slot sheet with a drawn fraction, an exercise text or both. kinds() maps
 * each ComboBox1 item to its generator and turns the ComboBox2 text into a KesirTuru for the kinds
 * marked UsesFractionType. All chance comes from RandomSource::Rastgele(n), which the ranges below
 * treat as 0..n−1. The order of draws is part of each generator's result, because swapping two
 * draws changes which sheet a given random sequence yields. The texts written here are the ones
 * the answer key matches to build its answers.
 */
#include "topics/kesiralistirma/generators.h"

#include "core/errors.h"
#include "core/random.h"

namespace kesiralistirma {

using namespace SlotField;

namespace {

QString num(int value)
{
    return QString::number(value);
}

QString expansionText(int k)
{
    return QStringLiteral("kesrini ") + num(k) + QStringLiteral(" ile genişletiniz.");
}

// Whole part 1..5 and a proper fraction over 2..9, drawn in that order.
FractionCell mixedFraction(RandomSource &rng)
{
    FractionCell k;
    // Rastgele(8) + 2 gives 2..9, and Rastgele(d − 1) + 1 then gives 1..d−1, so the fraction is
    // always proper; e.g. d = 4 allows numerators 1..3.
    k.denominator = rng.Rastgele(8) + 2;
    k.numerator = rng.Rastgele(k.denominator - 1) + 1;
    k.whole = rng.Rastgele(5) + 1;
    return k;
}

// Improper fraction from denominator to 6·denominator − 1; the multiple is drawn before the rest.
FractionCell improperFraction(RandomSource &rng)
{
    FractionCell k;
    k.denominator = rng.Rastgele(8) + 2;
    const int times = rng.Rastgele(5) + 1;
    // The numerator is times·d plus a remainder below d, so its whole part is times; e.g. d = 3
    // and times = 2 give 6..8.
    k.numerator = times * k.denominator + rng.Rastgele(k.denominator);
    return k;
}

// Expands a drawn fraction by a or a·b and asks for the reverse; both
// factors are drawn even when only one is used.
void simplify(RandomSource &rng, QuestionTable &table, int slot, FractionCell k)
{
    const int a = rng.Rastgele(3) + 2;
    const int b = rng.Rastgele(3) + 2;
    // One draw value in five takes the a·b branch and asks for lowest terms; e.g. 2/3 with a = 3
    // and b = 2 becomes 12/18.
    if (rng.Rastgele(5) == 1) {
        k.numerator *= a * b;
        k.denominator *= a * b;
        table(Metin, slot) = QStringLiteral("kesrini en sade hale getiriniz.");
    } else {
        k.numerator *= a;
        k.denominator *= a;
        // The factor a is written into the text, where the answer key reads it back to undo the
        // expansion.
        table(Metin, slot) = QStringLiteral("kesrini ") + num(a) + QStringLiteral(" ile sadeleştiriniz.");
    }
    writeFraction(table, slot, k);
}

Sheet fractionsOnly(RandomSource &rng, KesirTuru type, const QString &instruction)
{
    Sheet sheet = makeSlotSheet(instruction);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        writeFraction(sheet.SoruMetinleri, slot, RastgeleKesir(rng, 8, type));
        // A lone space matches none of the per-slot texts the answer key recognises, so the key
        // takes each slot's kind from the sheet's instruction.
        sheet.SoruMetinleri(Metin, slot) = QStringLiteral(" ");
    }
    return sheet;
}

} // namespace

FractionCell RastgeleKesir(RandomSource &rng, int n, KesirTuru type)
{
    FractionCell k;
    k.denominator = rng.Rastgele(n) + 2;
    if (type == KesirTuru::Bilesik)
        k.numerator = rng.Rastgele(k.denominator) + k.denominator;
    else
        k.numerator = rng.Rastgele(k.denominator - 1) + 1;

    if (type == KesirTuru::TamSayili) {
        k.whole = rng.Rastgele(5) + 1;
    } else if (type == KesirTuru::Karisik) {
        // A Karisik fraction therefore comes out as a mixed number, a proper fraction or an
        // improper one below two wholes.
        if (rng.Rastgele(3) == 1)
            k.whole = rng.Rastgele(5) + 1;
        // The coin for an improper numerator is only tossed for fractions
        // that did not become mixed numbers.
        if (k.whole == 0 && rng.Rastgele(2) == 1)
            k.numerator = rng.Rastgele(k.denominator) + k.denominator;
    }
    return k;
}

QString KesirOkunusu(RandomSource &rng, int numerator, int denominator, int whole)
{
    QString s;
    // e.g. whole 2 with 3 over 4 reads "2 tam 3 bölü 4" or "2 tam 4'de 3"; a zero whole drops the
    // prefix.
    if (whole != 0)
        s = num(whole) + QStringLiteral(" tam ");
    if (rng.Rastgele(2) == 1) {
        s += num(numerator) + QStringLiteral(" bölü ") + num(denominator);
    } else {
        // Only altı and dokuz take the back-vowel suffix.
        const bool back = denominator == 6 || denominator == 9;
        s += num(denominator) + (back ? QStringLiteral("'da ") : QStringLiteral("'de ")) + num(numerator);
    }
    return s;
}

Sheet generateShapeDrawing(RandomSource &rng, KesirTuru type)
{
    return fractionsOnly(rng, type, QStringLiteral("Aşağıdaki kesirlerin şekillerini çiziniz."));
}

Sheet generateFractionReading(RandomSource &rng, KesirTuru type)
{
    return fractionsOnly(rng, type, QStringLiteral("Aşağıdaki kesirlerin okunuşunu yazınız."));
}

Sheet generateFractionWriting(RandomSource &rng, KesirTuru type)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki kesirleri yazınız.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const FractionCell k = RastgeleKesir(rng, 8, type);
        // Only the reading is written and the fraction cells stay empty; the key parses the
        // reading back into whole, numerator and denominator.
        sheet.SoruMetinleri(Metin, slot) = KesirOkunusu(rng, k.numerator, k.denominator, k.whole);
    }
    return sheet;
}

Sheet generateToImproper(RandomSource &rng)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki tam kesirleri bileşik kesre çeviriniz.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        writeFraction(sheet.SoruMetinleri, slot, mixedFraction(rng));
        sheet.SoruMetinleri(Metin, slot) = QStringLiteral(" ");
    }
    return sheet;
}

Sheet generateToMixed(RandomSource &rng)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki bileşik kesirleri tam kesre çeviriniz.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        writeFraction(sheet.SoruMetinleri, slot, improperFraction(rng));
        sheet.SoruMetinleri(Metin, slot) = QStringLiteral(" ");
    }
    return sheet;
}

Sheet generateExpansion(RandomSource &rng, KesirTuru type)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki kesirleri genişletiniz.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        writeFraction(sheet.SoruMetinleri, slot, RastgeleKesir(rng, 8, type));
        // The factor 2..6 lives only in the text; the fraction keeps its drawn terms.
        sheet.SoruMetinleri(Metin, slot) = expansionText(rng.Rastgele(5) + 2);
    }
    return sheet;
}

Sheet generateSimplification(RandomSource &rng, KesirTuru type)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki kesirleri sadeleştiriniz.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        simplify(rng, sheet.SoruMetinleri, slot, RastgeleKesir(rng, 5, type));
    return sheet;
}

Sheet generateMixedExercises(RandomSource &rng, KesirTuru type)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki alıştırmaları yapınız.");
    QuestionTable &t = sheet.SoruMetinleri;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        // Drawn for every slot, used or not, so the sequence does not depend on the exercise.
        const FractionCell k = RastgeleKesir(rng, 8, type);
        // Draw values 1..7 pick the exercise; 7 falls to the default, simplification.
        switch (rng.Rastgele(7) + 1) {
        case 1:
            t(Metin, slot) = QStringLiteral("Kesrinin şeklini çiziniz.");
            writeFraction(t, slot, k);
            break;
        case 2:
            t(Metin, slot) = QStringLiteral("Kesrinin okunuşunu yazınız.");
            writeFraction(t, slot, k);
            break;
        case 3:
            // No fraction cells are written here; the key strips the quotes and parses the
            // reading.
            t(Metin, slot) = QLatin1Char('"') + KesirOkunusu(rng, k.numerator, k.denominator, k.whole) + QLatin1Char('"')
                + QStringLiteral(" kesrini yazınız.");
            break;
        case 4:
            // The two conversions ignore k and draw their own fraction, so they do not follow the
            // chosen fraction type.
            writeFraction(t, slot, mixedFraction(rng));
            t(Metin, slot) = QStringLiteral(" kesrini bileşik kesre çeviriniz.");
            break;
        case 5:
            writeFraction(t, slot, improperFraction(rng));
            t(Metin, slot) = QStringLiteral(" kesrini tam kesre çeviriniz.");
            break;
        case 6:
            t(Metin, slot) = expansionText(rng.Rastgele(5) + 2);
            writeFraction(t, slot, k);
            break;
        default:
            // Simplification also ignores k and draws a fresh fraction with n = 5.
            simplify(rng, t, slot, RastgeleKesir(rng, 5, type));
            break;
        }
    }
    return sheet;
}

namespace {

// The fraction type a kind that uses one reads from the options.
KesirTuru fractionTypeOf(const Options &options)
{
    return fractionTypeFromText(options.fractionType);
}

} // namespace

const KindTable<Options> &kinds()
{
    // Row order is ComboBox1's item order. The two conversions carry no UsesFractionType mark, so
    // no fraction type is converted for them.
    static const KindTable<Options> table = {
        {{QStringLiteral("Karışık Alıştırmalar")}, sheetOf<generateMixedExercises, fractionTypeOf>, UsesFractionType},
        {{QStringLiteral("Şekil Çizme")}, sheetOf<generateShapeDrawing, fractionTypeOf>, UsesFractionType},
        {{QStringLiteral("Kesir Okuma")}, sheetOf<generateFractionReading, fractionTypeOf>, UsesFractionType},
        {{QStringLiteral("Kesir Yazma")}, sheetOf<generateFractionWriting, fractionTypeOf>, UsesFractionType},
        {{QStringLiteral("Bileşik Kesre Çevirme")}, sheetOf<generateToImproper>},
        {{QStringLiteral("Tam Kesre Çevirme")}, sheetOf<generateToMixed>},
        {{QStringLiteral("Genişletme")}, sheetOf<generateExpansion, fractionTypeOf>, UsesFractionType},
        {{QStringLiteral("Sadeleştirme")}, sheetOf<generateSimplification, fractionTypeOf>, UsesFractionType},
    };
    return table;
}

QStringList operationItems()
{
    return kinds().items();
}

QStringList fractionTypeItems()
{
    return {QStringLiteral("Basit Kesir"), QStringLiteral("Bileşik Kesir"), QStringLiteral("Tam Sayılı Kesir"),
            QStringLiteral("Karışık")};
}

KesirTuru fractionTypeFromText(const QString &item)
{
    // The values must follow the order of fractionTypeItems, because the item's index picks the
    // value; e.g. "Tam Sayılı Kesir" is index 2, which gives TamSayili.
    static const KesirTuru values[] = {KesirTuru::Basit, KesirTuru::Bilesik, KesirTuru::TamSayili,
                                       KesirTuru::Karisik};
    const int i = fractionTypeItems().indexOf(item);
    if (i < 0)
        throw ConversionError(QStringLiteral("\"%1\" bir kesir türü değil.").arg(item));
    return values[i];
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    return kinds().run({options.operation}, rng, options, dialogs);
}

} // namespace kesiralistirma
