#include "topics/sayilar/page.h"

#include "core/sheet/linepage.h"

namespace sayilar {

PageTemplate makeSayilarPage()
{
    return makeLinePage(QStringLiteral("QuickRepSayilar"), {370, QRect(364, 81, 3, 945)});
}

QuestionTable makeSayilarTable()
{
    return makeLineTable(LineTable::Numbered);
}

void fillSayilarPage(PageTemplate &page, QuestionTable &table, ColumnLayout layout)
{
    fillLinePage(page, table, LineTable::Numbered, layout);
    // Long rows of numbers or words: the whole sheet one size smaller, never
    // a row on two lines nor one row smaller than the next.
    setOneLineSize(page);
}

} // namespace sayilar
