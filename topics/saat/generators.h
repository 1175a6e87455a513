#pragma once

#include "core/sheet/sheet.h"

#include <QString>

#include <optional>

class Dialogs;
class RandomSource;

// Clock sheets: twelve clock faces without hands, each with the time the
// pupil draws ("07:30").
namespace saat {

constexpr int ClockCount = 12;
// `SoruMetinleri`: one field, slots 1..12 hold the times of clocks 1..12.
constexpr int SlotCount = ClockCount + 1;

extern const QString NothingChosenMessage;

// The check boxes at the time of "Yeni Hazırla".
struct Options
{
    bool onTheHour = true;       // CheckBox1, "Tam saat"
    bool halfHour = false;       // CheckBox2, "Yarım saat"
    bool quarterHour = false;    // CheckBox3, "Çeyrek saat"
    bool fiveMinutes = false;    // CheckBox4, "5'er dakika"
    bool twentyFourHour = false; // CheckBox5, "24'lük olabilir"
};

// "07:05", "12:30", "18:00"; hour 24 stands as "24:00" only, with minutes it
// is written "00" ("00:15").
QString clockText(int hour, int minute);

// Twelve times in slots 1..12. With no kind ticked the message is shown, the
// starting hour and the hour step are still drawn, and there is no sheet:
// the window empties its time boxes.
std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

} // namespace saat
