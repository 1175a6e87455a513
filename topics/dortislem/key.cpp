#include "topics/dortislem/key.h"

#include "core/key.h"
#include "topics/dortislem/page.h"

#include <QRegularExpression>

#include <algorithm>

namespace dortislem {

namespace {

using key::kDivide;

bool isGap(const QString &t)
{
    static const QRegularExpression gap(QStringLiteral("^[*. ]+$"));
    return gap.match(t).hasMatch();
}

bool isNumber(const QString &t)
{
    static const QRegularExpression number(QStringLiteral("^-?\\d{1,15}$"));
    return number.match(t).hasMatch();
}

} // namespace

QString SlotAnswer::answerText() const
{
    QString text = QString::number(hiddenValue());
    if (hidden < 0 && op == kDivide && remainder != 0)
        text += QStringLiteral(", kalan %1").arg(remainder);
    return text;
}

SlotAnswer answerQuestion(const QString &rowText)
{
    SlotAnswer a;
    const int eq = rowText.indexOf(QStringLiteral(" ="));
    if (eq < 0)
        return a;
    const auto expression = key::splitExpression(rowText.left(eq));
    if (!expression)
        return a;
    a.op = expression->op;
    const QString rhs = rowText.mid(eq + 2).trimmed();

    int hidden = -2;
    std::vector<int64_t> terms;
    for (int i = 0; i < expression->terms.size(); ++i) {
        const QString p = expression->terms.at(i).trimmed();
        if (isNumber(p)) {
            terms.push_back(p.toLongLong());
        } else if (isGap(p) && hidden == -2) {
            hidden = i;
            terms.push_back(0);
        } else {
            return a;
        }
    }
    int64_t result = 0;
    if (rhs.isEmpty() || isGap(rhs)) {
        if (hidden != -2)
            return a;
        hidden = -1;
    } else if (isNumber(rhs) && hidden >= 0) {
        result = rhs.toLongLong();
    } else {
        return a;
    }

    if (hidden == -1) {
        std::vector<key::Fraction> values;
        for (const int64_t t : terms)
            values.push_back({t, 1});
        const auto value = key::evaluate(a.op, values);
        if (!value)
            return a;
        // A division's whole quotient; the others are whole already.
        result = value->num / value->den;
        if (a.op == kDivide)
            a.remainder = terms[0] % terms[1];
    } else if (a.op == key::kPlus) {
        int64_t others = 0;
        for (size_t i = 0; i < terms.size(); ++i)
            if (int(i) != hidden)
                others += terms[i];
        terms[size_t(hidden)] = result - others;
    } else if (a.op == key::kMinus) {
        terms[size_t(hidden)] = hidden == 0 ? result + terms[1] : terms[0] - result;
    } else if (a.op == key::kTimes) {
        const int64_t known = terms[hidden == 0 ? 1 : 0];
        if (known == 0 || result % known != 0)
            return a;
        terms[size_t(hidden)] = result / known;
    } else {
        return a; // a division poses no hidden term
    }
    a.terms = std::move(terms);
    a.result = result;
    a.hidden = hidden;
    a.valid = true;
    return a;
}

std::vector<SlotAnswer> answerTable(const QuestionTable &soruMetinleri)
{
    std::vector<SlotAnswer> out(size_t(soruMetinleri.slotCount()));
    for (int s = 1; s < soruMetinleri.slotCount(); ++s)
        out[size_t(s)] = answerQuestion(soruMetinleri(YanYana, s));
    return out;
}

namespace {

FontSpec arial(int px)
{
    FontSpec f;
    f.pixelSize = px;
    return f;
}

void columnKey(PageTemplate &key, const std::vector<SlotAnswer> &answers)
{
    for (int k = 1; k <= kColumnSlots; ++k) {
        const SlotAnswer &a = answers.at(size_t(k));
        if (!a.valid)
            continue;
        const ColumnCells c = columnCells(k);
        const QString cell = a.hidden == 0 ? c.upper : a.hidden == 1 ? c.lower : c.result;
        key::writeAnswer(key, cell, a.answerText());
    }
}

void divisionKey(PageTemplate &key, const std::vector<SlotAnswer> &answers)
{
    const FontSpec big = arial(21);
    const FontSpec small = arial(15);
    for (int k = 1; k <= kDivisionSlots; ++k) {
        const SlotAnswer &a = answers.at(size_t(k));
        if (!a.valid || a.op != kDivide)
            continue;
        const DivisionCells c = divisionCells(k);
        const PageElement &divisor = key.element(c.divisor);
        const bool shown = divisor.visible;
        // The quotient under the bracket's horizontal line, the remainder below it.
        const int left = divisor.box.left();
        const int top = divisor.box.top() + 25;
        key::addAnswer(key, QStringLiteral("Cevap%1").arg(k), left, top, 22, big, QString::number(a.result), shown);
        key::addAnswer(key, QStringLiteral("Cevap%1Kalan").arg(k), left, top + 24, 18, small,
                       QStringLiteral("kalan %1").arg(a.remainder), shown);
    }
}

// The row cell keeps the question up to the gap; the answer follows in the
// answer colour, then the rest of the question in black. All lines share one
// size, the largest at which the longest line stays clear of the separator.
void rowKey(PageTemplate &key, const QuestionTable &table, const std::vector<SlotAnswer> &answers)
{
    static const QRegularExpression gap(QStringLiteral("\\.{5}|\\*( \\*)*"));
    constexpr int kRoom = 165; // from a cell's left edge to the next separator line, less a gap
    struct Line
    {
        int slot;
        QString before, answer, after;
    };
    std::vector<Line> lines;
    for (int k = 1; k <= kRowSlots; ++k) {
        const SlotAnswer &a = answers.at(size_t(k));
        if (!a.valid)
            continue;
        const QString question = table(YanYana, k);
        Line line{k, question + QLatin1Char(' '), a.answerText(), QString()};
        const auto m = gap.match(question);
        if (m.hasMatch()) {
            line.before = question.left(m.capturedStart());
            line.after = question.mid(m.capturedEnd());
        }
        lines.push_back(line);
    }
    if (lines.empty())
        return;
    FontSpec font = key.element(rowCell(1)).font;
    auto width = [&](const Line &l) {
        return key::textWidth(font, l.before) + key::textWidth(font, l.answer) + key::textWidth(font, l.after);
    };
    for (bool fits = false; !fits && font.pixelSize > 11;) {
        fits = std::all_of(lines.begin(), lines.end(), [&](const Line &l) { return width(l) <= kRoom; });
        if (!fits)
            --font.pixelSize;
    }
    for (const Line &l : lines) {
        PageElement &cell = key.element(rowCell(l.slot));
        cell.font = font;
        cell.text = l.before;
        const QRect box = cell.box;
        const bool shown = cell.visible;
        const int answerLeft = box.left() + key::textWidth(font, l.before);
        key::addAnswer(key, QStringLiteral("Cevap%1").arg(l.slot), answerLeft, box.top(), box.height(), font,
                       l.answer, shown);
        if (!l.after.isEmpty())
            key::addPlainText(key, QStringLiteral("Cevap%1Son").arg(l.slot),
                              answerLeft + key::textWidth(font, l.answer), box.top(), box.height(), font, l.after,
                              shown);
    }
}

} // namespace

PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri)
{
    PageTemplate key = key::keyCopy(sheet);
    const std::vector<SlotAnswer> answers = answerTable(soruMetinleri);
    if (sheet.name() == QStringLiteral("QuickRep1"))
        columnKey(key, answers);
    else if (sheet.name() == QStringLiteral("QuickRep2"))
        divisionKey(key, answers);
    else
        rowKey(key, soruMetinleri, answers);
    return key;
}

} // namespace dortislem
