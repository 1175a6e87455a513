#include "topics/dortislem/generators_common.h"

#include "core/brand.h"
#include "core/errors.h"
#include "core/platform.h"
#include "core/random.h"
#include "topics/dortislem/kinds.h"

#include <algorithm>

namespace dortislem {

std::optional<OperationSheet> generate(RandomSource &rng, const Options &options, Dialogs &dialogs)
{
    return kinds().run({options.operation, options.kind}, rng, options, dialogs);
}

int powerOfTen(int n)
{
    int result = 1;
    for (int i = 0; i < n; ++i)
        result *= 10;
    return result;
}

int digitCount(int n)
{
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

int BasamakliSayi(RandomSource &rng, int n)
{
    const int lower = powerOfTen(n - 1);
    int x;
    do
        x = rng.Rastgele(powerOfTen(n));
    while (x < lower);
    return x;
}

QString YildizMaskesi(int n)
{
    QStringList stars;
    for (int i = 0; i < n; ++i)
        stars << QStringLiteral("*");
    return stars.join(QLatin1Char(' '));
}

QString dotMask()
{
    return QStringLiteral(".....");
}

bool isRowForm(const Options &options)
{
    return options.layout == RowFormItem;
}

QString digitsText(const Digits &digits)
{
    QString text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        text += QChar(u'0' + *it);
    return text;
}

int digitsValue(const Digits &digits)
{
    int value = 0;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it)
        value = value * 10 + *it;
    return value;
}

void writeStandard(QuestionTable &t, int slot, const QString &upper, const QString &lower, const QString &sign)
{
    t(UpperNumber, slot) = upper;
    t(LowerNumber, slot) = lower;
    t(Row, slot) = upper + sign + lower + QStringLiteral(" =");
}

void writeStandard(QuestionTable &t, int slot, int upper, int lower, const QString &sign)
{
    writeStandard(t, slot, QString::number(upper), QString::number(lower), sign);
}

void writeMissingTerm(QuestionTable &t, int slot, const QString &sign)
{
    t(Row, slot) = t(UpperNumber, slot) + sign + t(LowerNumber, slot) + QStringLiteral(" = ") + t(Result, slot);
}

int atMost(const QString &text, int upper)
{
    return std::min(toWholeNumber(text), upper);
}

bool isYes(const QString &text)
{
    return text == Yes;
}

bool askYesNo(Dialogs &dialogs, const QString &prompt)
{
    return dialogs.question(siteName(), prompt);
}

int askNumber(Dialogs &dialogs, const QString &prompt, const QString &suggested, int lower, int upper, int spare)
{
    const int answer = toWholeNumber(dialogs.input(siteName(), prompt, suggested));
    return answer < lower || answer > upper ? spare : answer;
}

RuleLine rule(int width, const QString &sign)
{
    return { true, width, sign };
}

} // namespace dortislem
