#include "VideoFrameSize.h"

#include "FfmpegHandles.h"

QSize VideoFrameSize::of(const QString& path)
{
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, path.toUtf8().constData(), nullptr, nullptr) < 0)
        return QSize(0, 0);
    const FormatContextHandle format(opened);
    if (avformat_find_stream_info(format.get(), nullptr) < 0)
        return QSize(0, 0);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* codec = format->streams[i]->codecpar;
        if (codec->codec_type != AVMEDIA_TYPE_VIDEO)
            continue;
        if (codec->width <= 0 || codec->height <= 0 || codec->width > kMaxSide || codec->height > kMaxSide)
            return QSize(0, 0);
        return QSize(codec->width, codec->height);
    }
    return QSize(0, 0);
}
