// The pixel rows of every kernel this processor runs, against the formulas: every width up
// to a few vector steps (so each tail length is met), values at the edges of every channel,
// and not one byte written past the row.
#include "PixelRows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vexa {
namespace {

constexpr uint8_t kGuard = 0xA5;
constexpr int kGuardBytes = 64;

std::vector<PixelRows::Kernel> availableKernels()
{
    std::vector<PixelRows::Kernel> kernels;
    for (PixelRows::Kernel k : {PixelRows::Kernel::Portable, PixelRows::Kernel::Avx2}) {
        if (PixelRows::kernelAvailable(k))
            kernels.push_back(k);
    }
    return kernels;
}

const char* nameOf(PixelRows::Kernel kernel)
{
    return kernel == PixelRows::Kernel::Avx2 ? "avx2" : "portable";
}

std::vector<uint8_t> expectedRgb(const std::vector<uint8_t>& bgra, int width)
{
    std::vector<uint8_t> out;
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c) {
            const uint8_t v = bgra[static_cast<std::size_t>(x) * 4 + c];
            out.push_back(v == 0xFF ? 0xFE : v);
        }
    return out;
}

int luma(int r, int g, int b)
{
    return (76 * r + 150 * g + 29 * b + 128) >> 8;
}

std::vector<uint8_t> expectedUyvy(const std::vector<uint8_t>& bgra, int width)
{
    std::vector<uint8_t> out;
    for (int x = 0; x < width; x += 2) {
        const uint8_t* p0 = &bgra[static_cast<std::size_t>(x) * 4];
        const uint8_t* p1 = x + 1 < width ? p0 + 4 : p0;
        const int b = (p0[0] + p1[0]) / 2, g = (p0[1] + p1[1]) / 2, r = (p0[2] + p1[2]) / 2;
        out.push_back(static_cast<uint8_t>((506 * b - 335 * g - 171 * r + 0x20200) >> 10));
        out.push_back(static_cast<uint8_t>(luma(p0[2], p0[1], p0[0])));
        out.push_back(static_cast<uint8_t>((506 * r - 424 * g - 82 * b + 0x20200) >> 10));
        out.push_back(x + 1 < width ? static_cast<uint8_t>(luma(p1[2], p1[1], p1[0])) : 0);
    }
    return out;
}

// Converts with the kernel into a buffer with guard bytes behind the row; checks the guard.
std::vector<uint8_t> convert(PixelRows::Kernel kernel, bool uyvy, const std::vector<uint8_t>& bgra, int width)
{
    const std::size_t bytes = uyvy ? static_cast<std::size_t>((width + 1) / 2) * 4 : static_cast<std::size_t>(width) * 3;
    std::vector<uint8_t> out(bytes + kGuardBytes, kGuard);
    if (uyvy)
        PixelRows::bgraToUyvyRow(kernel, bgra.data(), out.data(), width);
    else
        PixelRows::bgraToRgbRow(kernel, bgra.data(), out.data(), width);
    for (std::size_t i = bytes; i < out.size(); ++i)
        EXPECT_EQ(out[i], kGuard) << nameOf(kernel) << (uyvy ? " uyvy" : " rgb") << " wrote past width " << width;
    out.resize(bytes);
    return out;
}

TEST(PixelRows, EveryWidthMatchesTheFormulas)
{
    std::mt19937 random(7);
    for (PixelRows::Kernel kernel : availableKernels()) {
        for (int width = 1; width <= 70; ++width) {
            std::vector<uint8_t> bgra(static_cast<std::size_t>(width) * 4);
            for (uint8_t& b : bgra)
                b = static_cast<uint8_t>(random() % 3 == 0 ? 0xFF : random());
            EXPECT_EQ(convert(kernel, false, bgra, width), expectedRgb(bgra, width)) << nameOf(kernel) << " " << width;
            EXPECT_EQ(convert(kernel, true, bgra, width), expectedUyvy(bgra, width)) << nameOf(kernel) << " " << width;
        }
    }
}

// Every pair of pixels whose channels take the values where sums wrap or round: the
// arithmetic of the vector kernels must hold at all of them.
TEST(PixelRows, EdgeValuesOfEveryChannel)
{
    const uint8_t edges[] = {0, 1, 2, 127, 128, 129, 253, 254, 255};
    std::vector<uint8_t> bgra;
    for (uint8_t b0 : edges)
        for (uint8_t g0 : edges)
            for (uint8_t r0 : edges)
                for (uint8_t b1 : {uint8_t(0), uint8_t(1), uint8_t(254), uint8_t(255)})
                    for (uint8_t g1 : {uint8_t(0), uint8_t(1), uint8_t(254), uint8_t(255)})
                        for (uint8_t r1 : {uint8_t(0), uint8_t(1), uint8_t(254), uint8_t(255)}) {
                            const uint8_t pair[8] = {b0, g0, r0, 0xFF, b1, g1, r1, 0x00};
                            bgra.insert(bgra.end(), pair, pair + 8);
                        }
    const int width = static_cast<int>(bgra.size() / 4);
    for (PixelRows::Kernel kernel : availableKernels()) {
        EXPECT_EQ(convert(kernel, true, bgra, width), expectedUyvy(bgra, width)) << nameOf(kernel);
        EXPECT_EQ(convert(kernel, false, bgra, width), expectedRgb(bgra, width)) << nameOf(kernel);
    }
}

} // namespace
} // namespace vexa
