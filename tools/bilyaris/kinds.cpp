#include "tools/bilyaris/kinds.h"

#include "core/errors.h"

namespace bilyaris {

namespace {

const Kind kKinds[] = {
    {"Toplama", "Tek Basamaklı Sayılarla", Islem::Toplama, tekBasamakliToplama},
    {"Toplama", "Eldesiz Toplama", Islem::Toplama, eldesizToplama},
    {"Toplama", "Eldeli Toplama (Basit)", Islem::Toplama, eldeliToplamaBasit},
    {"Toplama", "Eldeli sayılarla karışık", Islem::Toplama, eldeliKarisikToplama},
    {"Çıkarma", "Tek Basamaklı Sayılarla", Islem::Cikarma, tekBasamakliCikarma},
    {"Çıkarma", "20'den küçük sayılar ile", Islem::Cikarma, yirmidenKucukCikarma},
    {"Çıkarma", "Onluk bozmadan çıkarma", Islem::Cikarma, onlukBozmadanCikarma},
    {"Çıkarma", "Onluk bozarak çıkarma", Islem::Cikarma, onlukBozarakCikarma},
    {"Çarpma", "Tek Basamaklı Sayılarla", Islem::Carpma, tekBasamakliCarpma},
    {"Çarpma", "Çarpım tablosu", Islem::Carpma, carpimTablosu},
    {"Çarpma", "Eldesiz çarpma", Islem::Carpma, eldesizCarpma},
    {"Çarpma", "Tek basamaklı sayı ile eldeli", Islem::Carpma, tekBasamakliEldeliCarpma},
    {"Çarpma", "Çok basamaklı sayılarla basit", Islem::Carpma, cokBasamakliBasitCarpma},
    {"Çarpma", "Çok basamaklı sayılarla eldeli", Islem::Carpma, cokBasamakliEldeliCarpma},
    {"Bölme", "Temel bölme (2-3. sınıf)", Islem::Bolme, temelBolme},
    {"Bölme", "İleri seviye bölme (3-4-5. sınıf)", Islem::Bolme, ileriBolme},
};

} // namespace

QStringList islemItems()
{
    return {QStringLiteral("Toplama"), QStringLiteral("Çıkarma"), QStringLiteral("Çarpma"), QStringLiteral("Bölme")};
}

QStringList turItems(const QString &islem)
{
    QStringList out;
    for (const auto &k : kKinds)
        if (islem == QString::fromUtf8(k.islem))
            out << QString::fromUtf8(k.tur);
    return out;
}

QStringList soruSayisiItems()
{
    QStringList out;
    for (int n = 10; n <= kSoruSayisi; n += 10)
        out << QStringLiteral("%1 Soru").arg(n);
    return out;
}

QStringList zorlukItems()
{
    return {QStringLiteral("Kolay"), QStringLiteral("Orta"), QStringLiteral("Zor")};
}

const Kind *findKind(const QString &islem, const QString &tur)
{
    for (const auto &k : kKinds)
        if (islem == QString::fromUtf8(k.islem) && tur == QString::fromUtf8(k.tur))
            return &k;
    return nullptr;
}

std::optional<Zorluk> zorlukOf(const QString &text)
{
    if (text == QLatin1String("Kolay"))
        return Zorluk::Kolay;
    if (text == QLatin1String("Orta"))
        return Zorluk::Orta;
    if (text == QLatin1String("Zor"))
        return Zorluk::Zor;
    return std::nullopt;
}

int soruSayisiOf(const QString &text)
{
    return toWholeNumber(text.section(QLatin1Char(' '), 0, 0));
}

QString isaret(Islem islem)
{
    switch (islem) {
    case Islem::Toplama:
        return QStringLiteral("+");
    case Islem::Carpma:
        return QStringLiteral("x");
    case Islem::Cikarma:
    case Islem::Bolme:
        break;
    }
    return QStringLiteral("-");
}

std::optional<QuestionTable> generate(RandomSource &r, const Options &o)
{
    const Kind *kind = findKind(o.islem, o.tur);
    const std::optional<Zorluk> zorluk = zorlukOf(o.zorluk);
    if (!kind || !zorluk)
        return std::nullopt;
    return oyunSorulari(r, kind->op, kind->uretici, *zorluk);
}

} // namespace bilyaris
