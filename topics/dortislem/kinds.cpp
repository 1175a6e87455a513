#include "topics/dortislem/kinds.h"

namespace dortislem {

namespace {

QStringList aralik(int alt, int ust)
{
    QStringList out;
    for (int n = alt; n <= ust; ++n)
        out << QString::number(n);
    return out;
}

SecenekListesi sayilar(const QString &baslik, int alt, int ust, int secili)
{
    return { baslik, aralik(alt, ust), QString::number(secili) };
}

SecenekListesi evetHayir(const QString &baslik, const QString &secili)
{
    return { baslik, { Evet, Hayir }, secili };
}

std::vector<DortIslemTuru> tabloyuKur()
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

    const auto ikisi = Duzenler::AltAltaVeYanYana;
    const auto yanYana = Duzenler::YalnizYanYana;
    const SecenekListesi yok;
    using Y = Secenek2Yenileme;

    return {
        { toplama, tekBasamakli, ikisi, sayilar(enBuyukSayi, 3, 9, 9), evetHayir(sifirOlsun, Evet), Y::Yok,
          tekBasamakliToplama },
        { toplama, QStringLiteral("20'den Küçük Sayılarla"), ikisi, yok, yok, Y::Yok, yirmidenKucukToplama },
        { toplama, QStringLiteral("Eldesiz Toplama"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
          sayilar(ikinciBasamak, 2, 4, 2), Y::IkidenN, eldesizToplama },
        { toplama, QStringLiteral("Eldeli Toplama"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
          sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, eldeliToplama },
        { toplama, QStringLiteral("İkiden fazla sayı ile"), yanYana,
          sayilar(QStringLiteral("En fazla kaç basamaklı olsun?"), 1, 3, 2), yok, Y::Yok,
          ikidenFazlaSayiIleToplama },
        { toplama, QStringLiteral("Verilmeyenli Toplama"), ikisi, sayilar(birinciBasamak, 1, 4, 2),
          sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, verilmeyenliToplama },

        { cikarma, tekBasamakli, ikisi, sayilar(enBuyukSayi, 3, 9, 9), evetHayir(sifirOlsun, Evet), Y::Yok,
          tekBasamakliCikarma },
        { cikarma, QStringLiteral("20'den Küçük Sayılar İle"), ikisi, yok, yok, Y::Yok, yirmidenKucukCikarma },
        { cikarma, QStringLiteral("Onluk Bozmadan Çıkarma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
          sayilar(ikinciBasamak, 1, 4, 1), Y::BirdenN, onlukBozmadanCikarma },
        { cikarma, QStringLiteral("Onluk Bozarak Çıkarma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
          sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, onlukBozarakCikarma },
        { cikarma, QStringLiteral("Bol Sıfırlı Çıkarma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
          sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, bolSifirliCikarma },
        { cikarma, QStringLiteral("Verilmeyenli Çıkarma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
          sayilar(ikinciBasamak, 1, 4, 2), Y::BirdenN, verilmeyenliCikarma },

        { carpma, tekBasamakli, ikisi, sayilar(enBuyukSayi, 2, 9, 5), evetHayir(sifirOlsun, Hayir), Y::Yok,
          tekBasamakliCarpma },
        { carpma, QStringLiteral("Çarpım Tablosu"), ikisi,
          sayilar(QStringLiteral("En büyük çarpan kaç olsun?"), 2, 9, 5), evetHayir(sifirOlsun, Hayir), Y::Yok,
          carpimTablosu },
        { carpma, QStringLiteral("Rakama Özel Çarpım Tablosu"), ikisi,
          sayilar(QStringLiteral("Sadece hangi sayı olsun?"), 2, 9, 5), evetHayir(sifirOlsun, Hayir), Y::Yok,
          rakamaOzelCarpimTablosu },
        { carpma, QStringLiteral("Eldesiz çarpma"), ikisi, sayilar(birinciBasamak, 2, 4, 2),
          sayilar(ikinciBasamak, 1, 2, 1), Y::Yok, eldesizCarpma },
        { carpma, QStringLiteral("Tek basamaklı sayı ile eldeli"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
          sayilar(ikinciEnBuyuk, 2, 9, 5), Y::Yok, tekBasamakliIleEldeliCarpma },
        { carpma, QStringLiteral("Çok basamaklı sayılarla basit"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
          sayilar(ikinciBasamak, 2, 4, 2), Y::IkidenN, cokBasamakliBasitCarpma },
        { carpma, QStringLiteral("Çok basamaklı sayılarla eldeli"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
          sayilar(ikinciBasamak, 2, 4, 2), Y::IkidenN, cokBasamakliEldeliCarpma },
        { carpma, QStringLiteral("Kısa yoldan çarpma"), yanYana,
          sayilar(QStringLiteral("Kaç basamaklı olsun?"), 2, 4, 2),
          evetHayir(QStringLiteral("Sadece 10, 100 1000 ile mi?"), Evet), Y::Yok, kisaYoldanCarpma },
        { carpma, QStringLiteral("Verilmeyenli çarpma"), ikisi, sayilar(birinciBasamak, 2, 4, 3),
          sayilar(ikinciEnBuyuk, 2, 9, 5), Y::Yok, verilmeyenliCarpma },

        { bolme, QStringLiteral("Temel bölme (2-3. sınıf)"), ikisi,
          sayilar(QStringLiteral("Bölen sayı en fazla kaç olsun?"), 2, 9, 5),
          sayilar(QStringLiteral("Bölüm en fazla kaç olsun?"), 2, 9, 5), Y::Yok, temelBolme },
        { bolme, QStringLiteral("İleri seviye bölme (3-4-5. sınıf)"), ikisi,
          sayilar(QStringLiteral("Bölünen en fazla kaç basamaklı?"), 2, 5, 3),
          sayilar(QStringLiteral("Bölen en fazla kaç basamaklı?"), 1, 3, 2), Y::BirdenMEksik1, ileriSeviyeBolme },
    };
}

} // namespace

const std::vector<DortIslemTuru> &dortIslemTurleri()
{
    static const std::vector<DortIslemTuru> turler = tabloyuKur();
    return turler;
}

const KindTable<Options, Sayfa> &kinds()
{
    static const KindTable<Options, Sayfa> table = [] {
        std::vector<KindTable<Options, Sayfa>::KindType> rows;
        for (const auto &tur : dortIslemTurleri())
            rows.push_back({{tur.islem, tur.ozellik}, tur.uret});
        return KindTable<Options, Sayfa>(std::move(rows));
    }();
    return table;
}

QStringList islemler()
{
    QStringList out;
    for (const auto &tur : dortIslemTurleri())
        if (!out.contains(tur.islem))
            out << tur.islem;
    return out;
}

QStringList ozellikler(const QString &islem)
{
    QStringList out;
    for (const auto &tur : dortIslemTurleri())
        if (tur.islem == islem)
            out << tur.ozellik;
    return out;
}

const DortIslemTuru *dortIslemTuru(const QString &islem, const QString &ozellik)
{
    for (const auto &tur : dortIslemTurleri())
        if (tur.islem == islem && tur.ozellik == ozellik)
            return &tur;
    return nullptr;
}

QStringList duzenGirdileri(const DortIslemTuru &tur)
{
    if (tur.duzenler == Duzenler::YalnizYanYana)
        return { YanYanaIslem };
    return { AltAltaIslem, YanYanaIslem };
}

std::optional<QStringList> yeniSecenek2(const DortIslemTuru &tur, int n)
{
    switch (tur.yenileme) {
    case Secenek2Yenileme::Yok:
        return std::nullopt;
    case Secenek2Yenileme::IkidenN:
        return aralik(2, n);
    case Secenek2Yenileme::BirdenN:
        return aralik(1, n);
    case Secenek2Yenileme::BirdenMEksik1:
        return aralik(1, (n == 4 || n == 5 ? 4 : n) - 1);
    }
    return std::nullopt;
}

} // namespace dortislem
