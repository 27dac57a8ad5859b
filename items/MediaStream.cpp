#include "MediaStream.h"

#include "DebugLog.h"
#include "MediaDescriptionLog.h"
#include "MediaRate.h"

extern "C" {
#include <libavutil/pixdesc.h>
}

#include <algorithm>

namespace {

// Below this width no column is cropped: there is nothing to spare.
constexpr int kCropBlock = 16;
constexpr int kMostCroppedColumns = 8;

QImage::Format pictureFormat(AVPixelFormat source)
{
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(source);
    const bool alpha = !descriptor || (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA) || (descriptor->flags & AV_PIX_FMT_FLAG_PAL);
    return alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// libswscale asserts on a format it has no description of (an unknown one, as a file cut
// before its first frame leaves), so every format is checked before it gets one.
bool convertible(AVPixelFormat format)
{
    return sws_isSupportedInput(format) > 0;
}

QString formatName(AVPixelFormat format)
{
    const char* name = av_get_pix_fmt_name(format);
    return name ? QString::fromLatin1(name) : QStringLiteral("unknown");
}

QString unconvertibleLine(AVPixelFormat format)
{
    return QStringLiteral("pixel format %1 can't be converted").arg(formatName(format));
}

int clampedFrameCount(int64_t declared)
{
    if (declared <= 0)
        return 0;
    return int(std::min<int64_t>(declared, INT_MAX));
}

} // namespace

MediaStream::MediaStream(qint64 picturePixelBudget)
    : m_picturePixelBudget(picturePixelBudget)
{
}

MediaStream::~MediaStream()
{
    close();
}

bool MediaStream::fail(const QString& line)
{
    DebugLog::write(line);
    close();
    return false;
}

bool MediaStream::open(const QString& path)
{
    close();
    QString failure;
    m_format = MediaFile::openInput(path, &failure);
    if (!m_format)
        return fail(failure);
    MediaDescriptionLog::describeOnce(m_format.get(), path);
    m_streamIndex = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_streamIndex < 0)
        return fail(QStringLiteral("No video stream"));

    const AVStream* stream = m_format->streams[m_streamIndex];
    m_timeBase = stream->time_base;
    m_baseFps = MediaRate::baseFps(stream->r_frame_rate, stream->avg_frame_rate);
    m_fileIntervalMs = MediaRate::fileIntervalMs(m_baseFps);
    m_streamFrames = clampedFrameCount(stream->nb_frames);
    DebugLog::write(QStringLiteral("DispVideoDecoder::setPath duration=%1ms,codec_id=%2,nr=%3")
                        .arg(m_fileIntervalMs)
                        .arg(int(stream->codecpar->codec_id))
                        .arg(m_streamFrames));

    const AVCodec* decoder = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!decoder)
        return fail(QStringLiteral("Can't find decoder"));
    m_codec.reset(avcodec_alloc_context3(decoder));
    if (!m_codec)
        return fail(QStringLiteral("Can't allocate decoder context"));
    if (avcodec_parameters_to_context(m_codec.get(), stream->codecpar) < 0)
        return fail(QStringLiteral("Can't copy decoder context"));
    // A header may declare any size: the decoder allocates no picture past the budget.
    m_codec->max_pixels = MediaFile::kDecodePixelBudget;
    if (avcodec_open2(m_codec.get(), decoder, nullptr) < 0)
        return fail(QStringLiteral("Can't open decoder"));
    m_frame.reset(av_frame_alloc());
    if (!m_frame)
        return fail(QStringLiteral("Can't allocate frame"));
    m_packet.reset(av_packet_alloc());
    if (!m_packet)
        return fail(QStringLiteral("Can't allocate packet"));

    DebugLog::write(QStringLiteral("sws_getContext: %1 %2").arg(m_codec->width).arg(m_codec->height));
    // A file can declare any size; libswscale aborts the process on some it cannot take
    // (a 100 x 7565165 picture did).
    const QSize declared(m_codec->width, m_codec->height);
    if (!MediaFile::decodable(declared))
        return fail(QStringLiteral("failed to get sws context"));
    if (!convertible(m_codec->pix_fmt))
        return fail(unconvertibleLine(m_codec->pix_fmt));
    const QSize converted = MediaFile::withinBudget(declared, m_picturePixelBudget);
    m_scaler.reset(sws_getContext(declared.width(), declared.height(), m_codec->pix_fmt, converted.width(),
                                  converted.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler)
        return fail(QStringLiteral("failed to get sws context"));
    m_frameCounter = 0;
    m_countedFrames = 0;
    m_passFromStart = true;
    m_atStart = true;
    m_draining = false;
    return true;
}

