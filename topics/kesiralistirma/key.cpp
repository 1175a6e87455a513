#include "topics/kesiralistirma/key.h"

#include "core/key.h"

#include <QRegularExpression>

#include <numeric>

namespace kesiralistirma {

namespace {

using Kind = SlotAnswer::Kind;

int number(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? n : -1;
}

QString fractionWords(int tam, int pay, int payda)
{
    const QString part = QStringLiteral("%1/%2").arg(pay).arg(payda);
    return tam == 0 ? part : QStringLiteral("%1 %2").arg(tam).arg(part);
}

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

bool parseReading(const QString &reading, int &tam, int &pay, int &payda)
{
    static const QRegularExpression form(
        QStringLiteral("^(?:(\\d+) tam )?(?:(\\d+) bölü (\\d+)|(\\d+)'d[ea] (\\d+))$"));
    const auto m = form.match(reading);
    if (!m.hasMatch())
        return false;
    tam = m.captured(1).isEmpty() ? 0 : m.captured(1).toInt();
    if (!m.captured(2).isEmpty()) {
        pay = m.captured(2).toInt();
        payda = m.captured(3).toInt();
    } else {
        payda = m.captured(4).toInt();
        pay = m.captured(5).toInt();
    }
    return payda > 0;
}

SlotAnswer answerSlot(const Sheet &sheet, int slot)
{
    const QuestionTable &t = sheet.SoruMetinleri;
    const QString metin = t(SlotField::Metin, slot);
    const int pay = number(t(SlotField::Pay, slot));
    const int payda = number(t(SlotField::Payda, slot));
    const int tam = t(SlotField::Tam, slot).isEmpty() ? 0 : number(t(SlotField::Tam, slot));
    const bool hasFraction = pay > 0 && payda > 0 && tam >= 0;

    static const QRegularExpression expand(QStringLiteral("^kesrini (\\d+) ile genişletiniz\\.$"));
    static const QRegularExpression simplify(QStringLiteral("^kesrini (\\d+) ile sadeleştiriniz\\.$"));
    static const QRegularExpression quoted(QStringLiteral("^\"(.*)\" kesrini yazınız\\.$"));

    SlotAnswer a;
    QString reading = metin;
    Kind kind = Kind::None;
    int factor = 0;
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
        a.text = (tam ? QStringLiteral("%1 tam ").arg(tam) : QString()) + QStringLiteral("%1 bölü %2").arg(pay).arg(payda);
        break;
    case Kind::Writing:
        if (!parseReading(reading, a.tam, a.pay, a.payda))
            return a;
        break;
    case Kind::ToImproper:
        if (!hasFraction)
            return a;
        a.pay = tam * payda + pay;
        a.payda = payda;
        a.text = QStringLiteral("= %1/%2").arg(a.pay).arg(a.payda);
        break;
    case Kind::ToMixed:
        if (!hasFraction || tam != 0)
            return a;
        a.tam = pay / payda;
        a.pay = pay % payda;
        a.payda = payda;
        a.text = QStringLiteral("= ") + (a.pay == 0 ? QString::number(a.tam) : fractionWords(a.tam, a.pay, a.payda));
        break;
    case Kind::Expand:
        if (!hasFraction || factor < 1)
            return a;
        a.tam = tam;
        a.pay = pay * factor;
        a.payda = payda * factor;
        a.text = QStringLiteral("= ") + fractionWords(a.tam, a.pay, a.payda);
        break;
    case Kind::Simplify: {
        if (!hasFraction)
            return a;
        const int by = factor > 0 ? factor : std::gcd(pay, payda);
        if (by < 1 || pay % by != 0 || payda % by != 0)
            return a;
        a.tam = tam;
        a.pay = pay / by;
        a.payda = payda / by;
        a.text = QStringLiteral("= ") + fractionWords(a.tam, a.pay, a.payda);
        break;
    }
    }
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

PageTemplate buildKeyPage(const PageTemplate &sheetPage, const QuestionTable &soruMetinleri)
{
    const Sheet sheet{soruMetinleri, sheetPage.text(kInstructionCell)};
    PageTemplate key = key::keyCopy(sheetPage);
    const std::vector<SlotAnswer> answers = answerSheet(sheet);
    for (int s = kFirstSlot; s <= kLastSlot; ++s) {
        const SlotAnswer &a = answers.at(size_t(s));
        if (a.kind == Kind::Writing) {
            if (a.tam)
                key::writeAnswer(key, wholeCell(s), QString::number(a.tam));
            key::writeAnswer(key, numeratorCell(s), QString::number(a.pay));
            key::writeAnswer(key, denominatorCell(s), QString::number(a.payda));
        } else if (!a.text.isEmpty()) {
            key::addAnswerAfter(key, QStringLiteral("Cevap%1").arg(s), textCell(s), a.text,
                                slotAnswerLimit(key, s));
        }
    }
    return key;
}

} // namespace kesiralistirma
