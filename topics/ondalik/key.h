#pragma once

#include "core/key.h"
#include "core/page.h"
#include "core/questiontable.h"

#include <QString>

#include <vector>

// The answer key of a decimal sheet, worked out exactly from the slot's texts
// and the sheet's instruction.
namespace ondalik {

struct SlotAnswer
{
    enum class Kind {
        None,      // an empty or unreadable slot
        Operation, // "0,25 + 7 =": the result
        Reading,   // the decimal in words
        ToFraction,
        ToDecimal, // a fraction (or mixed number) as a decimal
        Ordering,  // the four numbers in the asked order
        Comparing, // "<", ">" or "=" in the dotted gap
    };
    Kind kind = Kind::None;
    key::Fraction value; // Operation, ToFraction, ToDecimal: the exact value
    bool exact = true;   // false: a division whose quotient does not end, rounded to hundredths
    QStringList order;   // Ordering: the numbers as written, in the asked order
    QString text;        // what is written
};

// The instruction texts tell the kinds apart; `instruction` is the sheet's.
SlotAnswer answerSlot(const QuestionTable &soruMetinleri, const QString &instruction, int slot);
std::vector<SlotAnswer> answerSheet(const QuestionTable &soruMetinleri, const QString &instruction);

// A whole number from 0 to 999 999 in Turkish words ("yüz on iki").
QString numberWords(int n);
// "12,075" in words: "on iki tam binde yetmiş beş"; empty for another text.
QString decimalWords(const QString &decimal);

// A copy of the sheet's page with the answers in the answer colour: the sign
// in the dotted gap of a comparison, every other answer right of the
// exercise (or under it when the line is full). The instruction is read from
// the page. The sheet is not changed.
PageTemplate buildKeyPage(const PageTemplate &sheetPage, const QuestionTable &soruMetinleri);

} // namespace ondalik
