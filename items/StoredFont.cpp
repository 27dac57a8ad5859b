#include "StoredFont.h"

#include <QFont>

#include <cmath>

bool StoredFont::isUsable(const QFont& font)
{
    const double points = font.pointSizeF();
    if (points != -1.0)
        return std::isfinite(points) && points > 0.0 && points <= kMaxSize;
    const int pixels = font.pixelSize();
    return pixels >= 1 && pixels <= int(kMaxSize);
}
