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

inline const QString AltAltaIslem = QStringLiteral("Alt alta işlem");
inline const QString YanYanaIslem = QStringLiteral("Yan yana işlem");
inline const QString Evet = QStringLiteral("E");
inline const QString Hayir = QStringLiteral("H");

enum class Layouts { AltAltaVeYanYana, YalnizYanYana };

// How ComboBox4 is refilled when the user picks N in ComboBox3.
enum class Option2Refill {
    Yok,          // left as it is
    IkidenN,      // 2..N
    BirdenN,      // 1..N
    BirdenMEksik1 // 1..M-1 with M = N, but 4 when N is 4 or 5
};

// One option list with its caption; a kind without the option has an empty caption.
struct OptionList
{
    QString baslik;
    QStringList girdiler;
    QString secili;
    bool var() const { return !baslik.isEmpty(); }
};

// One (operation, kind) pair of the kind table: its texts {ComboBox1,
// ComboBox2} and generator, and what the window shows for it: the layouts it
// offers, its two option lists and how the second is refilled.
struct OperationKind : Kind<Options, OperationSheet>
{
    Layouts duzenler;
    OptionList secenek1; // Label5 / ComboBox3
    OptionList secenek2; // Label6 / ComboBox4
    Option2Refill yenileme;

    const QString &islem() const { return texts.at(0); }
    const QString &ozellik() const { return texts.at(1); }
};

// All pairs, operations in list order and kinds in list order within each,
// chosen by the texts of `ComboBox1` and `ComboBox2`.
const KindTable<Options, OperationSheet, OperationKind> &kinds();

QStringList operations();                          // the entries of ComboBox1
QStringList kindsOf(const QString &islem);    // the entries of ComboBox2
const OperationKind *operationKind(const QString &islem, const QString &ozellik);
QStringList layoutItems(const OperationKind &tur); // the entries of ComboBox6
// The new entries of ComboBox4 after N was chosen in ComboBox3; nothing when
// the kind keeps them.
std::optional<QStringList> refilledOption2(const OperationKind &tur, int n);

} // namespace dortislem
