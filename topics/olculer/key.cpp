#include "topics/olculer/key.h"

#include "core/sheet/linepage.h"
#include "topics/olculer/generators.h"

#include <QRegularExpression>

#include <optional>

namespace olculer {

namespace {

const QString kGap = QStringLiteral("........");

enum class Measure { Length, Mass, Volume, Time };

struct Unit
{
    const char *name;
    Measure measure;
    qint64 size; // in the measure's smallest unit: mm, g, mL, sn
};

constexpr qint64 kDay = 24 * 60 * 60;
// A month is 30 days and a year 12 months, as the sheets count them; a year
// in days is 365.
const Unit kUnits[] = {
    {"mm", Measure::Length, 1},         {"cm", Measure::Length, 10},          {"m", Measure::Length, 1000},
    {"km", Measure::Length, 1000000},   {"g", Measure::Mass, 1},              {"kg", Measure::Mass, 1000},
    {"t", Measure::Mass, 1000000},      {"mL", Measure::Volume, 1},           {"L", Measure::Volume, 1000},
    {"sn", Measure::Time, 1},           {"dk", Measure::Time, 60},            {"dakika", Measure::Time, 60},
    {"sa", Measure::Time, 3600},        {"saat", Measure::Time, 3600},        {"gün", Measure::Time, kDay},
    {"hafta", Measure::Time, 7 * kDay}, {"ay", Measure::Time, 30 * kDay},     {"yıl", Measure::Time, 365 * kDay},
};

const Unit *unit(const QString &name)
{
    for (const Unit &u : kUnits)
        if (name == QString::fromUtf8(u.name))
            return &u;
    return nullptr;
}

// The unit a word begins with: "kg'ın" kg, "saatin" saat, "dakikadır" dakika.
QString unitOf(const QString &word)
{
    QString best;
    for (const Unit &u : kUnits) {
        const QString name = QString::fromUtf8(u.name);
        if (word.startsWith(name) && name.size() > best.size())
            best = name;
    }
    return best;
}

QString valueText(key::Fraction f)
{
    return key::decimalText(f).value_or(key::mixedText(key::reduced(f)));
}

// "3,5 km" or "37 m" into an amount in `to`.
std::optional<key::Fraction> amountIn(const QString &amount, const QString &from, const QString &to)
{
    const auto value = key::parseDecimal(amount);
    const auto ratio = unitRatio(from, to);
    if (!value || !ratio)
        return std::nullopt;
    return key::reduced(*value * *ratio);
}

} // namespace

std::optional<key::Fraction> unitRatio(const QString &from, const QString &to)
{
    const Unit *a = unit(from);
    const Unit *b = unit(to);
    if (!a || !b || a->measure != b->measure)
        return std::nullopt;
    // The year the sheets turn into months has 12 of them.
    const QString year = QStringLiteral("yıl"), month = QStringLiteral("ay");
    if (from == year && to == month)
        return key::Fraction{12, 1};
    if (from == month && to == year)
        return key::Fraction{1, 12};
    return key::reduced({a->size, b->size});
}

ExerciseAnswer answerExercise(const QString &exercise)
{
    ExerciseAnswer a;
    // "5 kg'ın yarısı kaç g'dır?"
    static const QRegularExpression half(QStringLiteral("^(\\d+) (\\S+) yarısı kaç (\\S+)\\?$"));
    if (const auto m = half.match(exercise); m.hasMatch()) {
        const QString from = unitOf(m.captured(2)), to = unitOf(m.captured(3));
        const auto whole = amountIn(m.captured(1), from, to);
        if (!whole)
            return a;
        a.values = {key::reduced(*whole * key::Fraction{1, 2})};
        a.texts = {valueText(a.values.front()) + QLatin1Char(' ') + to};
        a.valid = true;
        return a;
    }
    // "A u1 [+|- B u2] = ........ u3 [+ ........ u4] "
    static const QRegularExpression given(QStringLiteral("^([\\d,]+) (\\S+)(?: ([+-]) ([\\d,]+) (\\S+))? = (.*)$"));
    const auto m = given.match(exercise);
    if (!m.hasMatch())
        return a;
    const QStringList gaps = m.captured(6).split(kGap);
    QStringList asked; // the unit after each gap
    static const QRegularExpression unitAfter(QStringLiteral("^ (\\S+) (?:\\+ )?$"));
    for (int i = 1; i < gaps.size(); ++i) {
        const auto u = unitAfter.match(gaps.at(i));
        if (!gaps.at(0).isEmpty() || !u.hasMatch())
            return a;
        asked << u.captured(1);
    }
    if (asked.isEmpty() || asked.size() > 2)
        return a;
    // Everything in the last unit asked for, then split when there are two.
    const QString last = asked.last();
    auto total = amountIn(m.captured(1), m.captured(2), last);
    if (!total)
        return a;
    if (m.hasCaptured(3)) {
        const auto second = amountIn(m.captured(4), m.captured(5), last);
        if (!second)
            return a;
        total = key::reduced(m.captured(3) == QStringLiteral("+") ? *total + *second : *total - *second);
    }
    if (total->num < 0)
        return a;
    if (asked.size() == 2) {
        const auto ratio = unitRatio(asked.first(), last);
        if (!ratio)
            return a;
        const key::Fraction per = *ratio;
        // Whole ones of the larger unit, the rest in the smaller.
        const qint64 wholes = (total->num * per.den) / (total->den * per.num);
        a.values = {{wholes, 1}, key::reduced(*total - key::Fraction{wholes, 1} * per)};
    } else {
        a.values = {*total};
    }
    for (const key::Fraction &v : a.values)
        a.texts << valueText(v);
    a.valid = true;
    return a;
}

std::vector<ExerciseAnswer> answerTable(const QuestionTable &soruMetinleri)
{
    std::vector<ExerciseAnswer> out(size_t(ExerciseCount + 1));
    QuestionTable table = soruMetinleri; // exercise() hands out writable slots
    for (int i = 1; i <= ExerciseCount; ++i) {
        const QString &text = exercise(table, i);
        if (!text.isEmpty())
            out[size_t(i)] = answerExercise(text);
    }
    return out;
}

PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri)
{
    PageTemplate key = key::keyCopy(sheet);
    const std::vector<ExerciseAnswer> answers = answerTable(soruMetinleri);
    const int limits[2] = {lineAnswerLimit(key, 0), lineAnswerLimit(key, 1)};
    QuestionTable table = soruMetinleri;
    for (int i = 1; i <= ExerciseCount; ++i) {
        const ExerciseAnswer &a = answers.at(size_t(i));
        const int column = i <= RowsPerColumn ? 0 : 1;
        const QString cell = lineCell(column, i - column * RowsPerColumn);
        const QString text = exercise(table, i);
        if (!a.valid || key.text(cell) != text)
            continue;
        const QString name = QStringLiteral("Cevap%1").arg(i);
        const QStringList pieces = text.split(kGap);
        if (pieces.size() == 1) {
            key::addAnswerBeside(key, name, cell, a.texts.front(), limits[column]);
            continue;
        }
        // Each value stands in its gap, the exercise's own text around it.
        QList<key::LinePart> line{{pieces.front()}};
        for (int g = 1; g < pieces.size(); ++g)
            line << key::LinePart{a.texts.at(g - 1), true} << key::LinePart{pieces.at(g)};
        key::splitLine(key, name, cell, line, limits[column]);
    }
    return key;
}

} // namespace olculer
