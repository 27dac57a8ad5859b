#include "VideoFrameSize.h"

#include "FfmpegHandles.h"
#include "MediaFile.h"

QSize VideoFrameSize::of(const QString& path)
{
    // The media items' way in: a regular file only (a FIFO would hold the window in
    // open()), the file protocol whatever the name looks like, and a probe that reads and
    // decodes no more than its bounds.
    QString failure;
    const FormatContextHandle format = MediaFile::openInput(path, &failure);
    if (!format)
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
