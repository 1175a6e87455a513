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

// An answer right of a cell's text when it ends before `rightLimit` (and
// `ownLine` is false), else on a line of its own under the text; hidden with
// the cell.
PageElement &addAnswerAfter(PageTemplate &page, const QString &name, const QString &cell, const QString &text,
                            int rightLimit, bool ownLine = false);

// An answer over a part of a cell's one-line text, characters `from` to
// `from + length` (a dotted gap, a number to mark): a box just as wide, at the
// size and on the line the cell's text is drawn, the answer centred in it;
// what it covers is not drawn. A number marked in red and underlined is its
// own text with `underline`.
PageElement &addAnswerOver(PageTemplate &page, const QString &name, const QString &cell, int from, int length,
                           const QString &text, bool underline = false);

// An existing cell gets the answer as its text, in the answer colour.
void writeAnswer(PageTemplate &page, const QString &cell, const QString &text);

// How far text in `full` set at a smaller size is lowered to stand on the
// same baseline.
int baselineDrop(const FontSpec &full, int pixelSize);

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

// Where a written-out fraction stands, as the sheets print one: numerators
// over their bar, the middle line (whole parts, signs), the denominators.
struct StackRows
{
    int numeratorTop = 0, numeratorHeight = 20; // the bar is the numerator box's last pixel row
    int middleTop = 0, middleHeight = 18;
    int denominatorTop = 0, denominatorHeight = 18;
};

// One piece of a fraction answer written out: a text on the middle line
// ("=", a whole part) or a numerator over a bar over its denominator.
struct StackPart
{
    QString text;
    bool fraction = false;
    int64_t num = 0;
    int64_t den = 1;
};

// "1 3/4" as the whole part 1 then 3 over 4; "3/4" and "3" alone (the
// fraction is not reduced).
QList<StackPart> mixedParts(Fraction f);
// The result as worked out, then "=" and its simplest mixed form when that
// reads differently: the pieces of workedText().
QList<StackPart> workedParts(Fraction f);
// How wide the pieces are when written out side by side.
int stackedWidth(const FontSpec &font, const QList<StackPart> &parts);
// The pieces written out side by side from `left`, in the answer colour,
// named `name`.1, .2, ...; returns where they end.
int addStacked(PageTemplate &page, const QString &name, int left, const StackRows &rows, const FontSpec &font,
               const QList<StackPart> &parts, bool visible = true);

// "12,075" or "7" as an exact fraction; nothing for another text.
std::optional<Fraction> parseDecimal(const QString &text);
// The decimal with a decimal comma and no trailing zeros ("4,6", "12"), when
// it ends within maxPlaces places; nothing otherwise.
std::optional<QString> decimalText(Fraction f, int maxPlaces = 9);
// The value rounded to `places` places, written with a decimal comma.
QString roundedDecimalText(Fraction f, int places);

} // namespace key
