#pragma once

#include "core/exact.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <variant>
#include <vector>

// A sheet's answers as values. Every question on a page knows what is
// expected, typed (a number, a fraction, a quotient with its remainder, ...),
// the boxes on the page where it is written and how the key shows it. Keys
// paint these; solving on screen and marking judge what a pupil typed against
// them (core/judge.h). Nothing here reads a question's text back.
namespace answers {

// What a pupil is expected to write, one type per kind of answer.

// A whole number ("1234"; "-5").
struct WholeNumber
{
    int64_t value = 0;
};

// An exact decimal ("4,6"). Where the sheet asks it rounded, `places` is the
// number of places and `value` the rounded value; -1: the exact value.
struct Decimal
{
    exact::Fraction value;
    int places = -1;
};

// A fraction or a mixed number, `value` as worked out (not reduced: the key
// shows "6/8 = 3/4"). With `simplest` ("en sade") only the simplest form is
// right; otherwise any form of the same value is.
struct FractionForm
{
    exact::Fraction value;
    bool simplest = false;
};

// The whole quotient of a division and its remainder.
struct QuotientRemainder
{
    int64_t quotient = 0;
    int64_t remainder = 0;
};

// A number in Turkish words, as the key prints them ("yüz yirmi üç").
struct NumberWords
{
    QString words;
};

// A Roman numeral ("XIV" for 14), 1 to 3999.
struct RomanNumeral
{
    int value = 0;
};

// A time of day. On a clock face 7:05 and 19:05 look the same: with
// `eitherHalf` both are right.
struct TimeOfDay
{
    int hour = 0;
    int minute = 0;
    bool eitherHalf = false;
};

// Items to mark: the items a pupil may mark, as printed (the numbers of an
// odd/even question, the signs "<", ">", "=" of a comparison), and which of
// them are to be marked (indexes into `items`).
struct Marks
{
    QStringList items;
    QList<int> marked;
};

// A drawing: solved on paper only, never judged on screen.
struct Drawing
{
};

using Expected = std::variant<WholeNumber, Decimal, FractionForm, QuotientRemainder, NumberWords, RomanNumeral,
                              TimeOfDay, Marks, Drawing>;

// Which part of an answer a box holds.
enum class Part {
    Value,       // the whole answer
    Whole,       // a mixed number's whole part
    Numerator,
    Denominator,
    Quotient,
    Remainder,
    Hour,
    Minute,
    Item,        // one item to mark (in the order of Marks::items)
};

// Where on the page an answer (or one part of it) is written: page pixels,
// in the page template's coordinates (as an element's box). `element` names
// the page element the answer is written in or over, where there is one
// (a cell the pupil fills, the row of a question); where the answer takes
// the place of a part of that element's text (a dotted gap, a star mask),
// the part's characters are `textFrom` to `textFrom + textLength`.
struct Box
{
    Part part = Part::Value;
    QRect rect;
    QString element = {};
    int textFrom = -1;
    int textLength = 0;
};

// One question of a sheet and its answer.
struct Answer
{
    int number = 0;          // 1..n in reading order on the page
    int slot = 0;            // the question's slot in the question table
    QString question;        // the question as printed ("34 + 5 =")
    Expected expected;
    std::vector<Box> boxes;  // one, or one per part
    QString keyText;         // the chain the key prints: "11/8 = 1 3/8", "948, kalan 86"
    QString finalText;       // the form a pupil types: "1 3/8", "948 kalan 86"
};

using AnswerList = std::vector<Answer>;

// The chain a key prints for an expected value by default: "11/8 = 1 3/8",
// "948, kalan 86", "4,6", "XIV", "7:05", the marked items joined by ", ";
// nothing for a drawing. A topic whose key prints otherwise sets keyText
// itself.
QString keyTextOf(const Expected &expected);
// The form a pupil types: the simplest mixed form of a fraction ("1 3/8"), a
// quotient as "19 kalan 18" (alone when nothing remains), otherwise as the
// key prints it.
QString finalTextOf(const Expected &expected);

// An answer with its key and final texts as keyTextOf() and finalTextOf() give
// them; `number` is set by numberInReadingOrder().
Answer makeAnswer(int slot, const QString &question, Expected expected, std::vector<Box> boxes);

// "XIV"; empty outside 1..3999.
QString romanText(int value);

// How a page is read: line by line across the page (a grid of exercises), or
// down each column before the next (the two- and four-column lists).
enum class Flow { Lines, Columns };
// Sorts the answers into reading order by their first box and numbers them
// 1..n. Boxes whose tops (lines) or lefts (columns) lie within `tolerance`
// pixels of the first of a line or column belong to it.
void numberInReadingOrder(AnswerList &list, Flow flow, int tolerance = 12);

} // namespace answers
