// The decoder's work per frame (decode, conversion to BGRA, hand-off to the GUI side; no
// pacing) on moving 480 x 480 and 1920 x 480 H.264, against a bare libavcodec + sws_scale
// loop over the same file (baseline). The clips are made once per run with ffmpeg.
#include "FfmpegHandles.h"
#include "FrameSlot.h"
#include "MediaStream.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

extern "C" {
#include <libavutil/log.h>
}

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A moving test picture, 30 frames a second, a key frame every second, with B-frames.
QString clip(int width, int height)
{
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/clip-%1x%2.mp4").arg(width).arg(height);
    if (QFile::exists(path))
        return path;
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc2=size=%1x%2:rate=30:duration=4").arg(width).arg(height),
                  QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("30"),
                  QStringLiteral("-bf"), QStringLiteral("2"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                  path});
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0)
        return QString();
    return path;
}

void quietLogs()
{
    av_log_set_level(AV_LOG_ERROR);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

void BM_DecoderFrame(benchmark::State& state)
{
    quietLogs();
    const QString path = clip(int(state.range(0)), int(state.range(1)));
    MediaStream stream;
    if (path.isEmpty() || !stream.open(path)) {
        state.SkipWithError("no clip (is ffmpeg with libx264 installed?)");
        return;
    }
    FrameSlot slot;
    QImage work;
    for (auto _ : state) {
        if (stream.next(work, 0) != MediaStream::Step::Frame) {
            state.SkipWithError("no frame");
            return;
        }
        slot.exchange(work);
        benchmark::DoNotOptimize(slot.latest().constBits());
    }
}

// The least any player does per frame: read, decode, convert into one buffer; at the end
// seek to the start and flush.
void BM_BareDecodeBaseline(benchmark::State& state)
{
    quietLogs();
    const QString path = clip(int(state.range(0)), int(state.range(1)));
    AVFormatContext* opened = nullptr;
    if (path.isEmpty() || avformat_open_input(&opened, path.toUtf8().constData(), nullptr, nullptr) < 0) {
        state.SkipWithError("no clip");
        return;
    }
    FormatContextHandle format(opened);
    avformat_find_stream_info(format.get(), nullptr);
    const int index = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodecParameters* parameters = format->streams[index]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    CodecContextHandle decoder(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder.get(), parameters);
    avcodec_open2(decoder.get(), codec, nullptr);
    FrameHandle frame(av_frame_alloc());
    PacketHandle packet(av_packet_alloc());
    ScalerHandle scaler(sws_getContext(decoder->width, decoder->height, decoder->pix_fmt, decoder->width,
                                       decoder->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    std::vector<uint8_t> buffer(size_t(decoder->width) * size_t(decoder->height) * 4);
    uint8_t* planes[4] = {buffer.data(), nullptr, nullptr, nullptr};
    int strides[4] = {decoder->width * 4, 0, 0, 0};

    for (auto _ : state) {
        for (;;) {
            const int received = avcodec_receive_frame(decoder.get(), frame.get());
            if (received == 0) {
                sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides);
                av_frame_unref(frame.get());
                break;
            }
            if (received == AVERROR_EOF) {
                avformat_seek_file(format.get(), index, INT64_MIN, 0, INT64_MAX, 0);
                avcodec_flush_buffers(decoder.get());
                continue;
            }
            if (av_read_frame(format.get(), packet.get()) < 0) {
                avcodec_send_packet(decoder.get(), nullptr);
                continue;
            }
            if (packet->stream_index == index)
                avcodec_send_packet(decoder.get(), packet.get());
            av_packet_unref(packet.get());
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

} // namespace

BENCHMARK(BM_BareDecodeBaseline)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecoderFrame)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMicrosecond);
