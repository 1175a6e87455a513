#pragma once

#include "core/page.h"
#include "core/questiontable.h"

#include <QChar>
#include <QString>

#include <vector>

// The answer key of a Roman numeral sheet, worked out from the exercise texts
// ("VII + IX =") alone.
namespace romen {

struct SlotAnswer
{
    bool valid = false; // false: an empty or unreadable exercise, or a result below I
    int first = 0;
    int second = 0;
    QChar op;           // '+' or '-'
    int result = 0;
    QString text;       // the result in Roman numerals
};

// The value of a Roman numeral written in its one usual form ("XIV" 14,
// "MCMXC" 1990), from I to MMMCMXCIX; 0 for any other text ("IIII", "VX", "").
int romanValue(const QString &numeral);
// 1..3999 in Roman numerals; empty outside that range.
QString romanText(int value);

// One exercise: "A + B =" or "A - B =".
SlotAnswer answerExercise(const QString &exercise);
// Slots 1..100 of the sheet's table; index 0 stays invalid.
std::vector<SlotAnswer> answerTable(const QuestionTable &soruMetinleri);

// A copy of `QuickRepSayilar` with each result right of its " =", in the
// answer colour (under the exercise when the column has no room). The sheet
// is not changed.
PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri);

} // namespace romen
