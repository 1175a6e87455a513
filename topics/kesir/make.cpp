/*
 * Builds one fraction sheet: a copy of the blank page, with the generated table written into it
 * and then the footer. A choice that matches no kind still gives a page, with empty exercise
 * cells.
 */
#include "topics/kesir/make.h"

#include "topics/kesir/generators.h"
#include "topics/kesir/page.h"

namespace kesir {

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    static const PageTemplate blankPage = buildQuickRep1();
    MadeSheet made{emptyTable(), blankPage};
    if (const auto sheet = generate(rng, settings.options, dialogs)) {
        made.table = sheet->SoruMetinleri;
        made.questions = sheet->questions;
    }
    SayfayiDoldur(made.table, made.page);
    writeFooterLines(made.page, settings.common);
    return made;
}

} // namespace kesir
