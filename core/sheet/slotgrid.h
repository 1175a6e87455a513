#pragma once

#include "core/page.h"
#include "core/questiontable.h"
#include "core/sheet/columnlayout.h"
#include "core/sheet/sheet.h"

#include <QString>
#include <QStringList>

// The fraction-slot grid of the fraction exercise and decimal sheets:
// 26 slots in 13 rows of two columns, odd slots on the left. A slot is a
// numerator cell whose bottom frame is the fraction bar, a denominator, a
// whole part left of them and an exercise text right of them.

// Fields of the question table (`SoruMetinleri`) the two sheets print.
namespace SlotField {
enum : int { Pay = 0, Payda = 1, Tam = 2, Metin = 3 };
}

constexpr int kSlotCount = 26;
constexpr int kFirstSlot = 1;
constexpr int kLastSlot = kSlotCount;

// Four fields; slots 1 to 26 are used, slot 0 stays empty.
QuestionTable makeSlotTable();
// An empty sheet of the grid's table shape.
inline Sheet makeSlotSheet(const QString &instruction = {})
{
    return Sheet{makeSlotTable(), instruction};
}

// A fraction as the slots print it.
struct FractionCell
{
    int numerator = 0;
    int denominator = 0;
    int whole = 0; // 0: no whole part
};
// Pay, Payda and Tam of a slot; a whole part of 0 is left empty.
void writeFraction(QuestionTable &table, int slot, const FractionCell &k);

// Horizontal geometry of one column of slots; the tops are the grid's own.
struct SlotColumn
{
    int numeratorLeft, numeratorWidth; // the denominator shares them
    int wholeLeft, wholeWidth;
    int textLeft, textWidth;
};

struct GridColumns
{
    SlotColumn left, right;
};

QString numeratorCell(int slot);
QString denominatorCell(int slot);
QString wholeCell(int slot);
QString textCell(int slot);
inline const QString kInstructionCell = QStringLiteral("QRRichText5");
inline const QString kSeparatorLine = QStringLiteral("QRShape1");

// A narrow-margin page with header and footer in placement A, the instruction
// line, the separator and the 26 slots. Numerators are drawn after every
// other cell so no opaque cell covers a fraction bar.
PageTemplate makeSlotGridPage(const QString &name, const GridColumns &columns);

// `SayfayiDoldur`: every slot's four fields into its cells, hidden cells too,
// so empty fields empty their cells.
void fillSlots(PageTemplate &page, const QuestionTable &table);

// One column hides the separator and all cells of the even slots; two columns
// show them again.
void applyColumnLayout(PageTemplate &page, ColumnLayout layout);

void setInstruction(PageTemplate &page, const QString &text);

// Where an answer written right of a slot's text must end on the key: in the
// left column 4 px before the separator (shown or not), in the right one 4 px
// inside the printable width.
int slotAnswerLimit(const PageTemplate &page, int slot);
