#pragma once

#include "core/page.h"
#include "core/questiontable.h"

#include <array>
#include <vector>

// The answer key of a rhythmic counting sheet: each row's sequence continued
// from its three given terms.
namespace ritmik {

struct RowAnswer
{
    bool valid = false;        // false: an empty row or three terms with no one step
    int step = 0;              // the difference of two neighbouring terms (negative counting down)
    std::array<int, 7> terms{}; // boxes 4..10
};

// Row 1..25 of the sheet's table.
RowAnswer answerRow(const QuestionTable &soruMetinleri, int row);
// Rows 1..25; index 0 stays invalid.
std::vector<RowAnswer> answerTable(const QuestionTable &soruMetinleri);

// A copy of `QuickRepSayilar` with the continued terms in the seven empty
// boxes of every row, in the answer colour. The sheet is not changed.
PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri);

} // namespace ritmik
