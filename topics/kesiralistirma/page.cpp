/*
 * Creates the fraction exercise page from fixed geometry for its left and right slot columns, and
 * fills a page from a question table and a chosen column layout.
 */
#include "topics/kesiralistirma/page.h"

namespace kesiralistirma {

PageTemplate makeKesirAlistirmaPage()
{
    const GridColumns columns{{60, 24, 44, 16, 90, 295}, {417, 24, 401, 16, 447, 295}};
    return makeSlotGridPage(QStringLiteral("QuickRepKesirAlistirma"), columns);
}

void fillKesirAlistirmaPage(PageTemplate &page, const QuestionTable &table, ColumnLayout layout)
{
    fillSlots(page, table);
    applyColumnLayout(page, layout);
}

} // namespace kesiralistirma
