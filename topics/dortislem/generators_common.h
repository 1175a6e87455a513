#pragma once

#include "topics/dortislem/generators.h"

#include <vector>

// Pieces the generator files share; not used outside the topic.

namespace dortislem {

inline const QString PlusSign = QStringLiteral(" + ");
inline const QString MinusSign = QStringLiteral(" - ");
inline const QString TimesSign = QStringLiteral(" x ");
inline const QString DivideSign = QStringLiteral(" ÷ ");

// A number held digit by digit: index 0 is the units digit.
using Digits = std::vector<int>;
QString digitsText(const Digits &digits); // leading digit first
int digitsValue(const Digits &digits);

int powerOfTen(int n);       // 10 to the power n
int digitCount(int n); // digits of a non-negative number, 1 for 0

// The row form hides a term with dots, whatever its length.
QString dotMask();
bool isRowForm(const Options &options);

// Rows 0 and 1 hold the two numbers, row 3 reads them with the operator and
// " ="; the question is recorded with them.
void writeStandard(OperationSheet &page, int slot, int upper, int lower, const QString &sign);
void writeStandard(OperationSheet &page, int slot, const Digits &upper, const Digits &lower, const QString &sign);
// Only row 3: the terms with the operator between them and " =".
void writeRow(OperationSheet &page, int slot, const std::vector<int> &terms, const QString &sign);
// Rows 0..2 hold the two numbers and the result as printed (`printed`, one of
// them a mask: the one `hidden` names, -1 the result); row 3 reads all three.
void writeMissingTerm(OperationSheet &page, int slot, int upper, int lower, int hidden, const QStringList &printed,
                      const QString &sign);

// The second option lowered to the first where the lower number never has
// more digits than the upper one.
int atMost(const QString &text, int upper);
// "E" is the yes of the two-entry lists.
bool isYes(const QString &text);

// Dialogs with the window's captions.
bool askYesNo(Dialogs &dialogs, const QString &question);
// A typed whole number; one outside lower..upper becomes spare. Text that is not
// a number raises ConversionError.
int askNumber(Dialogs &dialogs, const QString &question, const QString &suggested, int lower, int upper, int spare);

RuleLine rule(int width, const QString &sign);

} // namespace dortislem
