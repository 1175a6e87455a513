#pragma once

#include "core/page.h"
#include "core/sheet/made.h"

// The answer key of a fraction operations sheet: its answers (answers.h)
// painted on a copy of its page.
namespace kesir {

// A copy of `QuickRep1` with each answer right of its "=", in the answer
// colour, written out as the exercise is (the worked result over its bar,
// then "=" and its simplest form). The sheet is not changed.
PageTemplate buildKeyPage(const MadeSheet &made);

} // namespace kesir
