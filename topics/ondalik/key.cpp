/*
 * Works out the answer key of a decimal sheet exactly from the printed exercises. The instruction
 * cell chooses one answer kind for every slot through `kindOf`. `answerSlot` parses each slot's
 * text, or the Pay, Payda and Tam fields for fraction kinds, into exact fractions and writes the
 * answer text. A slot that cannot be parsed keeps kind None and gets no answer. `buildKeyPage`
 * copies the sheet page and places each answer in one of three ways: comparisons go over the
 * dotted gap, fraction conversions are stacked like the sheet's fractions, and the rest go after
 * the exercise text.
 */
#include "topics/ondalik/key.h"

#include "core/sheet/slotgrid.h"

#include <QRegularExpression>

#include <algorithm>

namespace ondalik {

namespace {

using Kind = SlotAnswer::Kind;
using key::Fraction;

// This must equal the gap the comparison generator prints; it is used both to split the two
// numbers and to place the sign.
const QString kComparisonGap = QStringLiteral(" ....... ");

// Only the whole instruction text is matched. Any change in wording gives None, and then the key
// stays empty.
Kind kindOf(const QString &instruction)
{
    static const QStringList operations{
        QStringLiteral("Aşağıdaki Toplama İşlemlerini Yapınız"), QStringLiteral("Aşağıdaki Çıkarma İşlemlerini Yapınız"),
        QStringLiteral("Aşağıdaki Çarpma İşlemlerini Yapınız"), QStringLiteral("Aşağıdaki Bölme İşlemlerini Yapınız")};
    if (operations.contains(instruction))
        return Kind::Operation;
    if (instruction == QStringLiteral("Aşağıdaki Ondalık Sayıların Okunuşunu Yazınız"))
        return Kind::Reading;
    if (instruction == QStringLiteral("Aşağıdaki Ondalık Sayıları Kesre Çevriniz."))
        return Kind::ToFraction;
    if (instruction == QStringLiteral("Aşağıdaki Ondalık Kesirleri Ondalık Sayıya Çevriniz.")
        || instruction == QStringLiteral("Aşağıdaki Kesirleri Ondalık Sayıya Çevriniz."))
        return Kind::ToDecimal;
    if (instruction == QStringLiteral("Ondalık Sayıları Büyükten Küçüğe Doğru Sıralayınız.")
        || instruction == QStringLiteral("Ondalık Sayıları Küçükten Büyüğe Doğru Sıralayınız."))
        return Kind::Ordering;
    if (instruction == QStringLiteral("Ondalık Sayıları Karşılaştırınız."))
        return Kind::Comparing;
    return Kind::None;
}

bool operation(const QString &metin, SlotAnswer &a)
{
    if (!metin.endsWith(QStringLiteral(" =")))
        return false;
    // For example, "3 + 4,25 =" loses its " =", splits into 3 and 4,25, and evaluates to 29/4,
    // written 7,25.
    const auto expression = key::splitExpression(metin.chopped(2));
    if (!expression)
        return false;
    std::vector<Fraction> terms;
    for (const auto &p : expression->terms) {
        const auto f = key::parseDecimal(p);
        if (!f)
            return false;
        terms.push_back(*f);
    }
    const auto value = key::evaluate(expression->op, terms);
    if (!value)
        return false;
    const Fraction r = key::reduced(*value);
    a.value = r;
    // A quotient that does not end within four places is rounded to hundredths.
    const int places = expression->op == key::kDivide ? 4 : 9;
    if (const auto exact = key::decimalText(r, places)) {
        a.text = *exact;
    } else {
        // For example, 5 ÷ 3 has no ending within four places. It becomes "≈ " followed by the
        // value to two places, and exact is false, which `buildKeyPage` uses to place the answer.
        a.exact = false;
        a.text = QStringLiteral("≈ ") + key::roundedDecimalText(r, 2);
    }
    return true;
}

} // namespace

QString numberWords(int n)
{
    static const QStringList ones{QString(), QStringLiteral("bir"), QStringLiteral("iki"), QStringLiteral("üç"),
                                  QStringLiteral("dört"), QStringLiteral("beş"), QStringLiteral("altı"),
                                  QStringLiteral("yedi"), QStringLiteral("sekiz"), QStringLiteral("dokuz")};
    static const QStringList tens{QString(), QStringLiteral("on"), QStringLiteral("yirmi"), QStringLiteral("otuz"),
                                  QStringLiteral("kırk"), QStringLiteral("elli"), QStringLiteral("altmış"),
                                  QStringLiteral("yetmiş"), QStringLiteral("seksen"), QStringLiteral("doksan")};
    // Zero needs its own word, because `below1000` returns no words for 0.
    if (n == 0)
        return QStringLiteral("sıfır");
    auto below1000 = [&](int v) {
        QStringList w;
        if (v >= 100) {
            // "bir" is dropped before "yüz" and "bin", as in Turkish. For example, 1250 gives "bin
            // iki yüz elli", and 12075 gives "on iki bin yetmiş beş". The result is correct up to
            // 999999.
            if (v / 100 > 1)
                w << ones[v / 100];
            w << QStringLiteral("yüz");
        }
        if (v / 10 % 10)
            w << tens[v / 10 % 10];
        if (v % 10)
            w << ones[v % 10];
        return w;
    };
    QStringList words;
    if (n >= 1000) {
        if (n / 1000 > 1)
            words << below1000(n / 1000);
        words << QStringLiteral("bin");
    }
    words << below1000(n % 1000);
    return words.join(QLatin1Char(' '));
}

QString decimalWords(const QString &decimal)
{
    // This accepts one to six whole digits, a comma and one to three places. Any other form gives
    // an empty text, which `answerSlot` treats as unanswerable.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,6}),(\\d{1,3})$"));
    const auto m = form.match(decimal);
    if (!m.hasMatch())
        return {};
    static const QStringList places{QStringLiteral("onda"), QStringLiteral("yüzde"), QStringLiteral("binde")};
    const QString digits = m.captured(2);
    // The place word follows the number of fractional digits. For example, "12,075" gives "on iki
    // tam binde yetmiş beş": the "075" becomes 75.
    return numberWords(m.captured(1).toInt()) + QStringLiteral(" tam ") + places[digits.size() - 1]
           + QLatin1Char(' ') + numberWords(digits.toInt());
}

SlotAnswer answerSlot(const QuestionTable &t, const QString &instruction, int slot)
{
    SlotAnswer a;
    const QString metin = t(SlotField::Metin, slot);
    const Kind kind = kindOf(instruction);
    switch (kind) {
    case Kind::None:
        return a;
    case Kind::Operation:
        if (!operation(metin, a))
            return a;
        break;
    case Kind::Reading:
        a.text = decimalWords(metin);
        if (a.text.isEmpty())
            return a;
        break;
    case Kind::ToFraction: {
        const auto f = key::parseDecimal(metin);
        // A value with denominator 1 has no fraction part to write, so the slot stays unanswered.
        if (!f || f->den == 1)
            return a;
        a.value = *f;
        const QString asWritten = key::mixedText(*f);
        const QString simplest = key::mixedText(key::reduced(*f));
        // The fraction is shown first as the decimal reads and then in simplest form, only when
        // the two differ. For example, 0,25 gives 25/100 and then 1/4.
        a.text = QStringLiteral("= ") + asWritten
                 + (simplest != asWritten ? QStringLiteral(" = ") + simplest : QString());
        break;
    }
    case Kind::ToDecimal: {
        bool numeratorOk = false, denominatorOk = false, wholeOk = true;
        const int numerator = t(SlotField::Pay, slot).toInt(&numeratorOk);
        const int denominator = t(SlotField::Payda, slot).toInt(&denominatorOk);
        const QString wholeText = t(SlotField::Tam, slot);
        // An empty Tam counts as a whole part of 0; a Tam that is not a number fails the slot.
        const int whole = wholeText.isEmpty() ? 0 : wholeText.toInt(&wholeOk);
        if (!numeratorOk || !denominatorOk || !wholeOk || denominator <= 0)
            return a;
        // The whole part is folded into the numerator in 64 bits. For example, 3 and 7/25 give
        // 82/25, which is 3,28.
        a.value = {int64_t(whole) * denominator + numerator, denominator};
        const auto text = key::decimalText(a.value);
        if (!text)
            return a;
        a.text = QStringLiteral("= ") + *text;
        break;
    }
    case Kind::Ordering: {
        // This splits on the five-space joiner used by `generateOrdering`.
        const QStringList numbers = metin.split(QStringLiteral("     "));
        std::vector<std::pair<Fraction, QString>> values;
        for (const auto &n : numbers) {
            const auto f = key::parseDecimal(n);
            if (!f)
                return a;
            values.emplace_back(*f, n);
        }
        const bool largestFirst = instruction.contains(QStringLiteral("Büyükten Küçüğe"));
        // The sort compares exact values and is stable, so equal numbers keep their printed order.
        // For example, "2,5 0,75 2,50 10,1" in ascending order gives "0,75 < 2,5 = 2,50 < 10,1".
        std::stable_sort(values.begin(), values.end(), [&](const auto &x, const auto &y) {
            return largestFirst ? y.first < x.first : x.first < y.first;
        });
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                a.text += values[i - 1].first == values[i].first ? QStringLiteral(" = ")
                          : largestFirst                                      ? QStringLiteral(" > ")
                                                                              : QStringLiteral(" < ");
            a.text += values[i].second;
            // `order` keeps the printed texts in sorted order, next to the joined text.
            a.order << values[i].second;
        }
        break;
    }
    case Kind::Comparing: {
        const int gap = metin.indexOf(kComparisonGap);
        if (gap < 0)
            return a;
        const auto x = key::parseDecimal(metin.left(gap));
        const auto y = key::parseDecimal(metin.mid(gap + kComparisonGap.size()));
        if (!x || !y)
            return a;
        // The numbers are compared as exact fractions, so 0,5 and 0,50 give "=".
        a.text = *x < *y ? QStringLiteral("<") : *y < *x ? QStringLiteral(">") : QStringLiteral("=");
        break;
    }
    }
    // The kind is set only after a branch succeeds. Every failed branch returns with None, and
    // `buildKeyPage` skips those slots.
    a.kind = kind;
    return a;
}

