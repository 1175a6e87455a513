#include "core/sheet/recipe.h"

#include "core/sheet/made.h"

#include <QDate>

namespace sheetcode {

namespace {

// Field bounds. Changing any of them changes what every code means: write a
// new version instead.
constexpr uint64_t kVersionBound = 8;
constexpr uint64_t kWindowBound = 16;
constexpr uint64_t kWord = uint64_t(1) << 32;
constexpr uint64_t kDays = 1u << 15; // dates from 2000 into 2089
constexpr uint64_t kAnswerBound = 64;
constexpr uint64_t kTextLengthBound = 1u << 12;

const QDate &firstDay()
{
    static const QDate day(2000, 1, 1);
    return day;
}

// 0: not carried, 1: empty, 2 + n: the n-th day after the first.
uint64_t dateField(const std::optional<QString> &date)
{
    if (!date)
        return 0;
    if (date->isEmpty())
        return 1;
    const QDate d = QDate::fromString(*date, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid() || dateText(d) != *date)
        return 0;
    const qint64 n = firstDay().daysTo(d);
    return n >= 0 && uint64_t(n) < kDays ? 2 + uint64_t(n) : 0;
}

std::optional<QString> dateOf(uint64_t field)
{
    if (field == 0)
        return std::nullopt;
    if (field == 1)
        return QString();
    return dateText(firstDay().addDays(qint64(field - 2)));
}

// The bound of a number typed in a field of that many characters at most.
uint64_t numberBound(int maxLength)
{
    static constexpr uint64_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    return maxLength > 0 && maxLength < 10 ? kTens[maxLength] : kWord;
}

} // namespace

void writeHead(Writer &code, int window)
{
    code.put(uint64_t(kVersion), kVersionBound);
    code.put(uint64_t(window), kWindowBound);
}

void writeDraws(Writer &code, const Draws &draws)
{
    // The date field is written whole even when the date is not carried.
    code.put(draws.date ? dateField(draws.date) : 0, 2 + kDays);
    code.put(draws.state & 0xFFFFFFFFu, kWord);
    // Most sheets draw with the low half of the state only and ask nothing:
    // two flags say what more follows.
    const uint64_t high = draws.state >> 32;
    const bool asked = !draws.answers.empty();
    code.put((high != 0 ? 1 : 0) | (asked ? 2 : 0), 4);
    if (high != 0)
        code.put(high, kWord);
    if (!asked)
        return;
    code.put(draws.answers.size() - 1, kAnswerBound);
    for (const DialogAnswer &a : draws.answers) {
        code.put(a.question ? 1 : 0, 2);
        if (a.question)
            code.put(a.yes ? 1 : 0, 2);
        else
            writeText(code, a.text, 0);
    }
}

QString mismatchMessage()
{
    return QStringLiteral("Bu kod okunamadı: bu sürümün yazmadığı bir sayfayı anlatıyor. Kodu yeniden yazınız.");
}

std::optional<Reader> openCode(const QString &typed, int &window, Refusal &refusal)
{
    Reader::Problem problem = Reader::Problem::None;
    QChar bad;
    std::optional<Reader> code = Reader::parse(typed, &problem, &bad);
    switch (problem) {
    case Reader::Problem::None:
        break;
    case Reader::Problem::Empty:
        refusal.message = QStringLiteral("Kod boş. Sayfanın altındaki kodu yazınız (ör. ABCD-EFGH-JKMN-PQ).");
        return std::nullopt;
    case Reader::Problem::BadCharacter:
        refusal.message = QStringLiteral("Kodda \"%1\" harfi olamaz. Kodlarda yalnız şu harf ve rakamlar "
                                         "bulunur: %2")
                              .arg(bad, QString::fromLatin1(kAlphabet));
        return std::nullopt;
    case Reader::Problem::BadCheck:
        refusal.message = QStringLiteral(
            "Bu kod yanlış yazılmış: bir harfi eksik, fazla ya da değişmiş. Kodu sayfadan yeniden okuyunuz.");
        return std::nullopt;
    }
    const uint64_t version = code->take(kVersionBound);
    if (version > uint64_t(kVersion)) {
        refusal.message = QStringLiteral("Bu kod Sorulik'in daha yeni bir sürümüyle hazırlanmış. "
                                         "Sayfayı yeniden hazırlamak için programın yeni sürümünü kurunuz.");
        return std::nullopt;
    }
    if (version != uint64_t(kVersion)) {
        refusal.message = mismatchMessage();
        return std::nullopt;
    }
    window = int(code->take(kWindowBound));
    return code;
}

std::optional<Draws> readDraws(Reader &code, Refusal &refusal)
{
    Draws draws;
    draws.date = dateOf(code.take(2 + kDays));
    draws.state = code.take(kWord);
    const uint64_t flags = code.take(4);
    if (flags & 1)
        draws.state |= code.take(kWord) << 32;
    if (flags & 2) {
        const uint64_t count = code.take(kAnswerBound) + 1;
        for (uint64_t i = 0; i < count; ++i) {
            DialogAnswer a;
            a.question = code.take(2) != 0;
            if (a.question)
                a.yes = code.take(2) != 0;
            else
                a.text = readText(code, 0);
            draws.answers.push_back(a);
        }
    }
    if (!code.atEnd()) {
        refusal.message = mismatchMessage();
        return std::nullopt;
    }
    return draws;
}

void writeText(Writer &code, const QString &text, int maxLength)
{
    // 0: empty; 1: a number written as the program would, below the field's
    // bound (or below 100 in a field of any length); 2: any other text;
    // 3: a larger number in a field of any length.
    bool isNumber = false;
    const qulonglong n = text.toULongLong(&isNumber);
    isNumber = isNumber && QString::number(n) == text;
    const uint64_t bound = numberBound(maxLength);
    const uint64_t small = bound == kWord ? 100 : bound;
    if (text.isEmpty()) {
        code.put(0, 4);
    } else if (isNumber && n < small) {
        code.put(1, 4);
        code.put(n, small);
    } else if (isNumber && n < bound) {
        code.put(3, 4);
        code.put(n, bound);
    } else {
        const QString kept = text.left(int(kTextLengthBound - 1));
        code.put(2, 4);
        code.put(uint64_t(kept.size()), kTextLengthBound);
        for (QChar c : kept)
            code.put(c.unicode(), 0x10000);
    }
}

QString readText(Reader &code, int maxLength)
{
    const uint64_t bound = numberBound(maxLength);
    switch (code.take(4)) {
    case 1:
        return QString::number(code.take(bound == kWord ? 100 : bound));
    case 3:
        return QString::number(code.take(bound));
    case 2: {
        QString text;
        const uint64_t size = code.take(kTextLengthBound);
        for (uint64_t i = 0; i < size; ++i)
            text += QChar(char16_t(code.take(0x10000)));
        return text;
    }
    default:
        return QString();
    }
}

bool RecordingDialogs::question(const QString &caption, const QString &text)
{
    const bool yes = m_shown.question(caption, text);
    m_answers.push_back({true, yes, {}});
    return yes;
}

QString RecordingDialogs::input(const QString &caption, const QString &prompt, const QString &proposed)
{
    const QString text = m_shown.input(caption, prompt, proposed);
    m_answers.push_back({false, false, text});
    return text;
}

ReplayDialogs::ReplayDialogs(std::vector<DialogAnswer> answers, Dialogs &shown)
    : m_answers(answers.begin(), answers.end())
    , m_shown(shown)
{
}

bool ReplayDialogs::question(const QString &caption, const QString &text)
{
    if (m_answers.empty() || !m_answers.front().question)
        return m_shown.question(caption, text);
    const bool yes = m_answers.front().yes;
    m_answers.pop_front();
    return yes;
}

QString ReplayDialogs::input(const QString &caption, const QString &prompt, const QString &proposed)
{
    if (m_answers.empty() || m_answers.front().question)
        return m_shown.input(caption, prompt, proposed);
    const QString text = m_answers.front().text;
    m_answers.pop_front();
    return text;
}

} // namespace sheetcode
