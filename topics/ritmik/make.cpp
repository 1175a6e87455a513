/*
 * Turns rhythmic-counting settings into one filled sheet. A failed generation returns nullopt
 * before any page work; otherwise the rows and footer go onto a blank built once.
 */
#include "topics/ritmik/make.h"

#include "topics/ritmik/page.h"

namespace ritmik {

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    static const PageTemplate blankPage = makeRitmikPage();
    std::optional<Sheet> sheet = generate(rng, settings.options, dialogs);
    if (!sheet)
        return std::nullopt;
    MadeSheet made{sheet->SoruMetinleri, blankPage};
    fillRitmikPage(made.page, made.table);
    writeFooterLines(made.page, settings.common);
    return made;
}

} // namespace ritmik
