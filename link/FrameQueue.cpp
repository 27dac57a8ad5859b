#include "FrameQueue.h"

#include <QMutexLocker>

#include <algorithm>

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
            dropped = std::move(mFrames.front());
            mFrames.pop_front();
            ++mDropped;
            droppedFrames = 1;
        }
        mFrames.push_back(std::move(frame));
        mHighWater = std::max(mHighWater, int(mFrames.size()));
    }
    mNotEmpty.wakeOne();
    return droppedFrames;
}

bool FrameQueue::waitPop(QImage& frame, int timeoutMs)
{
    QMutexLocker lock(&mMutex);
    if (mFrames.empty() && !mWakeRequested)
        mNotEmpty.wait(&mMutex, timeoutMs);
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
    std::deque<QImage> dropped;
    QMutexLocker lock(&mMutex);
    dropped.swap(mFrames);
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

int FrameQueue::highWaterMark() const
{
    QMutexLocker lock(&mMutex);
    return mHighWater;
}
