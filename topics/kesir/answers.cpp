/*
 * Turns the questions a fraction sheet recorded into answers that can be checked. sheetAnswers
 * walks every recorded question, skips slots outside 1..26 or whose "=" is hidden, and gives each
 * one its exact result and three boxes placed by boxesOf, then numbers them row by row.
 */
#include "topics/kesir/answers.h"

#include "topics/kesir/generators.h"
#include "topics/kesir/page.h"

namespace kesir {

namespace {

// A whole part, then the fraction beside it.
constexpr int kWholeWidth = 24;
// The separator line between the columns; answers end this far before it,
// or before the printable width's edge.
constexpr int kSeparatorLeft = 400;
constexpr int kClearance = 4;

std::vector<answers::Box> boxesOf(const PageTemplate &page, int slot)
{
    const QString equals = cellName(slot, Cell::Equals);
    const QRect eq = page.element(equals).box;
    const QRect numerator = page.element(cellName(slot, Cell::Numerator1)).box;
    const QRect denominator = page.element(cellName(slot, Cell::Denominator1)).box;
    const int left = eq.left() + eq.width() + 6;
    // Odd slots are the left column, so their boxes stop short of the separator, and the right
    // column's boxes stop short of the printable edge. Example: a left "=" at 136 and 10 wide
    // gives left 152, fraction 176 and end 396, so the numerator and denominator boxes are 220
    // wide.
    const int end = (slot % 2 == 1 ? kSeparatorLeft : page.printableWidth()) - kClearance;
    const int fraction = left + kWholeWidth;
    using answers::Part;
    return {{Part::Whole, QRect(left, eq.top(), kWholeWidth, eq.height()), equals},
            {Part::Numerator, QRect(fraction, numerator.top(), end - fraction, numerator.height()), equals},
            {Part::Denominator, QRect(fraction, denominator.top(), end - fraction, denominator.height()), equals}};
}

} // namespace

answers::AnswerList sheetAnswers(const MadeSheet &made)
{
    answers::AnswerList out;
    const std::vector<Question> *questions = made.questions.list<Question>();
    // A sheet without a question list gives no answers.
    if (!questions)
        return out;
    for (const Question &q : *questions) {
        if (q.slot < kFirstSlot || q.slot > kLastSlot || !made.page.element(cellName(q.slot, Cell::Equals)).visible)
            continue;
        out.push_back(answers::makeAnswer(q.slot, q.line(), answers::FractionForm{q.result()},
                                          boxesOf(made.page, q.slot)));
    }
    answers::numberInReadingOrder(out, answers::Flow::Lines);
    return out;
}

} // namespace kesir
