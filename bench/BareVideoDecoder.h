#pragma once
// A video file through libavcodec alone on one thread, each frame converted by libswscale
// to 32-bit BGRA at the file's own size, as the program's background decoder converts it:
// the least showing that video costs, for the baselines of the benchmarks.
#include "FfmpegHandles.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class BareVideoDecoder
{
public:
    explicit BareVideoDecoder(const QString& path)
    {
        const QByteArray file = path.toLocal8Bit();
        AVFormatContext* format = nullptr;
        if (avformat_open_input(&format, file.constData(), nullptr, nullptr) < 0)
            return;
        m_format.reset(format);
        if (avformat_find_stream_info(format, nullptr) < 0)
            return;
        const AVCodec* codec = nullptr;
        m_stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (m_stream < 0 || !codec)
            return;
        const AVStream* stream = format->streams[m_stream];
        m_framesPerSecond = av_q2d(stream->avg_frame_rate);
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_codec || avcodec_parameters_to_context(m_codec.get(), stream->codecpar) < 0)
            return;
        m_codec->thread_count = 1;
        if (avcodec_open2(m_codec.get(), codec, nullptr) < 0)
            return;
        m_scaler.reset(sws_getContext(m_codec->width, m_codec->height, m_codec->pix_fmt, m_codec->width,
                                      m_codec->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        m_frame.reset(av_frame_alloc());
        m_packet.reset(av_packet_alloc());
        m_bgra.resize(size_t(m_codec->width) * size_t(m_codec->height) * 4);
        m_open = m_scaler && m_frame && m_packet;
    }

    bool isOpen() const { return m_open; }
    // The file's own rate, at which the program shows its frames.
    double framesPerSecond() const { return m_framesPerSecond; }

    // Decodes and converts the frames of the file from its start, calling afterFrame after
    // each, until the file ends or afterFrame returns false; the number of frames.
    int decodeAll(const std::function<bool()>& afterFrame = {})
    {
        if (!m_open)
            return 0;
        av_seek_frame(m_format.get(), m_stream, 0, AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(m_codec.get());
        int frames = 0;
        bool goOn = true;
        while (goOn && av_read_frame(m_format.get(), m_packet.get()) >= 0) {
            if (m_packet->stream_index == m_stream && avcodec_send_packet(m_codec.get(), m_packet.get()) >= 0)
                goOn = receiveFrames(afterFrame, &frames);
            av_packet_unref(m_packet.get());
        }
        if (goOn) {
            avcodec_send_packet(m_codec.get(), nullptr); // drains the frames still held back
            receiveFrames(afterFrame, &frames);
        }
        return frames;
    }

private:
    bool receiveFrames(const std::function<bool()>& afterFrame, int* frames)
    {
        while (avcodec_receive_frame(m_codec.get(), m_frame.get()) >= 0) {
            uint8_t* planes[1] = {m_bgra.data()};
            const int strides[1] = {m_codec->width * 4};
            sws_scale(m_scaler.get(), m_frame->data, m_frame->linesize, 0, m_codec->height, planes, strides);
            ++*frames;
            if (afterFrame && !afterFrame())
                return false;
        }
        return true;
    }

    FormatContextHandle m_format;
    CodecContextHandle m_codec;
    ScalerHandle m_scaler;
    FrameHandle m_frame;
    PacketHandle m_packet;
    std::vector<uint8_t> m_bgra;
    int m_stream = -1;
    double m_framesPerSecond = 0;
    bool m_open = false;
};
