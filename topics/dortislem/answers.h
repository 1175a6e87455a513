#pragma once

#include "core/answers.h"
#include "core/sheet/made.h"

// The answers of a four operations sheet, worked out from the questions its
// generator recorded, on whichever of the three templates the sheet was
// printed (`QuickRep1` the column form, `QuickRep2` long division,
// `QuickRepYanyana` the row form).
namespace dortislem {

// On the row form an answer after a question's "=" ends this far right of
// the line's left edge: at the next separator line, less a gap.
constexpr int kRowAnswerRoom = 165;

// Every question printed on the sheet's page, in reading order: a missing
// term or a result as a whole number, a division's quotient with its
// remainder. The boxes: the number cell the pupil fills (column form); the
// quotient under the bracket and the remainder below it (long division); the
// dotted gap of the line, or the room after its "=" (row form).
answers::AnswerList sheetAnswers(const MadeSheet &made);

// The same for every slot of the page in slot order, the rows a big line
// spacing leaves unprinted included (unnumbered): what the key lays out.
answers::AnswerList slotAnswers(const MadeSheet &made);

} // namespace dortislem
