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

// The pixels here are complemented (255 - value) with a zero alpha byte: the complement
// turns the floor average of a pair into one rounding-up average (avg(~a, ~b) = ~floor((a +
// b) / 2)), and because each chroma formula's weights add up to zero, U and V keep their
// form with the signs of the weights flipped.
//
// 76 R + 150 G + 29 B in bits 0-15 of each 32-bit pixel lane, as 65025 minus the same sum
// of the complements, modulo 2^16. 150 does not fit a signed byte weight: the pixel's own
// low word (256 G' + B') is subtracted from -28 B' + 106 G', which gives -29 B' - 150 G';
// its high word is R', hence -75 R' from the byte weights. No step saturates: -28 B' + 106
// G' lies in [-7140, 27030] and -75 R' in [-19125, 0].
__attribute__((target("avx2"))) inline __m256i lumaSum(__m256i complemented)
{
    const __m256i weights = _mm256_set1_epi32(bytes4(-28, 106, -75, 0));
    const __m256i ones = _mm256_set1_epi16(1);
    const __m256i terms = _mm256_sub_epi16(_mm256_maddubs_epi16(complemented, weights), complemented);
    return _mm256_madd_epi16(terms, ones);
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
    const __m256i colourBytes = _mm256_set1_epi32(0x00FFFFFF);
    // 65025 + 128 - (sum of complements) is the luma sum with its rounding term: -383 is
    // 65153 modulo 2^16.
    const __m256i lumaRounding = _mm256_set1_epi16(-383);
    const __m256i lumaBytes = _mm256_set1_epi32(static_cast<int32_t>(0xFF00FF00u));
    const __m256i blueRed = _mm256_set1_epi32(0x00FF00FF);
    // The chroma rounding term 0x20200 enters as the word 0x202 times 256; every weight is
    // scaled by 64, so each sum holds its result in bits 16-23 (sums below 2^18 before the
    // scaling, so nothing above).
    const __m256i roundingWord = _mm256_set1_epi32(0x02020000);
    const __m256i uBlueRed = _mm256_set1_epi32(pair16(-506 * 64, 171 * 64));
    const __m256i uGreen = _mm256_set1_epi32(pair16(335 * 64, 256 * 64));
    const __m256i vBlueRed = _mm256_set1_epi32(pair16(82 * 64, -506 * 64));
    const __m256i vGreen = _mm256_set1_epi32(pair16(424 * 64, 256 * 64));
    int x = 0;
    for (; x + kUyvyPixelsPerStep <= width; x += kUyvyPixelsPerStep) {
        const uint8_t* p = bgra + static_cast<std::size_t>(x) * 4;
        const __m256i first =
            _mm256_andnot_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), colourBytes);
        const __m256i second =
            _mm256_andnot_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)), colourBytes);
        // Left and right pixels of each pair; per 128-bit half the pairs come out as
        // 0, 1, 4, 5 and 2, 3, 6, 7.
        const __m256i left = _mm256_castps_si256(
            _mm256_shuffle_ps(_mm256_castsi256_ps(first), _mm256_castsi256_ps(second), _MM_SHUFFLE(2, 0, 2, 0)));
        const __m256i right = _mm256_castps_si256(
            _mm256_shuffle_ps(_mm256_castsi256_ps(first), _mm256_castsi256_ps(second), _MM_SHUFFLE(3, 1, 3, 1)));

        // Luma of the left pixel in byte 1, of the right one in byte 3.
        const __m256i luma = _mm256_add_epi16(
            _mm256_blend_epi16(lumaSum(left), _mm256_slli_epi32(lumaSum(right), 16), 0xAA), lumaRounding);

        // Complement of the pair's floor average, as 16-bit words (B, R) and (G, 0x202).
        const __m256i mean = _mm256_avg_epu8(left, right);
        const __m256i br = _mm256_and_si256(mean, blueRed);
        const __m256i gk = _mm256_blend_epi16(_mm256_srli_epi16(mean, 8), roundingWord, 0xAA);
        const __m256i u = _mm256_add_epi32(_mm256_madd_epi16(br, uBlueRed), _mm256_madd_epi16(gk, uGreen));
        const __m256i v = _mm256_add_epi32(_mm256_madd_epi16(br, vBlueRed), _mm256_madd_epi16(gk, vGreen));
        // U in byte 0, V in byte 2, zeros in bytes 1 and 3.
        const __m256i chroma = _mm256_blend_epi16(_mm256_srli_epi32(u, 16), v, 0xAA);

        const __m256i groups = _mm256_blendv_epi8(chroma, luma, lumaBytes);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + static_cast<std::size_t>(x) * 2),
                            _mm256_permute4x64_epi64(groups, _MM_SHUFFLE(3, 1, 2, 0)));
    }
    return x;
}

} // namespace PixelRowsAvx2
} // namespace vexa
