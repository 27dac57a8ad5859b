// The decoder's work per frame (decode, conversion to BGRA, hand-off to the GUI side; no
// pacing) on moving 480 x 480 and 1920 x 480 H.264, against a bare libavcodec + sws_scale
// loop over the same file (baseline). The clips are made once per run with ffmpeg.
// Then the GUI side: an image item showing a 1920 x 480 frame (baseline: the pixmap made
// from it, the least any widget must do), and a 480 x 480 frame tick with twenty 64 x 64
// icons playing an animation (baseline: the same icons showing a still picture).
#include "../BenchApplication.h"
#include "DispImageWidget.h"
#include "DispScene.h"
#include "DispVideoDecoder.h"
#include "FfmpegHandles.h"
#include "FrameSlot.h"
#include "MediaStream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

extern "C" {
#include <libavutil/log.h>
}

#include <benchmark/benchmark.h>

#include <functional>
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

// A wide picture with detail in it, as a video frame would have.
QImage widePicture()
{
    QImage picture(1920, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 1920, 480);
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, Qt::yellow);
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(Qt::white);
    for (int x = 0; x < 1920; x += 40)
        painter.drawLine(x, 0, 1920 - x, 480);
    return picture;
}

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void BM_ShowFrameBaseline(benchmark::State& state)
{
    ensureBenchApplication("bench_items_video");
    const QImage frame = widePicture();
    for (auto _ : state) {
        QPixmap shown = QPixmap::fromImage(frame);
        benchmark::DoNotOptimize(shown.cacheKey());
    }
}

void BM_HandleFrameUpdated(benchmark::State& state)
{
    ensureBenchApplication("bench_items_video");
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/wide.png");
    widePicture().save(path);
    DispImageWidget item(nullptr, QStringLiteral("_background"));
    item.setGeometryRect(QRectF(0, 0, 1920, 480));
    item.setPath(path, false);
    auto* label = qobject_cast<QLabel*>(item.proxy()->widget());
    if (!waitFor([&] { return !label->pixmap(Qt::ReturnByValue).isNull(); })) {
        state.SkipWithError("no frame");
        return;
    }
    // A still picture: every request after the first is answered with nothing, so only
    // the item's own work is measured.
    for (auto _ : state)
        item.handleFrameUpdated();
    item.stopDecoder();
}

// Twenty icons of 64 x 64 on a 480 x 480 canvas; each tick lets the icons take their
// frames and renders the canvas.
void iconTick(benchmark::State& state, const QString& media)
{
    ensureBenchApplication("bench_items_video");
    DispScene canvas(nullptr, false);
    canvas.initScene(480, 480);
    // The tick is driven here, not by the canvas's timer.
    canvas.clearThread();
    QList<DispImageWidget*> icons;
    for (int i = 0; i < 20; ++i) {
        DispImageWidget* icon = canvas.addImageWidget(QStringLiteral("_ico"), QPointF((i % 5) * 96, (i / 5) * 96));
        icon->setGeometryRect(QRectF(0, 0, 64, 64));
        icon->setPath(media, false);
        icons << icon;
    }
    if (!waitFor([&] {
            for (DispImageWidget* icon : icons) {
                if (qobject_cast<QLabel*>(icon->proxy()->widget())->pixmap(Qt::ReturnByValue).isNull())
                    return false;
            }
            return true;
        })) {
        state.SkipWithError("icons show nothing");
        return;
    }
    for (auto _ : state) {
        QCoreApplication::processEvents();
        canvas.renderFrame();
    }
    for (DispImageWidget* icon : icons)
        icon->stopDecoder();
}

QString stillIcon()
{
    static QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/still.png");
    QImage still(64, 64, QImage::Format_RGB32);
    still.fill(Qt::darkGreen);
    still.save(path);
    return path;
}

void BM_IconTickStillBaseline(benchmark::State& state)
{
    iconTick(state, stillIcon());
}

void BM_IconTickPlaying(benchmark::State& state)
{
    iconTick(state, QStringLiteral(TREVKA_MEDIA_DIR "/three-frames-64.gif"));
}

} // namespace

BENCHMARK(BM_ShowFrameBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandleFrameUpdated)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconTickStillBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IconTickPlaying)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDecodeBaseline)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecoderFrame)->Args({480, 480})->Args({1920, 480})->Unit(benchmark::kMicrosecond);
