/*
 * Judges a pupil's typed answer against the expected value in an Answer. judge() picks the
 * alternative held in the variant and passes the typed texts to a reader for that kind. Readers
 * remove blanks, turn U+2212 into '-', and accept several spellings: a decimal point or comma,
 * thousands points, mixed numbers. When the number of texts matches the answer's boxes, texts are
 * matched to parts by box position. Otherwise the texts are joined and read as one. Drawings and
 * all-blank input give Empty.
 */
#include "core/judge.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <numeric>
#include <optional>

namespace answers {

namespace {

using exact::Fraction;

// Blanks of any kind (a no-break space too) taken out.
QString squeezed(const QString &text)
{
    // QChar::isSpace also counts a no-break space.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            out += c;
    }
    return out;
}

// The minus sign as a pupil may type it.
QString plainMinus(QString text)
{
    return text.replace(QChar(0x2212), QLatin1Char('-'));
}

std::optional<int64_t> digitsValue(const QString &digits)
{
    // At most 15 digits, so value·10 + 9 stays well inside int64.
    if (digits.isEmpty() || digits.size() > 15)
        return std::nullopt;
    int64_t value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// A decimal as typed, blanks ignored: "4,5", "4.5", "0012", "-3", "1.234,5"
// (points between groups of three before a decimal comma).
std::optional<Fraction> readDecimal(const QString &typed)
{
    // A match such as "1.234,5" has its points removed and is then read as "1234,5".
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(\\.\\d{3})+,\\d+$"));
    // A point or a comma may mark up to nine places; the whole part may be empty, as in ",5".
    static const QRegularExpression plain(QStringLiteral("^(\\d*)(?:[,.](\\d{1,9}))?$"));
    QString t = squeezed(plainMinus(typed));
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t.remove(0, 1);
    if (grouped.match(t).hasMatch())
        t.remove(QLatin1Char('.'));
    const auto m = plain.match(t);
    // Rejects text with no digits, such as "" or a lone "-".
    if (!m.hasMatch() || (m.captured(1).isEmpty() && m.captured(2).isEmpty()))
        return std::nullopt;
    const std::optional<int64_t> whole = m.captured(1).isEmpty() ? int64_t(0) : digitsValue(m.captured(1));
    if (!whole)
        return std::nullopt;
    Fraction f{*whole, 1};
    const QString places = m.captured(2);
    // Each place shifts the value: "4,5" gives 4, then 45/10.
    for (const QChar c : places) {
        f.num = f.num * 10 + (c.unicode() - '0');
        f.den *= 10;
    }
    if (negative)
        f.num = -f.num;
    return f;
}

// The whole numbers a typed text may mean: its value as a decimal, when that
// is whole, and with points between groups of three digits read as the
// thousands' points ("12.345").
QList<int64_t> wholeReadings(const QString &typed)
{
    static const QRegularExpression thousands(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})+$"));
    QList<int64_t> out;
    // A decimal counts only when whole: "12,0" gives 120/10, which is 12.
    if (const auto d = readDecimal(typed); d && d->num % d->den == 0)
        out << d->num / d->den;
    const QString t = squeezed(plainMinus(typed));
    // "12.000" is read both as 12 and as 12000; isWhole accepts either, and readWhole takes the
    // first.
    if (thousands.match(t).hasMatch()) {
        if (const auto d = readDecimal(QString(t).remove(QLatin1Char('.'))))
            out << d->num;
    }
    return out;
}

std::optional<int64_t> readWhole(const QString &typed)
{
    const QList<int64_t> readings = wholeReadings(typed);
    if (readings.isEmpty())
        return std::nullopt;
    return readings.front();
}

bool isWhole(const QString &typed, int64_t value)
{
    return wholeReadings(typed).contains(value);
}

// A fraction or mixed number as typed, and whether it is written in its
// simplest form (the fraction reduced, and proper beside a whole part).
struct ReadFraction
{
    Fraction value;
    bool simplest = false;
};

std::optional<ReadFraction> fractionOf(const QString &wholeText, const QString &numText, const QString &denText)
{
    // Whether a fraction part was typed is decided before any minus sign is removed.
    const bool hasFraction = !squeezed(numText).isEmpty() || !squeezed(denText).isEmpty();
    QString wholeDigits = squeezed(plainMinus(wholeText));
    QString numDigits = squeezed(plainMinus(numText));
    bool negative = false;
    if (wholeDigits.startsWith(QLatin1Char('-'))) {
        negative = true;
        wholeDigits.remove(0, 1);
    } else if (wholeDigits.isEmpty() && numDigits.startsWith(QLatin1Char('-'))) {
        negative = true;
        numDigits.remove(0, 1);
    }
    const std::optional<int64_t> whole = wholeDigits.isEmpty() ? std::optional<int64_t>(0) : digitsValue(wholeDigits);
    if (!whole || (wholeDigits.isEmpty() && !hasFraction))
        return std::nullopt;
    if (!hasFraction)
        return ReadFraction{{negative ? -*whole : *whole, 1}, true};
    const std::optional<int64_t> num = digitsValue(numDigits);
    const std::optional<int64_t> den = digitsValue(squeezed(denText));
    if (!num || !den || *den == 0)
        return std::nullopt;
    ReadFraction r;
    // The sign applies to the whole mixed number: "-1 3/8" gives (8 + 3)·-1 = -11/8.
    r.value = {(*whole * *den + *num) * (negative ? -1 : 1), *den};
    const bool reduced = std::gcd(*num, *den) == 1;
    // "1 6/8" is not simplest, while "11/8" with no whole part counts as simplest even though it
    // is improper.
    r.simplest = reduced && (wholeDigits.isEmpty() || *num < *den);
    return r;
}

// "11/8", "1 3/8", "1 3 / 8", "2", "-1/6": a blank before the numerator sets
// the whole part apart.
std::optional<ReadFraction> readFraction(const QString &typed)
{
    const QString t = plainMinus(typed).trimmed();
    // More than one slash is rejected.
    const QStringList sides = t.split(QLatin1Char('/'));
    if (sides.size() == 1)
        return fractionOf(t, QString(), QString());
    if (sides.size() != 2)
        return std::nullopt;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // One piece on the left is the numerator; two pieces are the whole part and the numerator: "1
    // 3 / 8" gives "1" and "3".
    const QStringList left = sides.at(0).split(blanks, Qt::SkipEmptyParts);
    if (left.size() == 1)
        return fractionOf(QString(), left.at(0), sides.at(1));
    if (left.size() == 2)
        return fractionOf(left.at(0), left.at(1), sides.at(1));
    return std::nullopt;
}

QString typedPart(const Answer &a, const QStringList &typed, Part part)
{
    // The first box of that part within the typed texts is used; an empty text means none was
    // found.
    for (size_t i = 0; i < a.boxes.size() && int(i) < typed.size(); ++i) {
        if (a.boxes[i].part == part)
            return typed.at(int(i));
    }
    return QString();
}

bool inParts(const Answer &a, const QStringList &typed)
{
    // Boxes are read by part only when there is more than one text and exactly one per box.
    return typed.size() > 1 && size_t(typed.size()) == a.boxes.size();
}

bool judgeFraction(const Answer &a, const FractionForm &f, const QStringList &typed)
{
    // Equal by value and, when the simplest form is asked for, written in that form.
    auto fits = [&f](const std::optional<ReadFraction> &r) {
        return r && r->value == f.value && (!f.simplest || r->simplest);
    };
    if (inParts(a, typed))
        return fits(fractionOf(typedPart(a, typed, Part::Whole), typedPart(a, typed, Part::Numerator),
                               typedPart(a, typed, Part::Denominator)));
    // A chain as the key prints it: every link the value, the last one in
    // the form asked.
    const QStringList links = typed.join(QLatin1Char(' ')).split(QLatin1Char('='));
    // For "6/8 = 3/4" with the simplest form asked, 6/8 only needs the value and 3/4 also needs
    // the form.
    for (int i = 0; i < links.size(); ++i) {
        const std::optional<ReadFraction> r = readFraction(links.at(i));
        if (!(i + 1 == links.size() ? fits(r) : r && r->value == f.value))
            return false;
    }
    return true;
}

bool judgeQuotient(const Answer &a, const QuotientRemainder &q, const QStringList &typed)
{
    QString quotient, remainder;
    if (inParts(a, typed)) {
        quotient = typedPart(a, typed, Part::Quotient);
        remainder = typedPart(a, typed, Part::Remainder);
    } else {
        // Turkish lowering lets any capitalisation of "kalan" be found.
        const QString t = QLocale(QLocale::Turkish, QLocale::Turkey).toLower(typed.join(QLatin1Char(' ')));
        const int at = int(t.indexOf(QStringLiteral("kalan")));
        quotient = at < 0 ? t : t.left(at);
        // The offset of 5 skips the five letters of "kalan".
        remainder = at < 0 ? QString() : t.mid(at + 5);
        // "kalan" with nothing after it is wrong rather than read as a remainder of zero.
        if (at >= 0 && squeezed(remainder).isEmpty())
            return false;
        quotient = quotient.trimmed();
        // "12, kalan 3" leaves the quotient "12".
        while (quotient.endsWith(QLatin1Char(',')) || quotient.endsWith(QLatin1Char(';')))
            quotient = quotient.chopped(1).trimmed();
        remainder = remainder.trimmed();
        if (remainder.startsWith(QLatin1Char(':')))
            remainder.remove(0, 1);
    }
    // A missing remainder is right only when the expected remainder is 0.
    const bool remainderRight = squeezed(remainder).isEmpty() ? q.remainder == 0 : isWhole(remainder, q.remainder);
    return isWhole(quotient, q.quotient) && remainderRight;
}

QString turkishLower(const QString &text)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toLower(text);
}

