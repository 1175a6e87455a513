#include "tools/bilyaris/kinds.h"

#include "core/errors.h"

namespace bilyaris {

namespace {

const Kind kKinds[] = {
    {"Toplama", "Tek Basamaklı Sayılarla", Operation::Toplama, tekBasamakliToplama},
    {"Toplama", "Eldesiz Toplama", Operation::Toplama, eldesizToplama},
    {"Toplama", "Eldeli Toplama (Basit)", Operation::Toplama, eldeliToplamaBasit},
    {"Toplama", "Eldeli sayılarla karışık", Operation::Toplama, eldeliKarisikToplama},
    {"Çıkarma", "Tek Basamaklı Sayılarla", Operation::Cikarma, tekBasamakliCikarma},
    {"Çıkarma", "20'den küçük sayılar ile", Operation::Cikarma, yirmidenKucukCikarma},
    {"Çıkarma", "Onluk bozmadan çıkarma", Operation::Cikarma, onlukBozmadanCikarma},
    {"Çıkarma", "Onluk bozarak çıkarma", Operation::Cikarma, onlukBozarakCikarma},
    {"Çarpma", "Tek Basamaklı Sayılarla", Operation::Carpma, tekBasamakliCarpma},
    {"Çarpma", "Çarpım tablosu", Operation::Carpma, carpimTablosu},
    {"Çarpma", "Eldesiz çarpma", Operation::Carpma, eldesizCarpma},
    {"Çarpma", "Tek basamaklı sayı ile eldeli", Operation::Carpma, tekBasamakliEldeliCarpma},
    {"Çarpma", "Çok basamaklı sayılarla basit", Operation::Carpma, cokBasamakliBasitCarpma},
    {"Çarpma", "Çok basamaklı sayılarla eldeli", Operation::Carpma, cokBasamakliEldeliCarpma},
    {"Bölme", "Temel bölme (2-3. sınıf)", Operation::Bolme, temelBolme},
    {"Bölme", "İleri seviye bölme (3-4-5. sınıf)", Operation::Bolme, ileriBolme},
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

std::optional<Difficulty> zorlukOf(const QString &text)
{
    if (text == QLatin1String("Kolay"))
        return Difficulty::Kolay;
    if (text == QLatin1String("Orta"))
        return Difficulty::Orta;
    if (text == QLatin1String("Zor"))
        return Difficulty::Zor;
    return std::nullopt;
}

int soruSayisiOf(const QString &text)
{
    return toWholeNumber(text.section(QLatin1Char(' '), 0, 0));
}

QString isaret(Operation islem)
{
    switch (islem) {
    case Operation::Toplama:
        return QStringLiteral("+");
    case Operation::Carpma:
        return QStringLiteral("x");
    case Operation::Cikarma:
    case Operation::Bolme:
        break;
    }
    return QStringLiteral("-");
}

std::optional<QuestionTable> generate(RandomSource &r, const Options &o)
{
    const Kind *kind = findKind(o.islem, o.tur);
    const std::optional<Difficulty> zorluk = zorlukOf(o.zorluk);
    if (!kind || !zorluk)
        return std::nullopt;
    return oyunSorulari(r, kind->op, kind->uretici, *zorluk);
}

} // namespace bilyaris
