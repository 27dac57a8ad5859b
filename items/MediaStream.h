#pragma once

#include "FfmpegHandles.h"
#include "MediaFile.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <climits>

// One media file (still picture, animation or video) opened with FFmpeg and decoded one
// frame at a time into 32-bit BGRA pictures, playing in a loop: at the end of the file,
// or once more frames than the frame limit were shown, it goes back to the start of its
// play window.
//
// Not thread-safe: DispVideoDecoder holds its decode lock around every call. The bench
// and the fuzz target drive it directly.
class MediaStream
{
public:
    static constexpr int kNoFrameLimit = INT_MAX;

    // What next() did.
    enum class Step {
        Frame,   // a new picture was written
        Repeat,  // the last picture stands again (a still picture with a frame limit)
        Nothing, // no frame: closed, a still picture already shown, or an error
    };

    // Frames of more than picturePixelBudget pixels are scaled down to fit it.
    explicit MediaStream(qint64 picturePixelBudget = MediaFile::kPicturePixelBudget);
    ~MediaStream();
    MediaStream(const MediaStream&) = delete;
    MediaStream& operator=(const MediaStream&) = delete;

    // Opens path (closing what was open) and logs each failure by its step; false leaves
    // the stream closed with everything freed. Only a regular file is opened.
    bool open(const QString& path);
    // Frees every FFmpeg object; harmless twice.
    void close();
    bool isOpen() const;

    // Decodes the next frame into picture, whose buffer is reused when it has the frame's
    // size and nobody else holds it. loopStartSec is where the loop goes back to.
    Step next(QImage& picture, qint64 loopStartSec);
    // Drops what the codec holds and, unless the stream is a still picture, goes to the
    // key frame at or before seconds; the frame counter starts again.
    void seekTo(qint64 seconds);
    // Sets the frame limit from the base rate and the window; returns it. A closed stream
    // keeps its limit and returns it.
    int setFrameLimit(qint64 startSec, qint64 endSec);

    // Values of the open file (0 / empty while closed).
    double fileIntervalMs() const;
    // The frame count the container declares (0 when it names none).
    int streamFrames() const;
    // One frame for good: declared so, or a whole pass from the start of a stream that
    // declares no count gave one frame.
    bool isStill() const;
    // The container's duration in whole seconds, rounded up; 0 when the file names none
    // (a raw stream) or only guesses it from its bit rate.
    qint64 lengthSec() const;
    QSize codedSize() const;
    // Presentation time of the last converted frame, in seconds.
    double lastFrameTime() const;
    int frameLimit() const;
    int frameCounter() const;

private:
    enum class Received { Frame, NeedInput, Ended, Failed };

    bool fail(const QString& line);
    bool repeatsStill() const;
    bool movesTo(qint64 seconds) const;
    void countPass();
    Received receiveFrame(QImage& picture, qint64 loopStartSec);
    bool convert(const AVFrame& frame, QImage& picture);
    void restartWindow(qint64 loopStartSec);
    bool seekToStart();
    void flushCodec();

    FormatContextHandle m_format;
    CodecContextHandle m_codec;
    FrameHandle m_frame;
    PacketHandle m_packet;
    ScalerHandle m_scaler;
    int m_streamIndex = -1;
    AVRational m_timeBase{0, 1};
    double m_baseFps = 0.0;
    double m_fileIntervalMs = 0.0;
    qint64 m_picturePixelBudget;
    int m_streamFrames = 0;
    // Frames of the first pass from the start, counted as decoded; 0 until it ends.
    int m_countedFrames = 0;
    bool m_passFromStart = true;
    // No packet was read since the open or the last return to the start.
    bool m_atStart = true;
    int m_frameCounter = 0;
    int m_frameLimit = kNoFrameLimit;
    double m_lastFrameTime = 0.0;
    // The codec was told the input has ended and gives out what it still holds.
    bool m_draining = false;
};
