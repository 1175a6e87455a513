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

enum class Operation { Toplama, Cikarma, Carpma, Bolme };
enum class Difficulty { Kolay, Orta, Zor };

// One question's operands as drawn; for division the dividend and the divisor.
struct Question
{
    QString ilk;
    QString ikinci;
};

// The draws of one question of each kind, in the order the game makes them.
// Each reads the difficulty it is given.
Question tekBasamakliToplama(RandomSource &r, Difficulty z);
Question eldeliToplamaBasit(RandomSource &r, Difficulty z);
Question eldesizToplama(RandomSource &r, Difficulty z);
Question eldeliKarisikToplama(RandomSource &r, Difficulty z);
Question tekBasamakliCikarma(RandomSource &r, Difficulty z);
Question yirmidenKucukCikarma(RandomSource &r, Difficulty z);
Question onlukBozmadanCikarma(RandomSource &r, Difficulty z);
Question onlukBozarakCikarma(RandomSource &r, Difficulty z);
Question tekBasamakliCarpma(RandomSource &r, Difficulty z);
Question carpimTablosu(RandomSource &r, Difficulty z);
Question eldesizCarpma(RandomSource &r, Difficulty z);
Question tekBasamakliEldeliCarpma(RandomSource &r, Difficulty z);
Question cokBasamakliBasitCarpma(RandomSource &r, Difficulty z);
Question cokBasamakliEldeliCarpma(RandomSource &r, Difficulty z);
Question temelBolme(RandomSource &r, Difficulty z);
Question ileriBolme(RandomSource &r, Difficulty z);

using QuestionMaker = Question (*)(RandomSource &, Difficulty);

// The expected answer worked from the operand texts: sum, difference,
// product or whole quotient.
QString cevap(Operation islem, const Question &soru);

// Draws all fifty questions of a game, one after the other, and works out
// their answers.
QuestionTable oyunSorulari(RandomSource &r, Operation islem, QuestionMaker uretici, Difficulty z);

} // namespace bilyaris
