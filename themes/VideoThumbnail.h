#pragma once

#include <QImage>
#include <QString>

// The first picture of a video file, decoded with FFmpeg, for a theme list's thumbnail.
// Packets and decoder parameters come from one stream (the best video stream), at most
// kMaxPackets packets are read, and the decoder is flushed at the end of the file so a
// short clip still gives its frame. Only a regular file is opened (MediaFile), and a
// frame past the picture budget comes scaled down. Every failing step writes its line to
// the debug log and gives a null image.
// GUI thread (blocks while it decodes).
class VideoThumbnail
{
public:
    static constexpr int kMaxPackets = 2000;

    static QImage firstFrame(const QString& path);
};
