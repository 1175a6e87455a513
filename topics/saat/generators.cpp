#include "topics/saat/generators.h"

#include "core/brand.h"
#include "core/platform.h"
#include "core/random.h"

namespace saat {

const QString SecimYokMesaji = QStringLiteral("En az birini seçmek zorundasınız.");

QString saatMetni(int saat, int dakika)
{
    return QStringLiteral("%1:%2").arg(saat, 2, 10, QLatin1Char('0')).arg(dakika, 2, 10, QLatin1Char('0'));
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    const bool basarili = options.tamSaat || options.yarimSaat || options.ceyrekSaat || options.besDakika;
    if (!basarili)
        dialogs.notice(applicationTitle(), SecimYokMesaji);

    int h = rng.Rastgele(12) + 1;
    const int d = 2 * rng.Rastgele(3) + 4;
    if (!basarili)
        return std::nullopt;

    // Hours run 1..12 (1..24 with "24'lük olabilir"), never 0. Each ticked
    // kind draws its minutes in turn; the last one ticked decides.
    const int tur = options.yirmiDortluk ? 24 : 12;
    Sheet sheet{QuestionTable(1, SlotSayisi), {}};
    for (int k = 1; k <= SaatSayisi; ++k) {
        h = (h + d) % tur + 1;
        QString &slot = sheet.SoruMetinleri(0, k);
        if (options.tamSaat)
            slot = saatMetni(h, 0);
        if (options.yarimSaat)
            slot = saatMetni(h, 30 * rng.Rastgele(2));
        if (options.ceyrekSaat)
            slot = saatMetni(h, 15 * rng.Rastgele(4));
        if (options.besDakika)
            slot = saatMetni(h, 5 * rng.Rastgele(12));
    }
    return sheet;
}

} // namespace saat
