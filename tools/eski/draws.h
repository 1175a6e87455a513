#pragma once

#include "core/random.h"

#include <QString>

#include <cmath>
#include <stdexcept>

// The draws and number texts the classic line generators share.
namespace eski::detail {

// A value from 0 to n-1. An empty range is a fault of the caller: it raises
// instead of dividing by zero.
inline int R(RandomSource &rng, int n)
{
    if (n <= 0)
        throw std::invalid_argument("classic generator: empty draw range");
    return rng.Rastgele(n);
}

inline int RB(RandomSource &rng, int n)
{
    if (n <= 0)
        throw std::invalid_argument("classic generator: empty draw range");
    return rng.RastgeleBasit(n);
}

// 10 to the power k, computed as a double-precision power and truncated.
inline int P(int k)
{
    return static_cast<int>(std::pow(10.0, k));
}

inline QString num(int v)
{
    return QString::number(v);
}

// A number below 10, 100, ... 10^limit: the power is drawn first.
inline int upToDigits(RandomSource &rng, int limit)
{
    const int digits = R(rng, limit) + 1;
    return R(rng, P(digits));
}

// Digits stored units first, written highest first.
template <class Digits>
QString digitsHighestFirst(const Digits &unitsFirst, int count)
{
    QString s;
    for (int i = count - 1; i >= 0; --i)
        s += QChar(u'0' + unitsFirst[i]);
    return s;
}

} // namespace eski::detail
