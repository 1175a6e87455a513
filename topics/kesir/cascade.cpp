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

struct Entry
{
    const QString &islem;
    const QString &tur;
    const QString *payda; // nullptr: the operation takes no relation
    Generator generator;
};

const Entry kEntries[] = {
    {kToplama, kBasit, &kEsit, generateToplamaBasitEsit},
    {kToplama, kBasit, &kFarkli, generateToplamaBasitFarkli},
    {kToplama, kBasit, &kKati, generateToplamaBasitKati},
    {kToplama, kTam, &kEsit, generateToplamaTamEsit},
    {kToplama, kTam, &kFarkli, generateToplamaTamFarkli},
    {kToplama, kTam, &kKati, generateToplamaTamKati},
    {kCikarma, kBasit, &kEsit, generateCikarmaBasitEsit},
    {kCikarma, kBasit, &kFarkli, generateCikarmaBasitFarkli},
    {kCikarma, kBasit, &kKati, generateCikarmaBasitKati},
    {kCikarma, kTam, &kEsit, generateCikarmaTamEsit},
    {kCikarma, kTam, &kFarkli, generateCikarmaTamFarkli},
    {kCikarma, kTam, &kKati, generateCikarmaTamKati},
    {kCarpma, kBasit, nullptr, generateCarpmaBasit},
    {kCarpma, kTam, nullptr, generateCarpmaTam},
    {kBolme, kBasit, nullptr, generateBolmeBasit},
    {kBolme, kTam, nullptr, generateBolmeTam},
};

} // namespace

QStringList islemItems()
{
    return {kToplama, kCikarma, kCarpma, kBolme};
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
    return generatorFor(options) != nullptr;
}

Generator generatorFor(const Options &options)
{
    for (const auto &e : kEntries) {
        if (e.islem == options.islem && e.tur == options.tur && (!e.payda || *e.payda == options.payda))
            return e.generator;
    }
    return nullptr;
}

QuestionTable generate(RandomSource &rng, const Options &options)
{
    if (const Generator g = generatorFor(options))
        return g(rng);
    return emptyTable();
}

} // namespace kesir
