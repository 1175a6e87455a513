/*
 * Works out the two hands of each clock from its time text and draws them on a copy of the page.
 * answerTime parses a time and turns it into angles, answerTable does this for clocks 1..12, tip
 * turns an angle into the end of a hand, and buildKeyPage anchors each pair of hands on its clock
 * picture.
 */
#include "topics/saat/key.h"

#include "core/key.h"
#include "topics/saat/generators.h"

#include <QRegularExpression>

#include <cmath>

namespace saat {

QPointF ClockAnswer::tip(QPointF centre, double angle, double length)
{
    const double r = angle * M_PI / 180.0;
    // Angles run clockwise from 12 and y grows downward. So 90 degrees (3 o'clock) with length 40
    // ends 40 px to the right of the centre.
    return centre + QPointF(length * std::sin(r), -length * std::cos(r));
}

ClockAnswer answerTime(const QString &time)
{
    static const QRegularExpression form(QStringLiteral("^(\\d\\d):(\\d\\d)$"));
    ClockAnswer a;
    const auto m = form.match(time);
    if (!m.hasMatch())
        return a;
    a.hour = m.captured(1).toInt();
    a.minute = m.captured(2).toInt();
    if (a.hour > 24 || a.minute > 59)
        return a;
    a.minuteAngle = a.minute * 6.0;
    // 07:30 gives a minute angle of 180 and an hour angle of 7 * 30 + 15 = 225 degrees; 24:30
    // gives an hour angle of 0 + 15 = 15.
    a.hourAngle = (a.hour % 12) * 30.0 + a.minute * 0.5;
    a.valid = true;
    return a;
}

std::vector<ClockAnswer> answerTable(const QuestionTable &soruMetinleri)
{
    std::vector<ClockAnswer> out(static_cast<size_t>(SlotCount));
    for (int k = 1; k <= ClockCount && k < soruMetinleri.slotCount(); ++k)
        out[size_t(k)] = answerTime(soruMetinleri(0, k));
    return out;
}

PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri)
{
    PageTemplate key = key::keyCopy(sheet);
    const std::vector<ClockAnswer> answers = answerTable(soruMetinleri);
    for (int k = 1; k <= ClockCount; ++k) {
        const ClockAnswer &a = answers.at(size_t(k));
        if (!a.valid)
            continue;
        // Clock k is the picture QRImage(k + 2), drawn from its box's corner.
        const PageElement &picture = key.element(QStringLiteral("QRImage%1").arg(k + 2));
        const QPointF centre = QPointF(picture.box.topLeft()) + kDialCentre;
        // The hands take the picture's visibility, so a hidden clock gets no visible hands.
        const bool shown = picture.visible;
        key.addSegment(QStringLiteral("Yelkovan%1").arg(k),
                       QLineF(centre, ClockAnswer::tip(centre, a.minuteAngle, kMinuteHandLength)), kMinuteHandWidth,
                       key::answerColor())
            .visible = shown;
        key.addSegment(QStringLiteral("Akrep%1").arg(k),
                       QLineF(centre, ClockAnswer::tip(centre, a.hourAngle, kHourHandLength)), kHourHandWidth,
                       key::answerColor())
            .visible = shown;
    }
    return key;
}

} // namespace saat
