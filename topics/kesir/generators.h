#pragma once

#include "core/questiontable.h"

class RandomSource;

// Fraction operations: 26 exercises of two fractions and an operation, the
// pupil writes the result. Every generator draws its numbers in a fixed order
// (the sheets of a seed are reproducible) and writes slots 1..26.
namespace kesir {

// Fields of the question table `SoruMetinleri`, one text per slot.
enum Field : int {
    Pay1 = 0,   // first numerator
    Payda1 = 1, // first denominator
    Tam1 = 2,   // whole part of the first number, empty when 0
    Pay2 = 3,   // second numerator
    Payda2 = 4, // second denominator
    Islem = 5,  // sign, or sign, a blank and the second whole part
};

constexpr int kFieldCount = 6;
constexpr int kSlotCount = 27; // slot 0 is never used
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = 26;

inline QuestionTable emptyTable() { return QuestionTable(kFieldCount, kSlotCount); }

// The sheet builders below, one per kind; the kind table (cascade.h) runs them.
using TableBuilder = QuestionTable (*)(RandomSource &);

QuestionTable generateToplamaBasitEsit(RandomSource &rng);
QuestionTable generateToplamaBasitFarkli(RandomSource &rng);
QuestionTable generateToplamaBasitKati(RandomSource &rng);
QuestionTable generateToplamaTamEsit(RandomSource &rng);
QuestionTable generateToplamaTamFarkli(RandomSource &rng);
QuestionTable generateToplamaTamKati(RandomSource &rng);

QuestionTable generateCikarmaBasitEsit(RandomSource &rng);
QuestionTable generateCikarmaBasitFarkli(RandomSource &rng);
QuestionTable generateCikarmaBasitKati(RandomSource &rng);
QuestionTable generateCikarmaTamEsit(RandomSource &rng);
QuestionTable generateCikarmaTamFarkli(RandomSource &rng);
QuestionTable generateCikarmaTamKati(RandomSource &rng);

QuestionTable generateCarpmaBasit(RandomSource &rng);
QuestionTable generateCarpmaTam(RandomSource &rng);
QuestionTable generateBolmeBasit(RandomSource &rng);
QuestionTable generateBolmeTam(RandomSource &rng);

} // namespace kesir
