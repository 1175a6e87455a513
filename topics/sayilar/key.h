#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "topics/sayilar/answers.h"

// The answer key of a whole-number sheet: its answers (answers.h) placed where
// the pupil writes them.
namespace sayilar {

// A copy of `QuickRepSayilar` with every answer where the pupil writes it, in
// the answer colour: words and digits beside their number, the sign in the
// comparison's gap, the ordered numbers under the line, the marked numbers
// underlined in the line, the rounded number beside it. The sheet is not
// changed.
PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri);

} // namespace sayilar
