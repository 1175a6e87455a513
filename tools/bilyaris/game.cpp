#include "tools/bilyaris/game.h"

namespace bilyaris {

namespace {
constexpr int kSaniye = 60;
constexpr int kTikBasinaDusus = 150;
constexpr int kYanlisCezasi = 3;
} // namespace

void yeniOyun(Counters &s)
{
    s.SoruNo = 1;
    s.Puan = 0;
    s.DogruSayisi = 0;
    s.YanlisSayisi = 0;
    s.BosSayisi = 0;
    s.PuanSayaci = kTamSayac;
}

int dogruPuani(int puanSayaci)
{
    const int p = puanSayaci / 1000;
    return p == 0 ? 1 : p;
}

Outcome cevapla(Counters &s, const QString &verilen, const QString &beklenen)
{
    Outcome sonuc = Outcome::Bos;
    if (verilen == beklenen) {
        s.Puan += dogruPuani(s.PuanSayaci);
        ++s.DogruSayisi;
        sonuc = Outcome::Dogru;
    }
    if (!verilen.isEmpty() && verilen != beklenen) {
        ++s.YanlisSayisi;
        s.Puan -= kYanlisCezasi;
        sonuc = Outcome::Yanlis;
    }
    if (verilen.isEmpty())
        ++s.BosSayisi;
    ++s.SoruNo;
    s.PuanSayaci = kTamSayac;
    return sonuc;
}

void saniyeGecti(Counters &s)
{
    if (s.PuanSayaci == kTamSayac)
        s.KalanSaniye = kSaniye;
    else if (s.PuanSayaci > 0 && s.PuanSayaci < kTamSayac)
        --s.KalanSaniye;
    if (s.PuanSayaci > kTikBasinaDusus)
        s.PuanSayaci -= kTikBasinaDusus;
}

QString zamanMetni(const Counters &s)
{
    return QString::number(s.KalanSaniye < 0 ? 0 : s.KalanSaniye);
}

QString bitisMesaji(int puan)
{
    return QStringLiteral("Oyun bitti. Toplam ") + QString::number(puan) + QStringLiteral(" puan aldınız.");
}

} // namespace bilyaris
