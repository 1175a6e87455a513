/*
 * Makes one four-operations sheet from the window's settings. The three page templates are built
 * once and copied on every call; the layout and the operation decide which copy is filled from the
 * generated question table. Every copy gets the footer, spacing is applied only in column layout,
 * and the filled copy becomes the sheet's page while the other two travel with it as its other
 * pages. A sheet is returned even when generation yields nothing: the blank table is written
 * instead.
 */
#include "topics/dortislem/make.h"

#include "topics/dortislem/kinds.h"
#include "topics/dortislem/page.h"

namespace dortislem {

namespace {

// Compared with the operation text from the kind table, so the two spellings must stay identical.
const QString Division = QStringLiteral("Bölme");

} // namespace

std::optional<MadeSheet> make(const Settings &settings, RandomSource &rng, Dialogs &dialogs)
{
    // The static templates are never written to; `pages` below copies them, so each sheet starts
    // from unfilled templates.
    static const PageTemplate columnPage = buildQuickRep1();
    static const PageTemplate divisionPage = buildQuickRep2();
    static const PageTemplate rowPage = buildQuickRepRowForm();
    const bool columnForm = settings.options.layout == ColumnFormItem;
    const bool division = settings.options.operation == Division;
    // All three templates come out of a press: the one the layout picks,
    // filled, and the other two with the same footer; the column template
    // takes the rule lines whichever layout is printed.
    std::vector<PageTemplate> pages{columnPage, divisionPage, rowPage};
    // Row layout always shows the row form (index 2), even for division; column layout shows long
    // division (1) for "Bölme" and the column form (0) otherwise.
    const size_t shown = !columnForm ? 2 : (division ? 1 : 0);
    // Starts with the blank table, so a failed generation still fills the chosen page, with empty
    // cells.
    MadeSheet made{blankTable(), PageTemplate(QString(), MarginSet::Standard)};

    const std::optional<OperationSheet> sayfa = generate(rng, settings.options, dialogs);
    if (sayfa) {
        made.table = sayfa->SoruMetinleri;
        made.questions = QuestionValues::of(sayfa->questions);
        if (sayfa->rule.hasRule)
            CizgiAyarla(pages[0], sayfa->rule.ruleWidth, sayfa->rule.ruleSign);
    }
    if (shown == 2)
        YanYanaDoldur(pages[shown], made.table);
    else if (shown == 1)
        BolmeDoldur(pages[shown], made.table);
    else
        AltAltaDoldur(pages[shown], made.table);
    for (PageTemplate &page : pages) {
        const FooterNames names = footerNames(page);
        writeFooterLines(page, settings.common, names.teacher, names.date);
    }
    // Spacing is applied only in column layout, to either the column or the long-division page; a
    // spacing text matching neither item changes nothing.
    if (columnForm) {
        if (settings.spacing == WideLineSpacing)
            BuyukBosluk(pages[shown]);
        else if (settings.spacing == NormalLineSpacing)
            NormalBosluk(pages[shown]);
    }
    // Runs after the footers have been written, so every page carries them; otherPages keeps the
    // order column, division, row, with the shown page left out.
    made.page = std::move(pages[shown]);
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i != shown)
            made.otherPages.push_back(std::move(pages[i]));
    }
    return made;
}

} // namespace dortislem
