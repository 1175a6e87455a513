#pragma once

#include "core/page.h"
#include "core/sheet/made.h"

// The answer key of a four operations sheet: its answers (answers.h)
// painted on a copy of the page it was printed on.
namespace dortislem {

// The key page of whichever of the three templates the sheet was printed on
// (`QuickRep1`, `QuickRep2` or `QuickRepYanyana`): a copy with the answers in
// the answer colour where the pupil writes them. The sheet is not changed.
PageTemplate buildKeyPage(const MadeSheet &made);

} // namespace dortislem
