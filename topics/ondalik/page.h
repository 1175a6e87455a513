#pragma once

#include "core/sheet/slotgrid.h"

// The decimal sheet: the fraction exercise grid with wider fraction cells.
PageTemplate makeOndalikPage();

// Fraction bars are printed only for the kinds that pose a fraction (the two
// conversions to a decimal); the other kinds would show empty bars.
// One column keeps the right column's numerators hidden with the rest of it.
void setOndalikNumeratorsVisible(PageTemplate &page, ColumnLayout layout, bool fractionKind);

// What a generation does to the page: the layout, the numerators by kind, then
// the table into the slots. The instruction line is the generator's.
void fillOndalikPage(PageTemplate &page, const QuestionTable &table, ColumnLayout layout, bool fractionKind);
