#pragma once

#include "FfmpegHandles.h"

#include <QImage>
#include <QSize>
#include <QString>

// Media files come from anywhere (copied, unpacked by hand, on a shared drive): a name may
// lead to a FIFO or a device, whose open() waits for a writer for good, a file may be of
// any size, and a header may declare any picture size. Everything that opens media for
// the items and the theme lists goes through here first.
// Any thread; nothing here waits on anything but a regular file.
class MediaFile
{
public:
    // The largest picture converted at its own size; a larger one is scaled down to fit.
    static constexpr qint64 kPicturePixelBudget = qint64(8192) * 8192;
    // The largest picture decoded at all, and the longest side taken.
    static constexpr qint64 kDecodePixelBudget = qint64(16384) * 8192;
    static constexpr int kMaxSourceSide = 32768;
    // A file that the demuxer takes whole as one picture is not read past this size.
    static constexpr qint64 kMaxPictureBytes = qint64(128) * 1024 * 1024;
    // What the stream probe may read and look at before it settles on the streams.
    static constexpr qint64 kProbeBytes = qint64(8) * 1024 * 1024;
    static constexpr qint64 kProbeMicroseconds = qint64(5) * 1000 * 1000;

    // Whether path, links followed, is a regular file: only those are opened.
    static bool isRegularFile(const QString& path);
    // size with its aspect kept, scaled down until its area fits budget (each side at
    // least 1); unchanged when it fits already.
    static QSize withinBudget(const QSize& size, qint64 budget);
    // Whether a frame of that size is decoded at all.
    static bool decodable(const QSize& size);

    // path opened for decoding with its streams probed within the bounds above; null with
    // *failure set (the line to log) for anything else.
    static FormatContextHandle openInput(const QString& path, QString* failure);
    // The picture at path read straight at the size that fits bound (aspect kept, small
    // pictures scaled up); null for a file that is not regular or that declares no size or
    // more than kPicturePixelBudget pixels, before anything is allocated for it.
    static QImage readFitted(const QString& path, const QSize& bound);
};
