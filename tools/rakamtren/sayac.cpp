#include "tools/rakamtren/sayac.h"

#include "core/errors.h"

#include <limits>

namespace rakamtren {

namespace {

struct Speed
{
    const char *item;
    int aralik;
};

const Speed kHizlar[] = {
    {"10", 1},   {"9", 50},   {"8", 100},  {"7", 300},  {"6", 600},
    {"5", 1000}, {"4", 1500}, {"3", 2500}, {"2", 3500}, {"1", 5000},
};

bool sigar(qint64 v)
{
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

} // namespace

QStringList hizSecenekleri()
{
    QStringList items;
    for (const auto &h : kHizlar)
        items << QString::fromLatin1(h.item);
    return items;
}

int hizAraligi(const QString &hiz)
{
    for (const auto &h : kHizlar)
        if (hiz == QLatin1String(h.item))
            return h.aralik;
    return 0;
}

void Counter::oku(const QString &ilk, const QString &artma)
{
    // One after the other: a good start is kept even when the step is bad.
    m_ilkSayi = toWholeNumber(ilk);
    m_artmaMiktari = toWholeNumber(artma);
}

void Counter::say(const QString &ilk, const QString &artma)
{
    oku(ilk, artma);
    m_sayiyor = true;
}

CountStep Counter::tik(const QString &hiz)
{
    if (!m_sayiyor)
        return CountStep::Yok;
    // The new speed applies from the next tick on.
    const int aralik = hizAraligi(hiz);
    if (aralik > 0 && aralik != m_aralik)
        m_aralik = aralik;
    return adimAt(+1);
}

CountStep Counter::ileri(const QString &ilk, const QString &artma)
{
    oku(ilk, artma);
    const CountStep a = adimAt(+1);
    m_sayiyor = false;
    return a;
}

CountStep Counter::geri(const QString &ilk, const QString &artma)
{
    oku(ilk, artma);
    const CountStep a = adimAt(-1);
    m_sayiyor = false;
    return a;
}

void Counter::sifirla()
{
    m_gosterilenSayi = 0;
    m_adimSayisi = 0;
    m_ekran = QStringLiteral("0");
}

CountStep Counter::adimAt(int yon)
{
    const qint64 adim = qint64(m_adimSayisi) + yon;
    const qint64 sayi = qint64(m_artmaMiktari) * adim + m_ilkSayi;
    if (!sigar(adim) || !sigar(sayi)) {
        m_sayiyor = false;
        const bool buyuk = sigar(adim) ? sayi > 0 : yon > 0;
        return buyuk ? CountStep::CokBuyuk : CountStep::CokKucuk;
    }
    m_adimSayisi = qint32(adim);
    m_gosterilenSayi = qint32(sayi);
    m_ekran = QString::number(m_gosterilenSayi);
    return CountStep::Gosterildi;
}

QString sinirMesaji(CountStep adim)
{
    switch (adim) {
    case CountStep::CokBuyuk:
        return QStringLiteral("Sıradaki sayı gösterilemeyecek kadar büyük. Sayma durduruldu.");
    case CountStep::CokKucuk:
        return QStringLiteral("Sıradaki sayı gösterilemeyecek kadar küçük. Sayma durduruldu.");
    case CountStep::Yok:
    case CountStep::Gosterildi:
        break;
    }
    return {};
}

} // namespace rakamtren
