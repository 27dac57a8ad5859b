#pragma once

#include <QSize>
#include <QString>

// The width and height of a video file's first video stream, read with FFmpeg's
// container layer within the media items' probe bounds (MediaFile::openInput). A file
// that is not regular, does not open, whose stream information cannot be read or that
// holds no video stream gives 0 x 0, as does a size no panel could show.
// Any thread (one call at a time per file; blocks while it reads the file's head).
class VideoFrameSize
{
public:
    static constexpr int kMaxSide = 16384;

    static QSize of(const QString& path);
};
