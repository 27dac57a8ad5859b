/*
 * Passes the newest picture between threads under one lock, by swap or implicitly shared copy.
 */
#include "FrameSlot.h"

#include <QMutexLocker>

void FrameSlot::exchange(QImage& picture)
{
    QMutexLocker lock(&m_lock);
    m_frame.swap(picture);
}

QImage FrameSlot::latest() const
{
    QMutexLocker lock(&m_lock);
    return m_frame;
}

void FrameSlot::clear()
{
    // Outlives the lock, so the old picture is let go after unlocking.
    QImage old;
    {
        QMutexLocker lock(&m_lock);
        m_frame.swap(old);
    }
}
