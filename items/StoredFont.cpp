/*
 * Judges a font by its stretch and spacing first, then by whichever of point or pixel size it was
 * given.
 */
#include "StoredFont.h"

#include <QFont>

#include <cmath>

namespace {

bool spacingUsable(const QFont& font)
{
    const double letters = font.letterSpacing();
    const double words = font.wordSpacing();
    // The spacing type sets the unit: -5 passes as pixels but fails as a percentage.
    const bool lettersUsable = font.letterSpacingType() == QFont::PercentageSpacing
                                   ? letters >= 0.0 && letters <= StoredFont::kMaxSpacingPercent
                                   : std::fabs(letters) <= StoredFont::kMaxSize;
    return std::isfinite(letters) && std::isfinite(words) && lettersUsable && std::fabs(words) <= StoredFont::kMaxSize;
}

} // namespace

bool StoredFont::isUsable(const QFont& font)
{
    if (font.stretch() < 0 || font.stretch() > kMaxStretch || !spacingUsable(font))
        return false;
    const double points = font.pointSizeF();
    // A font sized in pixels reports -1 points, and only then is its pixel size tested.
    if (points != -1.0)
        return std::isfinite(points) && points > 0.0 && points <= kMaxSize;
    const int pixels = font.pixelSize();
    return pixels >= 1 && pixels <= int(kMaxSize);
}
