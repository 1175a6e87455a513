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
    const QString operation = t(Operator, slot);
    if (operation.isEmpty())
        return a;
    const QString w2Text = operation.mid(1).trimmed();
    if (!readInt(t(Numerator1, slot), p1, false) || !readInt(t(Denominator1, slot), d1, false)
        || !readInt(t(Whole1, slot), w1, true) || !readInt(t(Numerator2, slot), p2, false)
        || !readInt(t(Denominator2, slot), d2, false) || !readInt(w2Text, w2, true) || d1 == 0 || d2 == 0)
        return a;
    a.op = operation.at(0);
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
        const PageElement eq = key.element(cellName(s, Cell::Equals));
        const QRect numerator = key.element(cellName(s, Cell::Numerator1)).box;
        const QRect denominator = key.element(cellName(s, Cell::Denominator1)).box;
        const key::StackRows rows{numerator.top(), numerator.height(), eq.box.top(), eq.box.height(), denominator.top(), denominator.height()};
        key::addStacked(key, QStringLiteral("Cevap%1").arg(s), eq.box.left() + eq.box.width() + 6, rows, eq.font,
                        key::workedParts(a.result), eq.visible);
    }
    return key;
}

} // namespace kesir