void MediaStream::close()
{
    m_scaler.reset();
    m_packet.reset();
    m_frame.reset();
    m_format.reset();
    m_codec.reset();
    m_streamIndex = -1;
    m_draining = false;
}

bool MediaStream::isOpen() const
{
    return m_format && m_codec && m_frame && m_packet;
}

MediaStream::Step MediaStream::next(QImage& picture, qint64 loopStartSec)
{
    if (!isOpen())
        return Step::Nothing;
    // A still picture, once a limit was set, shows its frame again instead of ending.
    if (repeatsStill())
        return Step::Repeat;

    bool restarted = false;
    for (;;) {
        switch (receiveFrame(picture, loopStartSec)) {
        case Received::Frame:
            return Step::Frame;
        case Received::Failed:
            return Step::Nothing;
        case Received::Ended:
            // Every held frame is out. A stream that showed one frame or none (a still
            // picture) ends here; the others loop, once per call at most.
            countPass();
            if (m_frameCounter <= 1 || restarted)
                return repeatsStill() ? Step::Repeat : Step::Nothing;
            restartWindow(loopStartSec);
            restarted = true;
            continue;
        case Received::NeedInput:
            break;
        }
        if (m_draining)
            return Step::Nothing;
        const bool read = av_read_frame(m_format.get(), m_packet.get()) >= 0;
        m_atStart = m_atStart && !read;
        if (!read) {
            // End of file or a broken input: ask the codec for what it still holds.
            m_draining = true;
            if (avcodec_send_packet(m_codec.get(), nullptr) < 0) {
                DebugLog::write(QStringLiteral("failed to send packet"));
                return Step::Nothing;
            }
            continue;
        }
        if (m_packet->stream_index != m_streamIndex) {
            av_packet_unref(m_packet.get());
            continue;
        }
        const int sent = avcodec_send_packet(m_codec.get(), m_packet.get());
        av_packet_unref(m_packet.get());
        if (sent < 0) {
            DebugLog::write(QStringLiteral("failed to send packet"));
            return Step::Nothing;
        }
    }
}

MediaStream::Received MediaStream::receiveFrame(QImage& picture, qint64 loopStartSec)
{
    const int result = avcodec_receive_frame(m_codec.get(), m_frame.get());
    if (result == AVERROR(EAGAIN))
        return Received::NeedInput;
    if (result == AVERROR_EOF)
        return Received::Ended;
    if (result < 0) {
        DebugLog::write(QStringLiteral("error during decoding"));
        return Received::Failed;
    }
    const bool converted = convert(*m_frame, picture);
    const int64_t timestamp = m_frame->best_effort_timestamp;
    av_frame_unref(m_frame.get());
    if (!converted)
        return Received::NeedInput;

    ++m_frameCounter;
    if (timestamp != AV_NOPTS_VALUE && m_timeBase.den > 0)
        m_lastFrameTime = double(timestamp) * av_q2d(m_timeBase);
    else
        m_lastFrameTime = (m_frameCounter - 1) * m_fileIntervalMs / 1000.0;
    if (m_frameCounter > m_frameLimit) {
        DebugLog::write(QStringLiteral("restart the stream"));
        seekTo(loopStartSec);
    }
    return Received::Frame;
}

