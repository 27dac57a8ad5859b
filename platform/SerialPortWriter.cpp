#include "SerialPortWriter.h"

#include "DebugLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

SerialPortWriter::SerialPortWriter(qintptr portHandle)
{
    if (portHandle >= 0)
        mDescriptor = ::fcntl(int(portHandle), F_DUPFD_CLOEXEC, 0);
    if (mDescriptor < 0)
        DebugLog::write(QStringLiteral("serial port writer: no descriptor: ")
                        + QString::fromLocal8Bit(std::strerror(errno)));
}

SerialPortWriter::~SerialPortWriter()
{
    if (mDescriptor >= 0)
        ::close(mDescriptor);
}

bool SerialPortWriter::isValid() const
{
    return mDescriptor >= 0;
}

void SerialPortWriter::cancel()
{
    mCancelled.store(true);
}

bool SerialPortWriter::isCancelled() const
{
    return mCancelled.load();
}

qint64 SerialPortWriter::write(const char* data, qint64 bytes, const std::function<bool()>& keepGoing)
{
    qint64 written = 0;
    while (written < bytes && mDescriptor >= 0 && !mFailed && !mCancelled.load()) {
        // The port's descriptor does not block (its owner reads it from an event loop),
        // and this one shares that: a full device answers EAGAIN and is waited for.
        const ssize_t count = ::write(mDescriptor, data + written, size_t(bytes - written));
        if (count > 0)
            written += count;
        if (written == bytes)
            break;
        // A short write means the device is full: straight to the wait, rather than a
        // second write that would only answer EAGAIN.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            DebugLog::write(QStringLiteral("serial port writer: write failed: ")
                            + QString::fromLocal8Bit(std::strerror(errno)));
            mFailed = true;
            break;
        }
        if (keepGoing && !keepGoing())
            break;
        pollfd device{mDescriptor, POLLOUT, 0};
        if (::poll(&device, 1, kWaitStepMs) < 0 && errno != EINTR) {
            mFailed = true;
            break;
        }
        // A hung-up or failed device reports it at the next write.
    }
    return written;
}
