#include "PixelSize.h"

#include <cmath>

int PixelSize::fromDouble(double v)
{
    if (std::isnan(v) || v <= 0.0)
        return 0;
    if (v >= double(kMaxSide))
        return kMaxSide;
    return int(v);
}
