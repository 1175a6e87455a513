/*
 * Works out the key's answers for a whole-number sheet from its question texts. The instruction is
 * matched exactly to a question kind. answerTable then passes each non-empty question to
 * answerQuestion, which parses the text in the form the generators write it. Words are read back
 * through a table built once from numberInWords, so the words accepted here are the words the
 * sheets print. A question that does not parse keeps valid false.
 */
#include "topics/sayilar/answers.h"

#include "topics/sayilar/generators.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace sayilar {

namespace {

// The words a number is read in, taken from the sheets' own number words.
struct Words
{
    // Each word maps to its digit: ones "bir" to 1, tens "kırk" to 4 rather than 40. A lookup of
    // any other word gives 0, which numberValue takes as no match.
    QHash<QString, int> ones, tens;
    QString hundred, thousand, million, zero;

    Words()
    {
        for (int d = 1; d <= 9; ++d) {
            ones.insert(numberInWords(d), d);
            tens.insert(numberInWords(10 * d), d);
        }
        hundred = numberInWords(100);
        thousand = numberInWords(1000);
        // numberInWords(1000000) is "bir milyon", because only the thousands drop a leading "bir".
        // Taking the last word keeps just the group word.
        million = numberInWords(1000000).split(QLatin1Char(' ')).last();
        zero = numberInWords(0);
    }
};

const Words &wordTable()
{
    // Built on first use and shared by every later call.
    static const Words s;
    return s;
}

// "12, 7, 40" as numbers; nothing unless every part is a whole number.
std::optional<QList<qint64>> numbers(const QString &text)
{
    // An empty text or a trailing ", " gives an empty part, which fails to parse and makes the
    // whole list nothing.
    QList<qint64> out;
    for (const QString &part : text.split(QStringLiteral(", "))) {
        bool ok = false;
        const qint64 v = part.trimmed().toLongLong(&ok);
        if (!ok || v < 0)
            return std::nullopt;
        out << v;
    }
    return out;
}

// "(yüzler)" is place 2; no name is the tens.
std::optional<int> placeOf(const QString &name)
{
    // generateRounding leaves the name off when it uses 2 digits, so an empty capture has to mean
    // place 1.
    if (name.isEmpty())
        return 1;
    for (int place = 1; place <= 5; ++place)
        if (placeName(place) == name)
            return place;
    return std::nullopt;
}

} // namespace

std::optional<QuestionKind> questionKind(const QString &instruction)
{
    const std::pair<const QString &, QuestionKind> kinds[] = {
        {kNumberReadingInstruction, QuestionKind::Reading},
        {kNumberWritingInstruction, QuestionKind::Writing},
        {kComparisonInstruction, QuestionKind::Comparison},
        {kDescendingInstruction, QuestionKind::Descending},
        {kAscendingInstruction, QuestionKind::Ascending},
        {kEvenInstruction, QuestionKind::Even},
        {kOddInstruction, QuestionKind::Odd},
        {kRoundingInstruction, QuestionKind::Rounding},
    };
    for (const auto &k : kinds)
        if (k.first == instruction)
            return k.second;
    return std::nullopt;
}

std::optional<qint64> numberValue(const QString &words)
{
    const Words &s = wordTable();
    const QStringList tokens = words.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return std::nullopt;
    if (tokens == QStringList{s.zero})
        return 0;
    // Trace of "iki yüz kırk bin elli altı": iki makes group 2 and yüz turns it into 200. kırk
    // makes 240, and bin adds 240000 to total and clears group. elli and altı leave group 56,
    // giving 240056.
    qint64 total = 0;
    qint64 group = 0;   // the group being read
    int unitBefore = 0; // a unit word just read: the count of a following "yüz"
    for (const QString &t : tokens) {
        const int unit = s.ones.value(t);
        if (unit > 0) {
            group += unit;
            unitBefore = unit;
            continue;
        }
        if (t == s.hundred) {
            // yüz may only follow its own group's single unit word. "on yüz" leaves group 10
            // against unitBefore 0 and fails; a bare "yüz", 0 against 0, is 100.
            if (group != unitBefore)
                return std::nullopt;
            group = 100 * (unitBefore > 0 ? unitBefore : 1);
        } else if (const int tens = s.tens.value(t); tens > 0) {
            group += 10 * tens;
        } else if (t == s.thousand || t == s.million) {
            // A group word with no count before it counts once, so "bin yüz" is 1100.
            total += (group == 0 ? 1 : group) * (t == s.thousand ? 1000 : 1000000);
            group = 0;
        } else {
            return std::nullopt;
        }
        unitBefore = 0;
    }
    return total + group;
}

