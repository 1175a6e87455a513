#pragma once

#include <QString>
#include <QStringList>

// The layout list of the sheets printed in one or two columns ("Tek Sütun",
// "İki Sütun"). One column prints only the left column and hides the separator.
enum class ColumnLayout { One, Two };

QStringList columnLayoutItems();
constexpr int kDefaultColumnLayoutIndex = 1; // "İki Sütun"
// Raises ConversionError for a text that is not one of the items.
ColumnLayout columnLayoutFromText(const QString &item);
