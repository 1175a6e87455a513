#include "topics/sayilar/key.h"

#include "core/key.h"
#include "core/sheet/linepage.h"
#include "topics/sayilar/generators.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace sayilar {

namespace {

// The words a number is read in, taken from the sheets' own number words.
struct Sozcukler
{
    QHash<QString, int> birler, onlar;
    QString yuz, bin, milyon, sifir;

    Sozcukler()
    {
        for (int d = 1; d <= 9; ++d) {
            birler.insert(SayiYazisi(d), d);
            onlar.insert(SayiYazisi(10 * d), d);
        }
        yuz = SayiYazisi(100);
        bin = SayiYazisi(1000);
        milyon = SayiYazisi(1000000).split(QLatin1Char(' ')).last();
        sifir = SayiYazisi(0);
    }
};

const Sozcukler &sozcukler()
{
    static const Sozcukler s;
    return s;
}

// "12, 7, 40" as numbers; nothing unless every part is a whole number.
std::optional<QList<qint64>> numbers(const QString &text)
{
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
    if (name.isEmpty())
        return 1;
    for (int place = 1; place <= 5; ++place)
        if (basamakAdi(place) == name)
            return place;
    return std::nullopt;
}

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

std::optional<SoruTuru> soruTuru(const QString &instruction)
{
    const std::pair<const QString &, SoruTuru> kinds[] = {
        {kSayiOkumaTalimati, SoruTuru::Okuma},
        {kSayiYazmaTalimati, SoruTuru::Yazma},
        {kKarsilastirmaTalimati, SoruTuru::Karsilastirma},
        {kBuyuktenKucugeTalimati, SoruTuru::BuyuktenKucuge},
        {kKucuktenBuyugeTalimati, SoruTuru::KucuktenBuyuge},
        {kCiftTalimati, SoruTuru::Cift},
        {kTekTalimati, SoruTuru::Tek},
        {kYuvarlamaTalimati, SoruTuru::Yuvarlama},
    };
    for (const auto &k : kinds)
        if (k.first == instruction)
            return k.second;
    return std::nullopt;
}

std::optional<qint64> sayiDegeri(const QString &words)
{
    const Sozcukler &s = sozcukler();
    const QStringList tokens = words.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return std::nullopt;
    if (tokens == QStringList{s.sifir})
        return 0;
    qint64 total = 0;
    qint64 group = 0;   // the group being read
    int unitBefore = 0; // a unit word just read: the count of a following "yüz"
    for (const QString &t : tokens) {
        const int unit = s.birler.value(t);
        if (unit > 0) {
            group += unit;
            unitBefore = unit;
            continue;
        }
        if (t == s.yuz) {
            if (group != unitBefore)
                return std::nullopt;
            group = 100 * (unitBefore > 0 ? unitBefore : 1);
        } else if (const int tens = s.onlar.value(t); tens > 0) {
            group += 10 * tens;
        } else if (t == s.bin || t == s.milyon) {
            total += (group == 0 ? 1 : group) * (t == s.bin ? 1000 : 1000000);
            group = 0;
        } else {
            return std::nullopt;
        }
        unitBefore = 0;
    }
    return total + group;
}

qint64 yuvarla(qint64 value, int place)
{
    qint64 step = 1;
    for (int i = 0; i < place; ++i)
        step *= 10;
    return (value + step / 2) / step * step;
}

QuestionAnswer answerQuestion(SoruTuru tur, const QString &question)
{
    QuestionAnswer a;
    switch (tur) {
    case SoruTuru::Okuma: {
        bool ok = false;
        const int value = question.trimmed().toInt(&ok);
        if (!ok || value < 0)
            return a;
        a.text = SayiYazisi(value);
        break;
    }
    case SoruTuru::Yazma: {
        const auto value = sayiDegeri(question);
        if (!value)
            return a;
        a.text = QString::number(*value);
        break;
    }
    case SoruTuru::Karsilastirma: {
        const QStringList sides = question.split(QStringLiteral(" ..... "));
        bool okA = false, okB = false;
        const qint64 x = sides.value(0).toLongLong(&okA);
        const qint64 y = sides.value(1).toLongLong(&okB);
        if (sides.size() != 2 || !okA || !okB)
            return a;
        a.text = x < y ? QStringLiteral("<") : x > y ? QStringLiteral(">") : QStringLiteral("=");
        break;
    }
    case SoruTuru::BuyuktenKucuge:
    case SoruTuru::KucuktenBuyuge: {
        auto values = numbers(question);
        if (!values)
            return a;
        const bool largestFirst = tur == SoruTuru::BuyuktenKucuge;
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
    case SoruTuru::Cift:
    case SoruTuru::Tek: {
        const auto values = numbers(question);
        if (!values)
            return a;
        QStringList marked;
        for (int i = 0; i < values->size(); ++i) {
            if ((values->at(i) % 2 == 0) == (tur == SoruTuru::Cift)) {
                a.marked << i;
                marked << QString::number(values->at(i));
            }
        }
        a.text = marked.join(QStringLiteral(", "));
        break;
    }
    case SoruTuru::Yuvarlama: {
        static const QRegularExpression form(QStringLiteral("^(\\d+)   (\\([^()]+\\))?$"));
        const auto m = form.match(question);
        if (!m.hasMatch())
            return a;
        const auto place = placeOf(m.captured(2));
        if (!place)
            return a;
        a.text = QString::number(yuvarla(m.captured(1).toLongLong(), *place));
        break;
    }
    }
    a.valid = true;
    return a;
}

std::vector<QuestionAnswer> answerTable(const QuestionTable &soruMetinleri, const QString &instruction)
{
    std::vector<QuestionAnswer> out(size_t(LastQuestion + 1));
    const auto tur = soruTuru(instruction);
    if (!tur)
        return out;
    for (int q = FirstQuestion; q <= LastQuestion && q < soruMetinleri.slotCount(); ++q) {
        const QString &question = soruMetinleri(QuestionField, q);
        if (!question.isEmpty())
            out[size_t(q)] = answerQuestion(*tur, question);
    }
    return out;
}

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
            case SoruTuru::Okuma:
                writeReading(key, name, c, a.text, limit);
                break;
            case SoruTuru::Yazma:
            case SoruTuru::Yuvarlama:
                key::addAnswerBeside(key, name, cell, a.text, limit);
                break;
            case SoruTuru::Karsilastirma: {
                const QStringList sides = c.text.split(QStringLiteral(" ..... "));
                key::splitLine(key, name, cell,
                               {{sides.at(0) + QStringLiteral("   ")}, {a.text, true}, {QStringLiteral("   ") + sides.at(1)}},
                               limit);
                break;
            }
            case SoruTuru::BuyuktenKucuge:
            case SoruTuru::KucuktenBuyuge: {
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
            case SoruTuru::Cift:
            case SoruTuru::Tek: {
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
