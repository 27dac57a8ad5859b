#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes one JPEG frame packet with TurboJPEG into an RGB32 image; null on failure.
class JpegFrameDecoder
{
public:
    JpegFrameDecoder();
    ~JpegFrameDecoder();
    JpegFrameDecoder(const JpegFrameDecoder&) = delete;
    JpegFrameDecoder& operator=(const JpegFrameDecoder&) = delete;

    QImage decode(const QByteArray& jpeg);
    // Chroma subsampling of the last decoded image (TurboJPEG's TJSAMP_* value).
    int lastSubsampling() const { return mSubsampling; }
    QString error() const { return mError; }

private:
    void* mHandle = nullptr;
    int mSubsampling = -1;
    QString mError;
};
