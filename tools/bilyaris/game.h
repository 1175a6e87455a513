#pragma once

#include <QString>

namespace bilyaris {

// The reserve a question starts with; a correct answer is paid from it.
constexpr int kTamSayac = 11000;

// The counters of a game; all zero before the first game.
struct Counters
{
    int SoruNo = 0;
    int Puan = 0;
    int DogruSayisi = 0;
    int YanlisSayisi = 0;
    int BosSayisi = 0;
    int PuanSayaci = 0;
    int KalanSaniye = 0;
};

// A new game: question 1, nothing counted, a full reserve. The seconds are
// left to the next tick.
void yeniOyun(Counters &s);

// Points a correct answer earns from a reserve: its thousands, at least 1.
int dogruPuani(int puanSayaci);

enum class Outcome { Dogru, Yanlis, Bos };

// Judges an answer by exact text, counts it and moves on to the next
// question with a full reserve.
Outcome cevapla(Counters &s, const QString &verilen, const QString &beklenen);

// One timer tick: the seconds and the reserve.
void saniyeGecti(Counters &s);
// What the time label shows.
QString zamanMetni(const Counters &s);

// The message at the end of a game.
QString bitisMesaji(int puan);

} // namespace bilyaris
