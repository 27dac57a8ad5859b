#pragma once

#include "FrameEncoder.h"

#include <QString>

#include <memory>

// One JPEG image per frame through TurboJPEG: 4:4:4 (no chroma subsampling), accurate
// DCT. The compressor and its output buffer are made once and reused for every frame.
class JpegEncoder : public FrameEncoder
{
public:
    // Quality 80 for a 720 x 1280 panel, 100 for every other.
    static int qualityForPanel(QSize panelSize);

    JpegEncoder(QSize size, int quality);
    ~JpegEncoder() override;

    QSize frameSize() const override;
    int quality() const;
    EncodeResult encode(const QImage& frame, QByteArray& encoded) override;

private:
    struct HandleDeleter
    {
        void operator()(void* handle) const;
    };
    using Handle = std::unique_ptr<void, HandleDeleter>;

    bool ensureHandle();

    const QSize mSize;
    const int mQuality;
    Handle mHandle;
    unsigned long mMaxJpegBytes = 0;
};
