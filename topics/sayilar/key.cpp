#include "topics/sayilar/key.h"

#include "core/key.h"
#include "core/sheet/linepage.h"
#include "core/textmeasure.h"
#include "topics/sayilar/generators.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>
#include <functional>

namespace sayilar {

namespace {

QString cellText(const QString &text)
{
    QString shown = text;
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    return shown;
}

FontSpec sized(FontSpec font, int pixelSize)
{
    font.pixelSize = pixelSize;
    return font;
}

// How high the ink of a text stands in a font.
int inkHeight(const FontSpec &font, const QString &text)
{
    return qCeil(QFontMetricsF(qtFont(font)).tightBoundingRect(text).height());
}

// One question line of the key: where it stands and what it answers.
struct Line
{
    int q;
    QString cell;
    PageElement c; // a copy of the question's cell
    QRect under;   // the room under it
    int limit;     // where an answer must end
    QuestionAnswer a;
};

// Where an answer beside the line's text starts, at the sheet's size.
int besideLeft(const Line &l)
{
    return l.c.box.left() + key::textWidth(l.c.font, cellText(l.c.text) + QStringLiteral("  "));
}

// An answer in the room under a line, its ink inside that room.
void addUnder(PageTemplate &key, const QString &name, const Line &l, int left, const FontSpec &font,
              const QString &text)
{
    key::addAnswer(key, name, left, l.under.top(), l.under.height(), font, text, l.c.visible);
}

// A number's reading split at a blank: as many words as fit beside the
// number, the rest under it, indented. Empty when it does not fit so.
QStringList readingLines(const Line &l, const FontSpec &font, const QString &reading)
{
    const QStringList words = reading.split(QLatin1Char(' '));
    const int left = besideLeft(l);
    int first = int(words.size());
    while (first > 0 && left + key::textWidth(font, words.mid(0, first).join(QLatin1Char(' '))) > l.limit)
        --first;
    const QString rest = words.mid(first).join(QLatin1Char(' '));
    if (first == 0)
        return {};
    if (rest.isEmpty())
        return {words.join(QLatin1Char(' '))};
    const int secondLeft = l.c.box.left() + key::textWidth(font, QStringLiteral("    "));
    if (secondLeft + key::textWidth(font, rest) > l.limit || inkHeight(font, rest) > l.under.height())
        return {};
    return {words.mid(0, first).join(QLatin1Char(' ')), rest};
}

// The largest size, from the sheet's own down, at which every line's answer
// can be placed; 10 px at least.
int keySize(const std::vector<Line> &lines, int sheetSize, const std::function<bool(const Line &, int)> &fits)
{
    int size = sheetSize;
    while (size > 10 && !std::all_of(lines.begin(), lines.end(), [&](const Line &l) { return fits(l, size); }))
        --size;
    return size;
}

} // namespace

PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri)
{
    const QString instruction = sheet.text(kLineInstructionCell);
    const auto kind = questionKind(instruction);
    PageTemplate key = key::keyCopy(sheet);
    if (!kind)
        return key;
    const std::vector<QuestionAnswer> answers = answerTable(soruMetinleri, instruction);
    std::vector<Line> lines;
    for (int column = 0; column < 2; ++column) {
        for (int line = 1; line <= kLinesPerColumn; ++line) {
            const int q = line + column * RowsPerColumn;
            const QuestionAnswer &a = answers.at(size_t(q));
            const QString cell = lineCell(column, line);
            const PageElement &c = key.element(cell);
            if (!a.valid || c.text != soruMetinleri(QuestionField, q))
                continue;
            lines.push_back({q, cell, c, roomUnderLine(key, column, line), lineAnswerLimit(key, column), a});
        }
    }
    // The questions stay as printed, in the sheet's one size; the answers
    // share one size, the sheet's or the largest smaller one they fit in.
    const int sheetSize = key.element(lineCell(0, 1)).font.pixelSize;
    const FontSpec base = key.element(lineCell(0, 1)).font;
    auto name = [](const Line &l) { return QStringLiteral("Cevap%1").arg(l.q); };
    switch (*kind) {
    case QuestionKind::Reading: {
        // Beside the number, going on under it when long.
        const int size = keySize(lines, sheetSize, [&](const Line &l, int s) {
            return !readingLines(l, sized(base, s), l.a.text).isEmpty();
        });
        const FontSpec font = sized(base, size);
        for (const Line &l : lines) {
            const QStringList parts = readingLines(l, font, l.a.text);
            if (parts.isEmpty())
                continue;
            const int drop = key::baselineDrop(l.c.font, size);
            key::addAnswer(key, name(l), besideLeft(l), l.c.box.top() + drop, l.c.box.height() - drop, font,
                           parts.at(0), l.c.visible);
            if (parts.size() > 1)
                addUnder(key, name(l) + QStringLiteral("Devam"), l,
                         l.c.box.left() + key::textWidth(font, QStringLiteral("    ")), font, parts.at(1));
        }
        break;
    }
    case QuestionKind::Writing:
    case QuestionKind::Rounding: {
        // Beside the question, or under it where the line is full.
        auto beside = [&](const Line &l, int s) {
            return besideLeft(l) + key::textWidth(sized(base, s), l.a.text) <= l.limit;
        };
        const int size = keySize(lines, sheetSize, [&](const Line &l, int s) {
            return beside(l, s)
                   || (l.c.box.left() + key::textWidth(sized(base, s), l.a.text) <= l.limit
                       && inkHeight(sized(base, s), l.a.text) <= l.under.height());
        });
        const FontSpec font = sized(base, size);
        for (const Line &l : lines) {
            if (beside(l, size)) {
                const int drop = key::baselineDrop(l.c.font, size);
                key::addAnswer(key, name(l), besideLeft(l), l.c.box.top() + drop, l.c.box.height() - drop, font,
                               l.a.text, l.c.visible);
            } else {
                addUnder(key, name(l), l, l.c.box.left(), font, l.a.text);
            }
        }
        break;
    }
    case QuestionKind::Comparison:
        // The sign over the dotted gap.
        for (const Line &l : lines) {
            const QString gap = QStringLiteral(" ..... ");
            const int at = int(l.c.text.indexOf(gap));
            if (at >= 0)
                key::addAnswerOver(key, name(l), l.cell, at, int(gap.size()), l.a.text);
        }
        break;
    case QuestionKind::Descending:
    case QuestionKind::Ascending: {
        // Under the numbers.
        const int size = keySize(lines, sheetSize, [&](const Line &l, int s) {
            return l.c.box.left() + key::textWidth(sized(base, s), l.a.text) <= l.limit
                   && inkHeight(sized(base, s), l.a.text) <= l.under.height();
        });
        for (const Line &l : lines)
            addUnder(key, name(l), l, l.c.box.left(), sized(base, size), l.a.text);
        break;
    }
    case QuestionKind::Even:
    case QuestionKind::Odd:
        // The numbers to mark in red, underlined, where they are printed.
        for (const Line &l : lines) {
            const QStringList parts = l.c.text.split(QStringLiteral(", "));
            int at = 0;
            for (int i = 0; i < parts.size(); ++i) {
                if (l.a.marked.contains(i))
                    key::addAnswerOver(key, name(l) + QStringLiteral("Isaret%1").arg(i + 1), l.cell, at,
                                       int(parts.at(i).size()), parts.at(i), true);
                at += int(parts.at(i).size()) + 2;
            }
        }
        break;
    }
    return key;
}

} // namespace sayilar
