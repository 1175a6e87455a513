#pragma once

#include "core/questiontable.h"

#include <QString>

class RandomSource;

namespace bilyaris {

// The game's question table `OyunSorulari`: questions 1..50 (slot 0 stays
// empty), each with its two operands and the expected answer, as plain
// decimal texts.
enum Field { kIlk = 0, kIkinci = 1, kCevap = 2 };
constexpr int kFieldCount = 3;
constexpr int kSoruSayisi = 50;

QuestionTable emptyTable();

enum class Islem { Toplama, Cikarma, Carpma, Bolme };
enum class Zorluk { Kolay, Orta, Zor };

// One question's operands as drawn; for division the dividend and the divisor.
struct Soru
{
    QString ilk;
    QString ikinci;
};

// The draws of one question of each kind, in the order the game makes them.
// Each reads the difficulty it is given.
Soru tekBasamakliToplama(RandomSource &r, Zorluk z);
Soru eldeliToplamaBasit(RandomSource &r, Zorluk z);
Soru eldesizToplama(RandomSource &r, Zorluk z);
Soru eldeliKarisikToplama(RandomSource &r, Zorluk z);
Soru tekBasamakliCikarma(RandomSource &r, Zorluk z);
Soru yirmidenKucukCikarma(RandomSource &r, Zorluk z);
Soru onlukBozmadanCikarma(RandomSource &r, Zorluk z);
Soru onlukBozarakCikarma(RandomSource &r, Zorluk z);
Soru tekBasamakliCarpma(RandomSource &r, Zorluk z);
Soru carpimTablosu(RandomSource &r, Zorluk z);
Soru eldesizCarpma(RandomSource &r, Zorluk z);
Soru tekBasamakliEldeliCarpma(RandomSource &r, Zorluk z);
Soru cokBasamakliBasitCarpma(RandomSource &r, Zorluk z);
Soru cokBasamakliEldeliCarpma(RandomSource &r, Zorluk z);
Soru temelBolme(RandomSource &r, Zorluk z);
Soru ileriBolme(RandomSource &r, Zorluk z);

using QuestionMaker = Soru (*)(RandomSource &, Zorluk);

// The expected answer worked from the operand texts: sum, difference,
// product or whole quotient.
QString cevap(Islem islem, const Soru &soru);

// Draws all fifty questions of a game, one after the other, and works out
// their answers.
QuestionTable oyunSorulari(RandomSource &r, Islem islem, QuestionMaker uretici, Zorluk z);

} // namespace bilyaris
