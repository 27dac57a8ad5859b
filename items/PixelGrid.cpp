/*
 * Accepts the identity or a pure translation whose two offsets are whole numbers.
 */
#include "PixelGrid.h"

#include <QTransform>

#include <cmath>

bool PixelGrid::isWholePixelShift(const QTransform& transform)
{
    // Infinity equals its own rounding, so only the finite test turns it away.
    return transform.type() <= QTransform::TxTranslate && std::isfinite(transform.dx())
        && std::isfinite(transform.dy()) && transform.dx() == std::round(transform.dx())
        && transform.dy() == std::round(transform.dy());
}
