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

QString genisletmeText(int k)
{
    return QStringLiteral("kesrini ") + num(k) + QStringLiteral(" ile genişletiniz.");
}

// Whole part 1..5 and a proper fraction over 2..9, drawn in that order.
FractionCell tamKesir(RandomSource &rng)
{
    FractionCell k;
    k.payda = rng.Rastgele(8) + 2;
    k.pay = rng.Rastgele(k.payda - 1) + 1;
    k.tam = rng.Rastgele(5) + 1;
    return k;
}

// Improper fraction from payda to 6·payda − 1; the multiple is drawn before the rest.
FractionCell bilesikKesir(RandomSource &rng)
{
    FractionCell k;
    k.payda = rng.Rastgele(8) + 2;
    const int times = rng.Rastgele(5) + 1;
    k.pay = times * k.payda + rng.Rastgele(k.payda);
    return k;
}

// Expands a drawn fraction by a or a·b and asks for the reverse; both
// factors are drawn even when only one is used.
void sadelestir(RandomSource &rng, QuestionTable &table, int slot, FractionCell k)
{
    const int a = rng.Rastgele(3) + 2;
    const int b = rng.Rastgele(3) + 2;
    if (rng.Rastgele(5) == 1) {
        k.pay *= a * b;
        k.payda *= a * b;
        table(Metin, slot) = QStringLiteral("kesrini en sade hale getiriniz.");
    } else {
        k.pay *= a;
        k.payda *= a;
        table(Metin, slot) = QStringLiteral("kesrini ") + num(a) + QStringLiteral(" ile sadeleştiriniz.");
    }
    writeKesir(table, slot, k);
}

Sheet fractionsOnly(RandomSource &rng, KesirTuru type, const QString &instruction)
{
    Sheet sheet = makeSlotSheet(instruction);
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        writeKesir(sheet.SoruMetinleri, slot, RastgeleKesir(rng, 8, type));
        sheet.SoruMetinleri(Metin, slot) = QStringLiteral(" ");
    }
    return sheet;
}

} // namespace

FractionCell RastgeleKesir(RandomSource &rng, int n, KesirTuru type)
{
    FractionCell k;
    k.payda = rng.Rastgele(n) + 2;
    if (type == KesirTuru::Bilesik)
        k.pay = rng.Rastgele(k.payda) + k.payda;
    else
        k.pay = rng.Rastgele(k.payda - 1) + 1;

    if (type == KesirTuru::TamSayili) {
        k.tam = rng.Rastgele(5) + 1;
    } else if (type == KesirTuru::Karisik) {
        if (rng.Rastgele(3) == 1)
            k.tam = rng.Rastgele(5) + 1;
        // The coin for an improper numerator is only tossed for fractions
        // that did not become mixed numbers.
        if (k.tam == 0 && rng.Rastgele(2) == 1)
            k.pay = rng.Rastgele(k.payda) + k.payda;
    }
    return k;
}

QString KesirOkunusu(RandomSource &rng, int pay, int payda, int tam)
{
    QString s;
    if (tam != 0)
        s = num(tam) + QStringLiteral(" tam ");
    if (rng.Rastgele(2) == 1) {
        s += num(pay) + QStringLiteral(" bölü ") + num(payda);
    } else {
        // Only altı and dokuz take the back-vowel suffix.
        const bool back = payda == 6 || payda == 9;
        s += num(payda) + (back ? QStringLiteral("'da ") : QStringLiteral("'de ")) + num(pay);
    }
    return s;
}

Sheet generateSekilCizme(RandomSource &rng, KesirTuru type)
{
    return fractionsOnly(rng, type, QStringLiteral("Aşağıdaki kesirlerin şekillerini çiziniz."));
}

Sheet generateKesirOkuma(RandomSource &rng, KesirTuru type)
{
    return fractionsOnly(rng, type, QStringLiteral("Aşağıdaki kesirlerin okunuşunu yazınız."));
}

Sheet generateKesirYazma(RandomSource &rng, KesirTuru type)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki kesirleri yazınız.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        const FractionCell k = RastgeleKesir(rng, 8, type);
        sheet.SoruMetinleri(Metin, slot) = KesirOkunusu(rng, k.pay, k.payda, k.tam);
    }
    return sheet;
}

Sheet generateBilesikKesreCevirme(RandomSource &rng)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki tam kesirleri bileşik kesre çeviriniz.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        writeKesir(sheet.SoruMetinleri, slot, tamKesir(rng));
        sheet.SoruMetinleri(Metin, slot) = QStringLiteral(" ");
    }
    return sheet;
}

Sheet generateTamKesreCevirme(RandomSource &rng)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki bileşik kesirleri tam kesre çeviriniz.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        writeKesir(sheet.SoruMetinleri, slot, bilesikKesir(rng));
        sheet.SoruMetinleri(Metin, slot) = QStringLiteral(" ");
    }
    return sheet;
}

