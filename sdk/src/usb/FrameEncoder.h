#pragma once
// Turns a host picture (32-bit BGRA) into one frame for the chip at the device's output
// size: scaled first when the sizes differ (nearest pixel), then JPEG, UYVY or RGB with the
// 8-byte header and trailer. Runs on the host thread inside SendPicture, under the frame
// pool's lock; keeps its scaling buffer and JPEG compressor between frames.
#include "FrameFormat.h"
#include "JpegEncoder.h"

#include <cstdint>
#include <vector>

namespace vexa {

class FrameEncoder {
public:
    static constexpr int kMaxSourceSide = 32768;

    FrameEncoder(ChipJpeg chip, YuvRule yuv);

    // Writes the frame into buffer (capacity bytes) and returns its length; 0 means no
    // frame (bad picture, or a frame that would not fit). lastError() names the reason.
    int encode(const uint8_t* pixels, int srcWidth, int srcHeight, int outWidth, int outHeight, uint8_t* buffer,
               int capacity, uint8_t flag);

    const char* lastError() const { return m_lastError; }
    const JpegEncoder& jpeg() const { return m_jpeg; }

private:
    int encodeRgb(const uint8_t* bgra, int width, int height, uint8_t* buffer, int capacity);
    int encodeUyvy(const uint8_t* bgra, int width, int height, uint8_t* buffer, int capacity);
    int encodeJpeg(const uint8_t* bgra, int width, int height, uint8_t* buffer, int capacity);

    ChipJpeg m_chip;
    YuvRule m_yuv;
    std::vector<uint8_t> m_scaled;
    JpegEncoder m_jpeg;
    const char* m_lastError = "";
};

} // namespace vexa
