#pragma once

#include "FrameSlot.h"
#include "MediaStream.h"

#include <QMutex>
#include <QPixmap>
#include <QString>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <limits>

// The media decoder of an image item (and of the clipping dialog): a thread that opens
// one picture, animation or video and decodes one frame per request, never faster than
// the frame interval, looping at the end of its play window. The consumer asks with
// requestFrame, is told by frameUpdated (emitted on the decoder thread; connect it
// queued or automatic), takes currentFrame and asks again.
//
// Threads: run() is the decoder thread. Every other method is for the owner's (GUI)
// thread; each that touches the open file takes the decode lock, so it may be called
// while frames play. Destroying the decoder stops and joins its thread.
class DispVideoDecoder : public QThread
{
    Q_OBJECT

public:
    static constexpr int kNoFrameLimit = MediaStream::kNoFrameLimit;

    // Closed, with the thread not started: the owner starts it.
    explicit DispVideoDecoder(QObject* parent = nullptr);
    ~DispVideoDecoder() override;

    // Set from requestFrame until the thread has answered every request: while clear,
    // no frame is about to be decoded.
    std::atomic<bool> framePending{false};
    // The play window: the loop and the frame limit go back to startSec. The clipping
    // dialog writes both; the decoder itself reads only startSec.
    std::atomic<qint64> startSec{0};
    std::atomic<qint64> endSec{std::numeric_limits<qint64>::max()};

    bool isFramePending() const { return framePending.load(); }
    qint64 loopStartSec() const { return startSec.load(); }
    void setLoopStartSec(qint64 seconds) { startSec.store(seconds); }

    // Opens path, closing what was open, and forgets the frame of the file before (until
    // this one gives its first, currentImage is null). Unless force, the path already open
    // is left as it is. Does not wake the thread: follow with requestFrame.
    void setPath(const QString& path, bool force);
    // Opens path anew, whatever was open, and wakes the thread for one frame; for a
    // decoder that was stopped or closed.
    void reSetPath(const QString& path);
    // One more frame, please.
    void requestFrame();
    // Makes sure the thread has a request to answer (it answers at most one).
    void wakeUp();

    // The newest frame, made into a pixmap here (GUI thread only).
    QPixmap currentFrame() const;
    // The newest frame as decoded (any thread).
    QImage currentImage() const;
    // Presentation time of the newest frame, in seconds.
    double currentTime() const;
    QString path() const;
    bool isOpen() const;

    // Drops what the codec holds and, for a stream of more than one frame, goes to the key
    // frame at or before seconds. Nothing while closed.
    void seekTo(qint64 seconds);
    // Sets the frame limit to truncate(base rate x (endSec - startSec)), at least 1, and
    // returns it; after that many frames plus one the decoder goes back to startSec.
    int getFrameCount(qint64 startSec, qint64 endSec);
    // While open: the stream's size, the container's duration in whole seconds rounded up
    // (0 when unknown, as for a raw stream) and the declared frame count. While closed
    // nothing is written.
    void frameInfo(int* width, int* height, qint64* durationSec, qint64* frames);
    // Interval := 1000 / min(fps, 60) ms; a value that is not a positive number is ignored.
    // The next open takes the file's interval again.
    void setFps(float fps);
    double frameIntervalMs() const;

    // Closes the file; the thread keeps running and answers requests with nothing.
    void stop();
    void close();
    // Ends the thread: interruption, a wake-up, and a wait without time limit. Returns
    // the wait's result; harmless twice.
    bool shutDown();

signals:
    void frameUpdated();

protected:
    void run() override;

private:
    bool openLocked(const QString& path);
    // Decoder thread, under the decode lock: true when frameUpdated is due.
    bool decodeOneFrame();
    bool takeRequest();
    void settlePending();
    void pace(qint64 elapsedMs);

    mutable QMutex m_decodeLock;
    MediaStream m_stream;
    QImage m_work;
    FrameSlot m_slot;
    std::atomic<bool> m_opened{false};
    std::atomic<double> m_intervalMs{40.0};
    std::atomic<double> m_lastFrameTime{0.0};
    QString m_path;

    // The request handshake and the pacing pause share one lock; each waits on its own
    // condition, so the consumer's request for the next frame, which comes while the pause
    // runs, does not wake the thread only to send it back to sleep. A stop wakes both.
    QMutex m_requestLock;
    QWaitCondition m_wake;
    QWaitCondition m_pauseCut;
    bool m_requested = false;
};
