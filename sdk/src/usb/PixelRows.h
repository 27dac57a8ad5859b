#pragma once
// Pixel conversions of the frame stream from 32-bit BGRA pictures: three-byte RGB rows
// (blue, green, red; 0xFF sent as 0xFE, which the chip reserves for frame marks) and
// two-byte UYVY rows with full-range BT.601 values. Integer arithmetic, exact against the
// formulas below; AVX2 where the processor has it (chosen once, at the first call), plain
// code elsewhere. Pure; any thread.
#include <cstdint>

namespace vexa {
namespace PixelRows {

enum class Kernel { Portable, Avx2 };

// The kernel the rows use on this processor.
Kernel bestKernel();
bool kernelAvailable(Kernel kernel);

// width pixels of one BGRA row into width x 3 bytes.
void bgraToRgbRow(const uint8_t* bgra, uint8_t* out, int width);

// width pixels of one BGRA row into ((width + 1) / 2) x 4 bytes: U, Y0, V, Y1 per pair, the
// colour of a pair from its averaged components; an odd last pixel gives U, Y, V, 0.
void bgraToUyvyRow(const uint8_t* bgra, uint8_t* out, int width);

// The same with a given kernel, which must be available.
void bgraToRgbRow(Kernel kernel, const uint8_t* bgra, uint8_t* out, int width);
void bgraToUyvyRow(Kernel kernel, const uint8_t* bgra, uint8_t* out, int width);

// The formulas, one value at a time (the reference the row code must match).
uint8_t lumaOf(int r, int g, int b);
uint8_t blueDifferenceOf(int r, int g, int b);
uint8_t redDifferenceOf(int r, int g, int b);

} // namespace PixelRows
} // namespace vexa
