#pragma once

#include "core/questiontable.h"

#include <QString>

class RandomSource;

namespace bilyaris {

// The game's question table `OyunSorulari`: questions 1..50 (slot 0 stays
// empty), each with its two operands and the expected answer, as plain
// decimal texts.
enum Field { kFirst = 0, kSecond = 1, kAnswer = 2 };
constexpr int kFieldCount = 3;
constexpr int kQuestionCount = 50;

QuestionTable emptyTable();

enum class Operation { Addition, Subtraction, Multiplication, Division };
enum class Difficulty { Easy, Medium, Hard };

// One question's operands as drawn; for division the dividend and the divisor.
struct Question
{
    QString first;
    QString second;
};

// The draws of one question of each kind, in the order the game makes them.
// Each reads the difficulty it is given.
Question singleDigitAddition(RandomSource &r, Difficulty z);
Question carryAdditionSimple(RandomSource &r, Difficulty z);
Question noCarryAddition(RandomSource &r, Difficulty z);
Question carryMixedAddition(RandomSource &r, Difficulty z);
Question singleDigitSubtraction(RandomSource &r, Difficulty z);
Question subtractionBelowTwenty(RandomSource &r, Difficulty z);
Question subtractionWithoutRegrouping(RandomSource &r, Difficulty z);
Question subtractionWithRegrouping(RandomSource &r, Difficulty z);
Question singleDigitMultiplication(RandomSource &r, Difficulty z);
Question timesTable(RandomSource &r, Difficulty z);
Question noCarryMultiplication(RandomSource &r, Difficulty z);
Question singleDigitCarryMultiplication(RandomSource &r, Difficulty z);
Question multiDigitSimpleMultiplication(RandomSource &r, Difficulty z);
Question multiDigitCarryMultiplication(RandomSource &r, Difficulty z);
Question basicDivision(RandomSource &r, Difficulty z);
Question advancedDivision(RandomSource &r, Difficulty z);

using QuestionMaker = Question (*)(RandomSource &, Difficulty);

// The expected answer worked from the operand texts: sum, difference,
// product or whole quotient.
QString answer(Operation operation, const Question &question);

// Draws all fifty questions of a game, one after the other, and works out
// their answers.
QuestionTable gameQuestions(RandomSource &r, Operation operation, QuestionMaker maker, Difficulty z);

} // namespace bilyaris
