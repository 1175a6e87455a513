#include "topics/dortislem/generators_common.h"

#include "core/errors.h"
#include "core/random.h"

namespace dortislem {

namespace {

const QString Eksi = QStringLiteral("-");

// Leading digits of a minuend and a subtrahend of equal length: the
// subtrahend's is drawn again when it is not smaller, and both once more when
// they came out equal. Both can still end as 5; a subtrahend that is then the
// larger number loses one from its leading digit, so no difference is negative.
void bastakiBasamaklar(RandomSource &rng, Digits &ust, Digits &alt)
{
    int &a = ust.back();
    int &b = alt.back();
    if (b >= a) {
        b = rng.Rastgele(a) + 1;
        if (b == a) {
            a = rng.Rastgele(5) + 5;
            b = rng.Rastgele(5) + 1;
        }
    }
    if (basamakDegeri(ust) < basamakDegeri(alt))
        b = a - 1;
}

// Digits 0..8 with a non-zero leading digit.
Digits cikan(RandomSource &rng, int uzunluk)
{
    Digits alt(uzunluk);
    for (int p = 0; p < uzunluk; ++p)
        alt[p] = rng.Rastgele(9);
    if (alt.back() == 0)
        alt.back() = rng.Rastgele(9) + 1;
    return alt;
}

} // namespace

OperationSheet tekBasamakliCikarma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int enBuyuk = toWholeNumber(secenek.secenek1);
    const bool sifirOlur = isYes(secenek.secenek2);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int a;
        int b;
        if (enBuyuk <= 5) {
            a = rng.Rastgele(enBuyuk - 1) + 2;
            b = rng.Rastgele(a) + 1;
        } else if (sifirOlur) {
            a = rng.Rastgele(enBuyuk + 1);
            if (a <= 2)
                a = rng.Rastgele(enBuyuk + 1);
            if (a == 0) {
                b = 0;
            } else {
                b = rng.Rastgele(a + 1);
                if (b == a)
                    b = rng.Rastgele(a + 1);
                if (b == 0)
                    b = rng.Rastgele(a + 1);
            }
        } else {
            a = rng.Rastgele(enBuyuk) + 1;
            if (a <= 2)
                a = rng.Rastgele(enBuyuk) + 1;
            b = a == 1 ? 1 : rng.Rastgele(a) + 1;
        }
        standartYaz(t, slot, a, b, EksiIsareti);
    }
    sayfa.cizgi = cizgi(30, Eksi);
    return sayfa;
}

OperationSheet yirmidenKucukCikarma(RandomSource &rng, const Options &, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int a;
        do
            a = rng.Rastgele(20);
        while (a < 10);
        const int b = rng.Rastgele(9) + 1;
        standartYaz(t, slot, a, b, EksiIsareti);
    }
    sayfa.cizgi = cizgi(40, Eksi);
    return sayfa;
}

OperationSheet onlukBozmadanCikarma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int l2 = atMost(secenek.secenek2, l1);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        Digits ust(l1);
        for (int p = 0; p < l1; ++p)
            ust[p] = rng.Rastgele(9) + 1;
        // A units digit of 1 leaves the subtrahend only 1 to take away.
        if (ust[0] == 1)
            ust[0] = 3;
        Digits alt(l2);
        for (int p = 0; p < l2; ++p)
            alt[p] = rng.Rastgele(ust[p]) + 1;
        standartYaz(t, slot, basamakMetni(ust), basamakMetni(alt), EksiIsareti);
    }
    sayfa.cizgi = cizgi(10 * l1 + 22, Eksi);
    return sayfa;
}

OperationSheet onlukBozarakCikarma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int l2 = atMost(secenek.secenek2, l1);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        Digits ust(l1);
        for (int p = 0; p < l1; ++p)
            ust[p] = rng.Rastgele(10);
        if (ust.back() == 0)
            ust.back() = 1;
        Digits alt(l2);
        for (int p = 0; p < l2; ++p)
            alt[p] = rng.Rastgele(10);
        if (alt.back() == 0)
            alt.back() = 1;
        if (l1 == l2) {
            ust.back() = rng.Rastgele(7) + 3;
            alt.back() = rng.Rastgele(ust.back() - 1) + 1;
        }
        // The units column always needs a borrow.
        if (ust[0] >= alt[0]) {
            ust[0] = rng.Rastgele(5);
            alt[0] = rng.Rastgele(5) + 5;
        }
        standartYaz(t, slot, basamakMetni(ust), basamakMetni(alt), EksiIsareti);
    }
    sayfa.cizgi = cizgi(10 * l1 + 22, Eksi);
    return sayfa;
}

OperationSheet bolSifirliCikarma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int l2 = atMost(secenek.secenek2, l1);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        Digits ust(l1);
        for (int p = 0; p < l1; ++p)
            ust[p] = rng.Rastgele(4) == 1 ? rng.Rastgele(9) + 1 : 0;
        if (ust.back() == 0)
            ust.back() = rng.Rastgele(9) + 1;
        Digits alt = cikan(rng, l2);
        if (l1 == l2)
            bastakiBasamaklar(rng, ust, alt);
        standartYaz(t, slot, basamakMetni(ust), basamakMetni(alt), EksiIsareti);
    }
    sayfa.cizgi = cizgi(10 * l1 + 22, Eksi);
    return sayfa;
}

OperationSheet verilmeyenliCikarma(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int l2 = atMost(secenek.secenek2, l1);
    const bool yanYana = yanYanaMi(secenek);
    const QString m1 = yanYana ? noktaMaskesi() : YildizMaskesi(l1);
    const QString m2 = yanYana ? noktaMaskesi() : YildizMaskesi(l2);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        Digits ust(l1);
        for (int p = 0; p < l1; ++p)
            ust[p] = rng.Rastgele(9) + 1;
        Digits alt = cikan(rng, l2);
        if (l1 == l2)
            bastakiBasamaklar(rng, ust, alt);
        const int fark = basamakDegeri(ust) - basamakDegeri(alt);
        t(UstSayi, slot) = basamakMetni(ust);
        t(AltSayi, slot) = basamakMetni(alt);
        t(Sonuc, slot) = QString::number(fark);
        switch (rng.Rastgele(3)) {
        case 1:
            t(UstSayi, slot) = m1;
            break;
        case 2:
            t(AltSayi, slot) = m2;
            break;
        default:
            t(Sonuc, slot) = yanYana ? m1 : YildizMaskesi(digitCount(fark));
            break;
        }
        eksikTerimYaz(t, slot, EksiIsareti);
    }
    sayfa.cizgi = cizgi(10 * l1 + 22, Eksi);
    return sayfa;
}

} // namespace dortislem
