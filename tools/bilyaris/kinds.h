#pragma once

#include "tools/bilyaris/generators.h"

#include <QStringList>

#include <optional>

namespace bilyaris {

// One kind of question: its operation and kind list texts, its draws.
struct Kind
{
    const char *islem;
    const char *tur;
    Operation op;
    QuestionMaker uretici;
};

// What the window reads from its lists when a game starts.
struct Options
{
    QString islem;
    QString tur;
    QString zorluk;
};

QStringList islemItems();
// The kinds of an operation, in list order; none for a text that is no operation.
QStringList turItems(const QString &islem);
QStringList soruSayisiItems();
QStringList zorlukItems();

// The kind chosen by the two lists' texts, or none.
const Kind *findKind(const QString &islem, const QString &tur);
// "Kolay", "Orta", "Zor"; nothing for any other text.
std::optional<Difficulty> zorlukOf(const QString &text);
// The number of questions a "10 Question" .. "50 Question" item stands for.
int soruSayisiOf(const QString &text);

// The sign shown beside the operands; division shows "-" like subtraction.
QString isaret(Operation islem);

// A new game's fifty questions; nothing when the choices name no kind.
std::optional<QuestionTable> generate(RandomSource &r, const Options &o);

} // namespace bilyaris
