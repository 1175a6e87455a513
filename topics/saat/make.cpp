/*
 * Builds one clock sheet on a copy of a blank page built only once. Without a generated sheet, the
 * boxes are filled from the fresh table and printing is turned off.
 */
#include "topics/saat/make.h"

#include "topics/saat/page.h"

namespace saat {

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    static const PageTemplate blankPage = makeSaatPage();
    MadeSheet made{QuestionTable(1, SlotCount), blankPage};
    if (std::optional<Sheet> sheet = generate(rng, settings.options, dialogs))
        made.table = sheet->SoruMetinleri;
    else
        made.printable = false;
    fillSaatPage(made.page, made.table);
    writeFooterLines(made.page, settings.common);
    return made;
}

} // namespace saat
