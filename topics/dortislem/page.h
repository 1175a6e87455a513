#pragma once

#include "core/page.h"
#include "core/pagefurniture.h"
#include "core/questiontable.h"
#include "topics/dortislem/generators.h"

#include <QString>

// The three page templates of the four operations window and the steps that
// fill them from its question table (the rows of `TableRow`, slots 1 to 100).
namespace dortislem {

constexpr int kColumnSlots = 50;   // QuickRep1: 10 rows of 5
constexpr int kDivisionSlots = 35; // QuickRep2: 7 rows of 5
constexpr int kRowSlots = 100;     // QuickRepYanyana: 4 columns of 25

// Element names of one slot of the column form.
struct ColumnCells
{
    QString upper, lower, sign, rule, result;
};
ColumnCells columnCells(int slot);

// Element names of one slot of the long-division form.
struct DivisionCells
{
    QString dividend, divisor, vertical, horizontal;
};
DivisionCells divisionCells(int slot);

QString rowCell(int slot);

// Column form for addition, subtraction and multiplication.
PageTemplate buildQuickRep1();
// Long-division form.
PageTemplate buildQuickRep2();
// Row form: every question on one line.
PageTemplate buildQuickRepRowForm();

// Teacher, date and site cells of whichever of the three templates.
FooterNames footerNames(const PageTemplate &page);

void AltAltaDoldur(PageTemplate &quickRep1, const QuestionTable &table);
void BolmeDoldur(PageTemplate &quickRep2, const QuestionTable &table);
void YanYanaDoldur(PageTemplate &quickRepRowForm, const QuestionTable &table);

// Rule lines of `width` pixels ending at the right edge of the number cells,
// with the operator sign at the rule's left end.
void CizgiAyarla(PageTemplate &quickRep1, int width, const QString &sign);

// Row spacing of the column or long-division template: the big spacing leaves
// the even rows unprinted, the normal one prints them again. The row form has
// no spacing; both leave it unchanged.
void NormalBosluk(PageTemplate &page);
void BuyukBosluk(PageTemplate &page);

} // namespace dortislem
