#pragma once

#include <QString>

namespace hesapmakinesi {

// The longest number a field takes.
constexpr int kLongest = 5;

// The written-method display as a value: what each label shows and which
// signs and rules are visible. Arrays are indexed by the number in the
// control's name (`s[3]` is `LabelS3`, `is[2]` is `Labelis2`, `shape[7]` is
// `Shape7`); unused slots stay empty.
struct Screen
{
    QString number1; // LabelSayi1: first number, dividend
    QString number2; // LabelSayi2: second number, product to subtract
    QString sign;    // Labelisaret: the operation sign
    QString result;  // LabelSonuc: result, first partial product, remainder
    QString s[7];    // LabelS2..LabelS6: further rows
    QString is[6];   // Labelis2..Labelis5: signs beside rows 2 to 5
    bool shown[6] = {};
    bool shape[9] = {}; // Shape1..Shape5, Shape7, Shape8
    QString divisor;  // LabelBolen: divisor
    QString quotient; // LabelBolum: quotient

    bool operator==(const Screen &o) const;
};

// One operation button's outcome: the display, and a message to show after
// it where the operation could not be worked (empty otherwise).
struct Operator
{
    Screen display;
    QString error;   // shown in the error box
    QString warning; // shown as a notice
};

// The four operations, from the two fields' texts as typed. A text that is
// not a whole number raises ConversionError; the display is then the empty
// one the operation started from.
Operator add(const QString &a, const QString &b);
Operator subtract(const QString &a, const QString &b);
Operator multiply(const QString &a, const QString &b);
Operator bol(const QString &a, const QString &b);

// Texts of the notices.
QString divisionByZeroMessage();
QString negativeMultiplicationMessage();

} // namespace hesapmakinesi
