/*
 * Passes images between two threads through two lists under one mutex: frames waiting to be taken,
 * and spent ones waiting to be painted again. A full push() moves the oldest waiting frame to the
 * spent list.
 */
#include "FrameQueue.h"

#include <QMutexLocker>

#include <algorithm>

// At least one slot: push() takes the front of a full list, and with a capacity of 0 an empty list
// would count as full.
FrameQueue::FrameQueue(int capacity)
    : mCapacity(std::max(1, capacity))
{
}

int FrameQueue::push(QImage frame)
{
    QImage dropped; // released outside the lock
    int droppedFrames = 0;
    {
        QMutexLocker lock(&mMutex);
        if (int(mFrames.size()) >= mCapacity) {
            mRecycled.push_back(std::move(mFrames.front()));
            mFrames.pop_front();
            ++mDropped;
            droppedFrames = 1;
            // With a capacity of 3, four spares stay; a fifth pushes out the oldest.
            if (int(mRecycled.size()) > mCapacity + 1) {
                dropped = std::move(mRecycled.front());
                mRecycled.pop_front();
            }
        }
        mFrames.push_back(std::move(frame));
        mHighWater = std::max(mHighWater, int(mFrames.size()));
    }
    mNotEmpty.wakeOne();
    return droppedFrames;
}

bool FrameQueue::waitPop(QImage& frame, QDeadlineTimer deadline)
{
    QMutexLocker lock(&mMutex);
    // The flag keeps a wake() that came before the wait. There is one wait and no loop, so false
    // can come before the deadline.
    if (mFrames.empty() && !mWakeRequested)
        mNotEmpty.wait(&mMutex, deadline);
    // Used up even when a frame is returned: it ends one call only.
    mWakeRequested = false;
    if (mFrames.empty())
        return false;
    frame = std::move(mFrames.front());
    mFrames.pop_front();
    return true;
}

void FrameQueue::wake()
{
    {
        QMutexLocker lock(&mMutex);
        mWakeRequested = true;
    }
    mNotEmpty.wakeAll();
}

void FrameQueue::clear()
{
    // Declared before the lock, so the images are freed after it is released.
    std::deque<QImage> dropped;
    std::deque<QImage> recycled;
    QMutexLocker lock(&mMutex);
    dropped.swap(mFrames);
    recycled.swap(mRecycled);
}

int FrameQueue::size() const
{
    QMutexLocker lock(&mMutex);
    return int(mFrames.size());
}

int FrameQueue::capacity() const
{
    return mCapacity;
}

qint64 FrameQueue::droppedCount() const
{
    QMutexLocker lock(&mMutex);
    return mDropped;
}

void FrameQueue::recycle(QImage frame)
{
    QImage released; // outside the lock
    QMutexLocker lock(&mMutex);
    mRecycled.push_back(std::move(frame));
    if (int(mRecycled.size()) > mCapacity + 1) {
        released = std::move(mRecycled.front());
        mRecycled.pop_front();
    }
}

QImage FrameQueue::takeRecycled(const QSize& size)
{
    QImage frame;
    QMutexLocker lock(&mMutex);
    while (!mRecycled.empty() && frame.isNull()) {
        if (mRecycled.front().size() == size)
            frame = std::move(mRecycled.front());
        mRecycled.pop_front();
    }
    return frame;
}

int FrameQueue::highWaterMark() const
{
    QMutexLocker lock(&mMutex);
    return mHighWater;
}
