#pragma once

// libopenh264 through its own API with the transport's settings (4,000,000 bit/s, an IDR
// every 10 frames, 25 fps, baseline, one thread, no frame skipping), after libyuv's
// BGRA to I420 conversion that its input needs: the least an H.264 frame costs, for the
// baselines of the benchmarks.
#include <QImage>
#include <QSize>

#include <libyuv/convert.h>
#include <wels/codec_api.h>

#include <vector>

class BareH264Encoder
{
public:
    static constexpr int kBitRate = 4000000;

    explicit BareH264Encoder(QSize size)
        : m_size(size), m_planes(size_t(size.width() * size.height() * 3 / 2))
    {
        WelsCreateSVCEncoder(&m_encoder);
        if (!m_encoder)
            return;
        SEncParamExt params;
        m_encoder->GetDefaultParams(&params);
        params.iUsageType = CAMERA_VIDEO_REAL_TIME;
        params.iPicWidth = size.width();
        params.iPicHeight = size.height();
        params.iTargetBitrate = kBitRate;
        params.iMaxBitrate = kBitRate;
        params.iRCMode = RC_QUALITY_MODE;
        params.fMaxFrameRate = 25.0f;
        params.uiIntraPeriod = 10;
        params.iMultipleThreadIdc = 1;
        params.bEnableFrameSkip = false;
        params.bEnableBackgroundDetection = false;
        params.sSpatialLayers[0].iVideoWidth = size.width();
        params.sSpatialLayers[0].iVideoHeight = size.height();
        params.sSpatialLayers[0].fFrameRate = 25.0f;
        params.sSpatialLayers[0].iSpatialBitrate = kBitRate;
        params.sSpatialLayers[0].iMaxSpatialBitrate = kBitRate;
        params.sSpatialLayers[0].uiProfileIdc = PRO_BASELINE;
        m_encoder->InitializeExt(&params);
    }
    ~BareH264Encoder()
    {
        if (!m_encoder)
            return;
        m_encoder->Uninitialize();
        WelsDestroySVCEncoder(m_encoder);
    }
    BareH264Encoder(const BareH264Encoder&) = delete;
    BareH264Encoder& operator=(const BareH264Encoder&) = delete;

    // Bytes of the encoded frame; the frame is 32-bit BGRA of the encoder's size.
    int encode(const QImage& frame)
    {
        const int width = m_size.width();
        const int chromaWidth = width / 2;
        unsigned char* y = m_planes.data();
        unsigned char* u = y + width * m_size.height();
        unsigned char* v = u + chromaWidth * (m_size.height() / 2);
        libyuv::ARGBToI420(frame.constBits(), frame.bytesPerLine(), y, width, u, chromaWidth, v, chromaWidth,
                           width, m_size.height());
        SSourcePicture picture{};
        picture.iColorFormat = videoFormatI420;
        picture.iPicWidth = width;
        picture.iPicHeight = m_size.height();
        picture.iStride[0] = width;
        picture.iStride[1] = picture.iStride[2] = chromaWidth;
        picture.pData[0] = y;
        picture.pData[1] = u;
        picture.pData[2] = v;
        picture.uiTimeStamp = m_timeStampMs += 40;
        SFrameBSInfo info{};
        m_encoder->EncodeFrame(&picture, &info);
        return info.iFrameSizeInBytes;
    }

private:
    QSize m_size;
    std::vector<unsigned char> m_planes;
    ISVCEncoder* m_encoder = nullptr;
    long long m_timeStampMs = 0;
};
