/*
 * Builds the decimal sheet's page on the shared slot grid and fills it in a fixed order: column
 * layout first, then numerator visibility by kind and column, then the table into the slots.
 */
#include "topics/ondalik/page.h"

namespace ondalik {

PageTemplate makeOndalikPage()
{
    const GridColumns columns{{52, 38, 36, 16, 100, 290}, {425, 38, 409, 16, 473, 280}};
    return makeSlotGridPage(QStringLiteral("QuickRepOndalik"), columns);
}

void setOndalikNumeratorsVisible(PageTemplate &page, ColumnLayout layout, bool fractionKind)
{
    for (int q = 1; q <= kSlotCount; ++q) {
        // Odd question numbers sit in the left column and even ones in the right.
        const bool rightColumn = q % 2 == 0;
        page.setVisible(numeratorCell(q), fractionKind && (!rightColumn || layout == ColumnLayout::Two));
    }
}

void fillOndalikPage(PageTemplate &page, const QuestionTable &table, ColumnLayout layout, bool fractionKind)
{
    applyColumnLayout(page, layout);
    setOndalikNumeratorsVisible(page, layout, fractionKind);
    fillSlots(page, table);
}

} // namespace ondalik
