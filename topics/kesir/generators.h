#pragma once

#include "core/questiontable.h"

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

// The sheet builders below, one per kind; the kind table (cascade.h) runs them.
using TableBuilder = QuestionTable (*)(RandomSource &);

QuestionTable generateAdditionProperEqual(RandomSource &rng);
QuestionTable generateAdditionProperDifferent(RandomSource &rng);
QuestionTable generateAdditionProperMultiple(RandomSource &rng);
QuestionTable generateAdditionMixedEqual(RandomSource &rng);
QuestionTable generateAdditionMixedDifferent(RandomSource &rng);
QuestionTable generateAdditionMixedMultiple(RandomSource &rng);

QuestionTable generateSubtractionProperEqual(RandomSource &rng);
QuestionTable generateSubtractionProperDifferent(RandomSource &rng);
QuestionTable generateSubtractionProperMultiple(RandomSource &rng);
QuestionTable generateSubtractionMixedEqual(RandomSource &rng);
QuestionTable generateSubtractionMixedDifferent(RandomSource &rng);
QuestionTable generateSubtractionMixedMultiple(RandomSource &rng);

QuestionTable generateMultiplicationProper(RandomSource &rng);
QuestionTable generateMultiplicationMixed(RandomSource &rng);
QuestionTable generateDivisionProper(RandomSource &rng);
QuestionTable generateDivisionMixed(RandomSource &rng);

} // namespace kesir
