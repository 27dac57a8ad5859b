/*
 * Compresses 32-bit frames of one fixed size to JPEG with a single TurboJPEG compressor. The
 * constructor works out the worst-case output size and makes the compressor. encode() then checks
 * the frame, compresses it into the caller's byte array and trims that to the real length. If the
 * compressor could not be made, a later encode() tries again through ensureHandle().
 */
#include "JpegEncoder.h"

#include "DebugLog.h"

#include <turbojpeg.h>

#include <climits>

namespace {

constexpr int kDefaultQuality = 100;
constexpr int kTallPanelQuality = 80;

QString lastError(tjhandle handle)
{
    // For a null handle TurboJPEG gives its last global error, which is where a failed
    // tjInitCompress() leaves its message.
    return QString::fromLocal8Bit(tjGetErrorStr2(handle));
}

} // namespace

int JpegEncoder::qualityForPanel(QSize panelSize)
{
    return panelSize == QSize(720, 1280) ? kTallPanelQuality : kDefaultQuality;
}

void JpegEncoder::HandleDeleter::operator()(void* handle) const
{
    tjDestroy(handle);
}

JpegEncoder::JpegEncoder(QSize size, int quality)
    : mSize(size)
    , mQuality(quality)
    , mMaxJpegBytes(tjBufSize(size.width(), size.height(), TJSAMP_444))
{
    ensureHandle();
}

JpegEncoder::~JpegEncoder() = default;

QSize JpegEncoder::frameSize() const
{
    return mSize;
}

int JpegEncoder::quality() const
{
    return mQuality;
}

bool JpegEncoder::ensureHandle()
{
    if (mHandle)
        return true;
    mHandle.reset(tjInitCompress());
    if (!mHandle)
        DebugLog::write(QStringLiteral("TurboJPEG init failed: ") + lastError(nullptr));
    return bool(mHandle);
}

EncodeResult JpegEncoder::encode(const QImage& frame, QByteArray& encoded)
{
    if (frame.size() != mSize || !isBgra32Format(frame.format()))
        return EncodeResult::FrameDropped;
    if (mMaxJpegBytes <= static_cast<unsigned long>(INT_MAX))
        reserveOutput(encoded, int(mMaxJpegBytes));
    // From here on a failure leaves the output empty, while a frame dropped above leaves it
    // untouched.
    encoded.resize(0);
    // tjBufSize() reports unusable dimensions as the largest unsigned long, so the INT_MAX test
    // catches that error as well as sizes an int cannot hold.
    if (!ensureHandle() || mMaxJpegBytes == 0 || mMaxJpegBytes > static_cast<unsigned long>(INT_MAX))
        return EncodeResult::Failed;

    // Compress straight into the reused output buffer: tjBufSize() is the worst case, so
    // TurboJPEG never has to grow it.
    encoded.resize(int(mMaxJpegBytes));
    auto* out = reinterpret_cast<unsigned char*>(encoded.data());
    unsigned long jpegBytes = mMaxJpegBytes;
    const int pixelFormat = frame.format() == QImage::Format_RGB32 ? TJPF_BGRX : TJPF_BGRA;
    // TJFLAG_NOREALLOC matters because QByteArray owns the buffer. jpegBytes goes in as the
    // capacity and comes back as the length written.
    const int result = tjCompress2(mHandle.get(), frame.constBits(), mSize.width(),
                                   frame.bytesPerLine(), mSize.height(), pixelFormat, &out,
                                   &jpegBytes, TJSAMP_444, mQuality,
                                   TJFLAG_ACCURATEDCT | TJFLAG_NOREALLOC);
    if (result != 0) {
        DebugLog::write(QStringLiteral("JPEG compression failed: ") + lastError(mHandle.get()));
        encoded.resize(0);
        return EncodeResult::Failed;
    }
    encoded.resize(int(jpegBytes));
    return EncodeResult::Encoded;
}
