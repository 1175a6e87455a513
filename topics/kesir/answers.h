#pragma once

#include "core/answers.h"
#include "core/sheet/made.h"

// The answers of a fraction operations sheet, worked out exactly from the
// exercises its generator recorded.
namespace kesir {

// Every exercise in reading order (slots 1..26, left then right on each
// row): the result as worked out ("11/8", shown "11/8 = 1 3/8"), any form of
// the same value right. Its boxes lie right of the exercise's "=", on the
// slot's own rows: the whole part on the middle line, then the numerator
// over the denominator.
answers::AnswerList sheetAnswers(const MadeSheet &made);

} // namespace kesir
