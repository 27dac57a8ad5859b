#pragma once
// The frame stream's pixel rows with AVX2, for processors that have it (PixelRows chooses at
// run time). Each function converts as many whole groups of pixels as it can without
// writing past width pixels' output and returns how many pixels it did; the caller
// converts the rest. Same results as the portable rows, byte for byte. Pure; any thread.
#include <cstdint>

namespace vexa {
namespace PixelRowsAvx2 {

// BGRA to blue, green, red, 0xFF sent as 0xFE.
int bgraToRgb(const uint8_t* bgra, uint8_t* out, int width);

// BGRA to U, Y0, V, Y1 per pair of pixels; returns an even count.
int bgraToUyvy(const uint8_t* bgra, uint8_t* out, int width);

} // namespace PixelRowsAvx2
} // namespace vexa
