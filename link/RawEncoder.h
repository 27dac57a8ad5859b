#pragma once

#include "FrameEncoder.h"

// Raw pixel rows, one after the other, in the frame's own 32-bit layout: what the
// display SDK library takes.
class RawEncoder : public FrameEncoder
{
public:
    explicit RawEncoder(QSize size);

    QSize frameSize() const override;
    EncodeResult encode(const QImage& frame, QByteArray& encoded) override;

private:
    const QSize mSize;
};
