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

template <TableBuilder F>
Sheet kind(RandomSource &rng, const Options &, Dialogs &)
{
    return Sheet{F(rng), QString()};
}

} // namespace

const KindTable<Options> &kinds()
{
    static const KindTable<Options> table = {
        {{kToplama, kBasit, kEsit}, kind<generateToplamaBasitEsit>},
        {{kToplama, kBasit, kFarkli}, kind<generateToplamaBasitFarkli>},
        {{kToplama, kBasit, kKati}, kind<generateToplamaBasitKati>},
        {{kToplama, kTam, kEsit}, kind<generateToplamaTamEsit>},
        {{kToplama, kTam, kFarkli}, kind<generateToplamaTamFarkli>},
        {{kToplama, kTam, kKati}, kind<generateToplamaTamKati>},
        {{kCikarma, kBasit, kEsit}, kind<generateCikarmaBasitEsit>},
        {{kCikarma, kBasit, kFarkli}, kind<generateCikarmaBasitFarkli>},
        {{kCikarma, kBasit, kKati}, kind<generateCikarmaBasitKati>},
        {{kCikarma, kTam, kEsit}, kind<generateCikarmaTamEsit>},
        {{kCikarma, kTam, kFarkli}, kind<generateCikarmaTamFarkli>},
        {{kCikarma, kTam, kKati}, kind<generateCikarmaTamKati>},
        {{kCarpma, kBasit}, kind<generateCarpmaBasit>},
        {{kCarpma, kTam}, kind<generateCarpmaTam>},
        {{kBolme, kBasit}, kind<generateBolmeBasit>},
        {{kBolme, kTam}, kind<generateBolmeTam>},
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
