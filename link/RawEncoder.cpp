/*
 * Copies a 32-bit frame into the output as tightly packed rows, after checking its size and
 * format.
 */
#include "RawEncoder.h"

#include <cstring>

namespace {
constexpr int kBytesPerPixel = 4;
}

RawEncoder::RawEncoder(QSize size)
    : mSize(size)
{
}

QSize RawEncoder::frameSize() const
{
    return mSize;
}

EncodeResult RawEncoder::encode(const QImage& frame, QByteArray& encoded)
{
    if (frame.size() != mSize || !isBgra32Format(frame.format()))
        return EncodeResult::FrameDropped;
    const int rowBytes = mSize.width() * kBytesPerPixel;
    reserveOutput(encoded, rowBytes * mSize.height());
    encoded.resize(rowBytes * mSize.height());
    char* out = encoded.data();
    // A QImage row can be longer in memory than its pixels. Without such padding one copy does;
    // otherwise each row is copied alone to leave the padding out.
    if (frame.bytesPerLine() == rowBytes) {
        std::memcpy(out, frame.constBits(), size_t(rowBytes) * size_t(mSize.height()));
        return EncodeResult::Encoded;
    }
    for (int row = 0; row < mSize.height(); ++row)
        std::memcpy(out + row * rowBytes, frame.constScanLine(row), size_t(rowBytes));
    return EncodeResult::Encoded;
}
