#pragma once

#include <QtGlobal>

#include <atomic>
#include <functional>

// Writes byte blocks to an open serial port from a thread other than the one that owns the
// port object (which keeps reading, reporting errors and closing on its own thread). A
// large block goes out in many pieces, as fast as the device takes them: written here,
// each piece costs one wait and one write on the writing thread, where on the owner's
// event loop it costs a wake-up of that whole thread, its event dispatch and the port
// object's bookkeeping.
//
// The writer keeps a descriptor of its own (a duplicate of the port's), so the owner may
// close the port at any time without leaving the writer with a number that may already
// name another file; the device is let go when both are closed.
//
// Threads: made and cancelled on the port owner's thread; write() on one other thread.
class SerialPortWriter
{
public:
    // The longest single wait for the device to take more; cancel() and keepGoing are
    // looked at in between.
    static constexpr int kWaitStepMs = 30;

    // portHandle: the open port's descriptor. isValid() is false when no duplicate could
    // be made.
    explicit SerialPortWriter(qintptr portHandle);
    ~SerialPortWriter();
    SerialPortWriter(const SerialPortWriter&) = delete;
    SerialPortWriter& operator=(const SerialPortWriter&) = delete;

    bool isValid() const;

    // Writes bytes in order and returns how many went out: all of them, unless the writer
    // was cancelled, keepGoing returned false while the device was busy, or the device
    // failed (then the writer stays failed and writes nothing more).
    qint64 write(const char* data, qint64 bytes, const std::function<bool()>& keepGoing);

    // Any thread: the write in progress ends at its next wait, and later ones write nothing.
    void cancel();
    bool isCancelled() const;

private:
    int mDescriptor = -1;
    std::atomic<bool> mCancelled{false};
    bool mFailed = false; // writing thread only
};
