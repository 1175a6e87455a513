#include "topics/dortislem/generators_common.h"

#include "core/errors.h"
#include "core/random.h"

namespace dortislem {

namespace {

const QString Arti = QStringLiteral("+");

// The last two first addends, so that neighbouring questions start differently.
struct LastTwoNumbers
{
    int onceki = 0;
    int dahaOnceki = 0;
    bool tekrarMi(int a) const { return a == onceki || a == dahaOnceki; }
    void ekle(int a)
    {
        dahaOnceki = onceki;
        onceki = a;
    }
};

struct CarryOptions
{
    int l1;
    int l2;
    bool ucBasamakOlabilir = true; // "İşlem sonucu 3 basamaklı olabilir mi?"
    bool bazenEldesiz = true;      // "Bazen eldesiz olmasını ister misiniz?"
};

// The two addends of a carrying sum (also used by the missing-term kind).
void eldeliIkili(RandomSource &rng, const CarryOptions &s, int &a, int &b)
{
    a = BasamakliSayi(rng, s.l1);
    if (s.l1 == 2 && s.l2 == 2 && !s.ucBasamakOlabilir) {
        if (a > 80)
            a = rng.Rastgele(70) + 11;
        b = rng.Rastgele(90 - a) + 10;
    } else if (s.l2 >= 2) {
        const int alt = powerOfTen(s.l2 - 1);
        do
            b = rng.Rastgele(powerOfTen(s.l2));
        while (b <= alt);
    } else if (s.bazenEldesiz) {
        b = rng.Rastgele(8) + 2;
    } else {
        int x;
        do
            x = rng.Rastgele(9);
        while (x == 0);
        int y;
        do
            y = rng.Rastgele(10);
        while (x + y < 10);
        // Keeps a two-digit addend's tens below 9; longer addends keep their length.
        if (s.l1 == 2 && a > 90)
            a -= 10;
        a = (a / 10) * 10 + x;
        b = y;
    }
}

} // namespace

OperationSheet tekBasamakliToplama(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int enBuyuk = toWholeNumber(secenek.secenek1);
    const bool sifirOlur = isYes(secenek.secenek2);
    LastTwoNumbers son;
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int a;
        do
            a = rng.Rastgele(enBuyuk + 1);
        while ((!sifirOlur && a == 0) || son.tekrarMi(a));
        int b;
        do
            b = rng.Rastgele(enBuyuk + 1);
        while (!sifirOlur && b == 0);
        son.ekle(a);
        standartYaz(t, slot, a, b, ArtiIsareti);
    }
    sayfa.cizgi = cizgi(30, Arti);
    return sayfa;
}

OperationSheet yirmidenKucukToplama(RandomSource &rng, const Options &, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    LastTwoNumbers son;
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int a;
        int b;
        if (rng.Rastgele(4) == 0) {
            do
                a = rng.Rastgele(9) + 1;
            while (son.tekrarMi(a));
            b = rng.Rastgele(9) + 1;
        } else {
            do
                a = rng.Rastgele(8) + 10;
            while (son.tekrarMi(a));
            b = rng.Rastgele(20 - a) + 1;
            if (b == 10)
                b = 9;
        }
        son.ekle(a);
        standartYaz(t, slot, a, b, ArtiIsareti);
    }
    sayfa.cizgi = cizgi(40, Arti);
    return sayfa;
}

OperationSheet eldesizToplama(RandomSource &rng, const Options &secenek, Dialogs &)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l1 = toWholeNumber(secenek.secenek1);
    const int l2 = atMost(secenek.secenek2, l1);
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        Digits ust(l1);
        for (int p = 0; p < l1; ++p) {
            do
                ust[p] = rng.Rastgele(9);
            while (p == l1 - 1 && ust[p] == 0);
        }
        Digits alt(l2);
        for (int p = 0; p < l2; ++p) {
            const int sinir = 10 - ust[p];
            do {
                alt[p] = rng.Rastgele(sinir);
                if (alt[p] == 0)
                    alt[p] = rng.Rastgele(sinir);
            } while (p == l2 - 1 && alt[p] == 0);
        }
        standartYaz(t, slot, basamakMetni(ust), basamakMetni(alt), ArtiIsareti);
    }
    sayfa.cizgi = cizgi(10 * l1 + 22, Arti);
    return sayfa;
}