bool judgeRoman(const RomanNumeral &r, const QStringList &typed)
{
    QString t = squeezed(typed.join(QString()));
    for (QChar &c : t) {
        // Dotless ı and dotted İ both become I, so "ıv" typed on a Turkish keyboard reads "IV";
        // other ASCII letters are uppercased.
        if (c == QChar(0x0131) || c == QChar(0x0130)) // ı, İ
            c = QLatin1Char('I');
        else if (c.unicode() < 128)
            c = c.toUpper();
    }
    return !t.isEmpty() && t == romanText(r.value);
}

bool judgeTime(const Answer &a, const TimeOfDay &expected, const QStringList &typed)
{
    std::optional<int64_t> hour, minute;
    if (inParts(a, typed)) {
        hour = readWhole(typedPart(a, typed, Part::Hour));
        const QString m = squeezed(typedPart(a, typed, Part::Minute));
        // The minute box needs exactly two characters: "05" is read, "5" is not.
        minute = m.size() == 2 ? readWhole(m) : std::nullopt;
    } else {
        // The joined text must look like "9:05" or "9.05".
        static const QRegularExpression form(QStringLiteral("^(\\d{1,2})[:.](\\d{2})$"));
        const auto m = form.match(squeezed(typed.join(QString())));
        if (!m.hasMatch())
            return false;
        hour = m.captured(1).toInt();
        minute = m.captured(2).toInt();
    }
    if (!hour || !minute || *minute > 59 || *hour > 24)
        return false;
    // With eitherHalf, 21 and 9 are the same hour because 21 % 12 = 9.
    const bool sameHour = expected.eitherHalf ? *hour % 12 == expected.hour % 12 : *hour == expected.hour;
    return sameHour && *minute == expected.minute;
}

