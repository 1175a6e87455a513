#pragma once

#include "core/questiontable.h"
#include "core/sheet/kinds.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class Dialogs;
class RandomSource;

namespace dortislem {

// The selected texts of the window's lists, read by the generators when they
// run; number texts are converted inside, so an empty list raises
// ConversionError just as a typed answer that is not a number does.
struct Options
{
    QString operation; // ComboBox1: "Toplama", "Çıkarma", "Çarpma", "Bölme"
    QString kind;      // ComboBox2: the kind
    QString option1;   // ComboBox3: first option
    QString option2;   // ComboBox4: second option (a number or "E"/"H")
    QString layout;    // ComboBox6: "Alt alta işlem" or "Yan yana işlem"
};

// What the column page's rule lines become (`CizgiAyarla`): the generators
// that use them report width and sign here; the others leave hasRule false.
struct RuleLine
{
    bool hasRule = false;
    int ruleWidth = 0;
    QString ruleSign;
};

// Rows of `SoruMetinleri`, a QuestionTable(4, 101) whose slots 1..100 hold
// the questions.
enum TableRow : int {
    UpperNumber = 0, // first addend, minuend, first factor, dividend (or its mask)
    LowerNumber = 1, // second addend, subtrahend, second factor, divisor
    Result = 2,      // result line, written only by the missing-term kinds
    Row = 3,         // the whole question as one line for the row form
};
constexpr int kQuestionCount = 100;
constexpr int kRowCount = 4;

inline QuestionTable blankTable()
{
    return QuestionTable(kRowCount, kQuestionCount + 1);
}

// One question as its generator drew and printed it: the terms in order (the
// one the pupil finds included), the operation and which term is asked.
struct Question
{
    int slot = 0;
    QChar op;                    // '+', '-', 'x' or QChar(0x00F7) for "÷"
    std::vector<int64_t> terms;  // two, or three addends
    int hidden = -1;             // the term the pupil finds, or -1: the result
    // The terms as printed (a mask in place of a hidden one), then the
    // result as printed: a number or a mask where the question prints it,
    // else nothing.
    QStringList printed;

    // The sum, difference, product or whole quotient.
    int64_t result() const;
    // What is left over by a division; 0 for the others.
    int64_t remainder() const;
    // The question on one line, as the row form prints it: "34 + 5 =",
    // "..... - 17 = 40".
    QString line() const;
    // Where the mask of the number asked stands in line(): its first
    // character and length; from -1 where the result is asked and not
    // printed (the answer follows the "=").
    int gapFrom() const;
    int gapLength() const;
};

// What a generator returns: the question table, the rule lines of the
// column form and the questions as values (slots 1..100 in order).
struct OperationSheet
{
    QuestionTable SoruMetinleri = blankTable();
    RuleLine rule;
    std::vector<Question> questions = {};
};

// Every generator draws exactly the numbers its kind needs, in a fixed order,
// and writes rows 0, 1 (2) and 3 of slots 1..100 in slot order.
using Generator = SheetGenerator<Options, OperationSheet>;

// The sheet of the (operation, kind) pair; no sheet for an unknown pair.
std::optional<OperationSheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

// Addition
OperationSheet singleDigitAddition(RandomSource &, const Options &, Dialogs &);
OperationSheet additionBelowTwenty(RandomSource &, const Options &, Dialogs &);
OperationSheet noCarryAddition(RandomSource &, const Options &, Dialogs &);
OperationSheet carryAddition(RandomSource &, const Options &, Dialogs &);
OperationSheet additionOfMoreThanTwo(RandomSource &, const Options &, Dialogs &);
OperationSheet missingTermAddition(RandomSource &, const Options &, Dialogs &);

// Subtraction
OperationSheet singleDigitSubtraction(RandomSource &, const Options &, Dialogs &);
OperationSheet subtractionBelowTwenty(RandomSource &, const Options &, Dialogs &);
OperationSheet subtractionWithoutRegrouping(RandomSource &, const Options &, Dialogs &);
OperationSheet subtractionWithRegrouping(RandomSource &, const Options &, Dialogs &);
OperationSheet manyZerosSubtraction(RandomSource &, const Options &, Dialogs &);
OperationSheet missingTermSubtraction(RandomSource &, const Options &, Dialogs &);

// Multiplication
OperationSheet singleDigitMultiplication(RandomSource &, const Options &, Dialogs &);
OperationSheet timesTable(RandomSource &, const Options &, Dialogs &);
OperationSheet timesTableOfOneDigit(RandomSource &, const Options &, Dialogs &);
OperationSheet noCarryMultiplication(RandomSource &, const Options &, Dialogs &);
OperationSheet carryMultiplicationBySingleDigit(RandomSource &, const Options &, Dialogs &);
OperationSheet multiDigitSimpleMultiplication(RandomSource &, const Options &, Dialogs &);
OperationSheet multiDigitCarryMultiplication(RandomSource &, const Options &, Dialogs &);
OperationSheet shortcutMultiplication(RandomSource &, const Options &, Dialogs &);
OperationSheet missingTermMultiplication(RandomSource &, const Options &, Dialogs &);

// Division
OperationSheet basicDivision(RandomSource &, const Options &, Dialogs &);
OperationSheet advancedDivision(RandomSource &, const Options &, Dialogs &);

// Shared by all generators.

// A number of exactly n digits (1..9 for n = 1): draws Rastgele(10^n) until
// the value reaches 10^(n-1).
int BasamakliSayi(RandomSource &rng, int n);

// The star mask hiding an n-digit number: "*", "* *", "* * *", "* * * *".
QString YildizMaskesi(int n);

} // namespace dortislem
