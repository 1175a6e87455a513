#include "topics/kesir/cascade.h"

namespace kesir {

namespace {

const QString kToplama = QStringLiteral("Toplama");
const QString kCikarma = QStringLiteral("Çıkarma");
const QString kCarpma = QStringLiteral("Çarpma");
const QString kBolme = QStringLiteral("Bölme");

const QString kBasit = QStringLiteral("Basit Kesir");
const QString kTam = QStringLiteral("Tam Sayılı Kesir");

const QString kEsit = QStringLiteral("Paydaları Eşit");
const QString kFarkli = QStringLiteral("Paydaları Farklı");
const QString kKati = QStringLiteral("Paydaları Birbirinin Katı");

} // namespace

const KindTable<Options> &kinds()
{
    static const KindTable<Options> table = {
        {{kToplama, kBasit, kEsit}, sheetOf<generateToplamaBasitEsit>},
        {{kToplama, kBasit, kFarkli}, sheetOf<generateToplamaBasitFarkli>},
        {{kToplama, kBasit, kKati}, sheetOf<generateToplamaBasitKati>},
        {{kToplama, kTam, kEsit}, sheetOf<generateToplamaTamEsit>},
        {{kToplama, kTam, kFarkli}, sheetOf<generateToplamaTamFarkli>},
        {{kToplama, kTam, kKati}, sheetOf<generateToplamaTamKati>},
        {{kCikarma, kBasit, kEsit}, sheetOf<generateCikarmaBasitEsit>},
        {{kCikarma, kBasit, kFarkli}, sheetOf<generateCikarmaBasitFarkli>},
        {{kCikarma, kBasit, kKati}, sheetOf<generateCikarmaBasitKati>},
        {{kCikarma, kTam, kEsit}, sheetOf<generateCikarmaTamEsit>},
        {{kCikarma, kTam, kFarkli}, sheetOf<generateCikarmaTamFarkli>},
        {{kCikarma, kTam, kKati}, sheetOf<generateCikarmaTamKati>},
        {{kCarpma, kBasit}, sheetOf<generateCarpmaBasit>},
        {{kCarpma, kTam}, sheetOf<generateCarpmaTam>},
        {{kBolme, kBasit}, sheetOf<generateBolmeBasit>},
        {{kBolme, kTam}, sheetOf<generateBolmeTam>},
    };
    return table;
}

QStringList kindTexts(const Options &options)
{
    return {options.islem, options.tur, options.payda};
}

QStringList islemItems()
{
    return kinds().items(0);
}

QStringList turItems()
{
    return {kBasit, kTam};
}

bool needsPayda(const QString &islem)
{
    return islem == kToplama || islem == kCikarma;
}

QStringList paydaItems(const QString &islem)
{
    if (needsPayda(islem))
        return {kEsit, kFarkli, kKati};
    return {};
}

bool isComplete(const Options &options)
{
    return kinds().find(kindTexts(options)) != nullptr;
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    return kinds().run(kindTexts(options), rng, options, dialogs);
}

} // namespace kesir
