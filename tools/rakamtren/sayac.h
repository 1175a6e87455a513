#pragma once

#include <QString>
#include <QStringList>

namespace rakamtren {

// The speed list's items, fastest first, and the timer interval each sets.
QStringList speedChoices();
// Milliseconds between two ticks at this speed; 0 for a text that is no speed.
int speedInterval(const QString &speed);

// What a step did to the display.
enum class CountStep {
    Nothing,     // nothing happened (a tick while stopped)
    Shown,       // the next number is on display
    // The next number would leave the 32-bit range (above or below it):
    // counting stops, the number and the step count stay as they were.
    TooLarge,
    TooSmall
};

// The counting display without its widgets: the start value and the step as
// last read, the number of steps taken, the number on display and whether
// the timer runs. The shown number is always step × steps + start; a step
// that would take it out of the 32-bit range is not taken.
class Counter
{
public:
    static constexpr int kFirstInterval = 100;

    qint32 firstNumber() const { return m_firstNumber; }
    qint32 incrementAmount() const { return m_incrementAmount; }
    qint32 stepCount() const { return m_stepCount; }
    qint32 shownNumber() const { return m_shownNumber; }
    // The text on the display; empty until the first number is shown.
    const QString &display() const { return m_display; }
    bool counting() const { return m_counting; }
    // The timer interval in milliseconds.
    int interval() const { return m_interval; }

    // "Say": reads start and step (a bad step after a good start keeps the
    // start) and starts counting. Raises ConversionError on a bad text.
    void say(const QString &first, const QString &increment);
    // One timer tick at the speed now chosen in the list.
    CountStep tick(const QString &speed);
    // "Dur".
    void dur() { m_counting = false; }
    // "İleri" and "Geri": read start and step, take one step, stop counting.
    CountStep forward(const QString &first, const QString &increment);
    CountStep backward(const QString &first, const QString &increment);
    // "Sıfırla": back to step 0 showing "0", counting or not as found.
    void reset();

private:
    void readNumber(const QString &first, const QString &increment);
    CountStep step(int direction);

    qint32 m_firstNumber = 0;
    qint32 m_incrementAmount = 0;
    qint32 m_stepCount = 0;
    qint32 m_shownNumber = 0;
    QString m_display;
    bool m_counting = false;
    int m_interval = kFirstInterval;
};

// The short notice shown when counting stops at the edge of the range; empty
// for the other outcomes.
QString limitMessage(CountStep which);

} // namespace rakamtren
