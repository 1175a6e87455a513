#include "core/sheetcode.h"

#include <algorithm>

namespace sheetcode {

namespace {

using Limbs = std::vector<uint32_t>;

void trim(Limbs &n)
{
    while (!n.empty() && n.back() == 0)
        n.pop_back();
}

// n = n * factor + add, factor and add at most 2^32.
void multiplyAdd(Limbs &n, uint64_t factor, uint64_t add)
{
    uint64_t carry = add;
    for (uint32_t &limb : n) {
        // limb * factor + carry < 2^32 * 2^32: the high half is the next carry.
        const unsigned __int128 t = (unsigned __int128)limb * factor + carry;
        limb = uint32_t(t);
        carry = uint64_t(t >> 32);
    }
    while (carry) {
        n.push_back(uint32_t(carry));
        carry >>= 32;
    }
    trim(n);
}

// n = n / divisor, returning the remainder; divisor at most 2^32.
uint64_t divide(Limbs &n, uint64_t divisor)
{
    uint64_t rest = 0;
    for (auto it = n.rbegin(); it != n.rend(); ++it) {
        const unsigned __int128 t = ((unsigned __int128)rest << 32) | *it;
        *it = uint32_t(t / divisor);
        rest = uint64_t(t % divisor);
    }
    trim(n);
    return rest;
}

int valueOf(QChar c)
{
    const char *at = std::find(kAlphabet, kAlphabet + kBase, c.toLatin1());
    return c.unicode() < 128 && at != kAlphabet + kBase ? int(at - kAlphabet) : -1;
}

// The character that makes the weighted sum of the digits 0 modulo the base.
// The weights are powers of 2, which runs through every non-zero remainder
// before it repeats, so one wrong character or two neighbours swapped always
// change the sum.
int checkValue(const std::vector<int> &digits)
{
    // Starting from the length, a code cut short or grown by a character
    // checks differently even where its digits agree.
    int sum = int(digits.size() % kBase);
    for (int d : digits)
        sum = (sum + d) * 2 % kBase;
    return (kBase - sum) % kBase;
}

// The layout written now: the number in base 28 after a leading 0, then the
// two check values over those digits (each digit counts one more than its
// value, so no digit counts as nothing).
constexpr int kNumberBase = kBase - 1;

std::pair<int, int> checkPair(const std::vector<int> &digits)
{
    int sum = 0;
    int weighted = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        sum = (sum + digits[i] + 1) % kBase;
        weighted = (weighted + int((i + 1) % kBase) * (digits[i] + 1)) % kBase;
    }
    return {sum, weighted};
}

QString grouped(const std::vector<int> &digits)
{
    QString code;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            code += QLatin1Char('-');
        code += QLatin1Char(kAlphabet[digits[i]]);
    }
    return code;
}

Limbs numberOf(const std::vector<std::pair<uint64_t, uint64_t>> &fields)
{
    // The first field is the lowest digit: the reader takes them in the order
    // they were written.
    Limbs n;
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        multiplyAdd(n, it->second, it->first);
    return n;
}

} // namespace

void Writer::put(uint64_t value, uint64_t bound)
{
    m_fields.emplace_back(bound ? value % bound : 0, std::max<uint64_t>(bound, 1));
}

void Writer::append(const Writer &other)
{
    m_fields.insert(m_fields.end(), other.m_fields.begin(), other.m_fields.end());
}

QString Writer::text() const
{
    Limbs n = numberOf(m_fields);
    std::vector<int> digits;
    while (!n.empty())
        digits.push_back(int(divide(n, kBase)));
    if (digits.empty())
        digits.push_back(0);
    std::reverse(digits.begin(), digits.end());
    digits.push_back(checkValue(digits));
    return grouped(digits);
}

