#pragma once

#include "core/sheet/kinds.h"

#include <QString>

class Dialogs;
class RandomSource;

// Whole-number sheets: 48 exercises on numbers of a chosen digit count, one
// text each. Questions 1 to 24 are the left column from top to bottom, 25 to 48
// the right column; the table has one field and slot 0 stays empty.
namespace sayilar {

constexpr int FirstQuestion = 1;
constexpr int LastQuestion = 48;
constexpr int RowsPerColumn = 24;
constexpr int QuestionField = 0;

// How often a digit comes out 0: one, two or three draws in a row must all be
// non-zero before the last one counts.
enum class DigitDraw { Singles, Pairs, Triples };

int rakam(RandomSource &rng, DigitDraw draw);
// A number of exactly n (1..9) digits, units first; a leading 0 becomes 2..9.
int SayiKur(RandomSource &rng, int n, DigitDraw draw);
// The Turkish words of a number of up to p digits, drawn group by group.
// Question q (24 or 48) keeps the units group of a 5- or 6-digit number short.
QString RastgeleSayiYazisi(RandomSource &rng, int p, int q);
// The Turkish words of 0..999999999 as one reads them, in the words of the
// sheets ("kırk bin elli altı", "bin yüz", "sıfır"), one blank between words.
QString numberInWords(int value);
// "(onlar)" for place 1 up to "(yüzbinler)" for 5 and above.
QString placeName(int place);

// The sheets' instructions; the sorting and odd-even sheets draw one of two.
inline const QString kNumberReadingInstruction = QStringLiteral("Aşağıdaki sayıların okunuşunu yazınız.");
inline const QString kNumberWritingInstruction = QStringLiteral("Aşağıdaki sayıları rakamla yazınız.");
inline const QString kComparisonInstruction = QStringLiteral("Aşağıdaki sayıları karşılaştırınız.");
inline const QString kDescendingInstruction = QStringLiteral("Aşağıdaki sayıları büyükten küçüğe doğru sıralayınız.");
inline const QString kAscendingInstruction = QStringLiteral("Aşağıdaki sayıları küçükten büyüğe doğru sıralayınız.");
inline const QString kEvenInstruction = QStringLiteral("Aşağıdaki sayılardan çift olanları işaretleyiniz.");
inline const QString kOddInstruction = QStringLiteral("Aşağıdaki sayılardan tek olanları işaretleyiniz.");
inline const QString kRoundingInstruction = QStringLiteral("Aşağıdaki sayıları yuvarlayınız.");

// The digit count comes converted: the window reads it once and also decides
// the column layout by it.
struct Options
{
    int digitCount = 3; // the digit count of the "Basamak" list, 1..9
    QString operation = {}; // `ComboBox1`: the kind
};

// Number words from this many digits on do not fit a column of two: the
// window prints them in one wide column.
constexpr int kLongestTwoColumnWords = 6;

Sheet generateNumberReading(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateNumberWriting(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateComparison(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateOrdering(RandomSource &rng, const Options &options, Dialogs &dialogs);
Sheet generateOddEven(RandomSource &rng, const Options &options, Dialogs &dialogs);
// Shows a notice and uses 2 digits when fewer are asked for.
Sheet generateRounding(RandomSource &rng, const Options &options, Dialogs &dialogs);

// The notice "Sayı Yuvarlama" shows when it raises the digit count to 2.
QString roundingWarning();

enum Mark : unsigned {
    // The sheet of number words; long ones take one wide column.
    NumberWords = 1,
};

// `ComboBox1` items in list order, each with its generator.
const KindTable<Options> &kinds();

// The sheet of the kind `operation` names; no sheet (and no draw) for another text.
std::optional<Sheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs);

} // namespace sayilar
