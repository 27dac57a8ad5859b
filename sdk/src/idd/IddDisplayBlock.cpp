/*
 * Decodes fields of a display block from its raw bytes on each call, with no cached state. Both
 * the mode count and the row index are bounded to the table, so a wrong count from the driver
 * cannot lead a reader past the rows.
 */
#include "idd/IddDisplayBlock.h"

#include <algorithm>

namespace vexa {

namespace {

constexpr int kModeCountOffset = 2;
constexpr int kModesOffset = 4;
constexpr int kModeBytes = 12;
// The mode table ends where this field begins: 4 + 20 x 12 = 244.
constexpr int kCurrentWidthOffset = 244;
constexpr int kCurrentHeightOffset = 248;
constexpr int kCurrentRefreshOffset = 252;

int readInt(const uint8_t* bytes)
{
    // Widening to uint32_t before shifting keeps a top byte of 0x80 or more from being shifted
    // into the sign bit of an int.
    const uint32_t value = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8)
                           | (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return static_cast<int>(value);
}

} // namespace

uint16_t IddDisplayBlock::rawModeCount() const
{
    return static_cast<uint16_t>(bytes[kModeCountOffset] | (bytes[kModeCountOffset + 1] << 8));
}

int IddDisplayBlock::modeCount() const
{
    return std::min(static_cast<int>(rawModeCount()), kMaxModes);
}

DisplayMode IddDisplayBlock::mode(int i) const
{
    // An index of -1 reads row 0, and 25 reads row 19, at bytes 232 to 243.
    const uint8_t* row = bytes + kModesOffset + kModeBytes * std::clamp(i, 0, kMaxModes - 1);
    return DisplayMode { readInt(row), readInt(row + 4), readInt(row + 8) };
}

int IddDisplayBlock::currentWidth() const
{
    return readInt(bytes + kCurrentWidthOffset);
}

int IddDisplayBlock::currentHeight() const
{
    return readInt(bytes + kCurrentHeightOffset);
}

int IddDisplayBlock::currentRefreshHz() const
{
    return readInt(bytes + kCurrentRefreshOffset);
}

} // namespace vexa