bool judgeMarks(const Marks &m, const QStringList &typed)
{
    // Items may be separated by commas, semicolons or line breaks; duplicates collapse in the set.
    static const QRegularExpression separators(QStringLiteral("[,;\\n]"));
    QSet<QString> chosen;
    for (const QString &t : typed) {
        for (const QString &item : t.split(separators)) {
            const QString s = squeezed(item);
            if (!s.isEmpty())
                chosen.insert(s);
        }
    }
    QSet<QString> expected;
    for (const int i : m.marked)
        expected.insert(squeezed(m.items.value(i)));
    // Order does not matter, but every marked item and nothing else must be given.
    return chosen == expected;
}

} // namespace

Verdict judge(const Answer &answer, const QStringList &typed)
{
    // A drawing cannot be judged from text, so it always counts as Empty.
    if (std::holds_alternative<Drawing>(answer.expected))
        return Verdict::Empty;
    bool blank = true;
    for (const QString &t : typed)
        blank = blank && t.trimmed().isEmpty();
    if (blank)
        return Verdict::Empty;
    // Texts are joined with nothing between them, so boxes "1" and "2" read as "12".
    const QString whole = typed.join(QString());
    bool right = false;
    if (const auto *w = std::get_if<WholeNumber>(&answer.expected)) {
        right = isWhole(whole, w->value);
    } else if (const auto *d = std::get_if<Decimal>(&answer.expected)) {
        const std::optional<Fraction> v = readDecimal(whole);
        right = v && *v == d->value;
    } else if (const auto *f = std::get_if<FractionForm>(&answer.expected)) {
        right = judgeFraction(answer, *f, typed);
    } else if (const auto *q = std::get_if<QuotientRemainder>(&answer.expected)) {
        right = judgeQuotient(answer, *q, typed);
    } else if (const auto *n = std::get_if<NumberWords>(&answer.expected)) {
        // Number words match after Turkish lowering and removal of all blanks.
        right = squeezed(turkishLower(typed.join(QString()))) == squeezed(turkishLower(n->words));
    } else if (const auto *r = std::get_if<RomanNumeral>(&answer.expected)) {
        right = judgeRoman(*r, typed);
    } else if (const auto *t = std::get_if<TimeOfDay>(&answer.expected)) {
        right = judgeTime(answer, *t, typed);
    } else if (const auto *m = std::get_if<Marks>(&answer.expected)) {
        right = judgeMarks(*m, typed);
    }
    return right ? Verdict::Right : Verdict::Wrong;
}

} // namespace answers
