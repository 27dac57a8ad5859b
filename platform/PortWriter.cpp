/*
 * Blocks queue in order and leave through one routine, writePass(), whether write(), the notifier
 * or waitForBytesWritten() starts it. A pass writes, settles the queue, the failure flag and the
 * notifier, and only then emits, because a slot may re-enter, reattach or delete the writer.
 * mHeldBytes equals the unwritten bytes in mHeld, so it tells whether work is left.
 */
#include "PortWriter.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

PortWriter::PortWriter(QObject* parent)
    : QObject(parent)
{
}

PortWriter::~PortWriter() = default;

void PortWriter::attach(int fd)
{
    detach();
    if (fd < 0)
        return;
    // A blocking descriptor would hold the GUI thread until the device read.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && !(flags & O_NONBLOCK))
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    mFd = fd;
    ++mGeneration;
    mNotifier = new QSocketNotifier(fd, QSocketNotifier::Write, this);
    mNotifier->setEnabled(false);
    connect(mNotifier, &QSocketNotifier::activated, this, &PortWriter::onWritable);
}

void PortWriter::detach()
{
    dropHeld();
    if (mNotifier) {
        mNotifier->setEnabled(false);
        mNotifier->disconnect(this);
        // detach() may run inside the notifier's own signal (a slot that closes the port).
        mNotifier->deleteLater();
        mNotifier = nullptr;
    }
    mFd = -1;
    mFailed = false;
    ++mGeneration;
}

bool PortWriter::isAttached() const
{
    return mFd >= 0;
}

qint64 PortWriter::write(const QByteArray& bytes)
{
    if (mFd < 0 || mFailed)
        return -1;
    // An empty block must not enter the queue: at the front it would make ::write return 0 and end
    // pass after pass without progress.
    if (bytes.isEmpty())
        return 0;
    mHeld.push_back(bytes);
    mHeldBytes += bytes.size();
    if (mEmitting > 0)
        updateNotifier();
    else
        writePass();
    return bytes.size();
}

qint64 PortWriter::bytesToWrite() const
{
    return mHeldBytes;
}

bool PortWriter::waitForBytesWritten(int msecs)
{
    if (mFd < 0 || mFailed || mHeldBytes == 0)
        return false;
    const QDeadlineTimer deadline(msecs);
    for (;;) {
        pollfd port{mFd, POLLOUT, 0};
        // remainingTime() shrinks across EINTR retries, so signals cannot stretch the wait; an
        // msecs of -1 stays -1, which poll takes as no time limit.
        const int ready = ::poll(&port, 1, int(deadline.remainingTime()));
        if (ready > 0)
            break; // a hang-up or error shows in the write that follows
        if (ready == 0 || errno != EINTR)
            return false;
    }
    return writePass();
}

void PortWriter::onWritable()
{
    writePass();
}

bool PortWriter::writePass()
{
    int error = 0;
    const qint64 wrote = writeHeld(error);
    if (error != 0) {
        dropHeld();
        mFailed = true;
    }
    updateNotifier();
    const bool wroteCleanly = wrote > 0 && error == 0;
    const quint64 generation = mGeneration;
    if (wrote > 0) {
        // A slot may end the port's owner, and this writer with it.
        const QPointer<PortWriter> alive(this);
        ++mEmitting;
        emit bytesWritten(wrote);
        // Once a slot has deleted the writer no member may be touched, mEmitting included, so the
        // result was put in a local before the emission.
        if (!alive)
            return wroteCleanly;
        --mEmitting;
    }
    if (error != 0 && generation == mGeneration)
        emit writeFailed(qt_error_string(error));
    return wroteCleanly;
}

qint64 PortWriter::writeHeld(int& error)
{
    qint64 wrote = 0;
    while (mHeldBytes > 0) {
        const QByteArray& front = mHeld.front();
        const ssize_t done = ::write(mFd, front.constData() + mFrontOffset, size_t(front.size() - mFrontOffset));
        if (done > 0) {
            consume(done);
            wrote += done;
            continue;
        }
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            error = errno;
        break; // the line is full
    }
    return wrote;
}

void PortWriter::consume(qint64 bytes)
{
    mFrontOffset += bytes;
    mHeldBytes -= bytes;
    // With a 10-byte block and 4 bytes taken, the offset is 4 and the next write asks for 6; once
    // those go, 10 equals the size and the block leaves.
    if (mFrontOffset == mHeld.front().size()) {
        mHeld.pop_front();
        mFrontOffset = 0;
    }
}

void PortWriter::dropHeld()
{
    mHeld.clear();
    mFrontOffset = 0;
    mHeldBytes = 0;
}

void PortWriter::updateNotifier()
{
    // A line with room stays writable, so a notifier left on with nothing held would wake the
    // event loop again and again.
    if (mNotifier)
        mNotifier->setEnabled(mFd >= 0 && !mFailed && mHeldBytes > 0);
}
