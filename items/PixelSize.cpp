/*
 * Clamps doubles before casting them to int, as the cast is undefined outside int's range.
 */
#include "PixelSize.h"

#include <cmath>
#include <limits>

int PixelSize::fromDouble(double v)
{
    if (std::isnan(v) || v <= 0.0)
        return 0;
    // Tested before the cast: 1e300 gives 8192, while 99.9 falls through to 99.
    if (v >= double(kMaxSide))
        return kMaxSide;
    return int(v);
}

int PixelSize::position(double v)
{
    if (std::isnan(v))
        return 0;
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(v);
}
