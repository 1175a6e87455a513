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
// in groups of four.
//
// Two layouts of the text: the first codes (`text`, `parse`) are the number in
// base 29 and one check character, which catches any single wrong character
// and any two neighbours swapped. The codes written now (`checkedText`,
// `parseChecked`) start with "2" (a first code never does: its number has no
// leading zero), then the number in base 28 (never the last letter, "Z") and
// two check characters: a sum of the characters and a sum weighted by their
// places, both modulo 29. A wrong character changes the first, two neighbours
// swapped the second; a character dropped or added before the check characters
// changes the first (no character of the number counts as nothing). Only a
// character dropped or added among the last two can pass, about once in 841
// times, and the fields then rarely still fit.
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
    // The code, grouped: "ABCD-EFGH-JKMN-PQ" (the first layout).
    QString text() const;
    // The code in the layout written now, grouped: "2ABC-DEFG-HJKM-NP".
    QString checkedText() const;
    bool operator==(const Writer &other) const { return m_fields == other.m_fields; }

private:
    std::vector<std::pair<uint64_t, uint64_t>> m_fields; // value, bound
};

class Reader
{
public:
    enum class Problem { None, Empty, BadCharacter, BadCheck };

    // Reads a code of the first layout as typed: blanks and dashes are
    // ignored, small letters count as capitals. Nothing when the code has a
    // character outside the alphabet or its check character does not match;
    // `position` then gets the place of a bad character in the text as typed
    // (counting from 0), or -1.
    static std::optional<Reader> parse(const QString &typed, Problem *problem = nullptr, QChar *bad = nullptr,
                                       int *position = nullptr);
    // Reads a code of the layout written now, the same way.
    static std::optional<Reader> parseChecked(const QString &typed, Problem *problem = nullptr,
                                              QChar *bad = nullptr, int *position = nullptr);
    // True when the code as typed is of the layout written now (it starts with "2").
    static bool isChecked(const QString &typed);

    // The next field, below `bound`; 0 once the code has no more to give.
    uint64_t take(uint64_t bound);
    // True when every field written has been taken.
    bool atEnd() const { return m_limbs.empty(); }

private:
    std::vector<uint32_t> m_limbs; // little-endian base 2^32
};

// The code without its grouping, as the reader sees it.
QString normalized(const QString &typed);
// The place in the text as typed of the character at `index` of normalized(typed).
int typedPosition(const QString &typed, int index);

} // namespace sheetcode
