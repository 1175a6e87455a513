/*
 * Implements the shared random source as one 64-bit state stepped by two linear congruential
 * rules; the composite draw, the simple draw and seeding are built on them.
 */
#include "core/random.h"

#include "core/platform.h"

#include <cmath>
#include <cstdlib>

// Steps only the low 32 bits and keeps the high half; returns 15 bits taken from bit 16 up.
uint32_t RandomSource::draw15()
{
    auto low = static_cast<uint32_t>(m_state);
    low = low * 22695477u + 1u;
    m_state = (m_state & 0xFFFFFFFF00000000ull) | low;
    return (low >> 16) & 0x7FFFu;
}

// Steps the whole 64-bit state and returns 31 bits from its upper half.
uint32_t RandomSource::draw31()
{
    m_state = m_state * 1486058704437ull + 1ull;
    return static_cast<uint32_t>(m_state >> 32) & 0x7FFFFFFFu;
}

int32_t RandomSource::Rastgele(int32_t n)
{
    uint32_t r[6];
    for (auto &x : r)
        x = draw15();
    const int64_t s = int64_t(r[0] % 100) + int64_t(r[1] % 100) * 100 + int64_t(r[2] % 100) * 10000
        + int64_t(r[3] % 100) * 1000000 + int64_t(r[4] % 100) * 10000000;
    // k is 2..9, so the modulus runs from 100 to 10^9 before the final reduction by |n|.
    const int k = int(r[5] % 8) + 2;
    const auto m = static_cast<int64_t>(std::pow(10.0, k));
    const int64_t absN = std::llabs(int64_t(n));
    return static_cast<int32_t>((s % m) % absN);
}

int32_t RandomSource::RastgeleBasit(int32_t n)
{
    if (n == 0)
        return 0;
    return static_cast<int32_t>(int64_t(draw31()) % std::llabs(int64_t(n)));
}

void RandomSource::seed(uint32_t seed)
{
    // The high half is cleared and one step taken before any draw.
    m_state = seed;
    draw15();
}

void RandomSource::RastgeleTohumla(const Clock &clock)
{
    // Unsigned arithmetic: the largest clock value wraps instead of
    // overflowing, and the low 32 bits are those of (seconds + 1) as always.
    seed(static_cast<uint32_t>(static_cast<uint64_t>(clock.secondsSinceEpoch()) + 1u));
}

RandomSource &randomSource()
{
    static RandomSource source;
    return source;
}
