#pragma once

#include "topics/dortislem/generators.h"

#include <vector>

// Pieces the generator files share; not used outside the topic.

namespace dortislem {

inline const QString ArtiIsareti = QStringLiteral(" + ");
inline const QString EksiIsareti = QStringLiteral(" - ");
inline const QString CarpiIsareti = QStringLiteral(" x ");
inline const QString BoluIsareti = QStringLiteral(" ÷ ");

// A number held digit by digit: index 0 is the units digit.
using Digits = std::vector<int>;
QString basamakMetni(const Digits &basamaklar); // leading digit first
int basamakDegeri(const Digits &basamaklar);

int powerOfTen(int n);       // 10 to the power n
int digitCount(int n); // digits of a non-negative number, 1 for 0

// The row form hides a term with dots, whatever its length.
QString noktaMaskesi();
bool yanYanaMi(const Options &secenek);

// Rows 0 and 1 hold the two numbers, row 3 reads them with the operator and " =".
void standartYaz(QuestionTable &t, int slot, const QString &ust, const QString &alt, const QString &isaret);
void standartYaz(QuestionTable &t, int slot, int ust, int alt, const QString &isaret);
// Rows 0..2 are written, one of them masked; row 3 reads all three.
void eksikTerimYaz(QuestionTable &t, int slot, const QString &isaret);

// The second option lowered to the first where the lower number never has
// more digits than the upper one.
int atMost(const QString &metin, int ust);
// "E" is the yes of the two-entry lists.
bool isYes(const QString &metin);

// Dialogs with the window's captions.
bool askYesNo(Dialogs &dialogs, const QString &soru);
// A typed whole number; one outside alt..ust becomes yedek. Text that is not
// a number raises ConversionError.
int askNumber(Dialogs &dialogs, const QString &soru, const QString &onerilen, int alt, int ust, int yedek);

RuleLine cizgi(int genislik, const QString &isaret);

} // namespace dortislem
