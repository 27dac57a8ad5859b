/*
 * Turns a video path into one picture: open the input, choose a stream, set up its decoder, decode
 * until a frame comes out, then convert that frame to a QImage. Each step needs the result of the
 * one before, so firstFrame stops at the first failure and returns through failed(). The size is
 * checked again after decoding, since the picture's dimensions are taken from the frame itself.
 */
#include "VideoThumbnail.h"

#include "DebugLog.h"
#include "FfmpegHandles.h"
#include "MediaFile.h"

namespace {

// Logging and the null result are joined here so that each failing step can leave with one return.
QImage failed(const QString& line)
{
    DebugLog::write(line);
    return QImage();
}

void logStreams(const AVFormatContext& context)
{
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        const AVCodecParameters* parameters = context.streams[i]->codecpar;
        // FFmpeg gives null for a media type it has no name for, hence the fallback below.
        const char* type = av_get_media_type_string(parameters->codec_type);
        DebugLog::write(QStringLiteral("VideoThumbnail: stream %1 %2 %3 %4x%5")
                            .arg(i)
                            .arg(QString::fromLatin1(type ? type : "unknown"))
                            .arg(QString::fromLatin1(avcodec_get_name(parameters->codec_id)))
                            .arg(parameters->width)
                            .arg(parameters->height));
    }
}

bool hasVideoStream(const AVFormatContext& context)
{
    for (unsigned i = 0; i < context.nb_streams; ++i) {
        if (context.streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO)
            return true;
    }
    return false;
}

// Decodes until one frame comes out: packets of the chosen stream only, at most
// kMaxPackets read, then a flush at the end of the input.
bool decodeFirstFrame(AVFormatContext* input, AVCodecContext* decoder, int streamIndex, AVPacket* packet,
                      AVFrame* frame)
{
    for (int read = 0; read < VideoThumbnail::kMaxPackets; ++read) {
        // A read error ends the loop just as the end of the file does; the flush below is still
        // tried.
        if (av_read_frame(input, packet) < 0)
            break;
        const bool ours = packet->stream_index == streamIndex;
        // Packets of other streams are not decoded, but they count towards kMaxPackets, which
        // bounds the time spent on a file with little video data.
        const int sent = ours ? avcodec_send_packet(decoder, packet) : 0;
        // Each successful read hands over a reference that must be released before the packet is
        // reused. The decoder keeps what it needs of a packet it accepted.
        av_packet_unref(packet);
        // EAGAIN means the decoder wants its output taken first, so the receive below is still
        // tried. Other errors skip just this packet, and a later one may decode.
        if (ours && sent < 0 && sent != AVERROR(EAGAIN))
            continue;
        // Failing here is normal at first: a decoder may need several packets before it gives a
        // picture.
        if (ours && avcodec_receive_frame(decoder, frame) == 0)
            return true;
    }
    // A null packet puts the decoder into draining mode, which releases frames it was holding back
    // for reordering. This also runs when the packet limit was reached.
    if (avcodec_send_packet(decoder, nullptr) < 0)
        return false;
    return avcodec_receive_frame(decoder, frame) == 0;
}

} // namespace

QImage VideoThumbnail::firstFrame(const QString& path)
{
    QString failure;
    const FormatContextHandle input = MediaFile::openInput(path, &failure);
    if (!input)
        return failed(failure);
    logStreams(*input);
    if (!hasVideoStream(*input))
        return failed(QStringLiteral("didn`t find a video stream"));

    const AVCodec* codec = nullptr;
    // The two -1 values leave the choice of stream to FFmpeg; the call also fills in the matching
    // decoder.
    const int streamIndex = av_find_best_stream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (streamIndex < 0)
        return failed(streamIndex == AVERROR_DECODER_NOT_FOUND ? QStringLiteral("Can't find decoder")
                                                               : QStringLiteral("No video stream"));
    if (!codec)
        return failed(QStringLiteral("Can't find decoder"));
    CodecContextHandle decoder(avcodec_alloc_context3(codec));
    if (!decoder)
        return failed(QStringLiteral("Can't allocate decoder context"));
    if (avcodec_parameters_to_context(decoder.get(), input->streams[streamIndex]->codecpar) < 0)
        return failed(QStringLiteral("Can't copy decoder context"));
    // Set before the decoder is opened, so that it refuses oversized pictures instead of
    // allocating memory for them.
    decoder->max_pixels = MediaFile::kDecodePixelBudget;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return failed(QStringLiteral("Can't open decoder"));
    FrameHandle frame(av_frame_alloc());
    if (!frame)
        return failed(QStringLiteral("Can't allocate frame"));
    PacketHandle packet(av_packet_alloc());
    if (!packet)
        return failed(QStringLiteral("Can't allocate packet"));

    if (!decodeFirstFrame(input.get(), decoder.get(), streamIndex, packet.get(), frame.get()))
        return failed(QStringLiteral("VideoThumbnail: no frame decoded from ") + path);
    const QSize size(frame->width, frame->height);
    if (!MediaFile::decodable(size))
        return failed(QStringLiteral("can't allocate convert dst"));
    // Scaling happens within the conversion, so the full-size picture is never held as a QImage.
    const QSize converted = MediaFile::withinBudget(size, MediaFile::kPicturePixelBudget);

    // BGRA byte order is how Format_ARGB32 lies in memory on a little-endian machine, so the
    // scaler can write straight into the image.
    ScalerHandle scaler(sws_getContext(size.width(), size.height(), AVPixelFormat(frame->format), converted.width(),
                                       converted.height(), AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler)
        return failed(QStringLiteral("failed to get sws context"));
    QImage image(converted, QImage::Format_ARGB32);
    if (image.isNull())
        return failed(QStringLiteral("can't allocate convert dst"));
    // BGRA is a packed format, so only the first plane is used. The stride comes from the image,
    // which decides its own row length.
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    // Rows are counted in the source: starting at 0 and covering size.height() converts the whole
    // frame in one call, whatever the output height.
    sws_scale(scaler.get(), frame->data, frame->linesize, 0, size.height(), planes, strides);
    return image;
}
