#pragma once

#include <QString>

#include <stdexcept>

// Raised when a text that must be a whole number is not one (an empty list, a
// typed answer). The running handler stops; the window stays usable and the
// message is shown in an error box.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// Strict whole-number conversion: optional sign, decimal digits, blanks around
// allowed; anything else raises ConversionError.
int toWholeNumber(const QString &text);
