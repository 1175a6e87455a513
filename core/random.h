#pragma once

#include <cstdint>

class Clock;

// The process-wide pseudo-random source every worksheet, the question game
// and the classic generator draw from. Its sequences are part of the
// behaviour: a seed and a list of calls always give the same numbers.
class RandomSource
{
public:
    // Composite draw, 0 .. |n|-1 with the distribution the sheets rely on
    // (six 15-bit draws, one of eight decimal moduli). n must not be 0.
    int32_t Rastgele(int32_t n);
    // One 31-bit draw modulo n; 0 for n == 0 without drawing.
    int32_t RastgeleBasit(int32_t n);
    // Seeds from the calendar clock (seconds since 1970, plus one).
    void RastgeleTohumla(const Clock &clock);

    void seed(uint32_t seed);
    uint32_t draw15();
    uint32_t draw31();

    uint64_t state() const { return m_state; }
    void setState(uint64_t s) { m_state = s; }

private:
    uint64_t m_state = 0;
};

RandomSource &randomSource();
