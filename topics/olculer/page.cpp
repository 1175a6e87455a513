/*
 * Gives the shared line-page helpers what is specific to the measure sheets: the page name, the
 * right-column geometry and the two-field table form.
 */
#include "topics/olculer/page.h"

#include "core/sheet/linepage.h"

namespace olculer {

PageTemplate makeOlculerPage()
{
    return makeLinePage(QStringLiteral("QuickRepSayilar"), {380, QRect(360, 80, 9, 945)});
}

QuestionTable makeOlculerTable()
{
    return makeLineTable(LineTable::TwoFields);
}

void fillOlculerPage(PageTemplate &page, QuestionTable &table, ColumnLayout layout)
{
    fillLinePage(page, table, LineTable::TwoFields, layout);
}

} // namespace olculer
