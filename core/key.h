#pragma once

#include "core/page.h"

#include <QChar>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// What the answer keys of every sheet share: the copy of the sheet the answers
// are written on, the answer colour, placing a one-line answer after a text,
// and exact fractions and decimals to work the answers out with.
namespace key {

inline const QString kTitle = QStringLiteral("CEVAP ANAHTARI");

// A clear second colour that stays dark when printed in grey.
QColor answerColor();

// A copy of the sheet with "CEVAP ANAHTARI" in the answer colour where the
// pupil's name caption stands; every other element is kept as it is.
PageTemplate keyCopy(const PageTemplate &sheet);

// Width in pixels of a one-line text in a font, as the renderer lays it out.
int textWidth(const FontSpec &font, const QString &text);

// A one-line answer in the answer colour at (left, top), as wide as its text.
PageElement &addAnswer(PageTemplate &page, const QString &name, int left, int top, int height,
                       const FontSpec &font, const QString &text, bool visible = true);

// A one-line text in black, placed like an answer (the rest of a line split
// around an answer).
PageElement &addPlainText(PageTemplate &page, const QString &name, int left, int top, int height,
                          const FontSpec &font, const QString &text, bool visible = true);

// An answer right of a cell's text when it ends before `rightLimit` (and
// `ownLine` is false), else on a line of its own under the text; hidden with
// the cell.
PageElement &addAnswerAfter(PageTemplate &page, const QString &name, const QString &cell, const QString &text,
                            int rightLimit, bool ownLine = false);

// An existing cell gets the answer as its text, in the answer colour.
void writeAnswer(PageTemplate &page, const QString &cell, const QString &text);

// How far text in `full` set at a smaller size is lowered to stand on the
// same baseline.
int baselineDrop(const FontSpec &full, int pixelSize);

// One piece of a line written again on the key: the question's own text in
// black, or an answer in the answer colour (underlined where it marks a part
// of the question).
struct LinePart
{
    QString text;
    bool answer = false;
    bool underline = false;
};

// A question line of the line page written as its parts side by side (the
// question's text with the answers in its gaps), named `name`.1, .2, ... The
// parts take the size the cell's text is drawn in, smaller when needed to end
// before `rightLimit` (not below 10 px), on the line's baseline; the cell
// keeps its box, empty.
void splitLine(PageTemplate &page, const QString &name, const QString &cell, const QList<LinePart> &parts,
               int rightLimit);

// An answer beside a line's text as drawn (beside the longer of its two lines
// when it takes two), in the text's size or down to 14 px; when that does not
// end before `rightLimit`, the line is written again smaller with the answer
// after it (splitLine).
void addAnswerBeside(PageTemplate &page, const QString &name, const QString &cell, const QString &text,
                     int rightLimit);

// An exact fraction; the denominator is positive. Not reduced unless asked:
// the keys show a result as it is worked out and then in its simplest form.
struct Fraction
{
    int64_t num = 0;
    int64_t den = 1;
};

Fraction reduced(Fraction f);

// Worked out as on paper, not reduced: + and − over the least common
// denominator, × numerators and denominators multiplied, ÷ by the reciprocal
// (never by zero: see apply()). The sign stays with the numerator.
Fraction operator+(Fraction a, Fraction b);
Fraction operator-(Fraction a, Fraction b);
Fraction operator*(Fraction a, Fraction b);
Fraction operator/(Fraction a, Fraction b);

// Compared by value: 2/4 == 1/2.
bool operator==(Fraction a, Fraction b);
bool operator!=(Fraction a, Fraction b);
bool operator<(Fraction a, Fraction b);
bool operator>(Fraction a, Fraction b);
bool operator<=(Fraction a, Fraction b);
bool operator>=(Fraction a, Fraction b);

// The signs of the sheets' operations.
inline constexpr QChar kPlus = QLatin1Char('+');
inline constexpr QChar kMinus = QLatin1Char('-');
inline constexpr QChar kTimes = QLatin1Char('x');
inline constexpr QChar kDivide = QChar(0x00F7); // "÷"

// `a op b`; nothing for another sign or a division by zero.
std::optional<Fraction> apply(QChar op, Fraction a, Fraction b);

// The left side of a question split at its signs, each with one blank either
// side: "12 + 7 + 3" is '+' with the terms "12", "7", "3" (as written, a gap
// such as "....." included).
struct Expression
{
    QChar op;
    QStringList terms;
};
// Nothing without a sign, with two different signs, or with more than two
// terms for any sign but '+'.
std::optional<Expression> splitExpression(const QString &text);
// The terms combined left to right by `op`; nothing for no terms or when a
// step fails (another sign, a division by zero).
std::optional<Fraction> evaluate(QChar op, const std::vector<Fraction> &terms);

// "7/4", or "3" for a whole number.
QString fractionText(Fraction f);
// "1 3/4", "3/4" or "3": the whole part split off (the fraction is not reduced).
QString mixedText(Fraction f);
// The result as worked out, then "= " its simplest mixed form when that reads
// differently ("6/8 = 3/4", "11/8 = 1 3/8", "5/5 = 1"; "3/4" alone).
QString workedText(Fraction f);

// "12,075" or "7" as an exact fraction; nothing for another text.
std::optional<Fraction> parseDecimal(const QString &text);
// The decimal with a decimal comma and no trailing zeros ("4,6", "12"), when
// it ends within maxPlaces places; nothing otherwise.
std::optional<QString> decimalText(Fraction f, int maxPlaces = 9);
// The value rounded to `places` places, written with a decimal comma.
QString roundedDecimalText(Fraction f, int places);

} // namespace key
