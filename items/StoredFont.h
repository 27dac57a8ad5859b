#pragma once

class QFont;

// Fonts read from theme files and item records. Qt takes any size a stream carries, and
// a font of 1e300 points would have the painter rasterise glyphs without end: a stored
// font is used only when its size is one a person could have chosen.
// Pure functions; any thread.
class StoredFont
{
public:
    static constexpr double kMaxSize = 1000.0;

    // A point size in (0, kMaxSize] or a pixel size in 1..kMaxSize.
    static bool isUsable(const QFont& font);
};
