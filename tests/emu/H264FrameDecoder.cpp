/*
 * Turns each H.264 packet into an RGB image with libavcodec and libswscale. decode() first scans
 * the packet for its NAL types, then sends a copy to the decoder, collects the pictures that come
 * out and converts them with toImage(). The codec context lives across calls, since later pictures
 * refer to earlier ones, so packets must come in stream order.
 */
#include "H264FrameDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

struct NalSummary
{
    bool idr = false;
    bool sps = false;
    bool pps = false;
};

// Looks for the start code 00 00 01 and takes the type from the low five bits of the byte after
// it: 0x65 gives 5 (IDR slice), 0x67 gives 7 (SPS), 0x68 gives 8 (PPS). A four-byte start code
// matches from its second byte.
NalSummary scanNals(const QByteArray& bytes)
{
    NalSummary summary;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    const int size = bytes.size();
    for (int i = 0; i + 3 < size; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            const int type = data[i + 3] & 0x1F;
            summary.idr |= type == 5;
            summary.sps |= type == 7;
            summary.pps |= type == 8;
            i += 2;
        }
    }
    return summary;
}

} // namespace

void H264FrameDecoder::CodecDeleter::operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
void H264FrameDecoder::FrameDeleter::operator()(AVFrame* f) const { av_frame_free(&f); }
void H264FrameDecoder::PacketDeleter::operator()(AVPacket* p) const { av_packet_free(&p); }
void H264FrameDecoder::SwsDeleter::operator()(SwsContext* s) const { sws_freeContext(s); }

H264FrameDecoder::H264FrameDecoder()
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) {
        mError = QStringLiteral("no H.264 decoder");
        return;
    }
    mCodec.reset(avcodec_alloc_context3(codec));
    // Frame threads would hold pictures back for some packets, while decode() labels a picture
    // with the NAL types of the packet just sent.
    mCodec->thread_count = 1;
    mCodec->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (avcodec_open2(mCodec.get(), codec, nullptr) < 0) {
        mError = QStringLiteral("cannot open the H.264 decoder");
        // An empty mCodec is what makes decode() return nothing after a failed set-up.
        mCodec.reset();
        return;
    }
    mFrame.reset(av_frame_alloc());
    mPacket.reset(av_packet_alloc());
}

H264FrameDecoder::~H264FrameDecoder() = default;

std::optional<DecodedFrame> H264FrameDecoder::decode(const QByteArray& annexB)
{
    if (!mCodec) {
        return std::nullopt;
    }
    const NalSummary nals = scanNals(annexB);
    // Allocates the payload with the zeroed padding libavcodec needs behind it, as the decoder may
    // read past the end; the caller's array does not promise that.
    if (av_new_packet(mPacket.get(), annexB.size()) < 0) {
        mError = QStringLiteral("out of memory");
        return std::nullopt;
    }
    memcpy(mPacket->data, annexB.constData(), size_t(annexB.size()));
    const int sent = avcodec_send_packet(mCodec.get(), mPacket.get());
    av_packet_unref(mPacket.get());
    if (sent < 0) {
        mError = QStringLiteral("decoder refused a packet (%1)").arg(sent);
        return std::nullopt;
    }
    std::optional<DecodedFrame> result;
    // Should one packet yield several pictures, the last one is returned; if it yields none, the
    // result stays empty without an error.
    while (avcodec_receive_frame(mCodec.get(), mFrame.get()) == 0) {
        DecodedFrame frame;
        frame.image = toImage(mFrame.get());
        frame.idr = nals.idr;
        frame.hasSps = nals.sps && nals.pps;
        frame.bSlice = mFrame->pict_type == AV_PICTURE_TYPE_B;
        av_frame_unref(mFrame.get());
        result = std::move(frame);
    }
    return result;
}

QImage H264FrameDecoder::toImage(const AVFrame* frame)
{
    QImage image(frame->width, frame->height, QImage::Format_RGB32);
    // sws_getCachedContext either returns the context it was given or frees it and makes another,
    // so ownership is released to it first. The context is rebuilt only when the size or pixel
    // format changes.
    mSws.reset(sws_getCachedContext(mSws.release(), frame->width, frame->height,
                                    static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                    AV_PIX_FMT_BGRA, SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr));
    if (!mSws) {
        mError = QStringLiteral("no colour converter");
        return QImage();
    }
    uint8_t* dst[4] = {image.bits(), nullptr, nullptr, nullptr};
    int dstStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(mSws.get(), frame->data, frame->linesize, 0, frame->height, dst, dstStride);
    return image;
}