OperationSheet eldeliToplama(RandomSource &rng, const Options &secenek, Dialogs &dialogs)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    CarryOptions s { toWholeNumber(secenek.secenek1), 0 };
    s.l2 = atMost(secenek.secenek2, s.l1);
    if (s.l1 == 2 && s.l2 == 2)
        s.ucBasamakOlabilir = askYesNo(dialogs, QStringLiteral("İşlem sonucu 3 basamaklı olabilir mi?"));
    if (s.l2 == 1)
        s.bazenEldesiz = askYesNo(dialogs, QStringLiteral("Bazen eldesiz olmasını ister misiniz?"));
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int a;
        int b;
        eldeliIkili(rng, s, a, b);
        standartYaz(t, slot, a, b, ArtiIsareti);
    }
    sayfa.cizgi = cizgi(10 * s.l1 + 22, Arti);
    return sayfa;
}

OperationSheet ikidenFazlaSayiIleToplama(RandomSource &rng, const Options &secenek, Dialogs &dialogs)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    const int l = toWholeNumber(secenek.secenek1);
    int enBuyuk = 0;
    if (l == 1)
        enBuyuk = askNumber(dialogs, QStringLiteral("Tek basamaklı toplama seçtiniz.\n En büyük hangi rakam olsun?"),
                          QStringLiteral("7"), 2, 9, 5);
    const auto sifirsiz = [&rng, l] {
        int x;
        do
            x = rng.Rastgele(powerOfTen(l));
        while (x == 0);
        return x;
    };
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int a;
        int b;
        int c;
        if (l == 1) {
            a = rng.Rastgele(enBuyuk - 1) + 1;
            b = rng.Rastgele(enBuyuk - 1) + 1;
            c = rng.Rastgele(enBuyuk + 1);
        } else {
            a = sifirsiz();
            b = sifirsiz();
            c = sifirsiz();
        }
        t(YanYana, slot) = QString::number(a) + ArtiIsareti + QString::number(b) + ArtiIsareti + QString::number(c)
            + QStringLiteral(" =");
    }
    return sayfa;
}

OperationSheet verilmeyenliToplama(RandomSource &rng, const Options &secenek, Dialogs &dialogs)
{
    OperationSheet sayfa;
    QuestionTable &t = sayfa.SoruMetinleri;
    CarryOptions s { toWholeNumber(secenek.secenek1), 0 };
    s.l2 = atMost(secenek.secenek2, s.l1);
    const bool yanYana = yanYanaMi(secenek);
    const QString m1 = yanYana ? noktaMaskesi() : YildizMaskesi(s.l1);
    const QString m2 = yanYana ? noktaMaskesi() : YildizMaskesi(s.l2);
    if (s.l1 == 2 && s.l2 == 2)
        s.ucBasamakOlabilir = askYesNo(dialogs, QStringLiteral("İşlem sonucu 3 basamaklı olabilir mi?"));
    if (s.l1 != 1 && s.l2 == 1)
        s.bazenEldesiz = askYesNo(dialogs, QStringLiteral("Bazen eldesiz olmasını ister misiniz?"));
    for (int slot = 1; slot <= kSoruSayisi; ++slot) {
        int a;
        int b;
        eldeliIkili(rng, s, a, b);
        t(UstSayi, slot) = QString::number(a);
        t(AltSayi, slot) = QString::number(b);
        t(Sonuc, slot) = QString::number(a + b);
        switch (rng.Rastgele(3)) {
        case 1:
            t(UstSayi, slot) = m1;
            break;
        case 2:
            t(AltSayi, slot) = m2;
            break;
        default:
            // A carried sum is one digit longer than the first addend.
            t(Sonuc, slot) = !yanYana && a + b >= powerOfTen(s.l1) ? m1 + QStringLiteral(" *") : m1;
            break;
        }
        eksikTerimYaz(t, slot, ArtiIsareti);
    }
    sayfa.cizgi = cizgi(10 * s.l1 + 22, Arti);
    return sayfa;
}

} // namespace dortislem
