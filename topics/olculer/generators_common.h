#pragma once

#include <QString>

// Small helpers the measure makers share; not part of the topic's interface.
namespace olculer::detail {

inline QString n(long long value)
{
    return QString::number(value);
}

// A decimal written as its whole part, a comma and its fraction part, the
// fraction part unpadded (3 and 5 give "3,5"; 3 and 100 give "3,100").
inline QString ondalik(int whole, int fraction)
{
    return n(whole) + QLatin1Char(',') + n(fraction);
}

// 10, 100 or 1000 for e = 1, 2, 3.
inline int power10(int e)
{
    int p = 1;
    while (e-- > 0)
        p *= 10;
    return p;
}

} // namespace olculer::detail
