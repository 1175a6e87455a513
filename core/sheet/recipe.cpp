/*
 * Encodes a sheet as a short typed code and reads it back. The topic number, the window's
 * settings, the date line, and the random source's state with any dialog answers go into a Writer
 * one field at a time, each with its bound. A Reader must then take them back in the same order
 * and with the same bounds. Codes of the current version carry a check and are accepted only when
 * writing the read fields again gives the same text; first-version codes are still read, without
 * that test. makeFromCode remakes the sheet by restoring the recorded state and replaying the
 * answers, and refuses any run that strays from them.
 */
#include "core/sheet/recipe.h"

#include "core/errors.h"
#include "core/random.h"
#include "core/sheet/made.h"

#include <QDate>

#include <algorithm>

namespace sheetcode {

namespace {

// Field bounds. Changing any of them changes what every code means: write a
// new version instead.
constexpr uint64_t kVersionBound = 8;
constexpr uint64_t kWindowBound = 16;
// One 32-bit half of the random state.
constexpr uint64_t kWord = uint64_t(1) << 32;
constexpr uint64_t kDays = 1u << 15; // dates from 2000 into 2089
// Up to 64 dialog answers; the count is written minus one.
constexpr uint64_t kAnswerBound = 64;
// Texts are limited to fewer than 4096 characters.
constexpr uint64_t kTextLengthBound = 1u << 12;

const QDate &firstDay()
{
    // Day 0 of every date field; moving it would shift every date already written.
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
    // Only a date that writes back exactly as typed is carried. For example, 01/01/2000 gives 2
    // and 03/01/2000 gives 4.
    const QDate d = QDate::fromString(*date, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid() || dateText(d) != *date)
        return 0;
    const qint64 n = firstDay().daysTo(d);
    // Dates before the first day, or 32768 or more days after it, are not carried (0).
    return n >= 0 && uint64_t(n) < kDays ? 2 + uint64_t(n) : 0;
}

std::optional<QString> dateOf(uint64_t field)
{
    if (field == 0)
        return std::nullopt;
    if (field == 1)
        return QString();
    // The inverse of dateField: field 4 is two days after the first day, 03/01/2000.
    return dateText(firstDay().addDays(qint64(field - 2)));
}

// A date line that is not a date as the program writes it: each character
// among those dates are mostly typed with, or any character.
const QString kDateCharacters = QStringLiteral("0123456789./-, ");

// Plain text is written as indexes into the 15 date characters, and any other text as UTF-16 code
// units below 0x10000; the leading flag tells readLine which.
void writeLine(Writer &code, const QString &text)
{
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) { return kDateCharacters.contains(c); });
    code.put(plain ? 0 : 1, 2);
    // The length is put with bound 4096, so writeDate refuses longer lines before calling this.
    code.put(uint64_t(text.size()), kTextLengthBound);
    for (QChar c : text)
        code.put(plain ? uint64_t(kDateCharacters.indexOf(c)) : c.unicode(),
                 plain ? uint64_t(kDateCharacters.size()) : 0x10000);
}

QString readLine(Reader &code)
{
    // Fields are taken in exactly writeLine's order and with its bounds, or every later field of
    // the code is misread.
    const bool plain = code.take(2) == 0;
    const uint64_t size = code.take(kTextLengthBound);
    QString text;
    for (uint64_t i = 0; i < size; ++i)
        text += plain ? kDateCharacters.at(int(code.take(uint64_t(kDateCharacters.size()))))
                      : QChar(char16_t(code.take(0x10000)));
    return text;
}

// The date line in a code written now: 0 empty, 1 a date as the program
// writes it, 2 any other text as typed.
bool writeDate(Writer &code, const QString &date)
{
    // A date line of 4096 characters or more cannot be carried, and the whole code is then not
    // written.
    if (date.size() >= int(kTextLengthBound))
        return false;
    const uint64_t field = dateField(date);
    if (date.isEmpty()) {
        code.put(0, 3);
    } else if (field >= 2) {
        code.put(1, 3);
        code.put(field - 2, kDays);
    } else {
        code.put(2, 3);
        writeLine(code, date);
    }
    return true;
}

QString readDate(Reader &code)
{
    switch (code.take(3)) {
    case 1:
        return dateText(firstDay().addDays(qint64(code.take(kDays))));
    case 2:
        return readLine(code);
    default:
        // Tag 0 is the empty line.
        return QString();
    }
}

