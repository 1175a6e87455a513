#pragma once

#include "core/page.h"
#include "core/questiontable.h"

// The Roman numeral page `QuickRepSayilar`: 100 exercises in four columns of
// 25 lines with three separating lines.
namespace romen {

// The slot (1..100) shown in row 1..25 of column 1..4; cell `QRRichText`(slot).
int slotAt(int row, int column);

PageTemplate makeRomenPage();

// Slot k into `QRRichText`(k), k = 1..100.
void fillRomenPage(PageTemplate &quickRepSayilar, const QuestionTable &table);

} // namespace romen
