#include "topics/saat/generators.h"

#include "core/brand.h"
#include "core/platform.h"
#include "core/random.h"

namespace saat {

const QString NothingChosenMessage = QStringLiteral("En az birini seçmek zorundasınız.");

QString clockText(int hour, int minute)
{
    // Hour 24 is only ever "24:00"; past it the day has begun again.
    if (hour == 24 && minute != 0)
        hour = 0;
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    const bool succeeded = options.onTheHour || options.halfHour || options.quarterHour || options.fiveMinutes;
    if (!succeeded)
        dialogs.notice(applicationTitle(), NothingChosenMessage);

    int h = rng.Rastgele(12) + 1;
    const int d = 2 * rng.Rastgele(3) + 4;
    if (!succeeded)
        return std::nullopt;

    // Hours run 1..12 (1..24 with "24'lük olabilir"), never 0. Each ticked
    // kind draws its minutes in turn; the last one ticked decides.
    const int hours = options.twentyFourHour ? 24 : 12;
    Sheet sheet{QuestionTable(1, SlotCount), {}};
    for (int k = 1; k <= ClockCount; ++k) {
        h = (h + d) % hours + 1;
        QString &slot = sheet.SoruMetinleri(0, k);
        if (options.onTheHour)
            slot = clockText(h, 0);
        if (options.halfHour)
            slot = clockText(h, 30 * rng.Rastgele(2));
        if (options.quarterHour)
            slot = clockText(h, 15 * rng.Rastgele(4));
        if (options.fiveMinutes)
            slot = clockText(h, 5 * rng.Rastgele(12));
    }
    return sheet;
}

} // namespace saat
