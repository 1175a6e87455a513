/*
 * Builds the answer key by copying the sheet's page and adding one stacked answer element per
 * exercise. Each element is named by its slot and takes the font and visibility of that exercise's
 * "=".
 */
#include "topics/kesir/key.h"

#include "core/key.h"
#include "topics/kesir/answers.h"

#include <algorithm>

namespace kesir {

PageTemplate buildKeyPage(const MadeSheet &made)
{
    PageTemplate key = key::keyCopy(made.page);
    answers::AnswerList list = sheetAnswers(made);
    // Sorted by slot, so the elements are added in slot order whatever order the reading-order
    // numbering left.
    std::sort(list.begin(), list.end(), [](const answers::Answer &a, const answers::Answer &b) { return a.slot < b.slot; });
    for (const answers::Answer &a : list) {
        // Written out as the exercise is: numerators over bars over
        // denominators on the slot's own rows, right of its "=".
        const answers::Box &whole = a.boxes.at(0), &numerator = a.boxes.at(1), &denominator = a.boxes.at(2);
        // The boxes come in the order boxesOf builds them (whole, numerator, denominator), and the
        // whole box carries the slot's "=" name.
        const PageElement &eq = key.element(whole.element);
        const key::StackRows rows{numerator.rect.top(), numerator.rect.height(), whole.rect.top(),
                                  whole.rect.height(),  denominator.rect.top(), denominator.rect.height()};
        const FontSpec font = eq.font;
        const bool shown = eq.visible;
        key::addStacked(key, QStringLiteral("Cevap%1").arg(a.slot), whole.rect.left(), rows, font,
                        key::workedParts(std::get<answers::FractionForm>(a.expected).value), shown);
    }
    return key;
}

} // namespace kesir
