#include "topics/dortislem/generators_common.h"

#include "core/brand.h"
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"

#include <algorithm>

namespace dortislem {

namespace {

const QString Carpi = QStringLiteral("x");

// First factor of the times tables: 0..10 with zeros, 2..10 without.
int tabloCarpani(RandomSource &rng, bool sifirOlur)
{
    return sifirOlur ? rng.Rastgele(11) : rng.Rastgele(9) + 2;
}

// Digits up to enBuyuk, units first, the leading one not 0.
int kucukRakamli(RandomSource &rng, int uzunluk, int enBuyuk)
{
    Digits b(uzunluk);
    for (int p = 0; p < uzunluk; ++p)
        b[p] = p == uzunluk - 1 ? rng.Rastgele(enBuyuk) + 1 : rng.Rastgele(enBuyuk + 1);
    return basamakDegeri(b);
}

// The larger factor goes on top (the second one when they are equal).
void buyukUsteYaz(QuestionTable &t, int slot, int x, int y)
{
    if (y < x)
        standartYaz(t, slot, x, y, CarpiIsareti);
    else
        standartYaz(t, slot, y, x, CarpiIsareti);
}

bool kalanOlsunMu(Dialogs &dialogs)
{
    return askYesNo(dialogs, QStringLiteral("Bölmede kalan olsun mu?"));
}

} // namespace

OperationSheet tekBasamakliCarpma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int enBuyuk = toWholeNumber(secenek.secenek1);
    const bool sifirOlur = isYes(secenek.secenek2);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int a;
        int b;
        if (sifirOlur) {
            a = rng.Rastgele(enBuyuk + 1);
            b = rng.Rastgele(enBuyuk + 1);
        } else {
            a = rng.Rastgele(enBuyuk) + 1;
            b = rng.Rastgele(enBuyuk - 1) + 2;
        }
        standartYaz(t, slot, a, b, CarpiIsareti);
    }
    sayfa.cizgi = cizgi(30, Carpi);
    return sayfa;
}

OperationSheet carpimTablosu(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int enBuyuk = toWholeNumber(secenek.secenek1);
    const bool sifirOlur = isYes(secenek.secenek2);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        const int a = tabloCarpani(rng, sifirOlur);
        const int b = rng.Rastgele(enBuyuk - 1) + 2;
        standartYaz(t, slot, a, b, CarpiIsareti);
    }
    sayfa.cizgi = cizgi(30, Carpi);
    return sayfa;
}

OperationSheet rakamaOzelCarpimTablosu(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int sayi = toWholeNumber(secenek.secenek1);
    const bool sifirOlur = isYes(secenek.secenek2);
    for (int slot = 1; slot <= kSoruSayisi; ++slot)
        standartYaz(t, slot, tabloCarpani(rng, sifirOlur), sayi, CarpiIsareti);
    sayfa.cizgi = cizgi(30, Carpi);
    return sayfa;
}

OperationSheet eldesizCarpma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int l2 = toWholeNumber(secenek.secenek2);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int ikinci;
        int enBuyukRakam;
        if (l2 == 2) {
            int birler = rng.Rastgele(5);
            int onlar = rng.Rastgele(3) + 2;
            if (birler == onlar) {
                birler = rng.Rastgele(5);
                onlar = rng.Rastgele(3) + 2;
            }
            ikinci = 10 * onlar + birler;
            enBuyukRakam = std::max(onlar, birler);
        } else {
            ikinci = rng.Rastgele(3) + 2;
            enBuyukRakam = ikinci;
        }
        // Leading digit first here: every digit times the largest digit of
        // the second factor stays below 10, so no partial product carries.
        int birinci = 0;
        for (int p = l1 - 1; p >= 0; --p) {
            int g;
            do
                g = rng.Rastgele(10);
            while (g * enBuyukRakam > 9 || (p == l1 - 1 && g == 0));
            birinci = birinci * 10 + g;
        }
        standartYaz(t, slot, birinci, ikinci, CarpiIsareti);
    }
    sayfa.cizgi = cizgi(10 * l1 + 22, Carpi);
    return sayfa;
}

OperationSheet tekBasamakliIleEldeliCarpma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int enBuyuk = toWholeNumber(secenek.secenek2);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        const int a = BasamakliSayi(rng, l1);
        const int b = rng.Rastgele(enBuyuk - 1) + 2;
        standartYaz(t, slot, a, b, CarpiIsareti);
    }
    sayfa.cizgi = cizgi(10 * l1 + 22, Carpi);
    return sayfa;
}