bool MediaStream::convert(const AVFrame& frame, QImage& picture)
{
    const int height = frame.height;
    if (!MediaFile::decodable(QSize(frame.width, height))) {
        DebugLog::write(QStringLiteral("drop frame of size %1x%2").arg(frame.width).arg(height));
        return false;
    }
    // A picture past the budget is scaled down as it is converted, never refused.
    const QSize target = MediaFile::withinBudget(QSize(frame.width, height), m_picturePixelBudget);
    const int width = target.width();
    // A frame may differ from the stream's size or format in mid-stream: the scaler
    // follows each frame (and is kept while they agree).
    const AVPixelFormat source = AVPixelFormat(frame.format);
    if (!convertible(source)) {
        DebugLog::write(unconvertibleLine(source));
        return false;
    }
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width, height, source, width,
                                        target.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!m_scaler) {
        DebugLog::write(QStringLiteral("failed to get sws context"));
        return false;
    }
    // BGRA in memory is Qt's 32-bit ARGB. Frames without alpha are marked opaque, so the
    // GUI side shows them without a premultiplying pass.
    const QImage::Format format = pictureFormat(source);
    if (picture.size() != target || picture.format() != format || !picture.isDetached())
        picture = QImage(target, format);
    if (picture.isNull()) {
        DebugLog::write(QStringLiteral("can't allocate convert dst"));
        return false;
    }
    uint8_t* planes[4] = {picture.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, height, planes, strides);

    // Widths a few columns past a multiple of 16 lose those columns; the rest is
    // stretched back over the whole width.
    const int spare = width % kCropBlock;
    if (width >= kCropBlock && spare >= 1 && spare <= kMostCroppedColumns) {
        const QImage kept(picture.constBits(), width - spare, target.height(), picture.bytesPerLine(), format);
        picture = kept.scaled(target, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return true;
}

void MediaStream::flushCodec()
{
    avcodec_flush_buffers(m_codec.get());
    m_draining = false;
}

bool MediaStream::seekToStart()
{
    // Any key frame near time 0; inputs without a time seek (raw streams) go back by byte.
    m_atStart = avformat_seek_file(m_format.get(), m_streamIndex, INT64_MIN, 0, INT64_MAX, 0) >= 0
        || (!(m_format->iformat->flags & AVFMT_NO_BYTE_SEEK)
            && avformat_seek_file(m_format.get(), -1, INT64_MIN, 0, INT64_MAX, AVSEEK_FLAG_BYTE) >= 0);
    return m_atStart;
}

void MediaStream::restartWindow(qint64 loopStartSec)
{
    if (loopStartSec == 0) {
        if (!seekToStart())
            DebugLog::write(QStringLiteral("DispVideoDecoder::decodeOneFrame: can't go back to the start"));
        flushCodec();
        m_passFromStart = true;
    } else {
        DebugLog::write(QStringLiteral("DispVideoDecoder::decodeOneFrame seekTo %1").arg(loopStartSec));
        seekTo(loopStartSec);
    }
    m_frameCounter = 0;
}

void MediaStream::seekTo(qint64 seconds)
{
    if (!isOpen())
        return;
    const int64_t ts = m_timeBase.num > 0 ? av_rescale(std::max<qint64>(seconds, 0), m_timeBase.den, m_timeBase.num) : 0;
    DebugLog::write(QStringLiteral("set ts=%1").arg(ts));
    if (movesTo(seconds)) {
        m_frameCounter = 0;
        m_passFromStart = seconds <= 0;
        const bool moved = seconds <= 0 ? seekToStart() : avformat_seek_file(m_format.get(), m_streamIndex, 0, ts, ts, 0) >= 0;
        if (!moved)
            DebugLog::write(QStringLiteral("DispVideoDecoder::seekTo: seek failed"));
        // Whatever the codec still holds belongs to the old position.
        flushCodec();
    } else if (m_draining) {
        // Not moved, but a drained codec takes no input until it is reset.
        flushCodec();
    }
}

bool MediaStream::movesTo(qint64 seconds) const
{
    if (isStill())
        return false;
    // Nothing was read yet: the stream is where the start would put it.
    if (seconds <= 0)
        return !m_atStart;
    // A stream that declares no count moves when its container knows its length; a raw
    // stream has no time to seek by (a failed seek would leave it at its end).
    return m_streamFrames > 1 || lengthSec() > 0;
}

int MediaStream::setFrameLimit(qint64 startSec, qint64 endSec)
{
    if (!isOpen())
        return m_frameLimit;
    m_frameLimit = MediaRate::frameLimit(m_baseFps, startSec, endSec);
    DebugLog::write(QStringLiteral("DispVideoDecoder::getFrameCount %1s -> %2s:%3")
                        .arg(startSec)
                        .arg(endSec)
                        .arg(m_frameLimit));
    return m_frameLimit;
}

double MediaStream::fileIntervalMs() const
{
    return m_fileIntervalMs;
}

int MediaStream::streamFrames() const
{
    return m_streamFrames;
}

bool MediaStream::isStill() const
{
    return m_streamFrames == 1 || (m_streamFrames == 0 && m_countedFrames == 1);
}

bool MediaStream::repeatsStill() const
{
    return isStill() && m_frameCounter > 0 && m_frameLimit != kNoFrameLimit;
}

void MediaStream::countPass()
{
    // Many containers (Matroska, raw streams, pictures) declare no count: the first whole
    // pass from the start counts it.
    if (m_streamFrames == 0 && m_countedFrames == 0 && m_passFromStart)
        m_countedFrames = m_frameCounter;
}

qint64 MediaStream::lengthSec() const
{
    if (!isOpen() || m_format->duration == AV_NOPTS_VALUE || m_format->duration <= 0
        || m_format->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE)
        return 0;
    return (m_format->duration + AV_TIME_BASE - 1) / AV_TIME_BASE;
}

QSize MediaStream::codedSize() const
{
    if (!isOpen())
        return QSize();
    const AVCodecParameters* parameters = m_format->streams[m_streamIndex]->codecpar;
    return QSize(parameters->width, parameters->height);
}

double MediaStream::lastFrameTime() const
{
    return m_lastFrameTime;
}

int MediaStream::frameLimit() const
{
    return m_frameLimit;
}

int MediaStream::frameCounter() const
{
    return m_frameCounter;
}
