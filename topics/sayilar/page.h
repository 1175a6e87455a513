#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/sheet/columnlayout.h"

namespace sayilar {

// `QuickRepSayilar` of the whole-number sheets: the two-column line page with
// the right column at 370 and a thin separator.
PageTemplate makeSayilarPage();
// The question table: one field, questions 1 to 48 (1 × 49).
QuestionTable makeSayilarTable();
// `SayfayiDoldur`: one column blanks questions 25 to 48 and hides the
// separator; then every line gets its question.
void fillSayilarPage(PageTemplate &page, QuestionTable &table, ColumnLayout layout);

} // namespace sayilar
