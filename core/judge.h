#pragma once

#include "core/answers.h"

#include <QStringList>

// What a pupil typed for an answer, judged as a teacher marks it.
namespace answers {

enum class Verdict { Empty, Right, Wrong };

// `typed` holds one text per box of the answer, in the order of its boxes, or
// one text for the whole answer. Nothing typed (blanks only) is Empty. A
// drawing is marked on paper: always Empty. What a teacher accepts:
// - blanks around and inside numbers ("1 250"), leading zeros, a decimal
//   comma or point ("4,5", "4.5"); a whole number with points between groups
//   of three digits ("12.345");
// - a fraction as "11/8", a mixed number as "1 3/8" (or in its whole,
//   numerator and denominator boxes); a chain as a key prints it
//   ("11/8 = 1 3/8": every link of the same value); a fraction not in its
//   simplest form is right unless the question asks for the simplest form;
// - a quotient with "kalan" ("19 kalan 18", "19, kalan 18") or in two boxes;
//   a quotient alone when nothing remains;
// - number words in any case, with Turkish casing (İ/i, I/ı), and any
//   spacing ("yüz yirmi üç", "YÜZYİRMİÜÇ");
// - Roman numerals in capitals or small letters;
// - times as "7:05", "07:05" or "07.05";
// - the items to mark, each typed as printed (one text each, or in one text
//   separated by commas or semicolons), in any order.
Verdict judge(const Answer &answer, const QStringList &typed);

} // namespace answers
