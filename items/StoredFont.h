#pragma once

class QFont;

// Fonts read from theme files and item records. Qt takes any size a stream carries, and
// a font of 1e300 points would have the painter rasterise glyphs without end: a stored
// font is used only when its size, stretch and spacing are ones a person could have chosen
// (a letter spacing of a million pixels makes a label wider than any canvas can paint).
// Pure functions; any thread.
class StoredFont
{
public:
    static constexpr double kMaxSize = 1000.0;
    // Qt's own range of stretch factors (0 is "any").
    static constexpr int kMaxStretch = 4000;
    // Percentage letter spacing at most this; absolute letter and word spacing within
    // plus or minus kMaxSize pixels.
    static constexpr double kMaxSpacingPercent = 1000.0;

    // A point size in (0, kMaxSize] or a pixel size in 1..kMaxSize, with a stretch and
    // spacings within the bounds above.
    static bool isUsable(const QFont& font);
};
