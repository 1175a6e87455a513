#include "topics/dortislem/generators_common.h"

#include "core/brand.h"
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"
#include "topics/dortislem/kinds.h"

#include <algorithm>

namespace dortislem {

std::optional<OperationSheet> generate(RandomSource &rng, const Options &secenek, Dialogs &dialogs)
{
    return kinds().run({secenek.islem, secenek.ozellik}, rng, secenek, dialogs);
}

int powerOfTen(int n)
{
    int sonuc = 1;
    for (int i = 0; i < n; ++i)
        sonuc *= 10;
    return sonuc;
}

int digitCount(int n)
{
    int sayi = 1;
    while (n >= 10) {
        n /= 10;
        ++sayi;
    }
    return sayi;
}

int BasamakliSayi(RandomSource &rng, int n)
{
    const int alt = powerOfTen(n - 1);
    int x;
    do
        x = rng.Rastgele(powerOfTen(n));
    while (x < alt);
    return x;
}

QString YildizMaskesi(int n)
{
    QStringList yildizlar;
    for (int i = 0; i < n; ++i)
        yildizlar << QStringLiteral("*");
    return yildizlar.join(QLatin1Char(' '));
}

QString noktaMaskesi()
{
    return QStringLiteral(".....");
}

bool yanYanaMi(const Options &secenek)
{
    return secenek.duzen == YanYanaIslem;
}

QString basamakMetni(const Digits &basamaklar)
{
    QString metin;
    for (auto it = basamaklar.rbegin(); it != basamaklar.rend(); ++it)
        metin += QChar(u'0' + *it);
    return metin;
}

int basamakDegeri(const Digits &basamaklar)
{
    int deger = 0;
    for (auto it = basamaklar.rbegin(); it != basamaklar.rend(); ++it)
        deger = deger * 10 + *it;
    return deger;
}

void standartYaz(QuestionTable &t, int slot, const QString &ust, const QString &alt, const QString &isaret)
{
    t(UstSayi, slot) = ust;
    t(AltSayi, slot) = alt;
    t(YanYana, slot) = ust + isaret + alt + QStringLiteral(" =");
}

void standartYaz(QuestionTable &t, int slot, int ust, int alt, const QString &isaret)
{
    standartYaz(t, slot, QString::number(ust), QString::number(alt), isaret);
}

void eksikTerimYaz(QuestionTable &t, int slot, const QString &isaret)
{
    t(YanYana, slot) = t(UstSayi, slot) + isaret + t(AltSayi, slot) + QStringLiteral(" = ") + t(Sonuc, slot);
}

int atMost(const QString &metin, int ust)
{
    return std::min(toWholeNumber(metin), ust);
}

bool isYes(const QString &metin)
{
    return metin == Evet;
}

bool askYesNo(Dialogs &dialogs, const QString &soru)
{
    return dialogs.question(siteName(), soru);
}

int askNumber(Dialogs &dialogs, const QString &soru, const QString &onerilen, int alt, int ust, int yedek)
{
    const int sayi = toWholeNumber(dialogs.input(siteName(), soru, onerilen));
    return sayi < alt || sayi > ust ? yedek : sayi;
}

RuleLine cizgi(int genislik, const QString &isaret)
{
    return { true, genislik, isaret };
}

} // namespace dortislem
