#pragma once

#include "core/questiontable.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// The answers of a whole-number sheet, worked out from the question texts
// and the sheet's instruction, which names the kind of sheet.
namespace sayilar {

enum class QuestionKind {
    Reading,        // digits: the pupil writes the words
    Writing,        // words: the pupil writes the digits
    Comparison,     // "A ..... B": <, > or = in the gap
    Descending,     // five numbers, largest first
    Ascending,      // five numbers, smallest first
    Even,           // five numbers: mark the even ones
    Odd,            // five numbers: mark the odd ones
    Rounding,       // "4567   (yüzler)": round to the named place
};

// The kind of sheet an instruction belongs to; nothing for another text.
std::optional<QuestionKind> questionKind(const QString &instruction);

struct QuestionAnswer
{
    bool valid = false; // false: an empty or unreadable question
    QString text;       // the answer as written on the key; for marks the marked numbers
    QList<int> marked;  // marks: the positions (0..4) of the numbers to mark
};

// The value of a number in the sheets' Turkish words ("kırk  bin elli altı",
// " bin yüz beş"); a group word with no number before it counts one ("bin",
// "milyon"). Nothing for another text.
std::optional<qint64> numberValue(const QString &words);
// The number rounded half up to 10^place.
qint64 roundToPlace(qint64 value, int place);

QuestionAnswer answerQuestion(QuestionKind kind, const QString &question);
// Questions 1..48 of the sheet's table; index 0 stays invalid, and every
// answer when the instruction names no sheet.
std::vector<QuestionAnswer> answerTable(const QuestionTable &soruMetinleri, const QString &instruction);

} // namespace sayilar
