#pragma once

#include "core/questiontable.h"
#include "core/sheet/kinds.h"

#include <QString>

#include <optional>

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

// What a generator returns: the question table and the rule lines of the
// column form.
struct OperationSheet
{
    QuestionTable SoruMetinleri = blankTable();
    RuleLine rule;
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