QString Writer::checkedText() const
{
    Limbs n = numberOf(m_fields);
    std::vector<int> digits;
    while (!n.empty())
        digits.push_back(int(divide(n, kNumberBase)));
    digits.push_back(0);
    std::reverse(digits.begin(), digits.end());
    const auto [sum, weighted] = checkPair(digits);
    digits.push_back(sum);
    digits.push_back(weighted);
    return grouped(digits);
}

QString normalized(const QString &typed)
{
    QString code;
    for (QChar c : typed) {
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        // A small "i" typed on a Turkish keyboard is not in the alphabet either way.
        code += c.unicode() < 128 ? c.toUpper() : c;
    }
    return code;
}

int typedPosition(const QString &typed, int index)
{
    int seen = 0;
    for (int i = 0; i < typed.size(); ++i) {
        const QChar c = typed.at(i);
        if (c.isSpace() || c == QLatin1Char('-'))
            continue;
        if (seen++ == index)
            return i;
    }
    return -1;
}

bool Reader::isChecked(const QString &typed)
{
    return normalized(typed).startsWith(QLatin1Char(kAlphabet[0]));
}

std::optional<Reader> Reader::parseChecked(const QString &typed, Problem *problem, QChar *bad, int *position)
{
    auto fail = [&](Problem p, QChar c = {}, int at = -1) -> std::optional<Reader> {
        if (problem)
            *problem = p;
        if (bad)
            *bad = c;
        if (position)
            *position = at;
        return std::nullopt;
    };
    const QString code = normalized(typed);
    if (code.size() < 4)
        return fail(code.isEmpty() ? Problem::Empty : Problem::BadCheck);
    std::vector<int> digits;
    for (int i = 0; i < code.size(); ++i) {
        const int v = valueOf(code.at(i));
        if (v < 0)
            return fail(Problem::BadCharacter, code.at(i), typedPosition(typed, i));
        digits.push_back(v);
    }
    const int weighted = digits.back();
    digits.pop_back();
    const int sum = digits.back();
    digits.pop_back();
    // The number's digits are below 28 and follow the leading 0 without
    // another 0 first; a "Z" among them is a mistyped character.
    const bool wellFormed = digits.front() == 0 && (digits.size() == 1 || digits[1] != 0)
        && std::all_of(digits.begin(), digits.end(), [](int d) { return d < kNumberBase; });
    if (!wellFormed || checkPair(digits) != std::make_pair(sum, weighted))
        return fail(Problem::BadCheck);
    Reader reader;
    for (size_t i = 1; i < digits.size(); ++i)
        multiplyAdd(reader.m_limbs, kNumberBase, uint64_t(digits[i]));
    if (problem)
        *problem = Problem::None;
    if (position)
        *position = -1;
    return reader;
}

std::optional<Reader> Reader::parse(const QString &typed, Problem *problem, QChar *bad, int *position)
{
    auto fail = [&](Problem p, QChar c = {}, int at = -1) -> std::optional<Reader> {
        if (problem)
            *problem = p;
        if (bad)
            *bad = c;
        if (position)
            *position = at;
        return std::nullopt;
    };
    const QString code = normalized(typed);
    if (code.size() < 2)
        return fail(Problem::Empty);
    std::vector<int> digits;
    for (int i = 0; i < code.size(); ++i) {
        const int v = valueOf(code.at(i));
        if (v < 0)
            return fail(Problem::BadCharacter, code.at(i), typedPosition(typed, i));
        digits.push_back(v);
    }
    const int check = digits.back();
    digits.pop_back();
    if (checkValue(digits) != check)
        return fail(Problem::BadCheck);
    Reader reader;
    for (int d : digits)
        multiplyAdd(reader.m_limbs, kBase, uint64_t(d));
    if (problem)
        *problem = Problem::None;
    if (position)
        *position = -1;
    return reader;
}

uint64_t Reader::take(uint64_t bound)
{
    if (bound <= 1)
        return 0;
    return divide(m_limbs, bound);
}

} // namespace sheetcode
