/*
 * Pairs stateless deleters with unique_ptr aliases, so the handles can be moved but not copied,
 * and an empty handle calls no release function.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <memory>

// Owners for FFmpeg objects, each with FFmpeg's own release function, so every return
// path frees what was made.
struct FormatContextCloser
{
    // FFmpeg wants the pointer's address so it can null it; that clears only this by-value
    // parameter, not the handle.
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecContextFreer
{
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFreer
{
    // Takes the pointer itself, unlike the four above, so nothing is nulled.
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

using FormatContextHandle = std::unique_ptr<AVFormatContext, FormatContextCloser>;
using CodecContextHandle = std::unique_ptr<AVCodecContext, CodecContextFreer>;
using FrameHandle = std::unique_ptr<AVFrame, FrameFreer>;
using PacketHandle = std::unique_ptr<AVPacket, PacketFreer>;
using ScalerHandle = std::unique_ptr<SwsContext, ScalerFreer>;
