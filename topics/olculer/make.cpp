/*
 * Builds one measure sheet. It starts from a fresh table and the cached blank page, takes the
 * generated table and instruction when there is one, then fills the page by the chosen column
 * layout and writes the footer.
 */
#include "topics/olculer/make.h"

#include "core/sheet/columnlayout.h"
#include "core/sheet/linepage.h"
#include "topics/olculer/page.h"

namespace olculer {

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    // Built on the first call and reused by every later one.
    static const PageTemplate blankPage = makeOlculerPage();
    MadeSheet made{makeOlculerTable(), blankPage};
    // When generation yields no sheet, the page is still filled from the empty table and returned,
    // so this function never returns an empty optional.
    if (const auto sheet = generate(rng, settings.options, dialogs)) {
        made.table = sheet->SoruMetinleri;
        setLineInstruction(made.page, sheet->instruction);
    }
    fillOlculerPage(made.page, made.table, columnLayoutFromText(settings.column));
    writeFooterLines(made.page, settings.common);
    return made;
}

} // namespace olculer
