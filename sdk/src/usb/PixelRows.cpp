/*
 * Converts BGRA rows to the two raw pixel layouts. A row function lets the AVX2 kernel do as many
 * leading pixels as it can, then hands the rest to the portable code, which does the whole row
 * when AVX2 is not used. Both kernels must give identical bytes, so a change to a formula or to
 * the rounding has to be made in the single-value functions, the portable rows and the AVX2 rows
 * together.
 */
#include "PixelRows.h"

#include "PixelRowsAvx2.h"

#include <cstring>

namespace vexa {
namespace PixelRows {

uint8_t lumaOf(int r, int g, int b)
{
    // The weights add up to 255, so white gives 65153 >> 8 = 254 and the result never reaches
    // 0xFF.
    return static_cast<uint8_t>((76 * r + 150 * g + 29 * b + 128) >> 8);
}

uint8_t blueDifferenceOf(int r, int g, int b)
{
    // The weights add up to zero, so any grey gives 0x20200 >> 10 = 128. The offset keeps the sum
    // positive: results run from 2 to 254.
    return static_cast<uint8_t>((506 * b - 335 * g - 171 * r + 0x20200) >> 10);
}

uint8_t redDifferenceOf(int r, int g, int b)
{
    return static_cast<uint8_t>((506 * r - 424 * g - 82 * b + 0x20200) >> 10);
}

namespace {

// Bytes of value 0xFF in a 64-bit word become 0xFE; the others stay.
inline uint64_t dropFullBytes(uint64_t v)
{
    const uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const uint64_t inverted = ~v;
    // 0x80 in each byte of `inverted` that is zero, i.e. each byte of v that is 0xFF.
    const uint64_t zero = ~(((inverted & low7) + low7) | inverted | low7);
    // Subtracts 1 from the marked bytes only; they hold 0xFF, so no borrow reaches a neighbour.
    return v - (zero >> 7);
}

inline uint64_t load64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void store64(uint8_t* p, uint64_t v)
{
    std::memcpy(p, &v, sizeof v);
}

void portableRgbRow(const uint8_t* bgra, uint8_t* out, int width)
{
    int x = 0;
    // Four pixels (16 bytes) into twelve: three 64-bit stores that overlap the next group's
    // first bytes, so the loop stops while at least 16 output bytes remain writable.
    for (; x + 4 <= width - 2; x += 4) {
        const uint64_t p01 = load64(bgra + static_cast<std::size_t>(x) * 4);
        const uint64_t p23 = load64(bgra + static_cast<std::size_t>(x) * 4 + 8);
        // Relies on little-endian loads: pixel 0 lands in bits 0-23, pixel 1 in 24-47, and the
        // first two bytes of pixel 2 in 48-63. rgb1 starts with the third byte of pixel 2,
        // followed by pixel 3.
        const uint64_t rgb0 = (p01 & 0xFFFFFFULL) | ((p01 >> 8) & 0xFFFFFF000000ULL) | (p23 << 48);
        const uint64_t rgb1 = ((p23 >> 16) & 0xFFULL) | ((p23 >> 24) & 0xFFFFFF00ULL);
        store64(out + static_cast<std::size_t>(x) * 3, dropFullBytes(rgb0));
        store64(out + static_cast<std::size_t>(x) * 3 + 8, dropFullBytes(rgb1));
    }
    for (; x < width; ++x) {
        const uint8_t* p = bgra + static_cast<std::size_t>(x) * 4;
        uint8_t* o = out + static_cast<std::size_t>(x) * 3;
        o[0] = p[0] == 0xFF ? 0xFE : p[0];
        o[1] = p[1] == 0xFF ? 0xFE : p[1];
        o[2] = p[2] == 0xFF ? 0xFE : p[2];
    }
}

void portableUyvyRow(const uint8_t* bgra, uint8_t* out, int width)
{
    const int pairs = width / 2;
    for (int i = 0; i < pairs; ++i) {
        const uint8_t* p = bgra + static_cast<std::size_t>(i) * 8;
        const int b0 = p[0], g0 = p[1], r0 = p[2];
        const int b1 = p[4], g1 = p[5], r1 = p[6];
        // Averages round down before the colour formulas, while each pixel keeps its own luma.
        // Full blue beside black gives b = 127 and the bytes 191, 29, 118, 0.
        const int b = (b0 + b1) >> 1;
        const int g = (g0 + g1) >> 1;
        const int r = (r0 + r1) >> 1;
        uint8_t* o = out + static_cast<std::size_t>(i) * 4;
        o[0] = static_cast<uint8_t>((506 * b - 335 * g - 171 * r + 0x20200) >> 10);
        o[1] = static_cast<uint8_t>((76 * r0 + 150 * g0 + 29 * b0 + 128) >> 8);
        o[2] = static_cast<uint8_t>((506 * r - 424 * g - 82 * b + 0x20200) >> 10);
        o[3] = static_cast<uint8_t>((76 * r1 + 150 * g1 + 29 * b1 + 128) >> 8);
    }
    if (width & 1) {
        const uint8_t* p = bgra + static_cast<std::size_t>(pairs) * 8;
        uint8_t* o = out + static_cast<std::size_t>(pairs) * 4;
        o[0] = blueDifferenceOf(p[2], p[1], p[0]);
        o[1] = lumaOf(p[2], p[1], p[0]);
        o[2] = redDifferenceOf(p[2], p[1], p[0]);
        o[3] = 0;
    }
}

bool cpuHasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

} // namespace

Kernel bestKernel()
{
    // A function-local static: the processor is asked once, even when threads race on the first
    // call.
    static const Kernel best = cpuHasAvx2() ? Kernel::Avx2 : Kernel::Portable;
    return best;
}

bool kernelAvailable(Kernel kernel)
{
    return kernel == Kernel::Portable || bestKernel() == Kernel::Avx2;
}

void bgraToRgbRow(Kernel kernel, const uint8_t* bgra, uint8_t* out, int width)
{
    // At width 1920 the AVX2 loop stops after 1912 pixels to keep its 32-byte stores inside the
    // row; the last 8 are done below.
    const int done = kernel == Kernel::Avx2 ? PixelRowsAvx2::bgraToRgb(bgra, out, width) : 0;
    portableRgbRow(bgra + static_cast<std::size_t>(done) * 4, out + static_cast<std::size_t>(done) * 3, width - done);
}

void bgraToUyvyRow(Kernel kernel, const uint8_t* bgra, uint8_t* out, int width)
{
    // The AVX2 count is a multiple of 16, so no pair is split and done * 2 is the exact output
    // offset: width 1366 leaves 6 pixels, three pairs.
    const int done = kernel == Kernel::Avx2 ? PixelRowsAvx2::bgraToUyvy(bgra, out, width) : 0;
    portableUyvyRow(bgra + static_cast<std::size_t>(done) * 4, out + static_cast<std::size_t>(done) * 2, width - done);
}

void bgraToRgbRow(const uint8_t* bgra, uint8_t* out, int width)
{
    bgraToRgbRow(bestKernel(), bgra, out, width);
}

void bgraToUyvyRow(const uint8_t* bgra, uint8_t* out, int width)
{
    bgraToUyvyRow(bestKernel(), bgra, out, width);
}

} // namespace PixelRows
} // namespace vexa
