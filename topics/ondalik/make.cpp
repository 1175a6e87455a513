/*
 * Builds one decimal sheet. The page starts from a blank built once on the first call. The
 * generator's questions and instruction go onto it, and then the layout, numerators, slots and
 * footer lines are applied.
 */
#include "topics/ondalik/make.h"

#include "core/sheet/columnlayout.h"
#include "core/sheet/slotgrid.h"
#include "topics/ondalik/page.h"

namespace ondalik {

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    static const PageTemplate blankPage = makeOndalikPage();
    MadeSheet made{makeSlotTable(), blankPage};
    // A layout that is no item stops the sheet before any draw.
    const ColumnLayout layout = columnLayoutFromText(settings.column);
    // When generate gives no sheet, the empty slot table still fills the page, so make never
    // returns nullopt.
    if (const auto sheet = generate(rng, settings.options, dialogs)) {
        made.table = sheet->SoruMetinleri;
        setInstruction(made.page, sheet->instruction);
    }
    fillOndalikPage(made.page, made.table, layout, isFractionForm(settings.options.operation));
    writeFooterLines(made.page, settings.common);
    return made;
}

} // namespace ondalik
