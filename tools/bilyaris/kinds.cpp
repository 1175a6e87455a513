/*
 * Holds the table of question kinds, which links each pair of list texts to an operation and its
 * maker, and answers the window's lookups by exact text. The kinds list shows the table's rows in
 * order. A game starts only when the operation and kind texts both match one row and the
 * difficulty text is known; generate then hands that row's maker to gameQuestions.
 */
#include "tools/bilyaris/kinds.h"

#include "core/errors.h"

namespace bilyaris {

namespace {

// Row order is the order of the kinds list. The same kind name appears under three operations, so
// a row is found only by both texts together.
const Kind kKinds[] = {
    {"Toplama", "Tek Basamaklı Sayılarla", Operation::Addition, singleDigitAddition},
    {"Toplama", "Eldesiz Toplama", Operation::Addition, noCarryAddition},
    {"Toplama", "Eldeli Toplama (Basit)", Operation::Addition, carryAdditionSimple},
    {"Toplama", "Eldeli sayılarla karışık", Operation::Addition, carryMixedAddition},
    {"Çıkarma", "Tek Basamaklı Sayılarla", Operation::Subtraction, singleDigitSubtraction},
    {"Çıkarma", "20'den küçük sayılar ile", Operation::Subtraction, subtractionBelowTwenty},
    {"Çıkarma", "Onluk bozmadan çıkarma", Operation::Subtraction, subtractionWithoutRegrouping},
    {"Çıkarma", "Onluk bozarak çıkarma", Operation::Subtraction, subtractionWithRegrouping},
    {"Çarpma", "Tek Basamaklı Sayılarla", Operation::Multiplication, singleDigitMultiplication},
    {"Çarpma", "Çarpım tablosu", Operation::Multiplication, timesTable},
    {"Çarpma", "Eldesiz çarpma", Operation::Multiplication, noCarryMultiplication},
    {"Çarpma", "Tek basamaklı sayı ile eldeli", Operation::Multiplication, singleDigitCarryMultiplication},
    {"Çarpma", "Çok basamaklı sayılarla basit", Operation::Multiplication, multiDigitSimpleMultiplication},
    {"Çarpma", "Çok basamaklı sayılarla eldeli", Operation::Multiplication, multiDigitCarryMultiplication},
    {"Bölme", "Temel bölme (2-3. sınıf)", Operation::Division, basicDivision},
    {"Bölme", "İleri seviye bölme (3-4-5. sınıf)", Operation::Division, advancedDivision},
};

} // namespace

QStringList operationItems()
{
    return {QStringLiteral("Toplama"), QStringLiteral("Çıkarma"), QStringLiteral("Çarpma"), QStringLiteral("Bölme")};
}

QStringList kindItems(const QString &operation)
{
    QStringList out;
    for (const auto &k : kKinds)
        if (operation == QString::fromUtf8(k.operation))
            out << QString::fromUtf8(k.kindName);
    return out;
}

QStringList questionCountItems()
{
    QStringList out;
    // Steps of ten up to kQuestionCount give five items, "10 Soru" to "50 Soru".
    for (int n = 10; n <= kQuestionCount; n += 10)
        out << QStringLiteral("%1 Soru").arg(n);
    return out;
}

QStringList difficultyItems()
{
    return {QStringLiteral("Kolay"), QStringLiteral("Orta"), QStringLiteral("Zor")};
}

const Kind *findKind(const QString &operation, const QString &kindName)
{
    // The first row matching both texts wins; texts that match no row, empty ones included, give
    // null.
    for (const auto &k : kKinds)
        if (operation == QString::fromUtf8(k.operation) && kindName == QString::fromUtf8(k.kindName))
            return &k;
    return nullptr;
}

std::optional<Difficulty> difficultyOf(const QString &text)
{
    if (text == QLatin1String("Kolay"))
        return Difficulty::Easy;
    if (text == QLatin1String("Orta"))
        return Difficulty::Medium;
    if (text == QLatin1String("Zor"))
        return Difficulty::Hard;
    return std::nullopt;
}

int questionCountOf(const QString &text)
{
    // Only the text before the first space goes to toWholeNumber, for example "30" from "30 Soru".
    return toWholeNumber(text.section(QLatin1Char(' '), 0, 0));
}

QString sign(Operation operation)
{
    switch (operation) {
    case Operation::Addition:
        return QStringLiteral("+");
    case Operation::Multiplication:
        return QStringLiteral("x");
    case Operation::Subtraction:
    case Operation::Division:
        break;
    }
    return QStringLiteral("-");
}

std::optional<QuestionTable> generate(RandomSource &r, const Options &o)
{
    // Both lookups must succeed; an unknown difficulty text stops the game just as an unknown kind
    // does.
    const Kind *kind = findKind(o.operation, o.kindName);
    const std::optional<Difficulty> difficulty = difficultyOf(o.difficulty);
    if (!kind || !difficulty)
        return std::nullopt;
    return gameQuestions(r, kind->op, kind->maker, *difficulty);
}

} // namespace bilyaris
