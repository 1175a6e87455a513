#pragma once

#include "core/sheet/sheet.h"

#include <QString>
#include <QStringList>

class Dialogs;
class RandomSource;

// Roman numeral sheets: 100 additions and subtractions such as "VII + IX =",
// with numbers and results up to the largest number chosen (10, 15 or 20).
namespace romen {

constexpr int QuestionCount = 100;
// `SoruMetinleri`: one field, slots 1..100 hold the exercises.
constexpr int SlotCount = QuestionCount + 1;

// `ComboBox1` items; "10" is the default.
const QStringList &largestItems();

// The numeral of 1..20 ("I" .. "XX"); empty outside that range.
QString romanNumeral(int value);

struct Options
{
    QString largest = QStringLiteral("10"); // ComboBox1: M, 10, 15 or 20
};

// For each slot in order: the operation, then the two numbers. Additions
// stay within M, subtractions give at least 1. A largest number that is no
// whole number from 2 to 20 raises ConversionError before any draw.
Sheet generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

} // namespace romen
