/*
 * Builds the answer key for the fraction exercise sheets. answerSlot works out each slot's
 * exercise from its text, or from the sheet's instruction when the text names none. It then reads
 * the fraction cells and computes a SlotAnswer, and answerSheet does this for every slot.
 * buildKeyPage copies the sheet page and adds each answer in the form its kind needs: filled
 * fraction cells, a drawn shape, a stacked fraction after "=", or text after the exercise.
 */
#include "topics/kesiralistirma/key.h"

#include "core/key.h"

#include <QRegularExpression>

#include <cmath>
#include <numeric>

namespace kesiralistirma {

namespace {

using Kind = SlotAnswer::Kind;

int number(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // −1 marks a cell that is empty or not an integer; answerSlot's hasFraction check rejects it,
    // just as it rejects zero.
    return ok ? n : -1;
}

QString fractionWords(int whole, int numerator, int denominator)
{
    const QString part = QStringLiteral("%1/%2").arg(numerator).arg(denominator);
    // e.g. (0, 3, 4) gives "3/4" and (2, 3, 4) gives "2 3/4".
    return whole == 0 ? part : QStringLiteral("%1 %2").arg(whole).arg(part);
}

// This is reached only when a slot's text matches none of the per-slot forms. The comparison is
// exact, so these strings must stay identical to the generators' instructions.
Kind kindOfInstruction(const QString &instruction)
{
    if (instruction == QStringLiteral("Aşağıdaki kesirlerin şekillerini çiziniz."))
        return Kind::Drawing;
    if (instruction == QStringLiteral("Aşağıdaki kesirlerin okunuşunu yazınız."))
        return Kind::Reading;
    if (instruction == QStringLiteral("Aşağıdaki kesirleri yazınız."))
        return Kind::Writing;
    if (instruction == QStringLiteral("Aşağıdaki tam kesirleri bileşik kesre çeviriniz."))
        return Kind::ToImproper;
    if (instruction == QStringLiteral("Aşağıdaki bileşik kesirleri tam kesre çeviriniz."))
        return Kind::ToMixed;
    return Kind::None;
}

} // namespace

bool parseReading(const QString &reading, int &whole, int &numerator, int &denominator)
{
    // Matches both forms KesirOkunusu writes, with an optional "N tam " prefix; e.g. "2 tam 4'de
    // 3" gives whole 2, denominator 4 and numerator 3.
    static const QRegularExpression form(
        QStringLiteral("^(?:(\\d+) tam )?(?:(\\d+) bölü (\\d+)|(\\d+)'d[ea] (\\d+))$"));
    const auto m = form.match(reading);
    if (!m.hasMatch())
        return false;
    whole = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
    if (!m.captured(2).isEmpty()) {
        numerator = m.captured(2).toInt();
        denominator = m.captured(3).toInt();
    } else {
        denominator = m.captured(4).toInt();
        numerator = m.captured(5).toInt();
    }
    // After a match, only a zero denominator fails; a zero numerator is accepted.
    return denominator > 0;
}

SlotAnswer answerSlot(const Sheet &sheet, int slot)
{
    const QuestionTable &t = sheet.SoruMetinleri;
    const QString metin = t(SlotField::Metin, slot);
    const int numerator = number(t(SlotField::Pay, slot));
    const int denominator = number(t(SlotField::Payda, slot));
    // An empty whole cell counts as 0; any other non-integer gives −1 and fails hasFraction.
    const int whole = t(SlotField::Tam, slot).isEmpty() ? 0 : number(t(SlotField::Tam, slot));
    const bool hasFraction = numerator > 0 && denominator > 0 && whole >= 0;

    static const QRegularExpression expand(QStringLiteral("^kesrini (\\d+) ile genişletiniz\\.$"));
    static const QRegularExpression simplify(QStringLiteral("^kesrini (\\d+) ile sadeleştiriniz\\.$"));
    static const QRegularExpression quoted(QStringLiteral("^\"(.*)\" kesrini yazınız\\.$"));

    SlotAnswer a;
    QString reading = metin;
    Kind kind = Kind::None;
    int factor = 0;
    // Per-slot texts are tried first because mixed-exercise sheets give each slot its own
    // exercise. A text that matches none of them, such as the lone space on single-kind sheets,
    // falls back to the instruction.
    if (const auto m = expand.match(metin); m.hasMatch()) {
        kind = Kind::Expand;
        factor = m.captured(1).toInt();
    } else if (const auto m = simplify.match(metin); m.hasMatch()) {
        kind = Kind::Simplify;
        factor = m.captured(1).toInt();
    } else if (metin == QStringLiteral("kesrini en sade hale getiriniz.")) {
        kind = Kind::Simplify;
    } else if (metin == QStringLiteral("Kesrinin şeklini çiziniz.")) {
        kind = Kind::Drawing;
    } else if (metin == QStringLiteral("Kesrinin okunuşunu yazınız.")) {
        kind = Kind::Reading;
    } else if (const auto m = quoted.match(metin); m.hasMatch()) {
        kind = Kind::Writing;
        reading = m.captured(1);
    } else if (metin == QStringLiteral(" kesrini bileşik kesre çeviriniz.")) {
        kind = Kind::ToImproper;
    } else if (metin == QStringLiteral(" kesrini tam kesre çeviriniz.")) {
        kind = Kind::ToMixed;
    } else {
        kind = kindOfInstruction(sheet.instruction);
    }

    switch (kind) {
    case Kind::None:
        return a;
    case Kind::Drawing:
        if (!hasFraction)
            return a;
        break;
    case Kind::Reading:
        if (!hasFraction)
            return a;
        // The reading is written in the "bölü" form only, e.g. "1 tam 2 bölü 5".
        a.text = (whole ? QStringLiteral("%1 tam ").arg(whole) : QString()) + QStringLiteral("%1 bölü %2").arg(numerator).arg(denominator);
        break;
    case Kind::Writing:
        if (!parseReading(reading, a.whole, a.numerator, a.denominator))
            return a;
        break;
    case Kind::ToImproper:
        if (!hasFraction)
            return a;
        // e.g. 2 3/4 gives 2·4 + 3 = 11 and the text "= 11/4".
        a.numerator = whole * denominator + numerator;
        a.denominator = denominator;
        a.text = QStringLiteral("= %1/%2").arg(a.numerator).arg(a.denominator);
        break;
    case Kind::ToMixed:
        if (!hasFraction || whole != 0)
            return a;
        // e.g. 14/4 gives 3 and 2/4 and the text "= 3 2/4", left unreduced; 12/4 leaves numerator
        // 0 and gives "= 3".
        a.whole = numerator / denominator;
        a.numerator = numerator % denominator;
        a.denominator = denominator;
        a.text = QStringLiteral("= ") + (a.numerator == 0 ? QString::number(a.whole) : fractionWords(a.whole, a.numerator, a.denominator));
        break;
    case Kind::Expand:
        if (!hasFraction || factor < 1)
            return a;
        a.whole = whole;
        a.numerator = numerator * factor;
        a.denominator = denominator * factor;
        a.text = QStringLiteral("= ") + fractionWords(a.whole, a.numerator, a.denominator);
        break;
    case Kind::Simplify: {
        if (!hasFraction)
            return a;
        // A stated factor must divide both terms exactly; "en sade" uses the gcd instead, e.g.
        // 12/18 divides by 6 to give 2/3.
        const int by = factor > 0 ? factor : std::gcd(numerator, denominator);
        if (by < 1 || numerator % by != 0 || denominator % by != 0)
            return a;
        a.whole = whole;
        a.numerator = numerator / by;
        a.denominator = denominator / by;
        a.text = QStringLiteral("= ") + fractionWords(a.whole, a.numerator, a.denominator);
        break;
    }
    }
    // kind is set only here, so every early return above hands back a default-constructed answer.
    a.kind = kind;
    return a;
}

std::vector<SlotAnswer> answerSheet(const Sheet &sheet)
{
    std::vector<SlotAnswer> out(static_cast<size_t>(kLastSlot + 1));
    for (int s = kFirstSlot; s <= kLastSlot; ++s)
        out[size_t(s)] = answerSlot(sheet, s);
    return out;
}

namespace {

// The fraction's shape drawn in red inside `room`: one whole shape per whole
// the fraction holds, each cut into the denominator's number of equal parts,
// the numerator's number (over all shapes) shaded with hatching. A proper
// fraction is a circle cut into slices; more than one whole are rectangles in
// a row, which share the room more evenly.
void drawShape(PageTemplate &key, const QString &name, const QRect &room, int whole, int numerator, int denominator, bool shown)
{
    const QColor red = key::answerColor();
    int n = 0;
    auto line = [&](QPointF a, QPointF b) {
        key.addSegment(QStringLiteral("%1.%2").arg(name).arg(++n), QLineF(a, b), 1, red).visible = shown;
    };
    const int parts = whole * denominator + numerator; // how many parts are shaded
    // e.g. 1 2/3 gives 5 shaded parts over 2 shapes, and 7/3 gives 7 over 3; wholes rounds the
    // fraction part up.
    const int wholes = whole + (numerator + denominator - 1) / denominator;
    // A circle is used only when there is no whole part and the numerator is at most the
    // denominator, e.g. 3/4 or 3/3.
    if (wholes <= 1 && whole == 0) {
        const qreal r = qMin(room.height(), room.width()) / 2.0 - 1;
        // The circle sits at the room's left edge, centred vertically; 72 segments of 5 degrees
        // each trace its outline.
        const QPointF c(room.left() + r + 1, room.top() + room.height() / 2.0);
        constexpr int kSteps = 72;
        for (int i = 0; i < kSteps; ++i) {
            const qreal a0 = 2 * M_PI * i / kSteps, a1 = 2 * M_PI * (i + 1) / kSteps;
            line(c + QPointF(r * std::sin(a0), -r * std::cos(a0)), c + QPointF(r * std::sin(a1), -r * std::cos(a1)));
        }
        for (int k = 0; k < denominator; ++k) {
            const qreal a = 2 * M_PI * k / denominator;
            // Angle 0 points up and angles grow clockwise on screen, so slice 0 starts at the top.
            line(c, c + QPointF(r * std::sin(a), -r * std::cos(a)));
        }
        // Shading: rays from the centre, 4 degrees apart, over the shaded slices.
        const qreal shaded = 360.0 * numerator / denominator;
        // Stopping 1 degree short keeps the last ray off the slice boundary; e.g. 1/4 shades 90°
        // with rays at 4..88°.
        for (qreal d = 4; d < shaded - 1; d += 4) {
            const qreal a = d * M_PI / 180.0;
            line(c, c + QPointF(r * std::sin(a), -r * std::cos(a)));
        }
        return;
    }
    // In one row, or in two where one would cut the parts too thin.
    constexpr int kGap = 6;
    // Each shape is 10 px wide per part, or narrower when perRow shapes and their 6 px gaps must
    // share the room's width.
    auto across = [&](int perRow) { return qMin(denominator * 10, (room.width() - (perRow - 1) * kGap) / perRow); };
    // e.g. room width 200 and denominator 8: 6 wholes give (200 − 30) / 6 = 28, which is below 40,
    // so the shapes go in two rows of 3, each 62 wide.
    const int rows = across(wholes) >= denominator * 5 || wholes == 1 ? 1 : 2;
    const int perRow = (wholes + rows - 1) / rows;
    const int width = across(perRow);
    const int height = qMin((room.height() - (rows - 1) * 4) / rows, 24);
    const qreal part = qreal(width) / denominator;
    for (int w = 0; w < wholes; ++w) {
        const int row = w / perRow;
        const qreal top = room.top() + (room.height() - rows * height - (rows - 1) * 4) / 2 + row * (height + 4) + 0.5;
        const qreal bottom = top + height - 1;
        const qreal left = room.left() + (w % perRow) * (width + kGap) + 0.5;
        const qreal right = left + width - 1;
        line({left, top}, {right, top});
        line({left, bottom}, {right, bottom});
        line({left, top}, {left, bottom});
        line({right, top}, {right, bottom});
        for (int k = 1; k < denominator; ++k)
            line({left + k * part, top}, {left + k * part, bottom});
        // Shading: lines across the shaded parts, 3 px apart.
        const int shadedHere = qBound(0, parts - w * denominator, denominator);
        if (shadedHere > 0) {
            for (qreal y = top + 3; y < bottom - 1; y += 3)
                line({left, y}, {left + shadedHere * part, y});
        }
    }
}

// Where a slot's rows stand, for an answer written out as its fraction is.
key::StackRows slotRows(const PageTemplate &key, int slot)
{
    const QRect numerator = key.element(numeratorCell(slot)).box;
    const QRect text = key.element(textCell(slot)).box;
    const QRect denominator = key.element(denominatorCell(slot)).box;
    return {numerator.top(), numerator.height(), text.top(), text.height(), denominator.top(), denominator.height()};
}

} // namespace

PageTemplate buildKeyPage(const PageTemplate &sheetPage, const QuestionTable &soruMetinleri)
{
    // The instruction is read back from the page, because the answers on single-kind sheets depend
    // on it.
    const Sheet sheet{soruMetinleri, sheetPage.text(kInstructionCell)};
    PageTemplate key = key::keyCopy(sheetPage);
    const std::vector<SlotAnswer> answers = answerSheet(sheet);
    for (int s = kFirstSlot; s <= kLastSlot; ++s) {
        const SlotAnswer &a = answers.at(size_t(s));
        const QString name = QStringLiteral("Cevap%1").arg(s);
        const PageElement text = key.element(textCell(s)); // a copy: adding elements moves them
        const bool shown = text.visible;
        // Right of the exercise's text, up to the column's end.
        QString words = text.text;
        // Trailing spaces are dropped so that a slot whose text is only a space starts its answer
        // at the text cell's left edge. Otherwise the answer begins after the words plus two
        // spaces.
        while (words.endsWith(QLatin1Char(' ')))
            words.chop(1);
        const int left = text.box.left() + (words.isEmpty() ? 0 : key::textWidth(text.font, words + QStringLiteral("  ")));
        const int limit = slotAnswerLimit(key, s);
        if (a.kind == Kind::Writing) {
            // Writing answers fill the fraction cells the sheet left empty, and the whole cell
            // only when it is nonzero.
            if (a.whole)
                key::writeAnswer(key, wholeCell(s), QString::number(a.whole));
            key::writeAnswer(key, numeratorCell(s), QString::number(a.numerator));
            key::writeAnswer(key, denominatorCell(s), QString::number(a.denominator));
        } else if (a.kind == Kind::Drawing) {
            const key::StackRows rows = slotRows(key, s);
            const int top = rows.numeratorTop;
            const int bottom = rows.denominatorTop + rows.denominatorHeight;
            // The shape is drawn from the cell texts, because a Drawing answer carries no numbers;
            // an empty whole cell reads as 0.
            const int numerator = soruMetinleri(SlotField::Pay, s).toInt();
            const int denominator = soruMetinleri(SlotField::Payda, s).toInt();
            const int whole = soruMetinleri(SlotField::Tam, s).toInt();
            drawShape(key, name, QRect(left, top, limit - left, bottom - top), whole, numerator, denominator, shown);
        } else if (a.kind == Kind::ToImproper || a.kind == Kind::ToMixed || a.kind == Kind::Expand
                   || a.kind == Kind::Simplify) {
            // Written out as the exercise's fraction is: "=" then the answer over its bar.
            QList<key::StackPart> parts{{QStringLiteral("=")}};
            // The whole shows when it is nonzero, or alone when the fraction part is zero, as for
            // ToMixed 12/4.
            if (a.whole != 0 || a.numerator == 0)
                parts.append({QString::number(a.whole)});
            if (a.numerator != 0)
                parts.append({QString(), true, a.numerator, a.denominator});
            key::addStacked(key, name, left, slotRows(key, s), text.font, parts, shown);
        } else if (!a.text.isEmpty()) {
            // Only Reading answers reach this branch with text; they are placed after the slot's
            // text, up to limit.
            key::addAnswerAfter(key, name, textCell(s), a.text, limit);
        }
    }
    return key;
}

} // namespace kesiralistirma
