#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// A sheet's code: a short text that records a sequence of small whole numbers,
// each below a bound the writer and the reader both know (a list's choice
// below the list's length, a check box below 2). The numbers are packed as the
// digits of one mixed-radix number, so the code is as short as the bounds
// allow; it is written in an alphabet without look-alikes (no 0/O, 1/I/L, U/V),
// in groups of four, and ends in a check character that catches any single
// wrong character and any two neighbours swapped.
namespace sheetcode {

// The characters of a code, in the order of their values.
inline constexpr char kAlphabet[] = "23456789ABCDEFGHJKMNPQRSTWXYZ";
inline constexpr int kBase = int(sizeof(kAlphabet)) - 1; // 29, a prime

class Writer
{
public:
    // Appends `value`, which must be below `bound` (bound >= 1, at most 2^32).
    void put(uint64_t value, uint64_t bound);
    // Appends the fields of another writer.
    void append(const Writer &other);
    // The code, grouped: "ABCD-EFGH-JKMN-PQ".
    QString text() const;
    bool operator==(const Writer &other) const { return m_fields == other.m_fields; }

private:
    std::vector<std::pair<uint64_t, uint64_t>> m_fields; // value, bound
};

class Reader
{
public:
    enum class Problem { None, Empty, BadCharacter, BadCheck };

    // Reads a code as typed: blanks and dashes are ignored, small letters
    // count as capitals. Nothing when the code has a character outside the
    // alphabet or its check character does not match.
    static std::optional<Reader> parse(const QString &typed, Problem *problem = nullptr, QChar *bad = nullptr);

    // The next field, below `bound`; 0 once the code has no more to give.
    uint64_t take(uint64_t bound);
    // True when every field written has been taken.
    bool atEnd() const { return m_limbs.empty(); }

private:
    std::vector<uint32_t> m_limbs; // little-endian base 2^32
};

// The code without its grouping, as the reader sees it.
QString normalized(const QString &typed);

} // namespace sheetcode