Sheet generateGenisletme(RandomSource &rng, KesirTuru type)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki kesirleri genişletiniz.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        writeKesir(sheet.SoruMetinleri, slot, RastgeleKesir(rng, 8, type));
        sheet.SoruMetinleri(Metin, slot) = genisletmeText(rng.Rastgele(5) + 2);
    }
    return sheet;
}

Sheet generateSadelestirme(RandomSource &rng, KesirTuru type)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki kesirleri sadeleştiriniz.");
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
        sadelestir(rng, sheet.SoruMetinleri, slot, RastgeleKesir(rng, 5, type));
    return sheet;
}

Sheet generateKarisikAlistirmalar(RandomSource &rng, KesirTuru type)
{
    Sheet sheet = makeSlotSheet();
    sheet.instruction = QStringLiteral("Aşağıdaki alıştırmaları yapınız.");
    QuestionTable &t = sheet.SoruMetinleri;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        // Drawn for every slot, used or not, so the sequence does not depend on the exercise.
        const FractionCell k = RastgeleKesir(rng, 8, type);
        switch (rng.Rastgele(7) + 1) {
        case 1:
            t(Metin, slot) = QStringLiteral("Kesrinin şeklini çiziniz.");
            writeKesir(t, slot, k);
            break;
        case 2:
            t(Metin, slot) = QStringLiteral("Kesrinin okunuşunu yazınız.");
            writeKesir(t, slot, k);
            break;
        case 3:
            t(Metin, slot) = QLatin1Char('"') + KesirOkunusu(rng, k.pay, k.payda, k.tam) + QLatin1Char('"')
                + QStringLiteral(" kesrini yazınız.");
            break;
        case 4:
            writeKesir(t, slot, tamKesir(rng));
            t(Metin, slot) = QStringLiteral(" kesrini bileşik kesre çeviriniz.");
            break;
        case 5:
            writeKesir(t, slot, bilesikKesir(rng));
            t(Metin, slot) = QStringLiteral(" kesrini tam kesre çeviriniz.");
            break;
        case 6:
            t(Metin, slot) = genisletmeText(rng.Rastgele(5) + 2);
            writeKesir(t, slot, k);
            break;
        default:
            sadelestir(rng, t, slot, RastgeleKesir(rng, 5, type));
            break;
        }
    }
    return sheet;
}

namespace {

// The fraction type a kind that uses one reads from the options.
KesirTuru kesirTuruOf(const Options &options)
{
    return kesirTuruFromText(options.kesirTuru);
}

} // namespace

const KindTable<Options> &kinds()
{
    static const KindTable<Options> table = {
        {{QStringLiteral("Karışık Alıştırmalar")}, sheetOf<generateKarisikAlistirmalar, kesirTuruOf>, UsesKesirTuru},
        {{QStringLiteral("Şekil Çizme")}, sheetOf<generateSekilCizme, kesirTuruOf>, UsesKesirTuru},
        {{QStringLiteral("Kesir Okuma")}, sheetOf<generateKesirOkuma, kesirTuruOf>, UsesKesirTuru},
        {{QStringLiteral("Kesir Yazma")}, sheetOf<generateKesirYazma, kesirTuruOf>, UsesKesirTuru},
        {{QStringLiteral("Bileşik Kesre Çevirme")}, sheetOf<generateBilesikKesreCevirme>},
        {{QStringLiteral("Tam Kesre Çevirme")}, sheetOf<generateTamKesreCevirme>},
        {{QStringLiteral("Genişletme")}, sheetOf<generateGenisletme, kesirTuruOf>, UsesKesirTuru},
        {{QStringLiteral("Sadeleştirme")}, sheetOf<generateSadelestirme, kesirTuruOf>, UsesKesirTuru},
    };
    return table;
}

QStringList islemItems()
{
    return kinds().items();
}

QStringList kesirTuruItems()
{
    return {QStringLiteral("Basit Kesir"), QStringLiteral("Bileşik Kesir"), QStringLiteral("Tam Sayılı Kesir"),
            QStringLiteral("Karışık")};
}

KesirTuru kesirTuruFromText(const QString &item)
{
    static const KesirTuru values[] = {KesirTuru::Basit, KesirTuru::Bilesik, KesirTuru::TamSayili,
                                       KesirTuru::Karisik};
    const int i = kesirTuruItems().indexOf(item);
    if (i < 0)
        throw ConversionError(QStringLiteral("\"%1\" bir kesir türü değil.").arg(item));
    return values[i];
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    return kinds().run({options.islem}, rng, options, dialogs);
}

} // namespace kesiralistirma
