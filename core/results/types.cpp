/*
 * Converts sources and verdicts to and from the words the book stores, checks that a result is
 * well formed, builds a paper result from lists of wrong and empty question numbers, and filters
 * or ranks series and sheet statistics. The name functions are the only place the words are
 * spelled: the FromName lookups compare against them, so a new enum value needs both a switch case
 * and an entry in the lookup list.
 */
#include "core/results/types.h"

#include <QSet>

#include <algorithm>

namespace results {

QString sourceName(Source s)
{
    switch (s) {
    case Source::Screen:
        return QStringLiteral("screen");
    case Source::Game:
        return QStringLiteral("game");
    case Source::Paper:
        // Paper breaks out of the switch so a value outside the enum still returns, and reads as
        // "paper".
        break;
    }
    return QStringLiteral("paper");
}

QString verdictName(Verdict v)
{
    switch (v) {
    case Verdict::Wrong:
        return QStringLiteral("wrong");
    case Verdict::Empty:
        return QStringLiteral("empty");
    case Verdict::Right:
        // Likewise, a value outside the enum reads as "right".
        break;
    }
    return QStringLiteral("right");
}

std::optional<Source> sourceFromName(const QString &name)
{
    for (Source s : {Source::Screen, Source::Paper, Source::Game})
        if (sourceName(s) == name)
            return s;
    // A word matching none of the names exactly, including one that differs only in case, gives no
    // value.
    return std::nullopt;
}

std::optional<Verdict> verdictFromName(const QString &name)
{
    for (Verdict v : {Verdict::Right, Verdict::Wrong, Verdict::Empty})
        if (verdictName(v) == name)
            return v;
    return std::nullopt;
}

int Result::rightCount() const
{
    return int(std::count_if(answers.begin(), answers.end(), [](const Answer &a) { return a.verdict == Verdict::Right; }));
}

double Result::score() const
{
    // A sheet with no questions scores 0 instead of dividing by zero; 7 right of 10 gives 70.0.
    return sheet.questionCount > 0 ? 100.0 * rightCount() / sheet.questionCount : 0.0;
}

QString Result::fault() const
{
    if (pupil.trimmed().isEmpty())
        return QStringLiteral("Sonucun bir öğrencisi olmalı.");
    if (sheet.code.trimmed().isEmpty())
        return QStringLiteral("Sonucun kâğıt kodu yok.");
    if (sheet.questionCount <= 0)
        return QStringLiteral("\"%1\" kodlu kâğıdın sorusu yok.").arg(sheet.code);
    if (int(answers.size()) != sheet.questionCount)
        return QStringLiteral("\"%1\" kodlu kâğıtta %2 soru var, sonuçta %3 cevap.")
            .arg(sheet.code)
            .arg(sheet.questionCount)
            .arg(answers.size());
    // Checks run in order and the first fault found is returned; the numbers must run exactly 1,
    // 2, 3 with no gap or repeat.
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i].number != int(i) + 1)
            return QStringLiteral("Sonucun cevapları 1'den %1'e kadar sırayla numaralanmalı.").arg(sheet.questionCount);
    return QString();
}

Result paperResult(const QString &className, const QString &pupil, const SheetFacts &sheet, const QList<int> &wrong,
                   const QList<int> &empty, qint64 takenAt)
{
    Result r;
    r.className = className;
    r.pupil = pupil;
    r.sheet = sheet;
    r.source = Source::Paper;
    r.takenAt = takenAt;
    for (int n = 1; n <= sheet.questionCount; ++n) {
        Answer a;
        a.number = n;
        // A number in both lists counts as empty, and numbers outside 1 to questionCount change
        // nothing.
        a.verdict = empty.contains(n) ? Verdict::Empty : wrong.contains(n) ? Verdict::Wrong : Verdict::Right;
        r.answers.push_back(a);
    }
    return r;
}

std::vector<PupilPoint> PupilSeries::ofTopic(const QString &topic) const
{
    std::vector<PupilPoint> out;
    std::copy_if(points.begin(), points.end(), std::back_inserter(out),
                 [&](const PupilPoint &p) { return p.sheet.topic == topic; });
    return out;
}

QList<int> SheetStats::mostMissed() const
{
    std::vector<Question> missed;
    std::copy_if(questions.begin(), questions.end(), std::back_inserter(missed),
                 [](const Question &q) { return q.wrong + q.empty > 0; });
    // stable_sort keeps ties in their stored order; misses of 2, 5 and 2 on questions 1 to 3 give
    // 2, 1, 3.
    std::stable_sort(missed.begin(), missed.end(),
                     [](const Question &a, const Question &b) { return a.wrong + a.empty > b.wrong + b.empty; });
    QList<int> out;
    for (const Question &q : missed)
        out << q.number;
    return out;
}

} // namespace results
