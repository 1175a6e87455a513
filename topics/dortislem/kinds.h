#pragma once

#include "topics/dortislem/generators.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The 23 (operation, kind) pairs of the four operations window: which layouts
// each offers, its two option lists and the generator it runs. The window
// builds its cascade from this table alone.

namespace dortislem {

inline const QString ColumnFormItem = QStringLiteral("Alt alta işlem");
inline const QString RowFormItem = QStringLiteral("Yan yana işlem");
inline const QString Yes = QStringLiteral("E");
inline const QString No = QStringLiteral("H");

enum class Layouts { ColumnAndRow, RowOnly };

// How ComboBox4 is refilled when the user picks N in ComboBox3.
enum class Option2Refill {
    Nothing,       // left as it is
    TwoToN,        // 2..N
    OneToN,        // 1..N
    OneToMMinusOne // 1..M-1 with M = N, but 4 when N is 4 or 5
};

// One option list with its caption; a kind without the option has an empty caption.
struct OptionList
{
    QString title;
    QStringList entries;
    QString selected;
    bool var() const { return !title.isEmpty(); }
};

// One (operation, kind) pair of the kind table: its texts {ComboBox1,
// ComboBox2} and generator, and what the window shows for it: the layouts it
// offers, its two option lists and how the second is refilled.
struct OperationKind : Kind<Options, OperationSheet>
{
    Layouts layouts;
    OptionList option1;  // Label5 / ComboBox3
    OptionList option2;  // Label6 / ComboBox4
    Option2Refill refill;

    const QString &operation() const { return texts.at(0); }
    const QString &kind() const { return texts.at(1); }
};

// All pairs, operations in list order and kinds in list order within each,
// chosen by the texts of `ComboBox1` and `ComboBox2`.
const KindTable<Options, OperationSheet, OperationKind> &kinds();

QStringList operations();                          // the entries of ComboBox1
QStringList kindsOf(const QString &operation);    // the entries of ComboBox2
const OperationKind *operationKind(const QString &operation, const QString &kind);
QStringList layoutItems(const OperationKind &kind); // the entries of ComboBox6
// The new entries of ComboBox4 after N was chosen in ComboBox3; nothing when
// the kind keeps them.
std::optional<QStringList> refilledOption2(const OperationKind &kind, int n);

} // namespace dortislem
