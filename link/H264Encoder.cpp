/*
 * Compresses 32-bit frames to H.264 with openh264. create() checks the size, sets up the library's
 * encoder and hands it to the new object, so an H264Encoder that exists is ready to encode.
 * encode() converts each frame into one reused set of I420 planes, passes the library pointers to
 * them and joins the resulting NAL units in the output. The planes and the frame counter change
 * with every picture, so calls must not overlap.
 */
#include "H264Encoder.h"

#include "DebugLog.h"

#include <libyuv/convert.h>
#include <wels/codec_api.h>

#include <cstring>

namespace {

// Whole milliseconds: the division drops any fraction, so 30 frames a second would give 33.
constexpr long long kFrameIntervalMs = 1000 / H264Encoder::kFramesPerSecond;

QString pointerText(const void* pointer)
{
    return QStringLiteral("0x") + QString::number(quintptr(pointer), 16);
}

SEncParamExt encoderParams(ISVCEncoder* encoder, QSize size)
{
    SEncParamExt params;
    std::memset(&params, 0, sizeof(params));
    // Fills the whole structure, so it has to come before the settings below, which it would
    // otherwise overwrite.
    encoder->GetDefaultParams(&params);
    params.iUsageType = CAMERA_VIDEO_REAL_TIME;
    params.iPicWidth = size.width();
    params.iPicHeight = size.height();
    params.iTargetBitrate = H264Encoder::kBitRate;
    params.iMaxBitrate = H264Encoder::kBitRate;
    params.iRCMode = RC_QUALITY_MODE;
    params.fMaxFrameRate = float(H264Encoder::kFramesPerSecond);
    params.iTemporalLayerNum = 1;
    params.iSpatialLayerNum = 1;
    params.uiIntraPeriod = H264Encoder::kIntraPeriodFrames;
    params.eSpsPpsIdStrategy = CONSTANT_ID;
    params.bPrefixNalAddingCtrl = false;
    params.iEntropyCodingModeFlag = 0; // CAVLC: constrained baseline
    params.bEnableFrameSkip = false;
    params.bEnableDenoise = false;
    // Background detection codes slowly moving smooth areas (gradients, video
    // backgrounds) as unchanged and smears them; the bit budget is ample without it.
    params.bEnableBackgroundDetection = false;
    params.bEnableAdaptiveQuant = true;
    params.bEnableLongTermReference = false;
    params.iLtrMarkPeriod = 30;
    params.iMultipleThreadIdc = 1;
    params.iLoopFilterDisableIdc = 0;

    // The single spatial layer carries its own size, frame rate and bit rates, kept equal to those
    // of the whole stream.
    SSpatialLayerConfig& layer = params.sSpatialLayers[0];
    layer.iVideoWidth = size.width();
    layer.iVideoHeight = size.height();
    layer.fFrameRate = params.fMaxFrameRate;
    layer.iSpatialBitrate = params.iTargetBitrate;
    layer.iMaxSpatialBitrate = params.iMaxBitrate;
    layer.uiProfileIdc = PRO_BASELINE;
    layer.sSliceArgument.uiSliceMode = SM_SINGLE_SLICE;
    return params;
}

} // namespace

// Uninitialize() comes first because the destroy call frees the object it works on.
void H264Encoder::EncoderDeleter::operator()(ISVCEncoder* encoder) const
{
    encoder->Uninitialize();
    WelsDestroySVCEncoder(encoder);
}

// Returns null when refused, with the reason in refusal if the caller passed one.
std::unique_ptr<H264Encoder> H264Encoder::create(QSize size, QString* refusal)
{
    auto refuse = [refusal](const char* reason) {
        if (refusal)
            *refusal = QString::fromLatin1(reason);
        return nullptr;
    };
    ISVCEncoder* raw = nullptr;
    const int created = WelsCreateSVCEncoder(&raw);
    DebugLog::write(QStringLiteral("codec: ") + pointerText(raw));
    if (created != 0 || !raw) {
        DebugLog::write(QStringLiteral("could not allocate video codec context"));
        return refuse("the encoder could not be made");
    }
    // From here the handle owns the encoder, so every later refusal also destroys it.
    EncoderHandle encoder(raw);
    // 4:2:0 pictures have half-size chroma planes: odd sides have no exact half.
    if (size.width() <= 0 || size.height() <= 0 || size.width() % 2 || size.height() % 2)
        return refuse("H.264 takes even widths and heights only");
    // Widened before multiplying: 65536 by 65536 is 2^32, which does not fit in an int.
    if (qint64(size.width()) * size.height() > kMaxPixels)
        return refuse("H.264 takes at most 9437184 pixels a picture");
    // The library prints its own errors on stderr; refusals are told by the caller.
    int traceLevel = WELS_LOG_QUIET;
    // Set before initialising, so that a refused picture size is already quiet.
    encoder->SetOption(ENCODER_OPTION_TRACE_LEVEL, &traceLevel);
    const SEncParamExt params = encoderParams(encoder.get(), size);
    if (encoder->InitializeExt(&params) != cmResultSuccess)
        return refuse("the H.264 encoder refuses this picture size");
    int videoFormat = videoFormatI420;
    encoder->SetOption(ENCODER_OPTION_DATAFORMAT, &videoFormat);
    return std::unique_ptr<H264Encoder>(new H264Encoder(size, std::move(encoder)));
}

