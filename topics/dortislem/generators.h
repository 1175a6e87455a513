#pragma once

#include "core/questiontable.h"

#include <QString>

class Dialogs;
class RandomSource;

namespace dortislem {

// The selected texts of the window's lists, read by the generators when they
// run; number texts are converted inside, so an empty list raises
// ConversionError just as a typed answer that is not a number does.
struct DortIslemSecenekleri
{
    QString islem;    // ComboBox1: "Toplama", "Çıkarma", "Çarpma", "Bölme"
    QString ozellik;  // ComboBox2: the kind
    QString secenek1; // ComboBox3: first option
    QString secenek2; // ComboBox4: second option (a number or "E"/"H")
    QString duzen;    // ComboBox6: "Alt alta işlem" or "Yan yana işlem"
};

// What the column page's rule lines become (`CizgiAyarla`): the generators
// that use them report width and sign here; the others leave cizgiVar false.
struct DortIslemSonucu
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
constexpr int SoruSayisi = 100;
constexpr int SatirSayisi = 4;

// Every generator draws exactly the numbers its kind needs, in a fixed order,
// writes rows 0, 1 (2) and 3 of slots 1..100 in slot order and leaves the rows
// the window cleared alone otherwise.
using DortIslemUretici = DortIslemSonucu (*)(RandomSource &, const DortIslemSecenekleri &, Dialogs &,
                                             QuestionTable &);

// Runs the generator of the (operation, kind) pair; an unknown pair writes
// nothing and reports no rule.
DortIslemSonucu dortIslemUret(RandomSource &rng, const DortIslemSecenekleri &secenek, Dialogs &dialogs,
                              QuestionTable &soruMetinleri);

// Addition
DortIslemSonucu tekBasamakliToplama(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu yirmidenKucukToplama(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu eldesizToplama(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu eldeliToplama(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu ikidenFazlaSayiIleToplama(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu verilmeyenliToplama(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);

// Subtraction
DortIslemSonucu tekBasamakliCikarma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu yirmidenKucukCikarma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu onlukBozmadanCikarma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu onlukBozarakCikarma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu bolSifirliCikarma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu verilmeyenliCikarma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);

// Multiplication
DortIslemSonucu tekBasamakliCarpma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu carpimTablosu(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu rakamaOzelCarpimTablosu(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu eldesizCarpma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu tekBasamakliIleEldeliCarpma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu cokBasamakliBasitCarpma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu cokBasamakliEldeliCarpma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu kisaYoldanCarpma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu verilmeyenliCarpma(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);

// Division
DortIslemSonucu temelBolme(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);
DortIslemSonucu ileriSeviyeBolme(RandomSource &, const DortIslemSecenekleri &, Dialogs &, QuestionTable &);

// Shared by all generators.

// A number of exactly n digits (1..9 for n = 1): draws Rastgele(10^n) until
// the value reaches 10^(n-1).
int BasamakliSayi(RandomSource &rng, int n);

// The star mask hiding an n-digit number: "*", "* *", "* * *", "* * * *".
QString YildizMaskesi(int n);

} // namespace dortislem
