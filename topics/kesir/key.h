#pragma once

#include "core/key.h"
#include "core/page.h"
#include "core/questiontable.h"

#include <vector>

// The answer key of a fraction operations sheet, worked out exactly from the
// six fields of each slot.
namespace kesir {

struct SlotAnswer
{
    bool valid = false;      // false: an empty or unreadable slot
    key::Fraction first;     // the two numbers as improper fractions
    key::Fraction second;
    QChar op;                // '+', '-', 'x' or QChar(0x00F7) for "÷"
    key::Fraction result;    // as worked out: over the common denominator
                             // for + and -, numerators and denominators
                             // multiplied for x, by the reciprocal for ÷
    // "6/8 = 3/4": the worked result, then its simplest form when it differs.
    QString answerText() const { return key::workedText(result); }
};

SlotAnswer answerSlot(const QuestionTable &soruMetinleri, int slot);
// Slots 1..26; index 0 stays invalid.
std::vector<SlotAnswer> answerTable(const QuestionTable &soruMetinleri);

// A copy of `QuickRep1` with each answer right of its "=", in the answer
// colour, written out as the exercise is (the worked result over its bar,
// then "=" and its simplest form). The sheet is not changed.
PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri);

} // namespace kesir
