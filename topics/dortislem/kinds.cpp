#include "topics/dortislem/kinds.h"

#include "core/window.h"

namespace dortislem {

namespace {

OptionList sayilar(const QString &baslik, int alt, int ust, int secili)
{
    return { baslik, numberItems(alt, ust), QString::number(secili) };
}

OptionList evetHayir(const QString &baslik, const QString &secili)
{
    return { baslik, { Evet, Hayir }, secili };
}

OperationKind tur(const QString &islem, const QString &ozellik, Layouts duzenler, OptionList secenek1,
                  OptionList secenek2, Option2Refill yenileme, Generator uret)
{
    return { { { islem, ozellik }, uret }, duzenler, std::move(secenek1), std::move(secenek2), yenileme };
}

std::vector<OperationKind> tabloyuKur()
{
    const QString toplama = QStringLiteral("Toplama");
    const QString cikarma = QStringLiteral("Çıkarma");
    const QString carpma = QStringLiteral("Çarpma");
    const QString bolme = QStringLiteral("Bölme");

    const QString tekBasamakli = QStringLiteral("Tek Basamaklı Sayılarla");
    const QString enBuyukSayi = QStringLiteral("En büyük sayı kaç olsun?");
    const QString sifirOlsun = QStringLiteral("İşlemlerde sıfır olsun mu?");
    const QString birinciBasamak = QStringLiteral("1. Sayının basamak sayısı:");
    const QString ikinciBasamak = QStringLiteral("2. Sayının basamak sayısı:");
    const QString ikinciEnBuyuk = QStringLiteral("2. Sayının en büyük değeri:");

    const auto ikisi = Layouts::AltAltaVeYanYana;
    const auto yanYana = Layouts::YalnizYanYana;
    const OptionList yok;
    using Y = Option2Refill;

    return {
        tur(toplama, tekBasamakli, ikisi, sayilar(enBuyukSayi, 3, 9, 9), evetHayir(sifirOlsun, Evet), Y::Yok,
            tekBasamakliToplama),
        tur(toplama, QStringLiteral("20'den Küçük Sayılarla"), ikisi, yok, yok, Y::Yok, yirmidenKucukToplama),
        tur(toplama, QStringLiteral("Eldesiz Toplama"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
            sayilar(ikinciBasamak, 2, 4, 2), Y::IkidenN, eldesizToplama),
        tur(toplama, QStringLiteral("Eldeli Toplama"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
            sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, eldeliToplama),
        tur(toplama, QStringLiteral("İkiden fazla sayı ile"), yanYana,
            sayilar(QStringLiteral("En fazla kaç basamaklı olsun?"), 1, 3, 2), yok, Y::Yok,
            ikidenFazlaSayiIleToplama),
        tur(toplama, QStringLiteral("Verilmeyenli Toplama"), ikisi, sayilar(birinciBasamak, 1, 4, 2),
            sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, verilmeyenliToplama),

        tur(cikarma, tekBasamakli, ikisi, sayilar(enBuyukSayi, 3, 9, 9), evetHayir(sifirOlsun, Evet), Y::Yok,
            tekBasamakliCikarma),
        tur(cikarma, QStringLiteral("20'den Küçük Sayılar İle"), ikisi, yok, yok, Y::Yok, yirmidenKucukCikarma),
        tur(cikarma, QStringLiteral("Onluk Bozmadan Çıkarma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
            sayilar(ikinciBasamak, 1, 4, 1), Y::BirdenN, onlukBozmadanCikarma),
        tur(cikarma, QStringLiteral("Onluk Bozarak Çıkarma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
            sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, onlukBozarakCikarma),
        tur(cikarma, QStringLiteral("Bol Sıfırlı Çıkarma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
            sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, bolSifirliCikarma),
        tur(cikarma, QStringLiteral("Verilmeyenli Çıkarma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
            sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, verilmeyenliCikarma),

        tur(carpma, tekBasamakli, ikisi, sayilar(enBuyukSayi, 2, 9, 5), evetHayir(sifirOlsun, Hayir), Y::Yok,
            tekBasamakliCarpma),
        tur(carpma, QStringLiteral("Çarpım Tablosu"), ikisi,
            sayilar(QStringLiteral("En büyük çarpan kaç olsun?"), 2, 9, 5), evetHayir(sifirOlsun, Hayir), Y::Yok,
            carpimTablosu),
        tur(carpma, QStringLiteral("Rakama Özel Çarpım Tablosu"), ikisi,
            sayilar(QStringLiteral("Sadece hangi sayı olsun?"), 2, 9, 5), evetHayir(sifirOlsun, Hayir), Y::Yok,
            rakamaOzelCarpimTablosu),
        tur(carpma, QStringLiteral("Eldesiz çarpma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
            sayilar(ikinciBasamak, 1, 2, 1), Y::Yok, eldesizCarpma),
        tur(carpma, QStringLiteral("Tek basamaklı sayı ile eldeli"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
            sayilar(ikinciEnBuyuk, 2, 9, 5), Y::Yok, tekBasamakliIleEldeliCarpma),
        tur(carpma, QStringLiteral("Çok basamaklı sayılarla basit"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
            sayilar(ikinciBasamak, 2, 4, 2), Y::IkidenN, cokBasamakliBasitCarpma),
        tur(carpma, QStringLiteral("Çok basamaklı sayılarla eldeli"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
            sayilar(ikinciBasamak, 2, 4, 2), Y::IkidenN, cokBasamakliEldeliCarpma),
        tur(carpma, QStringLiteral("Kısa yoldan çarpma"), yanYana,
            sayilar(QStringLiteral("Kaç basamaklı olsun?"), 2, 4, 2),
            evetHayir(QStringLiteral("Sadece 10, 100 1000 ile mi?"), Evet), Y::Yok, kisaYoldanCarpma),
        tur(carpma, QStringLiteral("Verilmeyenli çarpma"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
            sayilar(ikinciEnBuyuk, 2, 9, 5), Y::Yok, verilmeyenliCarpma),

        tur(bolme, QStringLiteral("Temel bölme (2-3. sınıf)"), ikisi,
            sayilar(QStringLiteral("Bölen sayı en fazla kaç olsun?"), 2, 9, 5),
            sayilar(QStringLiteral("Bölüm en fazla kaç olsun?"), 2, 9, 5), Y::Yok, temelBolme),
        tur(bolme, QStringLiteral("İleri seviye bölme (3-4-5. sınıf)"), ikisi,
            sayilar(QStringLiteral("Bölünen en fazla kaç basamaklı?"), 2, 5, 3),
            sayilar(QStringLiteral("Bölen en fazla kaç basamaklı?"), 1, 3, 2), Y::BirdenMEksik1, ileriSeviyeBolme),
    };
}

} // namespace

const KindTable<Options, OperationSheet, OperationKind> &kinds()
{
    static const KindTable<Options, OperationSheet, OperationKind> table(tabloyuKur());
    return table;
}

QStringList operations()
{
    return kinds().items(0);
}

QStringList kindsOf(const QString &islem)
{
    return kinds().items(1, { islem });
}

const OperationKind *operationKind(const QString &islem, const QString &ozellik)
{
    return kinds().find({ islem, ozellik });
}

QStringList layoutItems(const OperationKind &tur)
{
    if (tur.duzenler == Layouts::YalnizYanYana)
        return { YanYanaIslem };
    return { AltAltaIslem, YanYanaIslem };
}

std::optional<QStringList> refilledOption2(const OperationKind &tur, int n)
{
    switch (tur.yenileme) {
    case Option2Refill::Yok:
        return std::nullopt;
    case Option2Refill::IkidenN:
        return numberItems(2, n);
    case Option2Refill::BirdenN:
        return numberItems(1, n);
    case Option2Refill::BirdenMEksik1:
        return numberItems(1, (n == 4 || n == 5 ? 4 : n) - 1);
    }
    return std::nullopt;
}

} // namespace dortislem
