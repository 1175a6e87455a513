#pragma once

#include "core/exact.h"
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
// fractions written out over their bars.
namespace key {

inline const QString kTitle = QStringLiteral("CEVAP ANAHTARI");

// A clear second colour that stays dark when printed in grey.
QColor answerColor();

// A copy of the sheet with "CEVAP ANAHTARI" in the answer colour where the
// pupil's name caption stands; every other element is kept as it is.
PageTemplate keyCopy(const PageTemplate &sheet);

// Width in pixels of a one-line text in a font, as the renderer measures it
// (its kept advance, rounded up).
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

// The exact arithmetic the keys work with lives in core/exact.h; its names
// are the keys' too.
using exact::Expression;
using exact::Fraction;
using exact::kDivide;
using exact::kMinus;
using exact::kPlus;
using exact::kTimes;
using exact::apply;
using exact::evaluate;
using exact::fractionText;
using exact::mixedText;
using exact::reduced;
using exact::splitExpression;
using exact::workedText;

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

using exact::decimalText;
using exact::parseDecimal;
using exact::roundedDecimalText;

} // namespace key
