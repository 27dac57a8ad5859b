#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Frames reach the encoders as 32-bit pixels in memory order blue, green, red, alpha
// (QImage's RGB32 and ARGB32 formats on a little-endian machine).
inline bool isBgra32Format(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied;
}

// Gives a reused output buffer room for bytes once; reserve() also keeps the storage when
// the array is later resized to 0, so the next frames do not allocate.
inline void reserveOutput(QByteArray& encoded, int bytes)
{
    if (encoded.capacity() < bytes)
        encoded.reserve(bytes);
}

enum class EncodeResult
{
    Encoded,      // the encoded bytes are in the output
    FrameDropped, // the frame could not be taken at all; nothing is sent for it
    Failed,       // logged; whatever the output holds is sent
};

// One codec of the transport: turns a 32-bit frame (bytes blue, green, red, alpha) of
// frameSize() into the bytes of one frame packet. Made on the GUI thread (when the panel
// size becomes known); encode() runs on the transport thread; both under the transport's
// encoder mutex. The output buffer is reused from frame to frame.
class FrameEncoder
{
public:
    virtual ~FrameEncoder() = default;

    virtual QSize frameSize() const = 0;

    // Replaces the contents of encoded with this frame's bytes. The frame must be of
    // frameSize(); others are refused with FrameDropped.
    virtual EncodeResult encode(const QImage& frame, QByteArray& encoded) = 0;

    // The next frame must decode on its own (the panel missed the frames before it).
    // Codecs whose every frame stands alone need nothing.
    virtual void requestKeyFrame() {}
};
