#pragma once

#include "core/questiontable.h"
#include "core/sheet/kinds.h"

#include <QString>

#include <optional>

class Dialogs;
class RandomSource;

namespace dortislem {

// The selected texts of the window's lists, read by the generators when they
// run; number texts are converted inside, so an empty list raises
// ConversionError just as a typed answer that is not a number does.
struct Options
{
    QString islem;    // ComboBox1: "Toplama", "Çıkarma", "Çarpma", "Bölme"
    QString ozellik;  // ComboBox2: the kind
    QString secenek1; // ComboBox3: first option
    QString secenek2; // ComboBox4: second option (a number or "E"/"H")
    QString duzen;    // ComboBox6: "Alt alta işlem" or "Yan yana işlem"
};

// What the column page's rule lines become (`CizgiAyarla`): the generators
// that use them report width and sign here; the others leave cizgiVar false.
struct RuleLine
{
    bool cizgiVar = false;
    int cizgiGenislik = 0;
    QString cizgiIsaret;
};

// Rows of `SoruMetinleri`, a QuestionTable(4, 101) whose slots 1..100 hold
// the questions.
enum TableRow : int {
    UstSayi = 0, // first addend, minuend, first factor, dividend (or its mask)
    AltSayi = 1, // second addend, subtrahend, second factor, divisor
    Sonuc = 2,   // result line, written only by the missing-term kinds
    YanYana = 3, // the whole question as one line for the row form
};
constexpr int kSoruSayisi = 100;
constexpr int kSatirSayisi = 4;

inline QuestionTable blankTable()
{
    return QuestionTable(kSatirSayisi, kSoruSayisi + 1);
}

// What a generator returns: the question table and the rule lines of the
// column form.
struct OperationSheet
{
    QuestionTable SoruMetinleri = blankTable();
    RuleLine cizgi;
};

// Every generator draws exactly the numbers its kind needs, in a fixed order,
// and writes rows 0, 1 (2) and 3 of slots 1..100 in slot order.
using Generator = SheetGenerator<Options, OperationSheet>;

// The sheet of the (operation, kind) pair; no sheet for an unknown pair.
std::optional<OperationSheet> generate(RandomSource &rng, const Options &secenek, Dialogs &dialogs);

// Addition
OperationSheet tekBasamakliToplama(RandomSource &, const Options &, Dialogs &);
OperationSheet yirmidenKucukToplama(RandomSource &, const Options &, Dialogs &);
OperationSheet eldesizToplama(RandomSource &, const Options &, Dialogs &);
OperationSheet eldeliToplama(RandomSource &, const Options &, Dialogs &);
OperationSheet ikidenFazlaSayiIleToplama(RandomSource &, const Options &, Dialogs &);
OperationSheet verilmeyenliToplama(RandomSource &, const Options &, Dialogs &);

// Subtraction
OperationSheet tekBasamakliCikarma(RandomSource &, const Options &, Dialogs &);
OperationSheet yirmidenKucukCikarma(RandomSource &, const Options &, Dialogs &);
OperationSheet onlukBozmadanCikarma(RandomSource &, const Options &, Dialogs &);
OperationSheet onlukBozarakCikarma(RandomSource &, const Options &, Dialogs &);
OperationSheet bolSifirliCikarma(RandomSource &, const Options &, Dialogs &);
OperationSheet verilmeyenliCikarma(RandomSource &, const Options &, Dialogs &);

// Multiplication
OperationSheet tekBasamakliCarpma(RandomSource &, const Options &, Dialogs &);
OperationSheet carpimTablosu(RandomSource &, const Options &, Dialogs &);
OperationSheet rakamaOzelCarpimTablosu(RandomSource &, const Options &, Dialogs &);
OperationSheet eldesizCarpma(RandomSource &, const Options &, Dialogs &);
OperationSheet tekBasamakliIleEldeliCarpma(RandomSource &, const Options &, Dialogs &);
OperationSheet cokBasamakliBasitCarpma(RandomSource &, const Options &, Dialogs &);
OperationSheet cokBasamakliEldeliCarpma(RandomSource &, const Options &, Dialogs &);
OperationSheet kisaYoldanCarpma(RandomSource &, const Options &, Dialogs &);
OperationSheet verilmeyenliCarpma(RandomSource &, const Options &, Dialogs &);

// Division
OperationSheet temelBolme(RandomSource &, const Options &, Dialogs &);
OperationSheet ileriSeviyeBolme(RandomSource &, const Options &, Dialogs &);

// Shared by all generators.

// A number of exactly n digits (1..9 for n = 1): draws Rastgele(10^n) until
// the value reaches 10^(n-1).
int BasamakliSayi(RandomSource &rng, int n);

// The star mask hiding an n-digit number: "*", "* *", "* * *", "* * * *".
QString YildizMaskesi(int n);

} // namespace dortislem
