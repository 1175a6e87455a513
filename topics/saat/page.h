#pragma once

#include "core/page.h"
#include "core/questiontable.h"

// The clock page `QuickRepSayilar`: twelve clock pictures in four rows of
// three, each with a framed box for its time, and two column lines.
namespace saat {

PageTemplate makeSaatPage();

// Slot k into the time box `QRRichText`(k), k = 1..12.
void fillSaatPage(PageTemplate &quickRepSayilar, const QuestionTable &table);

} // namespace saat
