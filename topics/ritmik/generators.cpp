#include "topics/ritmik/generators.h"

#include "core/brand.h"
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"

#include <vector>

namespace ritmik {

const QString AdimSecilmediMesaji = QStringLiteral("Ritmik saymalardan en az birini seçmek zorundasınız.");
const QString KucukSayiMesaji = QStringLiteral("Küçük sayınız çok küçük değil mi?");
const QString BuyukSayiMesaji = QStringLiteral("En büyük sayınız daha büyük olmalı.");

const QStringList &yonItems()
{
    static const QStringList items{QStringLiteral("Sadece ileri say"), QStringLiteral("Sadece geri say"),
                                   QStringLiteral("Karışık say")};
    return items;
}

const QStringList &bicimItems()
{
    static const QStringList items{QStringLiteral("Sadece katlar olsun"), QStringLiteral("Karışık olsun")};
    return items;
}

const QStringList &adimCaptions()
{
    static const QStringList items{QStringLiteral("1'er"),  QStringLiteral("2'şer"), QStringLiteral("3'er"),
                                   QStringLiteral("4'er"),  QStringLiteral("5'er"),  QStringLiteral("6'şar"),
                                   QStringLiteral("7'şer"), QStringLiteral("8'er"),  QStringLiteral("9'ar"),
                                   QStringLiteral("10'ar")};
    return items;
}

Direction yonFromText(const QString &text)
{
    const int i = int(yonItems().indexOf(text));
    if (i < 0)
        throw ConversionError(QStringLiteral("\"%1\" bir yön değil.").arg(text));
    return Direction(i);
}

NumberForm bicimFromText(const QString &text)
{
    const int i = int(bicimItems().indexOf(text));
    if (i < 0)
        throw ConversionError(QStringLiteral("\"%1\" bir biçim değil.").arg(text));
    return NumberForm(i);
}

namespace {

// A first term equal to one of the two rows before it is drawn again. When
// the row's case offers no other first term (only "10'ar" from 0 to 80
// counting up from multiples: 10 or 20) the repeat stands instead of drawing
// for ever; the bound on tries is a second guard that no case that can end
// ever reaches.
constexpr int IlkTerimDenemeSiniri = 10000;

struct CountState
{
    int W;
    int s;
    bool ileri;
    bool katlar;

    // Up: (Rastgele(W/s/3) + 1) x s; down: (Rastgele((W/s)/2) + (W/s)/2 + 1) x s.
    int adet() const { return ileri ? W / s / 3 : (W / s) / 2; }
    int taban() const { return ileri ? 0 : (W / s) / 2; }
};

// Free starts add Rastgele(s) + 1, drawn after the multiple.
qint64 ilkTerimCek(RandomSource &rng, const CountState &d)
{
    qint64 t = qint64(rng.Rastgele(d.adet()) + d.taban() + 1) * d.s;
    if (!d.katlar)
        t += rng.Rastgele(d.s) + 1;
    return t;
}

// Whether the case can draw a first term other than p1 and p2: the first
// three of its (distinct) candidates decide it.
bool baskaIlkTerimVar(const CountState &d, qint64 p1, qint64 p2)
{
    std::vector<qint64> adaylar;
    for (int a = 0; a < d.adet() && adaylar.size() < 3; ++a) {
        const qint64 kat = qint64(a + d.taban() + 1) * d.s;
        if (d.katlar)
            adaylar.push_back(kat);
        else
            for (int b = 0; b < d.s && adaylar.size() < 3; ++b)
                adaylar.push_back(kat + b + 1);
    }
    for (qint64 t : adaylar)
        if (t != p1 && t != p2)
            return true;
    return false;
}

int enBuyukAdim(const std::array<bool, 10> &adimlar)
{
    for (int k = 10; k >= 1; --k)
        if (adimlar[size_t(k - 1)])
            return k;
    return 0;
}

} // namespace

QuestionTable satirlar(RandomSource &rng, const std::array<bool, 10> &adimlar, int W, Direction yon, NumberForm bicim)
{
    QuestionTable table(1, GirdiSayisi);
    const int L = enBuyukAdim(adimlar);
    if (L == 0 || W / L < 8)
        return table;

    qint64 onceki = 0;
    qint64 dahaOnceki = 0;
    for (int q = 1; q <= SatirSayisi; ++q) {
        int s = 0;
        do
            s = rng.Rastgele(10) + 1;
        while (!adimlar[size_t(s - 1)]);
        const bool ileri = yon == Direction::SadeceIleri || (yon == Direction::Karisik && rng.Rastgele(2) == 1);
        const bool katlar = bicim == NumberForm::SadeceKatlar || rng.Rastgele(2) == 1;
        const CountState d{W, s, ileri, katlar};

        qint64 t = ilkTerimCek(rng, d);
        if (baskaIlkTerimVar(d, onceki, dahaOnceki))
            for (int deneme = 1; (t == onceki || t == dahaOnceki) && deneme < IlkTerimDenemeSiniri; ++deneme)
                t = ilkTerimCek(rng, d);

        const qint64 adim = ileri ? s : -s;
        for (int i = 0; i < 3; ++i)
            table(0, girdi(q, i)) = QString::number(t + i * adim);
        dahaOnceki = onceki;
        onceki = t;
    }
    return table;
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    bool basarili = true;
    const int L = enBuyukAdim(options.adimlar);
    if (L == 0) {
        dialogs.notice(applicationTitle(), AdimSecilmediMesaji);
        basarili = false;
    }
    const int S = toWholeNumber(options.enKucuk);
    const int B = toWholeNumber(options.enBuyuk);
    const Direction yon = yonFromText(options.yon);
    const NumberForm bicim = bicimFromText(options.bicim);
    if (basarili && S < 0) {
        dialogs.notice(applicationTitle(), KucukSayiMesaji);
        basarili = false;
    }
    // S >= 0 past the check above, so B - S fits once it passes.
    if (basarili && (qint64(B) - S) / L < 8) {
        dialogs.notice(applicationTitle(), BuyukSayiMesaji);
        basarili = false;
    }
    if (!basarili)
        return std::nullopt;
    return Sheet{satirlar(rng, options.adimlar, B - S, yon, bicim), {}};
}

} // namespace ritmik
