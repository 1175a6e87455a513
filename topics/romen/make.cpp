/*
 * Builds one Roman numeral sheet: it draws the exercises, copies a blank page built only once, and
 * fills in the exercises and the footer.
 */
#include "topics/romen/make.h"

#include "topics/romen/page.h"

namespace romen {

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    static const PageTemplate blankPage = makeRomenPage();
    MadeSheet made{generate(rng, settings.options, dialogs).SoruMetinleri, blankPage};
    fillRomenPage(made.page, made.table);
    writeFooterLines(made.page, settings.common);
    return made;
}

} // namespace romen
