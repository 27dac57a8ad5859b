#pragma once

class QTransform;

// Whether painting through a transform keeps pixels whole: a picture drawn through one
// that only shifts by whole pixels lands as a plain copy of its pixels, with nothing
// scaled, turned or blended at the edges. Pure function; any thread.
class PixelGrid
{
public:
    static bool isWholePixelShift(const QTransform& transform);
};
