#pragma once

#include "DecodedFrame.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

// Decodes the H.264 frame packets of one panel stream with libavcodec, one access unit
// per packet, and reports what each packet held (IDR, parameter sets, B pictures).
class H264FrameDecoder
{
public:
    H264FrameDecoder();
    ~H264FrameDecoder();
    H264FrameDecoder(const H264FrameDecoder&) = delete;
    H264FrameDecoder& operator=(const H264FrameDecoder&) = delete;

    // One frame packet's payload; nothing when the decoder made no picture. A failure
    // sets error().
    std::optional<DecodedFrame> decode(const QByteArray& annexB);
    QString error() const { return mError; }

private:
    struct CodecDeleter { void operator()(AVCodecContext* c) const; };
    struct FrameDeleter { void operator()(AVFrame* f) const; };
    struct PacketDeleter { void operator()(AVPacket* p) const; };
    struct SwsDeleter { void operator()(SwsContext* s) const; };

    QImage toImage(const AVFrame* frame);

    std::unique_ptr<AVCodecContext, CodecDeleter> mCodec;
    std::unique_ptr<AVFrame, FrameDeleter> mFrame;
    std::unique_ptr<AVPacket, PacketDeleter> mPacket;
    std::unique_ptr<SwsContext, SwsDeleter> mSws;
    QString mError;
};
