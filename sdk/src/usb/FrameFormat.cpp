/*
 * Picks the pixel coding for an output size and builds the fixed bytes around the pixels. choose()
 * and colourCode() share one predicate, twoByte(), so the format and the colour code cannot
 * disagree.
 */
#include "FrameFormat.h"

namespace vexa {
namespace FrameFormat {

namespace {

bool twoByte(int width, int height, ChipJpeg chip, YuvRule yuv)
{
    return static_cast<int64_t>(width) * height > kMaxRgbPixels || yuv == YuvRule::Always
        || chip == ChipJpeg::Capable;
}

} // namespace

PixelFormat choose(int width, int height, ChipJpeg chip, YuvRule yuv, uint8_t flag)
{
    if (chip == ChipJpeg::Capable && flag != 0)
        return PixelFormat::Jpeg;
    return twoByte(width, height, chip, yuv) ? PixelFormat::Uyvy : PixelFormat::Rgb;
}

// The picture's flag plays no part: a JPEG-capable chip gets the two-byte code for JPEG and UYVY
// frames alike.
uint8_t colourCode(int width, int height, ChipJpeg chip, YuvRule yuv)
{
    return twoByte(width, height, chip, yuv) ? kColourTwoByte : kColourRgb;
}

void writeHeader(uint8_t* out, int width, int height, ChipJpeg chip)
{
    out[0] = 0xFF;
    out[1] = chip == ChipJpeg::Capable ? 0x02 : 0x00;
    out[2] = 0;
    out[3] = 0;
    out[4] = 0;
    // Width and height take 12 bits each, so values above 4095 lose their top bits: 1920 x 1080
    // (0x780, 0x438) gives 0x78, 0x04, 0x38.
    out[5] = static_cast<uint8_t>((width >> 4) & 0xFF);
    out[6] = static_cast<uint8_t>(((width & 0x0F) << 4) | ((height >> 8) & 0x0F));
    out[7] = static_cast<uint8_t>(height & 0xFF);
}

void writeTrailer(uint8_t* out, ChipJpeg chip)
{
    out[0] = 0xFF;
    out[1] = chip == ChipJpeg::Capable ? 0xC2 : 0xC0;
    for (int i = 2; i < kTrailerBytes; ++i)
        out[i] = 0;
}

int64_t rgbFrameBytes(int width, int height)
{
    return static_cast<int64_t>(width) * height * 3 + kHeaderBytes + kTrailerBytes;
}

int64_t uyvyRowBytes(int width)
{
    // Width 5 makes three groups, 12 bytes.
    return (static_cast<int64_t>(width) + 1) / 2 * 4;
}

int64_t uyvyFrameBytes(int width, int height)
{
    return uyvyRowBytes(width) * height + kHeaderBytes + kTrailerBytes;
}

} // namespace FrameFormat
} // namespace vexa
