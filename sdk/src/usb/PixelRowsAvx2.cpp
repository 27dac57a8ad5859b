#include "PixelRowsAvx2.h"

#include <immintrin.h>

// Compiled for every x86-64 processor: only these functions are built for AVX2, and
// PixelRows calls them only after asking the processor.
namespace vexa {
namespace PixelRowsAvx2 {

namespace {

constexpr int kRgbPixelsPerStep = 8;
constexpr int kUyvyPixelsPerStep = 16;

// Two 16-bit multipliers side by side, for _mm256_madd_epi16.
constexpr int32_t pair16(int low, int high)
{
    return static_cast<int32_t>((static_cast<uint32_t>(high) << 16) | (static_cast<uint32_t>(low) & 0xFFFF));
}

// Four signed byte multipliers per pixel (B, G, R, A), for _mm256_maddubs_epi16.
constexpr int32_t bytes4(int b, int g, int r, int a)
{
    return static_cast<int32_t>((static_cast<uint32_t>(a & 0xFF) << 24) | (static_cast<uint32_t>(r & 0xFF) << 16)
                                | (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF));
}

// (76 R + 150 G + 29 B + 128) in bits 0-15 of each 32-bit pixel lane (bits 8-15 are the
// luma). 150 G does not fit a signed byte multiplier, so it is 256 G (the pixel's own
// G byte above its B byte, as a 16-bit word) minus 106 G. No step saturates: 28 B - 106 G
// lies in [-27030, 7140], 76 R is at most 19380, and the sums wrap only above bit 15.
__attribute__((target("avx2"))) inline __m256i lumaTimes256(__m256i pixels)
{
    const __m256i weights = _mm256_set1_epi32(bytes4(28, -106, 76, 0));
    const __m256i lowWord = _mm256_set1_epi32(0x0000FFFF);
    const __m256i ones = _mm256_set1_epi16(1);
    const __m256i rounding = _mm256_set1_epi32(128);
    const __m256i terms = _mm256_add_epi16(_mm256_maddubs_epi16(pixels, weights), _mm256_and_si256(pixels, lowWord));
    return _mm256_add_epi32(_mm256_madd_epi16(terms, ones), rounding);
}

} // namespace

__attribute__((target("avx2"))) int bgraToRgb(const uint8_t* bgra, uint8_t* out, int width)
{
    // Per 128-bit half: the first three bytes of each pixel to the front, then the two
    // halves' 12 bytes side by side.
    const __m256i dropAlpha = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1, //
                                               0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
    const __m256i notFull = _mm256_set1_epi8(static_cast<char>(0xFE));
    int x = 0;
    // Each step stores 32 bytes of which 24 are its own; the next step overwrites the
    // rest, so the loop stops while 32 bytes of output room remain.
    for (; (x + kRgbPixelsPerStep) * 3 + 8 <= width * 3; x += kRgbPixelsPerStep) {
        __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bgra + static_cast<std::size_t>(x) * 4));
        v = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(v, dropAlpha), join);
        v = _mm256_min_epu8(v, notFull);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + static_cast<std::size_t>(x) * 3), v);
    }
    return x;
}

__attribute__((target("avx2"))) int bgraToUyvy(const uint8_t* bgra, uint8_t* out, int width)
{
    const __m256i lowBits = _mm256_set1_epi8(1);
    const __m256i blueRed = _mm256_set1_epi32(0x00FF00FF);
    // The rounding term 0x20200 enters as the word 0x202 times 256.
    const __m256i roundingWord = _mm256_set1_epi32(0x02020000);
    const __m256i uBlueRed = _mm256_set1_epi32(pair16(506, -171));
    const __m256i uGreen = _mm256_set1_epi32(pair16(-335, 256));
    const __m256i vBlueRed = _mm256_set1_epi32(pair16(-82, 506));
    const __m256i vGreen = _mm256_set1_epi32(pair16(-424, 256));
    const __m256i lumaByte = _mm256_set1_epi32(0x0000FF00);
    const __m256i vByte = _mm256_set1_epi32(0x00FF0000);
    int x = 0;
    for (; x + kUyvyPixelsPerStep <= width; x += kUyvyPixelsPerStep) {
        const uint8_t* p = bgra + static_cast<std::size_t>(x) * 4;
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        // Left and right pixels of each pair; per 128-bit half the pairs come out as
        // 0, 1, 4, 5 and 2, 3, 6, 7.
        const __m256i left = _mm256_castps_si256(
            _mm256_shuffle_ps(_mm256_castsi256_ps(first), _mm256_castsi256_ps(second), _MM_SHUFFLE(2, 0, 2, 0)));
        const __m256i right = _mm256_castps_si256(
            _mm256_shuffle_ps(_mm256_castsi256_ps(first), _mm256_castsi256_ps(second), _MM_SHUFFLE(3, 1, 3, 1)));

        const __m256i leftLuma = _mm256_and_si256(lumaTimes256(left), lumaByte);
        const __m256i rightLuma = _mm256_slli_epi32(_mm256_and_si256(lumaTimes256(right), lumaByte), 16);

        // The pair's components averaged, rounding down.
        const __m256i mean = _mm256_sub_epi8(_mm256_avg_epu8(left, right),
                                             _mm256_and_si256(_mm256_xor_si256(left, right), lowBits));
        const __m256i br = _mm256_and_si256(mean, blueRed);
        const __m256i gk = _mm256_blend_epi16(_mm256_srli_epi16(mean, 8), roundingWord, 0xAA);
        // Both sums lie in [2554, 260614]: positive, under 2^18.
        const __m256i u = _mm256_srli_epi32(
            _mm256_add_epi32(_mm256_madd_epi16(br, uBlueRed), _mm256_madd_epi16(gk, uGreen)), 10);
        const __m256i v = _mm256_and_si256(
            _mm256_slli_epi32(_mm256_add_epi32(_mm256_madd_epi16(br, vBlueRed), _mm256_madd_epi16(gk, vGreen)), 6),
            vByte);

        const __m256i groups = _mm256_or_si256(_mm256_or_si256(u, v), _mm256_or_si256(leftLuma, rightLuma));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + static_cast<std::size_t>(x) * 2),
                            _mm256_permute4x64_epi64(groups, _MM_SHUFFLE(3, 1, 2, 0)));
    }
    return x;
}

} // namespace PixelRowsAvx2
} // namespace vexa
