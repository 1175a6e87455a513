#pragma once

#include <QString>

namespace bilyaris {

// The reserve a question starts with; a correct answer is paid from it.
constexpr int kFullCounter = 11000;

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
void newGame(Counters &s);

// Points a correct answer earns from a reserve: its thousands, at least 1.
int correctScore(int scoreCounter);

enum class Outcome { Correct, Wrong, Empty };

// Judges an answer by exact text, counts it and moves on to the next
// question with a full reserve.
Outcome answerQuestion(Counters &s, const QString &given, const QString &expected);

// One timer tick: the seconds and the reserve.
void secondPassed(Counters &s);
// What the time label shows.
QString timeText(const Counters &s);

// The message at the end of a game.
QString endMessage(int score);

} // namespace bilyaris
