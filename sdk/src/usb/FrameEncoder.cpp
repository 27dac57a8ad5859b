/*
 * Converts one picture into the bytes of a frame, in a buffer the caller owns. encode checks the
 * sizes, scales into m_scaled if needed, lets FrameFormat choose the pixel format and hands over
 * to one of three writers. Each writer returns the frame length, or 0 after setting m_lastError.
 * m_scaled, m_jpeg and m_lastError are shared by successive calls, so calls on one encoder must
 * not overlap.
 */
#include "FrameEncoder.h"

#include "PixelRows.h"

#include <libyuv/scale_argb.h>

#include <cstring>
#include <new>

namespace vexa {

FrameEncoder::FrameEncoder(ChipJpeg chip, YuvRule yuv)
    : m_chip(chip)
    , m_yuv(yuv)
{
}

int FrameEncoder::encode(const uint8_t* pixels, int srcWidth, int srcHeight, int outWidth, int outHeight,
                         uint8_t* buffer, int capacity, uint8_t flag)
{
    // Clearing this first means that a reason left by an earlier frame is not reported for this
    // one.
    m_lastError = "";
    if (!pixels || !buffer || srcWidth <= 0 || srcHeight <= 0 || srcWidth > kMaxSourceSide
        || srcHeight > kMaxSourceSide || outWidth <= 0 || outHeight <= 0 || outWidth > 4095 || outHeight > 4095) {
        // The header carries 12-bit sizes; a picture that cannot be read or scaled has no
        // defined content, so nothing is sent for it.
        m_lastError = "bad picture";
        return 0;
    }
    // When the sizes match, the caller's pixels are read directly, without a copy.
    const uint8_t* source = pixels;
    if (srcWidth != outWidth || srcHeight != outHeight) {
        try {
            // The product is computed as size_t; the size limits above hold it to 4095 * 4095 * 4,
            // about 67 million bytes.
            m_scaled.resize(static_cast<std::size_t>(outWidth) * 4 * static_cast<std::size_t>(outHeight));
        } catch (const std::bad_alloc&) {
            m_lastError = "no memory for the scaled picture";
            return 0;
        }
        if (libyuv::ARGBScale(pixels, srcWidth * 4, srcWidth, srcHeight, m_scaled.data(), outWidth * 4, outWidth,
                              outHeight, libyuv::kFilterNone)
            != 0) {
            m_lastError = "scaling failed";
            return 0;
        }
        source = m_scaled.data();
    }
    switch (FrameFormat::choose(outWidth, outHeight, m_chip, m_yuv, flag)) {
    case PixelFormat::Jpeg:
        return encodeJpeg(source, outWidth, outHeight, buffer, capacity);
    case PixelFormat::Uyvy:
        return encodeUyvy(source, outWidth, outHeight, buffer, capacity);
    case PixelFormat::Rgb:
        break;
    }
    return encodeRgb(source, outWidth, outHeight, buffer, capacity);
}

int FrameEncoder::encodeRgb(const uint8_t* bgra, int width, int height, uint8_t* buffer, int capacity)
{
    const int64_t needed = FrameFormat::rgbFrameBytes(width, height);
    // Checked before the first write, so a frame that does not fit leaves the buffer untouched.
    if (needed > capacity) {
        m_lastError = "data exceed the buffer limitation!!!!";
        return 0;
    }
    // Rows are packed on both sides: one run over the whole picture.
    PixelRows::bgraToRgbRow(bgra, buffer + FrameFormat::kHeaderBytes, width * height);
    FrameFormat::writeHeader(buffer, width, height, m_chip);
    FrameFormat::writeTrailer(buffer + needed - FrameFormat::kTrailerBytes, m_chip);
    return static_cast<int>(needed);
}

int FrameEncoder::encodeUyvy(const uint8_t* bgra, int width, int height, uint8_t* buffer, int capacity)
{
    const int64_t needed = FrameFormat::uyvyFrameBytes(width, height);
    if (needed > capacity) {
        m_lastError = "data exceed the buffer limitation!!!!";
        return 0;
    }
    uint8_t* pixels = buffer + FrameFormat::kHeaderBytes;
    const std::size_t rowBytes = static_cast<std::size_t>(FrameFormat::uyvyRowBytes(width));
    // UYVY stores pixels in pairs. With an odd width, a single run would pair the last pixel of a
    // row with the first of the next, so each row is converted alone and placed by its own stride.
    if (!(width & 1)) {
        // Packed rows on both sides: one run over the whole picture.
        PixelRows::bgraToUyvyRow(bgra, pixels, width * height);
    } else {
        for (int y = 0; y < height; ++y)
            PixelRows::bgraToUyvyRow(bgra + static_cast<std::size_t>(y) * width * 4, pixels + y * rowBytes, width);
    }
    FrameFormat::writeHeader(buffer, width, height, m_chip);
    FrameFormat::writeTrailer(buffer + needed - FrameFormat::kTrailerBytes, m_chip);
    return static_cast<int>(needed);
}

int FrameEncoder::encodeJpeg(const uint8_t* bgra, int width, int height, uint8_t* buffer, int capacity)
{
    // Rounds up to a multiple of 8: 1050 becomes 1056, while 1080 stays.
    const int codedHeight = (height + 7) & ~7;
    // Room for the zero bytes that pad the JPEG to a multiple of 4.
    const int room = capacity & ~3;
    const int size = m_jpeg.compress(bgra, width, height, width * 4, codedHeight, buffer, room);
    if (size <= 0) {
        m_lastError = "jpeg compression failed";
        return 0;
    }
    // A size of 997 becomes 1000 with three zero bytes. Since room is itself a multiple of 4, the
    // padding cannot pass the end of the buffer as long as size is within room. Unlike the other
    // two writers, this one adds no header or trailer.
    const int aligned = (size + 3) & ~3;
    std::memset(buffer + size, 0, static_cast<std::size_t>(aligned - size));
    return aligned;
}

} // namespace vexa
