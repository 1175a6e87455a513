#include "topics/kesir/key.h"

#include "topics/kesir/generators.h"
#include "topics/kesir/page.h"

#include <QRegularExpression>

namespace kesir {

namespace {

bool readInt(const QString &text, int64_t &out, bool emptyIsZero)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (text.isEmpty() && emptyIsZero) {
        out = 0;
        return true;
    }
    if (!digits.match(text).hasMatch())
        return false;
    out = text.toLongLong();
    return true;
}

} // namespace

SlotAnswer answerSlot(const QuestionTable &t, int slot)
{
    SlotAnswer a;
    int64_t p1, d1, w1, p2, d2, w2 = 0;
    const QString islem = t(Islem, slot);
    if (islem.isEmpty())
        return a;
    const QString w2Text = islem.mid(1).trimmed();
    if (!readInt(t(Pay1, slot), p1, false) || !readInt(t(Payda1, slot), d1, false)
        || !readInt(t(Tam1, slot), w1, true) || !readInt(t(Pay2, slot), p2, false)
        || !readInt(t(Payda2, slot), d2, false) || !readInt(w2Text, w2, true) || d1 == 0 || d2 == 0)
        return a;
    a.op = islem.at(0);
    a.first = {w1 * d1 + p1, d1};
    a.second = {w2 * d2 + p2, d2};
    const auto result = key::apply(a.op, a.first, a.second);
    if (!result)
        return a;
    a.result = *result;
    a.valid = true;
    return a;
}

std::vector<SlotAnswer> answerTable(const QuestionTable &soruMetinleri)
{
    std::vector<SlotAnswer> out(static_cast<size_t>(kSlotCount));
    for (int s = kFirstSlot; s <= kLastSlot; ++s)
        out[size_t(s)] = answerSlot(soruMetinleri, s);
    return out;
}

PageTemplate buildKeyPage(const PageTemplate &sheet, const QuestionTable &soruMetinleri)
{
    PageTemplate key = key::keyCopy(sheet);
    const std::vector<SlotAnswer> answers = answerTable(soruMetinleri);
    for (int s = kFirstSlot; s <= kLastSlot; ++s) {
        const SlotAnswer &a = answers.at(size_t(s));
        if (!a.valid)
            continue;
        // Written out as the exercise is: numerators over bars over
        // denominators on the slot's own rows, right of its "=".
        const PageElement eq = key.element(cellName(s, Cell::Esittir));
        const QRect pay = key.element(cellName(s, Cell::Pay1)).box;
        const QRect payda = key.element(cellName(s, Cell::Payda1)).box;
        const key::StackRows rows{pay.top(), pay.height(), eq.box.top(), eq.box.height(), payda.top(), payda.height()};
        key::addStacked(key, QStringLiteral("Cevap%1").arg(s), eq.box.left() + eq.box.width() + 6, rows, eq.font,
                        key::workedParts(a.result), eq.visible);
    }
    return key;
}

} // namespace kesir
