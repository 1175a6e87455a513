/*
 * Works the four written-method operations on two typed numbers into a Screen value that says what
 * each label shows, without touching any widget. Each operation first reads both texts through
 * readNumber, so a text that is too long or not a whole number throws before any field of the
 * Screen is set. The returned Operator carries the display together with an error text for a zero
 * divisor or a warning text for negative factors.
 */
#include "tools/hesapmakinesi/yazili.h"

#include "core/errors.h"

namespace hesapmakinesi {

namespace {

int readNumber(const QString &text)
{
    // The length is checked on the raw text before conversion, so "123456" fails here whatever it
    // holds, and a minus sign takes one of the five characters.
    if (text.size() > kLongest)
        throw ConversionError(
            QStringLiteral("\"%1\" çok uzun: en çok %2 karakterlik sayılar yazılabilir.").arg(text).arg(kLongest));
    return toWholeNumber(text);
}

// Digits of a whole number from 0 up.
int countDigits(qint64 n)
{
    // Starting at 1 makes 0 count as one digit; for 4506 the loop runs 4506→450→45→4 and returns
    // 4.
    int digitCount = 1;
    for (; n >= 10; n /= 10)
        ++digitCount;
    return digitCount;
}

} // namespace

// Two displays are equal only when every row text, every sign, every visibility flag and every
// rule flag match.
bool Screen::operator==(const Screen &o) const
{
    for (int i = 0; i < 7; ++i)
        if (s[i] != o.s[i])
            return false;
    for (int i = 0; i < 6; ++i)
        if (is[i] != o.is[i] || shown[i] != o.shown[i])
            return false;
    for (int i = 0; i < 9; ++i)
        if (shape[i] != o.shape[i])
            return false;
    return number1 == o.number1 && number2 == o.number2 && sign == o.sign && result == o.result && divisor == o.divisor
        && quotient == o.quotient;
}

QString divisionByZeroMessage()
{
    return QStringLiteral("Sıfıra bölme yapılamaz. Bölen sıfırdan farklı olmalıdır.");
}

QString negativeMultiplicationMessage()
{
    return QStringLiteral("Çarpmanın yazılı yöntemi 0 ve daha büyük sayılar içindir.\n"
                          "Lütfen eksi işaretsiz sayılar yazınız.");
}

Operator add(const QString &a, const QString &b)
{
    const int x = readNumber(a), y = readNumber(b);
    Operator r;
    r.display.number1 = a;
    r.display.number2 = b;
    r.display.result = QString::number(x + y);
    r.display.sign = QStringLiteral("+");
    r.display.shape[1] = true;
    return r;
}

Operator subtract(const QString &a, const QString &b)
{
    const int x = readNumber(a), y = readNumber(b);
    Operator r;
    r.display.number1 = a;
    r.display.number2 = b;
    // No negative result is written: 3 − 5 shows "Çıkmaz!" in the result row.
    r.display.result = x >= y ? QString::number(x - y) : QStringLiteral("Çıkmaz!");
    r.display.sign = QStringLiteral("-");
    r.display.shape[1] = true;
    return r;
}

Operator multiply(const QString &a, const QString &b)
{
    const int x = readNumber(a), y = readNumber(b);
    Operator r;
    // Negative factors give only a warning, and the display stays empty.
    if (x < 0 || y < 0) {
        r.warning = negativeMultiplicationMessage();
        return r;
    }
    Screen &e = r.display;
    // A partial product of 0 is written as one 0 per digit of the first number.
    const QString zeroRow(countDigits(x), QLatin1Char('0'));
    // With x = 123, a zero digit in the multiplier gives the row "000".
    auto row = [&](qint64 value) { return value == 0 ? zeroRow : QString::number(value); };

    const int n = countDigits(y);
    if (n == 1) {
        e.result = row(qint64(x) * y);
    } else {
        // The multiplier has at most five digits, so five rows suffice, is[n] stays within its 6
        // slots and s[n+1] within its 7.
        QString *rows[] = {&e.result, &e.s[2], &e.s[3], &e.s[4], &e.s[5]};
        int remainder = y;
        for (int k = 0; k < n; ++k, remainder /= 10)
            *rows[k] = row(qint64(x) * (remainder % 10)) + QString(2 * k, QLatin1Char(' '));
        e.is[n] = QStringLiteral("+");
        e.shown[n] = true;
        e.shape[n] = true;
        e.s[n + 1] = QString::number(qint64(x) * y) + (n >= 3 ? QStringLiteral(" ") : QString());
    }
    e.number1 = a;
    e.number2 = b;
    e.sign = QStringLiteral("x");
    e.shape[1] = true;
    return r;
}

Operator bol(const QString &a, const QString &b)
{
    const int x = readNumber(a), y = readNumber(b);
    Operator r;
    Screen &e = r.display;
    e.number1 = a;
    e.divisor = b;
    // The dividend and the divisor are set before this check, so they still show beside the error.
    if (y == 0) {
        r.error = divisionByZeroMessage();
        return r;
    }
    const int remainder = x % y;
    const int quotient = (x - remainder) / y;
    e.result = QString::number(remainder);
    e.quotient = QString::number(quotient);
    // A one-digit quotient is worked as a single subtraction: 17 ÷ 5 gives quotient 3, the row
    // "15" with "−", and remainder 2.
    if (quotient <= 9) {
        e.number2 = QString::number(quotient * y);
        e.sign = QStringLiteral("-");
        e.shape[1] = true;
    } else {
        // A longer quotient shows only "..." rows, with the remainder written below them in s[3].
        const QString uc = QStringLiteral("...");
        e.number2 = uc;
        e.result = uc;
        e.s[2] = uc;
        e.is[2] = QStringLiteral("-");
        e.shown[2] = true;
        e.shape[2] = true;
        e.s[3] = QString::number(remainder);
    }
    e.shape[7] = true;
    e.shape[8] = true;
    return r;
}

} // namespace hesapmakinesi
