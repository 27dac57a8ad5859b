#pragma once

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

    // Transport thread. Waits up to timeoutMs for a frame, or until wake(); false when
    // none came.
    bool waitPop(QImage& frame, int timeoutMs);

    // Any thread: makes the current (or next) waitPop return at once.
    void wake();

    // Any thread: drops every queued frame.
    void clear();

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
    bool mWakeRequested = false;
    qint64 mDropped = 0;
    int mHighWater = 0;
};
