#pragma once

// Whole-pixel sizes from stored doubles. Theme files come from a server: a width of 1e300
// or NaN must neither make the conversion undefined nor ask a widget for gigabytes.
// Pure functions; any thread.
class PixelSize
{
public:
    // Larger than any panel the program drives, and than the editors' own limits.
    static constexpr int kMaxSide = 8192;

    // v truncated toward zero into 0..kMaxSide; NaN gives 0.
    static int fromDouble(double v);
    // A position: v truncated toward zero into int's range; NaN gives 0.
    static int position(double v);
};
