#pragma once

#include "core/sheet/slotgrid.h"

// The fraction exercise sheet: the slot grid with narrow fraction cells.
PageTemplate makeKesirAlistirmaPage();

// What a generation does to the page after the generator: copy the table into
// the slots, then apply the layout. The instruction line is the generator's.
void fillKesirAlistirmaPage(PageTemplate &page, const QuestionTable &table, ColumnLayout layout);