OperationSheet cokBasamakliBasitCarpma(RandomSource &rng, const Options &secenek, Dialogs &dialogs)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int l2 = toWholeNumber(secenek.secenek2);
    const int enBuyukRakam = askNumber(dialogs, QStringLiteral("Çarpma işleminde en büyük rakam kaç olsun?"),
                                     QStringLiteral("5"), 2, 9, 5);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        const int x = kucukRakamli(rng, l1, enBuyukRakam);
        const int y = kucukRakamli(rng, l2, enBuyukRakam);
        buyukUsteYaz(t, slot, x, y);
    }
    sayfa.cizgi = cizgi(10 * std::max(l1, l2) + 22, Carpi);
    return sayfa;
}

OperationSheet cokBasamakliEldeliCarpma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int l2 = toWholeNumber(secenek.secenek2);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        const int x = BasamakliSayi(rng, l1);
        const int y = BasamakliSayi(rng, l2);
        buyukUsteYaz(t, slot, x, y);
    }
    sayfa.cizgi = cizgi(10 * std::max(l1, l2) + 22, Carpi);
    return sayfa;
}

OperationSheet kisaYoldanCarpma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l = toWholeNumber(secenek.secenek1);
    const bool yalnizOnunKuvvetleri = isYes(secenek.secenek2);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        const int a = BasamakliSayi(rng, l);
        const int kuvvet = powerOfTen(rng.Rastgele(3) + 1);
        const int b = yalnizOnunKuvvetleri ? kuvvet : (rng.Rastgele(5) + 1) * kuvvet;
        standartYaz(t, slot, a, b, CarpiIsareti);
    }
    return sayfa;
}

OperationSheet verilmeyenliCarpma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int enBuyuk = toWholeNumber(secenek.secenek2);
    const bool yanYana = yanYanaMi(secenek);
    const QString m1 = yanYana ? noktaMaskesi() : YildizMaskesi(l1);
    const QString m2 = yanYana ? noktaMaskesi() : YildizMaskesi(1);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        const int a = BasamakliSayi(rng, l1);
        const int b = rng.Rastgele(enBuyuk - 1) + 2;
        t(UstSayi, slot) = QString::number(a);
        t(AltSayi, slot) = QString::number(b);
        t(Sonuc, slot) = QString::number(a * b);
        switch (rng.Rastgele(3)) {
        case 1:
            t(UstSayi, slot) = m1;
            break;
        case 2:
            t(AltSayi, slot) = m2;
            break;
        default:
            t(Sonuc, slot) = !yanYana && a * b >= powerOfTen(l1) ? m1 + QStringLiteral(" *") : m1;
            break;
        }
        eksikTerimYaz(t, slot, CarpiIsareti);
    }
    sayfa.cizgi = cizgi(10 * l1 + 22, Carpi);
    return sayfa;
}

OperationSheet temelBolme(RandomSource &rng, const Options &secenek, Dialogs &dialogs)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int enBuyukBolen = toWholeNumber(secenek.secenek1);
    const int enBuyukBolum = toWholeNumber(secenek.secenek2);
    const bool kalanli = kalanOlsunMu(dialogs);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        const int bolen = rng.Rastgele(enBuyukBolen - 1) + 2;
        const int bolum = rng.Rastgele(enBuyukBolum - 1) + 2;
        const int kalan = kalanli ? rng.Rastgele(bolen) : 0;
        standartYaz(t, slot, bolen * bolum + kalan, bolen, BoluIsareti);
    }
    return sayfa;
}

OperationSheet ileriSeviyeBolme(RandomSource &rng, const Options &secenek, Dialogs &dialogs)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    int bolunenBasamak = toWholeNumber(secenek.secenek1);
    int bolenBasamak = toWholeNumber(secenek.secenek2);
    if (bolenBasamak == bolunenBasamak)
        ++bolunenBasamak;
    if (bolunenBasamak < bolenBasamak) {
        dialogs.notice(applicationTitle(),
                       QStringLiteral("Böleni bölünenden büyük seçmeye çalışıyorunuz!\nBir daha olmasın. :)"));
        bolunenBasamak = 3;
        bolenBasamak = 2;
    }
    int enBuyukBolen = 0;
    if (bolenBasamak == 1)
        enBuyukBolen = askNumber(dialogs, QStringLiteral("Bölen sayının değeri en fazla kaç olsun?"),
                               QStringLiteral("5"), 2, 9, 5);
    const bool kalanli = kalanOlsunMu(dialogs);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int bolen;
        do
            bolen = rng.Rastgele(powerOfTen(bolenBasamak) - 2) + 2;
        while (bolen < powerOfTen(bolenBasamak - 1));
        if (bolenBasamak == 1)
            bolen = rng.Rastgele(enBuyukBolen - 1) + 2;
        const int x = BasamakliSayi(rng, bolunenBasamak);
        const int kalan = kalanli ? rng.Rastgele(bolen) : 0;
        standartYaz(t, slot, (x / bolen) * bolen + kalan, bolen, BoluIsareti);
    }
    return sayfa;
}

} // namespace dortislem