qint64 roundToPlace(qint64 value, int place)
{
    qint64 step = 1;
    for (int i = 0; i < place; ++i)
        step *= 10;
    // Adding half a step before the integer division rounds half up. 4567 at place 2 is (4567 +
    // 50) / 100 * 100 = 4600, and 4550 gives 4600 too.
    return (value + step / 2) / step * step;
}

QuestionAnswer answerQuestion(QuestionKind kind, const QString &question)
{
    QuestionAnswer a;
    switch (kind) {
    case QuestionKind::Reading: {
        bool ok = false;
        const int value = question.trimmed().toInt(&ok);
        if (!ok || value < 0)
            return a;
        a.text = numberInWords(value);
        break;
    }
    case QuestionKind::Writing: {
        const auto value = numberValue(question);
        if (!value)
            return a;
        a.text = QString::number(*value);
        break;
    }
    case QuestionKind::Comparison: {
        const QStringList sides = question.split(QStringLiteral(" ..... "));
        bool okA = false, okB = false;
        const qint64 x = sides.value(0).toLongLong(&okA);
        const qint64 y = sides.value(1).toLongLong(&okB);
        if (sides.size() != 2 || !okA || !okB)
            return a;
        a.text = x < y ? QStringLiteral("<") : x > y ? QStringLiteral(">") : QStringLiteral("=");
        break;
    }
    case QuestionKind::Descending:
    case QuestionKind::Ascending: {
        auto values = numbers(question);
        if (!values)
            return a;
        const bool largestFirst = kind == QuestionKind::Descending;
        // Sorting ascending and then reversing gives largest first. Equal neighbours get " = ", so
        // "12, 7, 12" descending is "12 = 12 > 7".
        std::sort(values->begin(), values->end());
        if (largestFirst)
            std::reverse(values->begin(), values->end());
        for (int i = 0; i < values->size(); ++i) {
            if (i > 0)
                a.text += values->at(i - 1) == values->at(i) ? QStringLiteral(" = ")
                          : largestFirst                     ? QStringLiteral(" > ")
                                                             : QStringLiteral(" < ");
            a.text += QString::number(values->at(i));
        }
        break;
    }
    case QuestionKind::Even:
    case QuestionKind::Odd: {
        const auto values = numbers(question);
        if (!values)
            return a;
        QStringList marked;
        for (int i = 0; i < values->size(); ++i) {
            // A number is marked when its evenness matches the kind. "3, 8, 5, 10, 7" on an even
            // sheet marks positions 1 and 3 and reads "8, 10".
            if ((values->at(i) % 2 == 0) == (kind == QuestionKind::Even)) {
                a.marked << i;
                marked << QString::number(values->at(i));
            }
        }
        a.text = marked.join(QStringLiteral(", "));
        break;
    }
    case QuestionKind::Rounding: {
        // Digits, three blanks, then an optional bracketed place name, as generateRounding writes
        // them; "45   " carries no name and rounds to tens.
        static const QRegularExpression form(QStringLiteral("^(\\d+)   (\\([^()]+\\))?$"));
        const auto m = form.match(question);
        if (!m.hasMatch())
            return a;
        const auto place = placeOf(m.captured(2));
        if (!place)
            return a;
        a.text = QString::number(roundToPlace(m.captured(1).toLongLong(), *place));
        break;
    }
    }
    a.valid = true;
    return a;
}

std::vector<QuestionAnswer> answerTable(const QuestionTable &soruMetinleri, const QString &instruction)
{
    // One slot per question number plus slot 0, so out[q] lines up with the table's slots. Slots
    // that are never filled stay default, which means invalid.
    std::vector<QuestionAnswer> out(size_t(LastQuestion + 1));
    const auto kind = questionKind(instruction);
    if (!kind)
        return out;
    for (int q = FirstQuestion; q <= LastQuestion && q < soruMetinleri.slotCount(); ++q) {
        const QString &question = soruMetinleri(QuestionField, q);
        if (!question.isEmpty())
            out[size_t(q)] = answerQuestion(*kind, question);
    }
    return out;
}

} // namespace sayilar
