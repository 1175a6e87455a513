/*
 * Works out the answers of a four operations sheet and where each one sits on the printed page.
 * formOf tells the form from the page template's name. slotAnswers then goes through the recorded
 * questions and, for each, builds the boxes that form uses: a column cell, the quotient and
 * remainder under the division bracket, or a row's gap. It pairs those boxes with the value
 * expectedOf gives. sheetAnswers keeps the answers whose first box lies on a visible element and
 * numbers them in reading order.
 */
#include "topics/dortislem/answers.h"

#include "core/key.h"
#include "core/textmeasure.h"
#include "topics/dortislem/generators.h"
#include "topics/dortislem/page.h"

namespace dortislem {

namespace {

using namespace answers;

enum class Form { Column, Division, Row };

// Any page name other than the two matched here counts as the row form.
Form formOf(const PageTemplate &page)
{
    if (page.name() == QStringLiteral("QuickRep1"))
        return Form::Column;
    if (page.name() == QStringLiteral("QuickRep2"))
        return Form::Division;
    return Form::Row;
}

// A hidden term is expected as a whole number, for example terms[1] when hidden is 1. Otherwise a
// division expects its quotient and remainder together, and the other operations expect the
// result.
Expected expectedOf(const Question &q)
{
    if (q.hidden >= 0)
        return WholeNumber{q.terms.at(size_t(q.hidden))};
    if (q.op == exact::kDivide)
        return QuotientRemainder{q.result(), q.remainder()};
    return WholeNumber{q.result()};
}

// The cell of the number asked: the upper or lower number, or the result.
Box columnBox(const PageTemplate &page, const Question &q)
{
    const ColumnCells c = columnCells(q.slot);
    // hidden 0 takes the upper cell and 1 the lower one. Any other value, including -1 (the result
    // asked), takes the result cell.
    const QString cell = q.hidden == 0 ? c.upper : q.hidden == 1 ? c.lower : c.result;
    return {Part::Value, page.element(cell).box, cell};
}

// Under the bracket, right of its stroke, to the next dividend on the same
// row (or the paper's edge): the quotient, and the remainder below it.
std::vector<Box> divisionBoxes(const PageTemplate &page, int slot)
{
    const DivisionCells cells = divisionCells(slot);
    const QRect divisor = page.element(cells.divisor).box;
    // Every division slot whose dividend lies on the divisor's row and to its right pulls the
    // limit to 4 pixels short of that dividend. This keeps the boxes from running into the next
    // question.
    int limit = page.printableWidth() - 2;
    for (int j = 1; j <= kDivisionSlots; ++j) {
        const QRect next = page.element(divisionCells(j).dividend).box;
        if (next.top() == divisor.top() && next.left() > divisor.left())
            limit = qMin(limit, next.left() - 4);
    }
    // Example: divisor at left 100 and top 50, limit 300. The quotient box is (100, 75, 200, 22)
    // and the remainder box is (100, 99, 200, 18).
    const int top = divisor.top() + 25;
    return {{Part::Quotient, QRect(divisor.left(), top, limit - divisor.left(), 22), cells.divisor},
            {Part::Remainder, QRect(divisor.left(), top + 24, limit - divisor.left(), 18), cells.divisor}};
}

// The dotted gap of the line as the page draws it, or the room after its
// "=" to the next separator.
Box rowBox(const PageTemplate &page, const Question &q)
{
    const QString cell = rowCell(q.slot);
    const PageElement &c = page.element(cell);
    // This applies only while the cell still shows this question's own line and that line has a
    // gap. The text advance is measured up to the gap and up to its end, using the fitted pixel
    // size, so the box lies over the mask as it was drawn.
    if (c.text == q.line() && q.gapFrom() >= 0) {
        FontSpec font = c.font;
        font.pixelSize = fittedText(page, c).pixelSize;
        const qreal start = c.box.left() + textAdvance(font, c.text.left(q.gapFrom()));
        const qreal end = c.box.left() + textAdvance(font, c.text.left(q.gapFrom() + q.gapLength()));
        // Flooring the start and ceiling the end lets the integer rectangle cover any partly
        // filled pixels.
        const QRect gap(qFloor(start), c.box.top(), qCeil(end) - qFloor(start), c.box.height());
        return {Part::Value, gap, cell, q.gapFrom(), q.gapLength()};
    }
    // The box starts after the trimmed text plus one space, measured in the cell's unfitted font,
    // and ends kRowAnswerRoom right of the cell's left edge. Example: left 20 and a text width of
    // 60 give after 80 and a width of 20 + 165 - 80 = 105.
    const int after = c.box.left() + key::textWidth(c.font, c.text.trimmed() + QLatin1Char(' '));
    return {Part::Value, QRect(after, c.box.top(), c.box.left() + kRowAnswerRoom - after, c.box.height()), cell};
}

} // namespace

answers::AnswerList slotAnswers(const MadeSheet &made)
{
    answers::AnswerList out;
    const std::vector<Question> *questions = made.questions.list<Question>();
    // With no question list of this type recorded, the sheet has no answers.
    if (!questions)
        return out;
    const PageTemplate &page = made.page;
    const Form form = formOf(page);
    for (const Question &q : *questions) {
        std::vector<answers::Box> boxes;
        // On the division form, slots past the form's slot count and questions that are not
        // divisions get no boxes. The check below then drops them.
        if (form == Form::Column && q.slot <= kColumnSlots)
            boxes = {columnBox(page, q)};
        else if (form == Form::Division && q.slot <= kDivisionSlots && q.op == exact::kDivide)
            boxes = divisionBoxes(page, q.slot);
        else if (form == Form::Row && q.slot <= kRowSlots)
            boxes = {rowBox(page, q)};
        if (!boxes.empty())
            out.push_back(answers::makeAnswer(q.slot, q.line(), expectedOf(q), std::move(boxes)));
    }
    return out;
}

answers::AnswerList sheetAnswers(const MadeSheet &made)
{
    answers::AnswerList printed;
    for (answers::Answer &a : slotAnswers(made)) {
        // Every answer here has at least one box, since slotAnswers only adds answers with boxes.
        // Visibility is taken from the element of the first box.
        if (made.page.element(a.boxes.front().element).visible)
            printed.push_back(std::move(a));
    }
    answers::numberInReadingOrder(printed, formOf(made.page) == Form::Row ? answers::Flow::Columns : answers::Flow::Lines);
    return printed;
}

} // namespace dortislem
