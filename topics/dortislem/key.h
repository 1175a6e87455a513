#pragma once

#include "core/page.h"
#include "core/questiontable.h"

#include <QChar>
#include <QString>

#include <cstdint>
#include <vector>

// The answer key of a four operations sheet, worked out from the question
// texts alone (row 3 of each slot holds the whole question).
namespace dortislem {

// One worked question: its terms with the hidden one filled in, the result
// and, for a division, the remainder.
struct SlotAnswer
{
    bool valid = false;      // false: an empty or unreadable slot
    QChar op;                // '+', '-', 'x' or QChar(0x00F7) for "÷"
    std::vector<int64_t> terms;
    int64_t result = 0;      // sum, difference, product or quotient
    int64_t remainder = 0;   // divisions only
    int hidden = -1;         // the term the pupil finds, or -1: the result

    int64_t hiddenValue() const { return hidden < 0 ? result : terms.at(size_t(hidden)); }
    // What the pupil writes: the hidden term or the result; a division with a
    // remainder reads "12, kalan 3".
    QString answerText() const;
};

// Reads one question ("34 + 5 =", "..... - 17 = 40", "* * x 6 = 84").
SlotAnswer answerQuestion(const QString &rowText);
// Slots 1..100 of the sheet's table; index 0 stays invalid.
std::vector<SlotAnswer> answerTable(const QuestionTable &soruMetinleri);

// The key page of whichever of the three templates the sheet was printed on
// (`QuickRep1`, `QuickRep2` or `QuickRepYanyana`): a copy with the answers in
// the answer colour where the pupil writes them. The sheet is not changed.
PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri);

} // namespace dortislem
