/*
 * Keeps the counters of one game: newGame resets them, answerQuestion scores an answer and refills
 * the reserve, and secondPassed, called once per timer tick, counts the shown seconds down and
 * drains the reserve, so a later answer earns fewer points. For example, two ticks after a full
 * 11000 the reserve is 10700, and a correct answer then earns 10.
 */
#include "tools/bilyaris/game.h"

namespace bilyaris {

namespace {
constexpr int kSecond = 60;
constexpr int kDropPerTick = 150;
constexpr int kWrongPenalty = 3;
} // namespace

void newGame(Counters &s)
{
    s.SoruNo = 1;
    s.Puan = 0;
    s.DogruSayisi = 0;
    s.YanlisSayisi = 0;
    s.BosSayisi = 0;
    s.PuanSayaci = kFullCounter;
}

int correctScore(int scoreCounter)
{
    const int p = scoreCounter / 1000;
    return p == 0 ? 1 : p;
}

Outcome answerQuestion(Counters &s, const QString &given, const QString &expected)
{
    Outcome result = Outcome::Empty;
    if (given == expected) {
        s.Puan += correctScore(s.PuanSayaci);
        ++s.DogruSayisi;
        result = Outcome::Correct;
    }
    if (!given.isEmpty() && given != expected) {
        ++s.YanlisSayisi;
        s.Puan -= kWrongPenalty;
        result = Outcome::Wrong;
    }
    if (given.isEmpty())
        ++s.BosSayisi;
    ++s.SoruNo;
    s.PuanSayaci = kFullCounter;
    return result;
}

void secondPassed(Counters &s)
{
    // A full reserve means no tick has drained it since the last answer, so the display restarts
    // at 60.
    if (s.PuanSayaci == kFullCounter)
        s.KalanSaniye = kSecond;
    else if (s.PuanSayaci > 0 && s.PuanSayaci < kFullCounter)
        --s.KalanSaniye;
    if (s.PuanSayaci > kDropPerTick)
        s.PuanSayaci -= kDropPerTick;
}

QString timeText(const Counters &s)
{
    return QString::number(s.KalanSaniye < 0 ? 0 : s.KalanSaniye);
}

QString endMessage(int score)
{
    return QStringLiteral("Oyun bitti. Toplam ") + QString::number(score) + QStringLiteral(" puan aldınız.");
}

} // namespace bilyaris
