#pragma once

#include <QDeadlineTimer>
#include <QImage>
#include <QMutex>
#include <QWaitCondition>

#include <deque>

// The hand-off of rendered frames from the GUI thread to a transport thread. Bounded:
// when full, the oldest frame is dropped (before it was encoded, so the encoded stream
// stays whole) and the newest wins. The producer never blocks.
class FrameQueue
{
public:
    static constexpr int kDefaultCapacity = 3;

    explicit FrameQueue(int capacity = kDefaultCapacity);

    // GUI thread. Returns the number of frames dropped to make room (0 or 1).
    int push(QImage frame);

    // Transport thread. Waits until the deadline for a frame, or until wake(); false when
    // none came.
    bool waitPop(QImage& frame, QDeadlineTimer deadline);

    // Any thread: makes the current (or next) waitPop return at once.
    void wake();

    // Any thread: drops every queued frame.
    void clear();

    // Frames go round: the transport thread gives back a frame it is done with (its own
    // copies released), and the GUI thread paints its next frame into it instead of into
    // fresh memory. The queue's lock orders the transport's last reads of the pixels
    // before the GUI thread's writes. Frames dropped to make room come back too. At most
    // capacity + 1 are kept.
    // Transport thread.
    void recycle(QImage frame);
    // GUI thread: a given-back frame of that size, or a null image. Frames of another
    // size (from before a resize) are let go on the way.
    QImage takeRecycled(const QSize& size);

    int size() const;
    int capacity() const;
    // Frames dropped for lack of room since construction.
    qint64 droppedCount() const;
    // The most frames queued at once since construction (never more than the capacity).
    int highWaterMark() const;

private:
    const int mCapacity;
    mutable QMutex mMutex;
    QWaitCondition mNotEmpty;
    std::deque<QImage> mFrames;
    std::deque<QImage> mRecycled;
    bool mWakeRequested = false;
    qint64 mDropped = 0;
    int mHighWater = 0;
};
