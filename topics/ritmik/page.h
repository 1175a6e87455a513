#pragma once

#include "core/page.h"
#include "core/questiontable.h"

// The rhythmic counting page `QuickRepSayilar`: 25 rows of ten boxes open at
// the top; the first three boxes of a row show its given terms.
namespace ritmik {

constexpr int BoxColumn = 10;

// Element name of the box in row 1..25, column 1..10.
QString boxName(int row, int column);

PageTemplate makeRitmikPage();

// The three given terms of every row into their boxes.
void fillRitmikPage(PageTemplate &quickRepSayilar, const QuestionTable &table);

} // namespace ritmik
