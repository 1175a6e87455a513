#pragma once

#include "core/page.h"
#include "core/questiontable.h"

// The fraction operations sheet `QuickRep1`: 26 exercises in two columns of
// 13, each a row of seven rich-text cells, with the pupil's answer space to
// the right of "=".
namespace kesir {

// The seven cells of a slot, numbered as in their names: slot s owns
// `QRRichText`(7 × (s − 1) + cell).
enum class Cell : int { Numerator1 = 1, Denominator1, Whole1, Operator, Numerator2, Denominator2, Equals };

QString cellName(int slot, Cell cell);

PageTemplate buildQuickRep1();

// Copies slots 1..26 of the question table into their cells; the "=" cells
// keep their fixed text.
void SayfayiDoldur(const QuestionTable &soruMetinleri, PageTemplate &page);

} // namespace kesir
