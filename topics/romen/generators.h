#pragma once

#include "core/questiontable.h"

#include <QString>
#include <QStringList>

class RandomSource;

// Roman numeral sheets: 100 additions and subtractions such as "VII + IX =",
// with numbers and results up to the largest number chosen (10, 15 or 20).
namespace romen {

constexpr int SoruSayisi = 100;
// `SoruMetinleri`: one field, slots 1..100 hold the exercises.
constexpr int SlotSayisi = SoruSayisi + 1;

// `ComboBox1` items; "10" is the default.
const QStringList &enBuyukItems();

// The numeral of 1..20 ("I" .. "XX"); empty outside that range.
QString romenRakami(int value);

struct Options
{
    int enBuyuk = 10; // M: 10, 15 or 20
};

// For each slot in order: the operation, then the two numbers. Additions
// stay within M, subtractions give at least 1.
QuestionTable generate(RandomSource &rng, const Options &options);

} // namespace romen
