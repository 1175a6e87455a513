#include "tools/hesapmakinesi/yazili.h"

#include "core/errors.h"

namespace hesapmakinesi {

namespace {

int oku(const QString &metin)
{
    if (metin.size() > kEnUzun)
        throw ConversionError(
            QStringLiteral("\"%1\" çok uzun: en çok %2 karakterlik sayılar yazılabilir.").arg(metin).arg(kEnUzun));
    return toWholeNumber(metin);
}

// Digits of a whole number from 0 up.
int basamakSayisi(qint64 n)
{
    int basamak = 1;
    for (; n >= 10; n /= 10)
        ++basamak;
    return basamak;
}

} // namespace

bool Screen::operator==(const Screen &o) const
{
    for (int i = 0; i < 7; ++i)
        if (s[i] != o.s[i])
            return false;
    for (int i = 0; i < 6; ++i)
        if (is[i] != o.is[i] || isGorunur[i] != o.isGorunur[i])
            return false;
    for (int i = 0; i < 9; ++i)
        if (shape[i] != o.shape[i])
            return false;
    return sayi1 == o.sayi1 && sayi2 == o.sayi2 && isaret == o.isaret && sonuc == o.sonuc && bolen == o.bolen
        && bolum == o.bolum;
}

QString sifiraBolmeMesaji()
{
    return QStringLiteral("Sıfıra bölme yapılamaz. Bölen sıfırdan farklı olmalıdır.");
}

QString negatifCarpmaMesaji()
{
    return QStringLiteral("Çarpmanın yazılı yöntemi 0 ve daha büyük sayılar içindir.\n"
                          "Lütfen eksi işaretsiz sayılar yazınız.");
}

Islem topla(const QString &a, const QString &b)
{
    const int x = oku(a), y = oku(b);
    Islem r;
    r.ekran.sayi1 = a;
    r.ekran.sayi2 = b;
    r.ekran.sonuc = QString::number(x + y);
    r.ekran.isaret = QStringLiteral("+");
    r.ekran.shape[1] = true;
    return r;
}

Islem cikar(const QString &a, const QString &b)
{
    const int x = oku(a), y = oku(b);
    Islem r;
    r.ekran.sayi1 = a;
    r.ekran.sayi2 = b;
    r.ekran.sonuc = x >= y ? QString::number(x - y) : QStringLiteral("Çıkmaz!");
    r.ekran.isaret = QStringLiteral("-");
    r.ekran.shape[1] = true;
    return r;
}

Islem carp(const QString &a, const QString &b)
{
    const int x = oku(a), y = oku(b);
    Islem r;
    if (x < 0 || y < 0) {
        r.uyari = negatifCarpmaMesaji();
        return r;
    }
    Screen &e = r.ekran;
    // A partial product of 0 is written as one 0 per digit of the first number.
    const QString sifirSatiri(basamakSayisi(x), QLatin1Char('0'));
    auto satir = [&](qint64 deger) { return deger == 0 ? sifirSatiri : QString::number(deger); };

    const int n = basamakSayisi(y);
    if (n == 1) {
        e.sonuc = satir(qint64(x) * y);
    } else {
        QString *satirlar[] = {&e.sonuc, &e.s[2], &e.s[3], &e.s[4], &e.s[5]};
        int kalan = y;
        for (int k = 0; k < n; ++k, kalan /= 10)
            *satirlar[k] = satir(qint64(x) * (kalan % 10)) + QString(2 * k, QLatin1Char(' '));
        e.is[n] = QStringLiteral("+");
        e.isGorunur[n] = true;
        e.shape[n] = true;
        e.s[n + 1] = QString::number(qint64(x) * y) + (n >= 3 ? QStringLiteral(" ") : QString());
    }
    e.sayi1 = a;
    e.sayi2 = b;
    e.isaret = QStringLiteral("x");
    e.shape[1] = true;
    return r;
}

Islem bol(const QString &a, const QString &b)
{
    const int x = oku(a), y = oku(b);
    Islem r;
    Screen &e = r.ekran;
    e.sayi1 = a;
    e.bolen = b;
    if (y == 0) {
        r.hata = sifiraBolmeMesaji();
        return r;
    }
    const int kalan = x % y;
    const int bolum = (x - kalan) / y;
    e.sonuc = QString::number(kalan);
    e.bolum = QString::number(bolum);
    if (bolum <= 9) {
        e.sayi2 = QString::number(bolum * y);
        e.isaret = QStringLiteral("-");
        e.shape[1] = true;
    } else {
        const QString uc = QStringLiteral("...");
        e.sayi2 = uc;
        e.sonuc = uc;
        e.s[2] = uc;
        e.is[2] = QStringLiteral("-");
        e.isGorunur[2] = true;
        e.shape[2] = true;
        e.s[3] = QString::number(kalan);
    }
    e.shape[7] = true;
    e.shape[8] = true;
    return r;
}

} // namespace hesapmakinesi
