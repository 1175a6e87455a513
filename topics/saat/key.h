#pragma once

#include "core/page.h"
#include "core/questiontable.h"

#include <QPointF>
#include <QString>

#include <vector>

// The answer key of a clock sheet: where the two hands of each clock point.
namespace saat {

// The dial's centre in the clock picture (`assets/saat.jpg`), from its
// top-left corner, and the lengths of the hands drawn on it: the minute hand
// ends inside the ring of numerals, clear of them (the nearest numeral ink,
// of "10" and "11", is 44 px from the centre).
inline constexpr QPointF kDialCentre{92, 110};
constexpr double kMinuteHandLength = 40;
constexpr double kHourHandLength = 26;
constexpr int kMinuteHandWidth = 2;
constexpr int kHourHandWidth = 4;

struct ClockAnswer
{
    bool valid = false; // false: an empty or unreadable time box
    int hour = 0;       // as written, 1..24
    int minute = 0;
    // Degrees clockwise from 12. The hour hand moves on with the minutes, and
    // 13..24 fall on the face of 1..12 (24:30 reads as half past twelve).
    double hourAngle = 0;
    double minuteAngle = 0;

    // The tip of a hand of `length` at `angle` around `centre` (y grows downward).
    static QPointF tip(QPointF centre, double angle, double length);
};

// "07:30", "24:30": two-digit hour 0..24 and minutes 0..59; anything else is unreadable.
ClockAnswer answerTime(const QString &time);
// Clocks 1..12 of the sheet's table; index 0 stays invalid.
std::vector<ClockAnswer> answerTable(const QuestionTable &soruMetinleri);

// A copy of `QuickRepSayilar` with the two hands drawn on every clock at the
// time in its box, in the answer colour: the pupil draws the hands, the time
// is given. The sheet is not changed.
PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri);

} // namespace saat
