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
    // The first field is the lowest digit: the reader takes them in the order
    // they were written.
    Limbs n;
    for (auto it = m_fields.rbegin(); it != m_fields.rend(); ++it)
        multiplyAdd(n, it->second, it->first);
    std::vector<int> digits;
    while (!n.empty())
        digits.push_back(int(divide(n, kBase)));
    if (digits.empty())
        digits.push_back(0);
    std::reverse(digits.begin(), digits.end());
    digits.push_back(checkValue(digits));
    QString code;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            code += QLatin1Char('-');
        code += QLatin1Char(kAlphabet[digits[i]]);
    }
    return code;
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

std::optional<Reader> Reader::parse(const QString &typed, Problem *problem, QChar *bad)
{
    auto fail = [&](Problem p, QChar c = {}) -> std::optional<Reader> {
        if (problem)
            *problem = p;
        if (bad)
            *bad = c;
        return std::nullopt;
    };
    const QString code = normalized(typed);
    if (code.size() < 2)
        return fail(Problem::Empty);
    std::vector<int> digits;
    for (QChar c : code) {
        const int v = valueOf(c);
        if (v < 0)
            return fail(Problem::BadCharacter, c);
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
    return reader;
}

uint64_t Reader::take(uint64_t bound)
{
    if (bound <= 1)
        return 0;
    return divide(m_limbs, bound);
}

} // namespace sheetcode
