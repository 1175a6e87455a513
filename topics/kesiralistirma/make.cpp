#include "topics/kesiralistirma/make.h"

#include "core/sheet/columnlayout.h"
#include "core/sheet/slotgrid.h"
#include "topics/kesiralistirma/page.h"

namespace kesiralistirma {

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    static const PageTemplate blankPage = makeKesirAlistirmaPage();
    MadeSheet made{makeSlotTable(), blankPage};
    if (const auto sheet = generate(rng, settings.options, dialogs)) {
        made.table = sheet->SoruMetinleri;
        setInstruction(made.page, sheet->instruction);
    }
    // The layout list has no handler of its own: it takes effect here.
    fillKesirAlistirmaPage(made.page, made.table, columnLayoutFromText(settings.column));
    writeFooterLines(made.page, settings.common);
    return made;
}

} // namespace kesiralistirma