void writeState(Writer &code, const Draws &draws)
{
    // The low 32 bits are always written; the high half follows only when it is nonzero.
    code.put(draws.state & 0xFFFFFFFFu, kWord);
    // Most sheets draw with the low half of the state only and ask nothing:
    // two flags say what more follows.
    const uint64_t high = draws.state >> 32;
    const bool asked = !draws.answers.empty();
    // Bit 0 says a high half follows and bit 1 says answers follow: a state below 2^32 with no
    // answers writes 0 here and nothing more.
    code.put((high != 0 ? 1 : 0) | (asked ? 2 : 0), 4);
    if (high != 0)
        code.put(high, kWord);
    if (!asked)
        return;
    // The count is written minus one under bound 64, which matches the + 1 in readState.
    code.put(draws.answers.size() - 1, kAnswerBound);
    for (const DialogAnswer &a : draws.answers) {
        // Each answer has a kind flag, then either its yes bit or its input text written as a text
        // field of any length.
        code.put(a.question ? 1 : 0, 2);
        if (a.question)
            code.put(a.yes ? 1 : 0, 2);
        else
            writeText(code, a.text, 0);
    }
}

void readState(Reader &code, Draws &draws)
{
    // Reads writeState's fields in the same order; without a high half the upper 32 bits stay
    // zero.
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
}

// The bound of a number typed in a field of that many characters at most.
uint64_t numberBound(int maxLength)
{
    static constexpr uint64_t kTens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    // A field of 1 to 9 characters bounds its number by 10^length, so 3 characters give 1000.
    // Zero, negative, or 10 or more characters fall back to 2^32.
    return maxLength > 0 && maxLength < 10 ? kTens[maxLength] : kWord;
}

} // namespace

void writeHead(Writer &code, int window)
{
    // The head of a first-version code; sheetCodeOf writes kVersion here instead.
    code.put(uint64_t(kFirstVersion), kVersionBound);
    code.put(uint64_t(window), kWindowBound);
}

void writeDraws(Writer &code, const Draws &draws)
{
    // The date field is written whole even when the date is not carried.
    code.put(draws.date ? dateField(draws.date) : 0, 2 + kDays);
    writeState(code, draws);
}

QString mismatchMessage()
{
    return QStringLiteral("Bu kod okunamadı: bu sürümün yazmadığı bir sayfayı anlatıyor. Kodu yeniden yazınız.");
}

namespace {

// The reason a code's text was refused; false when it was not.
bool refused(Reader::Problem problem, QChar bad, int position, Refusal &refusal)
{
    // Reset so that only a bad character leaves a position.
    refusal.position = -1;
    switch (problem) {
    case Reader::Problem::None:
        return false;
    case Reader::Problem::Empty:
        refusal.message = QStringLiteral("Kod boş. Sayfanın altındaki kodu yazınız (ör. ABCD-EFGH-JKMN-PQ).");
        return true;
    case Reader::Problem::BadCharacter:
        refusal.message = QStringLiteral("Kodda \"%1\" harfi olamaz. Kodlarda yalnız şu harf ve rakamlar "
                                         "bulunur: %2")
                              .arg(bad, QString::fromLatin1(kAlphabet));
        refusal.position = position;
        return true;
    case Reader::Problem::BadCheck:
        refusal.message = mistypedMessage();
        return true;
    }
    return false;
}

} // namespace

QString mistypedMessage()
{
    return QStringLiteral(
        "Bu kod yanlış yazılmış: bir harfi eksik, fazla ya da değişmiş. Kodu sayfadan yeniden okuyunuz.");
}

std::optional<Reader> openCode(const QString &typed, int &window, Refusal &refusal)
{
    Reader::Problem problem = Reader::Problem::None;
    QChar bad;
    int position = -1;
    std::optional<Reader> code = Reader::parse(typed, &problem, &bad, &position);
    // Reader::parse returns no reader only with a problem, and refused returns false only for
    // Problem::None.
    if (refused(problem, bad, position, refusal))
        return std::nullopt;
    const uint64_t version = code->take(kVersionBound);
    // A higher version asks for a newer program; any other version that is not the first is
    // reported as a mismatch.
    if (version > uint64_t(kFirstVersion)) {
        refusal.message = QStringLiteral("Bu kod Sorulik'in daha yeni bir sürümüyle hazırlanmış. "
                                         "Sayfayı yeniden hazırlamak için programın yeni sürümünü kurunuz.");
        return std::nullopt;
    }
    if (version != uint64_t(kFirstVersion)) {
        refusal.message = mismatchMessage();
        return std::nullopt;
    }
    // readFirst matches the window number to a topic.
    window = int(code->take(kWindowBound));
    return code;
}

