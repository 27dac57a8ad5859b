#pragma once
// What a frame on the bulk pipe looks like: the format chosen for an output size, the
// 8-byte header and trailer around RGB and UYVY pixel data, and the colour code that tells
// the chip which pixel size to expect. Pure; any thread.
#include <cstdint>

namespace vexa {

enum class PixelFormat { Rgb, Uyvy, Jpeg };
enum class ChipJpeg { NotCapable, Capable };
enum class YuvRule { BySize, Always };

namespace FrameFormat {

constexpr int kHeaderBytes = 8;
constexpr int kTrailerBytes = 8;
// 1280 x 720: the largest output sent as three-byte RGB.
constexpr int64_t kMaxRgbPixels = 921600;
constexpr uint8_t kColourRgb = 0x11;
constexpr uint8_t kColourTwoByte = 0x22;

// flag: the host picture's flag; nonzero asks for JPEG on a chip that takes it.
PixelFormat choose(int width, int height, ChipJpeg chip, YuvRule yuv, uint8_t flag);
uint8_t colourCode(int width, int height, ChipJpeg chip, YuvRule yuv);

void writeHeader(uint8_t* out, int width, int height, ChipJpeg chip);
void writeTrailer(uint8_t* out, ChipJpeg chip);

// Bytes of a whole RGB or UYVY frame, header and trailer included, in 64 bits. An odd
// width ends each UYVY row with a whole four-byte group.
int64_t rgbFrameBytes(int width, int height);
int64_t uyvyRowBytes(int width);
int64_t uyvyFrameBytes(int width, int height);

} // namespace FrameFormat
} // namespace vexa
