#pragma once

#include "core/key.h"
#include "core/page.h"
#include "core/questiontable.h"

#include <QString>
#include <QStringList>

#include <vector>

// The answer key of a measure sheet, worked out exactly from the exercise
// texts ("3,5 km = ........ m ", "5 kg'ın yarısı kaç g'dır?").
namespace olculer {

struct ExerciseAnswer
{
    bool valid = false;         // false: an empty or unreadable exercise
    std::vector<key::Fraction> values; // one per dotted gap, or the one asked for by a question
    QStringList texts;          // the values with a decimal comma; a question's with its unit ("2500 g")
};

// How many of `to` make one `from` ("km", "m": 1000; "yıl", "ay": 12;
// "yıl", "gün": 365); nothing for units of two measures or unknown ones.
std::optional<key::Fraction> unitRatio(const QString &from, const QString &to);

ExerciseAnswer answerExercise(const QString &exercise);
// Exercise i (1..48) of the sheet's table, left column first; index 0 stays invalid.
std::vector<ExerciseAnswer> answerTable(const QuestionTable &soruMetinleri);

// A copy of `QuickRepSayilar` with each answer in the answer colour: in its
// dotted gap, or beside a question. The sheet is not changed.
PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri);

} // namespace olculer
