/*
 * Maps a layout list text to ColumnLayout by its position: the first item gives One, the second
 * Two, and any other text throws ConversionError.
 */
#include "core/sheet/columnlayout.h"

#include "core/errors.h"

QStringList columnLayoutItems()
{
    return {QStringLiteral("Tek Sütun"), QStringLiteral("İki Sütun")};
}

ColumnLayout columnLayoutFromText(const QString &item)
{
    const int i = columnLayoutItems().indexOf(item);
    if (i < 0)
        throw ConversionError(QStringLiteral("\"%1\" bir sütun düzeni değil.").arg(item));
    return i == 0 ? ColumnLayout::One : ColumnLayout::Two;
}