H264Encoder::H264Encoder(QSize size, EncoderHandle encoder)
    : mSize(size)
    , mEncoder(std::move(encoder))
    , mChromaWidth(size.width() / 2)
{
    const size_t lumaBytes = size_t(size.width()) * size_t(size.height());
    const size_t chromaBytes = size_t(mChromaWidth) * size_t(size.height() / 2);
    // One block holds all three planes, Y then U then V. At 640 by 480 that is 307200 + 76800 +
    // 76800 = 460800 bytes. The pointers below aim into it, so it must not be resized afterwards.
    mPlanes.resize(lumaBytes + 2 * chromaBytes);
    mY = mPlanes.data();
    mU = mY + lumaBytes;
    mV = mU + chromaBytes;
}

H264Encoder::~H264Encoder() = default;

void H264Encoder::requestKeyFrame()
{
    // Takes effect at the next EncodeFrame call; nothing is encoded here.
    mEncoder->ForceIntraFrame(true);
}

QSize H264Encoder::frameSize() const
{
    return mSize;
}

EncodeResult H264Encoder::encode(const QImage& frame, QByteArray& encoded)
{
    // The size of the unpacked picture serves as the reserve; append() still grows the buffer
    // should a frame need more.
    reserveOutput(encoded, int(mPlanes.size()));
    // Emptied before any check, so a dropped or failed frame cannot leave the previous frame's
    // bytes to be sent again.
    encoded.resize(0);
    // The conversion below reads mSize pixels of four bytes whatever the image holds, so a smaller
    // frame or narrower format would be read past its end.
    if (frame.size() != mSize || !isBgra32Format(frame.format()))
        return EncodeResult::FrameDropped;

    // libyuv's "ARGB" is the byte order blue, green, red, alpha in memory.
    const int converted = libyuv::ARGBToI420(frame.constBits(), frame.bytesPerLine(), mY,
                                             mSize.width(), mU, mChromaWidth, mV,
                                             mChromaWidth, mSize.width(), mSize.height());
    if (converted != 0) {
        DebugLog::write(QStringLiteral("failed to translate rgb to yuv"));
        return EncodeResult::FrameDropped;
    }

    SSourcePicture picture;
    std::memset(&picture, 0, sizeof(picture));
    picture.iColorFormat = videoFormatI420;
    picture.iPicWidth = mSize.width();
    picture.iPicHeight = mSize.height();
    picture.iStride[0] = mSize.width();
    picture.iStride[1] = mChromaWidth;
    picture.iStride[2] = mChromaWidth;
    picture.pData[0] = mY;
    picture.pData[1] = mU;
    picture.pData[2] = mV;
    // Time follows the count of converted frames, not a clock: with an interval of 33 the stamps
    // run 0, 33, 66. Frames dropped above do not advance it, while one that fails to encode does.
    picture.uiTimeStamp = mFrameIndex * kFrameIntervalMs;
    ++mFrameIndex;

    SFrameBSInfo info;
    std::memset(&info, 0, sizeof(info));
    if (mEncoder->EncodeFrame(&picture, &info) != cmResultSuccess) {
        DebugLog::write(QStringLiteral("failed to send frame"));
        return EncodeResult::Failed;
    }
    // The output is still empty here, so callers must expect Encoded with no bytes.
    if (info.eFrameType == videoFrameTypeSkip || info.eFrameType == videoFrameTypeInvalid)
        return EncodeResult::Encoded; // the encoder held the frame back: nothing to send

    // Every NAL unit of every layer, in order; openh264 writes them with start codes.
    for (int layer = 0; layer < info.iLayerNum; ++layer) {
        const SLayerBSInfo& layerInfo = info.sLayerInfo[layer];
        // The library gives a length for each NAL unit but one buffer per layer, where they lie
        // end to end. Lengths of 10, 5 and 2000 mean 2015 bytes copied in one go. The copy is
        // needed because that buffer belongs to the encoder.
        int layerBytes = 0;
        for (int nal = 0; nal < layerInfo.iNalCount; ++nal)
            layerBytes += layerInfo.pNalLengthInByte[nal];
        encoded.append(reinterpret_cast<const char*>(layerInfo.pBsBuf), layerBytes);
    }
    return EncodeResult::Encoded;
}
