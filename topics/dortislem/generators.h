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
struct Cizgi
{
    bool cizgiVar = false;
    int cizgiGenislik = 0;
    QString cizgiIsaret;
};

// Rows of `SoruMetinleri`, a QuestionTable(4, 101) whose slots 1..100 hold
// the questions.
enum Satir : int {
    UstSayi = 0, // first addend, minuend, first factor, dividend (or its mask)
    AltSayi = 1, // second addend, subtrahend, second factor, divisor
    Sonuc = 2,   // result line, written only by the missing-term kinds
    YanYana = 3, // the whole question as one line for the row form
};
constexpr int kSoruSayisi = 100;
constexpr int kSatirSayisi = 4;

inline QuestionTable bosTablo()
{
    return QuestionTable(kSatirSayisi, kSoruSayisi + 1);
}

// What a generator returns: the question table and the rule lines of the
// column form.
struct Sayfa
{
    QuestionTable SoruMetinleri = bosTablo();
    Cizgi cizgi;
};

// Every generator draws exactly the numbers its kind needs, in a fixed order,
// and writes rows 0, 1 (2) and 3 of slots 1..100 in slot order.
using Uretici = SheetGenerator<Options, Sayfa>;

// The sheet of the (operation, kind) pair; no sheet for an unknown pair.
std::optional<Sayfa> generate(RandomSource &rng, const Options &secenek, Dialogs &dialogs);

// Addition
Sayfa tekBasamakliToplama(RandomSource &, const Options &, Dialogs &);
Sayfa yirmidenKucukToplama(RandomSource &, const Options &, Dialogs &);
Sayfa eldesizToplama(RandomSource &, const Options &, Dialogs &);
Sayfa eldeliToplama(RandomSource &, const Options &, Dialogs &);
Sayfa ikidenFazlaSayiIleToplama(RandomSource &, const Options &, Dialogs &);
Sayfa verilmeyenliToplama(RandomSource &, const Options &, Dialogs &);

// Subtraction
Sayfa tekBasamakliCikarma(RandomSource &, const Options &, Dialogs &);
Sayfa yirmidenKucukCikarma(RandomSource &, const Options &, Dialogs &);
Sayfa onlukBozmadanCikarma(RandomSource &, const Options &, Dialogs &);
Sayfa onlukBozarakCikarma(RandomSource &, const Options &, Dialogs &);
Sayfa bolSifirliCikarma(RandomSource &, const Options &, Dialogs &);
Sayfa verilmeyenliCikarma(RandomSource &, const Options &, Dialogs &);

// Multiplication
Sayfa tekBasamakliCarpma(RandomSource &, const Options &, Dialogs &);
Sayfa carpimTablosu(RandomSource &, const Options &, Dialogs &);
Sayfa rakamaOzelCarpimTablosu(RandomSource &, const Options &, Dialogs &);
Sayfa eldesizCarpma(RandomSource &, const Options &, Dialogs &);
Sayfa tekBasamakliIleEldeliCarpma(RandomSource &, const Options &, Dialogs &);
Sayfa cokBasamakliBasitCarpma(RandomSource &, const Options &, Dialogs &);
Sayfa cokBasamakliEldeliCarpma(RandomSource &, const Options &, Dialogs &);
Sayfa kisaYoldanCarpma(RandomSource &, const Options &, Dialogs &);
Sayfa verilmeyenliCarpma(RandomSource &, const Options &, Dialogs &);

// Division
Sayfa temelBolme(RandomSource &, const Options &, Dialogs &);
Sayfa ileriSeviyeBolme(RandomSource &, const Options &, Dialogs &);

// Shared by all generators.

// A number of exactly n digits (1..9 for n = 1): draws Rastgele(10^n) until
// the value reaches 10^(n-1).
int BasamakliSayi(RandomSource &rng, int n);

// The star mask hiding an n-digit number: "*", "* *", "* * *", "* * * *".
QString YildizMaskesi(int n);

} // namespace dortislem
