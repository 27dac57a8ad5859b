#pragma once

#include "FrameEncoder.h"

#include <QString>

#include <memory>
#include <vector>

class ISVCEncoder;

// H.264 through libopenh264's own interface: 4,000,000 bit/s, 25 frames a second, an IDR
// picture every 10 frames, constrained baseline (no B slices), one thread, no frame
// skipping; Annex-B output with SPS and PPS before every IDR picture. Colour conversion
// (BT.601, limited range, 4:2:0) and encoding reuse buffers made once per panel size.
class H264Encoder : public FrameEncoder
{
public:
    static constexpr int kBitRate = 4000000;
    static constexpr int kFramesPerSecond = 25;
    static constexpr int kIntraPeriodFrames = 10;
    // The library's bound on a picture: 36864 macroblocks of 16 x 16.
    static constexpr qint64 kMaxPixels = 9437184;

    // Nothing when the encoder cannot be made for this size; then refusal (when given)
    // says why, and the caller decides how to tell it.
    static std::unique_ptr<H264Encoder> create(QSize size, QString* refusal = nullptr);
    ~H264Encoder() override;

    QSize frameSize() const override;
    EncodeResult encode(const QImage& frame, QByteArray& encoded) override;
    void requestKeyFrame() override;

private:
    struct EncoderDeleter
    {
        void operator()(ISVCEncoder* encoder) const;
    };
    using EncoderHandle = std::unique_ptr<ISVCEncoder, EncoderDeleter>;

    H264Encoder(QSize size, EncoderHandle encoder);

    const QSize mSize;
    EncoderHandle mEncoder;
    std::vector<unsigned char> mPlanes; // Y, then U, then V
    unsigned char* mY = nullptr;
    unsigned char* mU = nullptr;
    unsigned char* mV = nullptr;
    int mChromaWidth = 0;
    long long mFrameIndex = 0;
};
