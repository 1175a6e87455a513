#include "topics/olculer/key.h"

#include "core/key.h"
#include "core/sheet/linepage.h"
#include "topics/olculer/generators.h"

#include <QRegularExpression>

#include <algorithm>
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
    QuestionTable table = soruMetinleri;
    // Each value over its dotted gap, or beside the question when it asks
    // without one; where that is too narrow, under the gap or the question.
    struct Place
    {
        QString name, cell, text;
        int from = -1, length = 0; // the gap in the question's text; -1: beside
        QRect under;
        int limit;
        PageElement c;
    };
    std::vector<Place> places;
    for (int i = 1; i <= ExerciseCount; ++i) {
        const ExerciseAnswer &a = answers.at(size_t(i));
        const int column = i <= RowsPerColumn ? 0 : 1;
        const int line = i - column * RowsPerColumn;
        const QString cell = lineCell(column, line);
        const QString text = exercise(table, i);
        if (!a.valid || key.text(cell) != text)
            continue;
        const PageElement &c = key.element(cell);
        const QRect under = roomUnderLine(key, column, line);
        const int limit = lineAnswerLimit(key, column);
        const QString name = QStringLiteral("Cevap%1").arg(i);
        const QStringList pieces = text.split(kGap);
        if (pieces.size() == 1) {
            places.push_back({name, cell, a.texts.front(), -1, 0, under, limit, c});
            continue;
        }
        int at = int(pieces.front().size());
        for (int g = 1; g < pieces.size(); ++g) {
            places.push_back({name + QStringLiteral(".%1").arg(g), cell, a.texts.at(g - 1), at, int(kGap.size()),
                              under, limit, c});
            at += int(kGap.size() + pieces.at(g).size());
        }
    }
    auto drawnSize = [&](const Place &p) { return fittedText(key, p.c).pixelSize; };
    auto oneLine = [&](const Place &p) { return fittedText(key, p.c).lines == 1; };
    auto sized = [](FontSpec f, int size) {
        f.pixelSize = size;
        return f;
    };
    // Where a beside answer starts, and how wide a gap is as drawn.
    auto besideLeft = [&](const Place &p) {
        QString shown = p.c.text;
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        return p.c.box.left() + key::textWidth(sized(p.c.font, drawnSize(p)), shown + QStringLiteral("  "));
    };
    // A value over its gap may reach halfway into the blanks either side of it.
    auto gapWidth = [&](const Place &p) {
        const FontSpec drawn = sized(p.c.font, drawnSize(p));
        return key::textWidth(drawn, kGap) + key::textWidth(drawn, QStringLiteral(" "));
    };
    auto inPlace = [&](const Place &p, int size) {
        const int w = key::textWidth(sized(p.c.font, size), p.text);
        if (!oneLine(p))
            return false;
        return p.from < 0 ? besideLeft(p) + w <= p.limit : w <= gapWidth(p);
    };
    // One size for the key's answers: the lines', or smaller where a gap is
    // narrow, but not below 14 px; what does not fit then goes under.
    const FontSpec base = key.element(lineCell(0, 1)).font;
    int size = base.pixelSize;
    while (size > 14 && !std::all_of(places.begin(), places.end(), [&](const Place &p) { return inPlace(p, size); }))
        --size;
    const FontSpec font = sized(base, size);
    for (const Place &p : places) {
        if (inPlace(p, size) && p.from >= 0) {
            PageElement &e = key::addAnswerOver(key, p.name, p.cell, p.from, p.length, p.text);
            // Smaller than the line, on its baseline.
            e.box.setTop(e.box.top() + key::baselineDrop(sized(p.c.font, drawnSize(p)), size));
            e.font.pixelSize = size;
        } else if (inPlace(p, size)) {
            const int drop = key::baselineDrop(p.c.font, size);
            key::addAnswer(key, p.name, besideLeft(p), p.c.box.top() + drop, p.c.box.height() - drop, font, p.text,
                           p.c.visible);
        } else {
            // Under its gap, or under the question from its start.
            int left = p.c.box.left();
            if (p.from >= 0)
                left += key::textWidth(sized(p.c.font, drawnSize(p)), p.c.text.left(p.from + 1));
            left = qMin(left, p.limit - key::textWidth(font, p.text));
            key::addAnswer(key, p.name, left, p.under.top(), p.under.height(), font, p.text, p.c.visible);
        }
    }
    return key;
}

} // namespace olculer
