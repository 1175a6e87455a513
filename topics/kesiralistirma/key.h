#pragma once

#include "core/page.h"
#include "topics/kesiralistirma/generators.h"

#include <QString>

#include <vector>

// The answer key of a fraction exercise sheet, worked out from the slot's
// fraction, its exercise text and the sheet's instruction.
namespace kesiralistirma {

struct SlotAnswer
{
    enum class Kind {
        None,       // an empty or unreadable slot
        Drawing,    // draw the fraction as a shape: no single answer, left blank
        Reading,    // write how the fraction is read
        Writing,    // write the fraction of a reading: the fraction cells
        ToImproper, // mixed number to an improper fraction
        ToMixed,    // improper fraction to a whole or mixed number
        Expand,     // by the factor of the text
        Simplify,   // by the factor of the text, or to the simplest form
    };
    Kind kind = Kind::None;
    int whole = 0; // the answer's fraction: Writing, ToImproper, ToMixed, Expand, Simplify
    int numerator = 0;
    int denominator = 0;
    QString text; // what is written right of the exercise (empty for Writing and Drawing)
};

SlotAnswer answerSlot(const Sheet &sheet, int slot);
// Slots 1..26; index 0 stays Kind::None.
std::vector<SlotAnswer> answerSheet(const Sheet &sheet);

// A reading as the sheets write it ("2 tam 5'de 3", "5 bölü 6") back to its
// fraction; false for another text.
bool parseReading(const QString &reading, int &whole, int &numerator, int &denominator);

// A copy of the sheet's page with the answers in the answer colour: written
// fractions in the empty fraction cells, every other answer right of the
// exercise text. The instruction is read from the page. The sheet is not changed.
PageTemplate buildKeyPage(const PageTemplate &sheetPage, const QuestionTable &soruMetinleri);

} // namespace kesiralistirma
