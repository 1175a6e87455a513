#pragma once

#include "core/exact.h"
#include "core/questiontable.h"
#include "core/sheet/sheet.h"

#include <QChar>
#include <QString>

class RandomSource;

// Fraction operations: 26 exercises of two fractions and an operation, the
// pupil writes the result. Every generator draws its numbers in a fixed order
// (the sheets of a seed are reproducible) and writes slots 1..26.
namespace kesir {

// Fields of the question table `SoruMetinleri`, one text per slot.
enum Field : int {
    Numerator1 = 0,   // first numerator
    Denominator1 = 1, // first denominator
    Whole1 = 2,       // whole part of the first number, empty when 0
    Numerator2 = 3,   // second numerator
    Denominator2 = 4, // second denominator
    Operator = 5,     // sign, or sign, a blank and the second whole part
};

constexpr int kFieldCount = 6;
constexpr int kSlotCount = 27; // slot 0 is never used
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 26;

inline QuestionTable emptyTable() { return QuestionTable(kFieldCount, kSlotCount); }

// One exercise as drawn: two fractions or mixed numbers and the operation.
struct Question
{
    int slot = 0;
    QChar op; // '+', '-', 'x' or QChar(0x00F7) for "÷"
    int whole1 = 0, numerator1 = 0, denominator1 = 1;
    int whole2 = 0, numerator2 = 0, denominator2 = 1;

    // The two numbers as improper fractions.
    exact::Fraction first() const { return {int64_t(whole1) * denominator1 + numerator1, denominator1}; }
    exact::Fraction second() const { return {int64_t(whole2) * denominator2 + numerator2, denominator2}; }
    // As worked out: over the common denominator for + and -, numerators
    // and denominators multiplied for x, by the reciprocal for ÷.
    exact::Fraction result() const;
    // The exercise on one line: "1 1/2 + 2 7/8 =".
    QString line() const;
};

// The sheet builders below, one per kind; the kind table (cascade.h) runs
// them. Each sheet carries its questions as values (a list of Question).
using TableBuilder = Sheet (*)(RandomSource &);

Sheet generateAdditionProperEqual(RandomSource &rng);
Sheet generateAdditionProperDifferent(RandomSource &rng);
Sheet generateAdditionProperMultiple(RandomSource &rng);
Sheet generateAdditionMixedEqual(RandomSource &rng);
Sheet generateAdditionMixedDifferent(RandomSource &rng);
Sheet generateAdditionMixedMultiple(RandomSource &rng);

Sheet generateSubtractionProperEqual(RandomSource &rng);
Sheet generateSubtractionProperDifferent(RandomSource &rng);
Sheet generateSubtractionProperMultiple(RandomSource &rng);
Sheet generateSubtractionMixedEqual(RandomSource &rng);
Sheet generateSubtractionMixedDifferent(RandomSource &rng);
Sheet generateSubtractionMixedMultiple(RandomSource &rng);

Sheet generateMultiplicationProper(RandomSource &rng);
Sheet generateMultiplicationMixed(RandomSource &rng);
Sheet generateDivisionProper(RandomSource &rng);
Sheet generateDivisionMixed(RandomSource &rng);

} // namespace kesir