std::vector<SlotAnswer> answerSheet(const QuestionTable &soruMetinleri, const QString &instruction)
{
    // Index 0 is left unanswered, so the vector can be indexed by slot number from 1 to
    // `kSlotCount`.
    std::vector<SlotAnswer> out(static_cast<size_t>(kSlotCount + 1));
    for (int s = 1; s <= kSlotCount; ++s)
        out[size_t(s)] = answerSlot(soruMetinleri, instruction, s);
    return out;
}

PageTemplate buildKeyPage(const PageTemplate &sheetPage, const QuestionTable &soruMetinleri)
{
    // The instruction is read from the page, the only place that names the sheet's kind.
    const QString instruction = sheetPage.text(kInstructionCell);
    PageTemplate key = key::keyCopy(sheetPage);
    const std::vector<SlotAnswer> answers = answerSheet(soruMetinleri, instruction);
    for (int s = 1; s <= kSlotCount; ++s) {
        const SlotAnswer &a = answers.at(size_t(s));
        if (a.kind == Kind::None)
            continue;
        // Each answer element is named after its slot, such as Cevap7.
        const QString name = QStringLiteral("Cevap%1").arg(s);
        if (a.kind == Kind::Comparing) {
            // The sign over the dotted gap, the numbers as printed.
            const QString metin = soruMetinleri(SlotField::Metin, s);
            // The gap's offset and length within the printed text tell where the sign stands.
            key::addAnswerOver(key, name, textCell(s), int(metin.indexOf(kComparisonGap)), int(kComparisonGap.size()),
                               a.text);
            continue;
        }
        if (a.kind == Kind::ToFraction) {
            // Written out as the sheet's fractions are: "=", the fraction as
            // the decimal reads, then "=" and its simplest form.
            const PageElement text = key.element(textCell(s)); // a copy: adding elements moves them
            const QRect numerator = key.element(numeratorCell(s)).box;
            const QRect denominator = key.element(denominatorCell(s)).box;
            QList<key::StackPart> parts{{QStringLiteral("=")}};
            parts += key::mixedParts(a.value);
            // The second "=" and the simplest form are added only when the reduced fraction reads
            // differently.
            if (key::mixedText(key::reduced(a.value)) != key::mixedText(a.value))
                parts += QList<key::StackPart>{{QStringLiteral("=")}} + key::mixedParts(key::reduced(a.value));
            // The stacked answer starts after the printed text plus the width of two spaces,
            // measured in the text's font.
            const int left = text.box.left() + key::textWidth(text.font, text.text.trimmed() + QStringLiteral("  "));
            // The row positions come from the slot's numerator, text and denominator cells, so the
            // answer's fractions line up with the printed one. The answer is visible only when the
            // text cell is.
            key::addStacked(key, name, left,
                            {numerator.top(), numerator.height(), text.box.top(), text.box.height(), denominator.top(), denominator.height()},
                            text.font, parts, text.visible);
            continue;
        }
        // An ordering repeats four numbers: always on a line of its own, under them.
        PageElement &answer =
            key::addAnswerAfter(key, name, textCell(s), a.text, slotAnswerLimit(key, s), a.kind == Kind::Ordering);
        // A rounded quotient reads "≈", not "= ≈": its sign stands over the
        // printed "=".
        const PageElement &cell = key.element(textCell(s));
        // The move applies only when the answer landed on the exercise's own line. `chopped(1)`
        // drops only the "=", keeping the space before it, so the box starts exactly at the
        // printed "=". The box is opaque, so it covers that "=".
        if (a.kind == Kind::Operation && !a.exact && answer.box.top() == cell.box.top()) {
            const QString metin = soruMetinleri(SlotField::Metin, s);
            answer.box.moveLeft(cell.box.left() + key::textWidth(cell.font, metin.chopped(1)));
            answer.opaque = true;
        }
    }
    return key;
}

} // namespace ondalik
