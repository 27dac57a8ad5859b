#pragma once

#include <QImage>
#include <QMutex>

// The newest decoded picture, handed from the decoder thread to the GUI thread. The
// decoder swaps its finished picture in and gets the previous one's buffer back to reuse
// (only when nobody else still holds it); the GUI copies the picture out. Both sides hold
// the lock for a swap or a reference count only, never for a whole picture.
class FrameSlot
{
public:
    // Decoder thread: picture becomes the newest; picture receives the previous one.
    void exchange(QImage& picture);
    // Any thread: a shared copy of the newest picture (null before the first).
    QImage latest() const;
    // Any thread: forgets the picture.
    void clear();

private:
    mutable QMutex m_lock;
    QImage m_frame;
};
