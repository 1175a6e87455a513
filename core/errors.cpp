/*
 * Converts text to whole numbers strictly and raises ConversionError, quoting the text as given,
 * when it is not one.
 */
#include "core/errors.h"

ConversionError::ConversionError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

int toWholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        throw ConversionError(QStringLiteral("\"%1\" geçerli bir tam sayı değil.").arg(text));
    return value;
}