std::optional<Draws> readDraws(Reader &code, Refusal &refusal)
{
    Draws draws;
    draws.date = dateOf(code.take(2 + kDays));
    readState(code, draws);
    // Leftover fields mean the code does not fit the settings it was read with, so it is refused
    // rather than read in part.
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
    // Only the form the program writes counts as a number: "007" parses to 7, but 7 writes back as
    // "7", so "007" goes as text.
    isNumber = isNumber && QString::number(n) == text;
    const uint64_t bound = numberBound(maxLength);
    // In a field of any length, small numbers get a short form: 42 goes as tag 1 under bound 100,
    // and 5000 as tag 3 under 2^32. In a 3-character field both bounds are 1000, so tag 3 is never
    // written there.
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
        // The text is cut to 4095 characters so that its length fits below 4096.
        const QString kept = text.left(int(kTextLengthBound - 1));
        code.put(2, 4);
        code.put(uint64_t(kept.size()), kTextLengthBound);
        for (QChar c : kept)
            code.put(c.unicode(), 0x10000);
    }
}

QString readText(Reader &code, int maxLength)
{
    // The reader must use the writer's maxLength, because the bounds of tags 1 and 3 come from it.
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
    // Shows the real dialog and records the answer in call order, so that writeState can put it
    // into the code.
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
    // When the recorded answers run out, or the next one is of the other kind, the real dialog is
    // shown instead.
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

namespace {

const TopicCode *topicNumbered(const std::vector<const TopicCode *> &topics, uint64_t number)
{
    // Topics numbered 0 or below have no code and never match; null entries are skipped.
    for (const TopicCode *t : topics)
        if (t && t->number > 0 && uint64_t(t->number) == number)
            return t;
    return nullptr;
}

// A code's settings fields as the version written now has them.
bool writeSettings(Writer &code, const TopicCode &topic, const QStringList &values)
{
    // Values must match the topic's fields one to one, or no code is written.
    if (values.size() != int(topic.fields.size()))
        return false;
    QStringList earlier;
    for (const Field &f : topic.fields) {
        // earlier.size() is this field's index, because every field handled so far has appended
        // its value.
        const QString &value = values.at(earlier.size());
        switch (f.kind) {
        case Field::Kind::List: {
            // A list's items depend on the values before it, as in a cascade; the index is put
            // with the list's length as bound.
            const QStringList items = f.items(earlier);
            // A list without items writes nothing, and its value must be empty.
            if (items.isEmpty()) {
                if (!value.isEmpty())
                    return false;
                break;
            }
            const int index = int(items.indexOf(value));
            if (index < 0)
                return false;
            code.put(uint64_t(index), uint64_t(items.size()));
            break;
        }
        case Field::Kind::Check:
            if (value != QLatin1String("0") && value != QLatin1String("1"))
                return false;
            code.put(value == QLatin1String("1") ? 1 : 0, 2);
            break;
        case Field::Kind::Text:
            // A text longer than its field's limit cannot be written.
            if (f.maxLength > 0 && value.size() > f.maxLength)
                return false;
            writeText(code, value, f.maxLength);
            break;
        }
        earlier << value;
    }
    return true;
}

QStringList readSettings(Reader &code, const TopicCode &topic)
{
    QStringList values;
    for (const Field &f : topic.fields) {
        switch (f.kind) {
        case Field::Kind::List: {
            // The items are rebuilt from the values read so far, so they match what writeSettings
            // saw only while every earlier field was read correctly.
            const QStringList items = f.items(values);
            values << (items.isEmpty() ? QString() : items.at(int(code.take(uint64_t(items.size())))));
            break;
        }
        case Field::Kind::Check:
            values << (code.take(2) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case Field::Kind::Text:
            values << readText(code, f.maxLength);
            break;
        }
    }
    return values;
}

// The first version: every list's choice below its length as a window just
// created shows it after the earlier choices, plus one for no choice.
QStringList readFirstSettings(Reader &code, const TopicCode &topic)
{
    QStringList values;
    for (const Field &f : topic.fields) {
        switch (f.kind) {
        case Field::Kind::List: {
            // First-version codes use replayItems when the field has it, so the lists match what a
            // newly created window showed.
            const QStringList items = f.replayItems ? f.replayItems(values) : f.items(values);
            // The bound is the length plus 1: 0 reads as no choice and 1 as the first item.
            const int index = int(code.take(uint64_t(items.size()) + 1)) - 1;
            values << (index < 0 ? QString() : items.at(index));
            break;
        }
        case Field::Kind::Check:
            values << (code.take(2) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case Field::Kind::Text:
            values << readText(code, f.maxLength);
            break;
        }
    }
    return values;
}

// A code of the version written now, read whole; nothing when it is not one
// (`refusal` says why).
std::optional<ReadCode> readChecked(const QString &typed, const std::vector<const TopicCode *> &topics,
                                    Refusal &refusal)
{
    Reader::Problem problem = Reader::Problem::None;
    QChar bad;
    int position = -1;
    // parseChecked also tests the code's check and reports a failed check as BadCheck.
    std::optional<Reader> code = Reader::parseChecked(typed, &problem, &bad, &position);
    if (refused(problem, bad, position, refusal))
        return std::nullopt;
    const uint64_t version = code->take(kVersionBound);
    if (version > uint64_t(kVersion)) {
        refusal.message = QStringLiteral("Bu kod Sorulik'in daha yeni bir sürümüyle hazırlanmış. "
                                         "Sayfayı yeniden hazırlamak için programın yeni sürümünü kurunuz.");
        return std::nullopt;
    }
    // Set before the remaining tests so that every early return is reported as a typo; it is
    // cleared only on success.
    refusal.message = mistypedMessage();
    const TopicCode *topic = topicNumbered(topics, code->take(kWindowBound));
    if (version != uint64_t(kVersion) || !topic)
        return std::nullopt;
    ReadCode read;
    read.topic = topic;
    read.version = kVersion;
    read.values = readSettings(*code, *topic);
    read.draws.date = readDate(*code);
    readState(*code, read.draws);
    // Read whole, the fields write the very code again: anything else (a
    // field left over, a text longer than its control takes) is a typo.
    if (!code->atEnd() || normalized(sheetCodeOf(*topic, read.values, read.draws)) != normalized(typed))
        return std::nullopt;
    refusal.message.clear();
    return read;
}

std::optional<ReadCode> readFirst(const QString &typed, const std::vector<const TopicCode *> &topics,
                                  Refusal &refusal)
{
    int number = 0;
    std::optional<Reader> code = openCode(typed, number, refusal);
    if (!code)
        return std::nullopt;
    const TopicCode *topic = topicNumbered(topics, uint64_t(number));
    if (!topic) {
        refusal.message = mismatchMessage();
        return std::nullopt;
    }
    ReadCode read;
    read.topic = topic;
    read.version = kFirstVersion;
    read.values = readFirstSettings(*code, *topic);
    const std::optional<Draws> draws = readDraws(*code, refusal);
    if (!draws)
        return std::nullopt;
    read.draws = *draws;
    return read;
}

// A first-version code that is one slip away from a code written now (its
// leading "2" dropped, changed, or pushed one place on) is such a code
// mistyped, not a first-version code.
bool nearCheckedCode(const QString &typed, const std::vector<const TopicCode *> &topics)
{
    const QString code = normalized(typed);
    const QString two = QString(QLatin1Char(kAlphabet[0]));
    // The candidates are: the first alphabet character put back in front, that character in place
    // of the first one, the first character dropped, and the first two characters swapped.
    QStringList near{two + code, two + code.mid(1), code.mid(1)};
    if (code.size() > 1)
        near << QString(code.at(1)) + code.at(0) + code.mid(2);
    for (const QString &candidate : std::as_const(near)) {
        Refusal ignored;
        // A candidate counts only when it passes the check and reads whole for a known topic.
        if (Reader::isChecked(candidate) && readChecked(candidate, topics, ignored))
            return true;
    }
    return false;
}

// Dialogs that answer exactly as a code recorded and hold the messages until
// the sheet is known to be made.
class CodeDialogs : public Dialogs
{
public:
    explicit CodeDialogs(const std::vector<DialogAnswer> &answers) : m_answers(answers.begin(), answers.end()) {}
    bool question(const QString &, const QString &) override
    {
        if (m_answers.empty() || !m_answers.front().question) {
            // A dialog the recording does not hold marks the run as strayed; returning false lets
            // the generator finish so that makeFromCode can refuse it afterwards.
            m_strayed = true;
            return false;
        }
        const bool yes = m_answers.front().yes;
        m_answers.pop_front();
        return yes;
    }
    QString input(const QString &, const QString &, const QString &proposed) override
    {
        if (m_answers.empty() || m_answers.front().question) {
            m_strayed = true;
            // Returns the proposed text without showing anything and marks the run as strayed.
            return proposed;
        }
        const QString text = m_answers.front().text;
        m_answers.pop_front();
        return text;
    }
    // Notices and errors are held, so a refused run shows none of them.
    void notice(const QString &caption, const QString &text) override { m_held.push_back({caption, text, false}); }
    void error(const QString &text) override { m_held.push_back({{}, text, true}); }

    // True when every recorded answer was asked for, in order, and no other.
    bool asRecorded() const { return !m_strayed && m_answers.empty(); }
    void showHeld(Dialogs &shown) const
    {
        for (const Held &h : m_held) {
            if (h.error)
                shown.error(h.text);
            else
                shown.notice(h.caption, h.text);
        }
    }

private:
    struct Held
    {
        QString caption;
        QString text;
        bool error;
    };
    std::deque<DialogAnswer> m_answers;
    std::vector<Held> m_held;
    bool m_strayed = false;
};

} // namespace

QString sheetCodeOf(const TopicCode &topic, const QStringList &values, const Draws &draws)
{
    // Topics numbered 0 or below have no code and give the empty string.
    if (topic.number <= 0)
        return QString();
    Writer code;
    code.put(uint64_t(kVersion), kVersionBound);
    code.put(uint64_t(topic.number), kWindowBound);
    // A setting that cannot be written, or an overlong date line, gives no code at all.
    if (!writeSettings(code, topic, values) || !writeDate(code, draws.date.value_or(QString())))
        return QString();
    writeState(code, draws);
    // checkedText adds the check that parseChecked tests when the code is read.
    return code.checkedText();
}

std::optional<ReadCode> readSheetCode(const QString &typed, const std::vector<const TopicCode *> &topics,
                                      Refusal &refusal)
{
    refusal = Refusal();
    // A text that passes the check is read only as a current code; anything else is tried as a
    // first-version code.
    if (Reader::isChecked(typed))
        return readChecked(typed, topics, refusal);
    std::optional<ReadCode> read = readFirst(typed, topics, refusal);
    // A first-version reading that is one slip away from a valid current code is refused as that
    // code mistyped.
    if (read && nearCheckedCode(typed, topics)) {
        refusal.message = mistypedMessage();
        return std::nullopt;
    }
    return read;
}

std::optional<MadeSheet> makeFromCode(const ReadCode &code, const SheetCommon &shown, RandomSource &rng,
                                      Dialogs &dialogs, Refusal &refusal)
{
    // Saved so the generator's source can be restored if the remake is refused.
    const uint64_t before = rng.state();
    CodeDialogs asked(code.draws.answers);
    std::optional<MadeSheet> made;
    try {
        rng.setState(code.draws.state);
        // The date recorded in the code replaces the shown date, and a code without a date keeps
        // the shown one; the teacher always stays as shown.
        made = code.topic->make(code.values, SheetCommon{shown.teacher, code.draws.date.value_or(shown.date)}, rng,
                                asked);
    } catch (const std::exception &) {
        made.reset();
    }
    // A remake is refused when nothing is made, when the settings refused the sheet, or when the
    // dialogs strayed from the recording. First-version codes get the mismatch message, and
    // current ones the typo message.
    if (!made || !made->printable || !asked.asRecorded()) {
        rng.setState(before);
        refusal.message = code.version == kFirstVersion ? mismatchMessage() : mistypedMessage();
        return std::nullopt;
    }
    // Held messages are shown only once the sheet has been made.
    asked.showHeld(dialogs);
    return made;
}

} // namespace sheetcode
