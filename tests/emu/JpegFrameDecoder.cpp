/*
 * Reads size and subsampling from the JPEG header through one TurboJPEG handle, then decompresses
 * straight into an image of that size. A failure leaves its text in mError and returns a null
 * image, and mSubsampling changes only once a picture has been decoded.
 */
#include "JpegFrameDecoder.h"

#include <turbojpeg.h>

JpegFrameDecoder::JpegFrameDecoder() : mHandle(tjInitDecompress()) {}

JpegFrameDecoder::~JpegFrameDecoder()
{
    if (mHandle)
        tjDestroy(mHandle);
}

QImage JpegFrameDecoder::decode(const QByteArray& jpeg)
{
    if (!mHandle || jpeg.isEmpty()) {
        mError = QStringLiteral("nothing to decode");
        return QImage();
    }
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colorspace = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(jpeg.constData()));
    if (tjDecompressHeader3(mHandle, bytes, static_cast<unsigned long>(jpeg.size()), &width, &height,
                            &subsampling, &colorspace) != 0) {
        mError = QString::fromUtf8(tjGetErrorStr2(mHandle));
        return QImage();
    }
    QImage image(width, height, QImage::Format_RGB32);
    // Format_RGB32 keeps its bytes as B, G, R, X on a little-endian machine, hence TJPF_BGRX.
    if (tjDecompress2(mHandle, bytes, static_cast<unsigned long>(jpeg.size()), image.bits(), width,
                      int(image.bytesPerLine()), height, TJPF_BGRX, TJFLAG_ACCURATEDCT) != 0) {
        mError = QString::fromUtf8(tjGetErrorStr2(mHandle));
        return QImage();
    }
    mSubsampling = subsampling;
    return image;
}
