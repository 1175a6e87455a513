#pragma once

#include "core/questiontable.h"
#include "topics/kesiralistirma/grid.h"

#include <QString>
#include <QStringList>

#include <vector>

class RandomSource;

// Fraction exercise sheets: 26 slots, each a fraction (whole part, numerator,
// denominator) followed by an exercise text. The decimal sheets print on the
// same grid and reuse the table shape and writeKesir. The fields of
// `SoruMetinleri` are the grid's `SlotField`s; slot 0 stays empty.
namespace kesiralistirma {

constexpr int FirstSlot = 1;
constexpr int LastSlot = kSlotCount;

// One generated sheet: the question table and the instruction line printed
// centred above the exercises.
struct Sheet
{
    QuestionTable SoruMetinleri = makeSlotTable();
    QString instruction;
};

enum class KesirTuru { Basit, Bilesik, TamSayili, Karisik };

struct Kesir
{
    int pay = 0;
    int payda = 0;
    int tam = 0; // 0: no whole part
};

// n is 8 (denominators 2..9) or 5 (denominators 2..6).
Kesir RastgeleKesir(RandomSource &rng, int n, KesirTuru type);
// The Turkish reading, either "5 bölü 6" or "6'da 5"; one draw picks the form.
QString KesirOkunusu(RandomSource &rng, int pay, int payda, int tam);
// Pay, Payda and Tam of a slot; a whole part of 0 is left empty.
void writeKesir(QuestionTable &table, int slot, const Kesir &k);

Sheet generateSekilCizme(RandomSource &rng, KesirTuru type);
Sheet generateKesirOkuma(RandomSource &rng, KesirTuru type);
Sheet generateKesirYazma(RandomSource &rng, KesirTuru type);
Sheet generateBilesikKesreCevirme(RandomSource &rng);
Sheet generateTamKesreCevirme(RandomSource &rng);
Sheet generateGenisletme(RandomSource &rng, KesirTuru type);
Sheet generateSadelestirme(RandomSource &rng, KesirTuru type);
Sheet generateKarisikAlistirmalar(RandomSource &rng, KesirTuru type);

// What the window's lists offer, so the window only reads this.

struct ExerciseKind
{
    QString item;       // `ComboBox1` text
    bool usesKesirTuru; // false: `ComboBox2` stays empty and disabled, generate is enabled at once
    Sheet (*generate)(RandomSource &rng, KesirTuru type); // the type is ignored when unused
};

// `ComboBox1` items in list order.
const std::vector<ExerciseKind> &exerciseKinds();
const ExerciseKind *findExerciseKind(const QString &item);
QStringList islemItems();

// `ComboBox2` items in list order, and their values.
QStringList kesirTuruItems();
// Raises ConversionError for a text that is not one of the items (an empty list).
KesirTuru kesirTuruFromText(const QString &item);

// The texts of the lists at the time of "Yeni Hazırla".
struct Options
{
    QString islem;
    QString kesirTuru; // read only for kinds that use a fraction type
};

// Runs the generator the selection names.
Sheet generate(RandomSource &rng, const Options &options);

} // namespace kesiralistirma
