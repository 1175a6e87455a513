#include "topics/sayilar/key.h"

#include "core/key.h"
#include "core/sheet/linepage.h"
#include "topics/sayilar/generators.h"

#include <algorithm>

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

// The room between a line and the next one, 40 px below it.
QRect roomUnder(const PageElement &c)
{
    const int top = c.box.top() + c.box.height() + 1;
    return QRect(c.box.left(), top, c.box.width(), c.box.top() + 39 - top);
}

// A number's reading beside it, as the pupil writes it: on the number's line,
// smaller when long (not below 14 px); a longer one goes on under the number,
// both lines at 16 px or less, the second one indented and standing in the
// room before the next line.
void writeReading(PageTemplate &key, const QString &name, const PageElement &c, const QString &reading, int limit)
{
    const int left = c.box.left() + key::textWidth(c.font, cellText(c.text) + QStringLiteral("  "));
    for (int size = c.font.pixelSize; size >= 14; --size) {
        if (left + key::textWidth(sized(c.font, size), reading) <= limit) {
            const int drop = key::baselineDrop(c.font, size);
            key::addAnswer(key, name, left, c.box.top() + drop, c.box.height() - drop, sized(c.font, size), reading,
                           c.visible);
            return;
        }
    }
    const QStringList words = reading.split(QLatin1Char(' '));
    const int secondLeft = c.box.left() + key::textWidth(c.font, QStringLiteral("    "));
    for (int size = qMin(16, c.font.pixelSize);; --size) {
        const FontSpec font = sized(c.font, size);
        // As many words as fit on the first line; the rest must fit the second.
        int first = words.size();
        while (first > 1 && left + key::textWidth(font, words.mid(0, first).join(QLatin1Char(' '))) > limit)
            --first;
        const QString rest = words.mid(first).join(QLatin1Char(' '));
        if (size > 6 && secondLeft + key::textWidth(font, rest) > limit)
            continue;
        const int drop = key::baselineDrop(c.font, size);
        key::addAnswer(key, name, left, c.box.top() + drop, c.box.height() - drop, font,
                       words.mid(0, first).join(QLatin1Char(' ')), c.visible);
        if (!rest.isEmpty()) {
            const QRect under = roomUnder(c);
            key::addAnswer(key, name + QStringLiteral("Devam"), secondLeft, under.top(), under.height(), font, rest,
                           c.visible);
        }
        return;
    }
}

} // namespace

PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri)
{
    const QString instruction = sheet.text(kLineInstructionCell);
    const auto tur = soruTuru(instruction);
    PageTemplate key = key::keyCopy(sheet);
    if (!tur)
        return key;
    const std::vector<QuestionAnswer> answers = answerTable(soruMetinleri, instruction);
    for (int column = 0; column < 2; ++column) {
        for (int line = 1; line <= kLinesPerColumn; ++line) {
            const int q = line + column * RowsPerColumn;
            const QuestionAnswer &a = answers.at(size_t(q));
            const QString cell = lineCell(column, line);
            const PageElement c = key.element(cell);
            if (!a.valid || c.text != soruMetinleri(QuestionField, q))
                continue;
            const QString name = QStringLiteral("Cevap%1").arg(q);
            const int limit = lineAnswerLimit(key, column);
            switch (*tur) {
            case QuestionKind::Okuma:
                writeReading(key, name, c, a.text, limit);
                break;
            case QuestionKind::Yazma:
            case QuestionKind::Yuvarlama:
                key::addAnswerBeside(key, name, cell, a.text, limit);
                break;
            case QuestionKind::Karsilastirma: {
                const QStringList sides = c.text.split(QStringLiteral(" ..... "));
                key::splitLine(key, name, cell,
                               {{sides.at(0) + QStringLiteral("   ")}, {a.text, true}, {QStringLiteral("   ") + sides.at(1)}},
                               limit);
                break;
            }
            case QuestionKind::BuyuktenKucuge:
            case QuestionKind::KucuktenBuyuge: {
                // Under the numbers; a row of numbers on two lines is first
                // written again on one.
                int size = fittedText(key, c).pixelSize;
                if (fittedText(key, c).lines > 1) {
                    key::splitLine(key, name + QStringLiteral("Soru"), cell, {{c.text}}, limit);
                    size = key.element(name + QStringLiteral("Soru.1")).font.pixelSize;
                }
                FontSpec font = c.font;
                font.pixelSize = qMin(size, 16);
                while (font.pixelSize > 10 && c.box.left() + key::textWidth(font, a.text) > limit)
                    --font.pixelSize;
                const QRect under = roomUnder(c);
                key::addAnswer(key, name, under.left(), under.top(), under.height(), font, a.text, c.visible);
                break;
            }
            case QuestionKind::Cift:
            case QuestionKind::Tek: {
                const QStringList parts = c.text.split(QStringLiteral(", "));
                QList<key::LinePart> line;
                for (int i = 0; i < parts.size(); ++i) {
                    const bool mark = a.marked.contains(i);
                    line.append({parts.at(i), mark, mark});
                    if (i + 1 < parts.size())
                        line.append({QStringLiteral(", ")});
                }
                key::splitLine(key, name, cell, line, limit);
                break;
            }
            }
        }
    }
    return key;
}

} // namespace sayilar
