/*
 * Counts from a start value by a step, one step per timer tick or per button press, and keeps the
 * shown number within the 32-bit range. Each step computes the number afresh as step × steps +
 * start in 64 bits, so a step that would leave the range is refused, and counting stops instead.
 * The speed table maps each list item to the timer interval in milliseconds.
 */
#include "tools/rakamtren/sayac.h"

#include "core/errors.h"

#include <limits>

namespace rakamtren {

namespace {

struct Speed
{
    const char *item;
    int interval;
};

// Item "10" waits 1 ms and item "1" waits 5000 ms; the table order is the list order.
const Speed kSpeeds[] = {
    {"10", 1},   {"9", 50},   {"8", 100},  {"7", 300},  {"6", 600},
    {"5", 1000}, {"4", 1500}, {"3", 2500}, {"2", 3500}, {"1", 5000},
};

bool fits(qint64 v)
{
    return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max();
}

} // namespace

QStringList speedChoices()
{
    QStringList items;
    for (const auto &h : kSpeeds)
        items << QString::fromLatin1(h.item);
    return items;
}

int speedInterval(const QString &speed)
{
    for (const auto &h : kSpeeds)
        if (speed == QLatin1String(h.item))
            return h.interval;
    return 0;
}

void Counter::readNumber(const QString &first, const QString &increment)
{
    // One after the other: a good start is kept even when the step is bad.
    m_firstNumber = toWholeNumber(first);
    m_incrementAmount = toWholeNumber(increment);
}

void Counter::say(const QString &first, const QString &increment)
{
    readNumber(first, increment);
    m_counting = true;
}

CountStep Counter::tick(const QString &speed)
{
    if (!m_counting)
        return CountStep::Nothing;
    // The new speed applies from the next tick on.
    const int interval = speedInterval(speed);
    // An unknown or empty speed text gives 0, which keeps the current interval.
    if (interval > 0 && interval != m_interval)
        m_interval = interval;
    return step(+1);
}

CountStep Counter::forward(const QString &first, const QString &increment)
{
    readNumber(first, increment);
    const CountStep a = step(+1);
    m_counting = false;
    return a;
}

CountStep Counter::backward(const QString &first, const QString &increment)
{
    readNumber(first, increment);
    const CountStep a = step(-1);
    m_counting = false;
    return a;
}

void Counter::reset()
{
    // The start and the step are kept, so with start 5 and step 2 the next "İleri" shows 7.
    m_shownNumber = 0;
    m_stepCount = 0;
    m_display = QStringLiteral("0");
}

CountStep Counter::step(int direction)
{
    const qint64 nextStep = qint64(m_stepCount) + direction;
    const qint64 nextNumber = qint64(m_incrementAmount) * nextStep + m_firstNumber;
    if (!fits(nextStep) || !fits(nextNumber)) {
        m_counting = false;
        // If the step count still fits, the number overflowed, and its sign tells which edge was
        // crossed; otherwise the direction does. Start 2147483600 with step 100 gives 2147483700,
        // so the result is TooLarge.
        const bool large = fits(nextStep) ? nextNumber > 0 : direction > 0;
        return large ? CountStep::TooLarge : CountStep::TooSmall;
    }
    m_stepCount = qint32(nextStep);
    m_shownNumber = qint32(nextNumber);
    m_display = QString::number(m_shownNumber);
    return CountStep::Shown;
}

QString limitMessage(CountStep nextStep)
{
    switch (nextStep) {
    case CountStep::TooLarge:
        return QStringLiteral("Sıradaki sayı gösterilemeyecek kadar büyük. Sayma durduruldu.");
    case CountStep::TooSmall:
        return QStringLiteral("Sıradaki sayı gösterilemeyecek kadar küçük. Sayma durduruldu.");
    case CountStep::Nothing:
    case CountStep::Shown:
        break;
    }
    return {};
}

} // namespace rakamtren
