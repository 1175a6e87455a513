#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/sheet/columnlayout.h"

namespace olculer {

// `QuickRepSayilar` of the measure sheets: the two-column line page with the
// right column at 380 and the separator in a 9-pixel box.
PageTemplate makeOlculerPage();
// The question table: field 0 the left column, field 1 the right (2 × 25).
QuestionTable makeOlculerTable();
// `SayfayiDoldur`: one column blanks the right column's exercises and hides
// the separator; then every line gets its exercise.
void fillOlculerPage(PageTemplate &page, QuestionTable &table, ColumnLayout layout);

} // namespace olculer
