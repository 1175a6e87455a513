#pragma once

#include "tools/bilyaris/generators.h"

#include <QStringList>

#include <optional>

namespace bilyaris {

// One kind of question: its operation and kind list texts, its draws.
struct Kind
{
    const char *operation;
    const char *kindName;
    Operation op;
    QuestionMaker maker;
};

// What the window reads from its lists when a game starts.
struct Options
{
    QString operation;
    QString kindName;
    QString difficulty;
};

QStringList operationItems();
// The kinds of an operation, in list order; none for a text that is no operation.
QStringList kindItems(const QString &operation);
QStringList questionCountItems();
QStringList difficultyItems();

// The kind chosen by the two lists' texts, or none.
const Kind *findKind(const QString &operation, const QString &kindName);
// "Kolay", "Orta", "Zor"; nothing for any other text.
std::optional<Difficulty> difficultyOf(const QString &text);
// The number of questions a "10 Question" .. "50 Question" item stands for.
int questionCountOf(const QString &text);

// The sign shown beside the operands; division shows "-" like subtraction.
QString sign(Operation operation);

// A new game's fifty questions; nothing when the choices name no kind.
std::optional<QuestionTable> generate(RandomSource &r, const Options &o);

} // namespace bilyaris
