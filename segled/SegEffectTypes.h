#pragma once

#include <array>

// Plain values that go into and come out of SegEffectEngine.

struct SegRgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const SegRgb& a, const SegRgb& b)
    {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    }
    friend bool operator!=(const SegRgb& a, const SegRgb& b) { return !(a == b); }
};

// The four effect values the engine reads (the editor's source and wheel angle do not
// change the light).
struct SegEffectParams
{
    int type = 0;          // LedEffectMode
    int onoff = 1;         // any value above 0 means on
    int color = 0xFF0000;  // red bits 16-23, green 8-15, blue 0-7; the top byte is ignored
    int light = 100;       // percent, 0..100
};

// What one effect step shows: one colour (static, breath, gradient, temperature linkage)
// or the four rainbow slots. Colours are already scaled by brightness and on/off.
struct SegEffectOutput
{
    int type = 0;
    int colourCount = 1;                    // 1, or 4 for the rainbow
    std::array<SegRgb, 4> colours{};        // [0] alone unless colourCount is 4
    // Rainbow: which slots are running after this step. A display that mirrors the device
    // leaves the parts of a stopped slot as they were.
    std::array<bool, 4> slotRunning{};
};
