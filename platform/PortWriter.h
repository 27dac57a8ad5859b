#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <deque>

class QSocketNotifier;

// Writes bytes to an open serial port's descriptor, which its owner (a QSerialPort) keeps
// opening, reading and closing. A write goes to the line at once, in a loop, as far as
// the line takes it; only what the line has no room for is held, and one write notifier
// of its own writes that on as room frees, and is off again once nothing is held. So a
// block costs the event loop nothing while the line keeps up, and one wake-up per
// refill when it does not, rather than a loop pass per pty-sized piece.
//
// Any write error but a full line (the device unplugged, ...) drops what is held and is
// reported once; writes after it are refused until the next attach().
//
// Threads: the thread it lives in (the GUI thread); never shared.
class PortWriter : public QObject
{
    Q_OBJECT
public:
    explicit PortWriter(QObject* parent = nullptr);
    ~PortWriter() override;

    // fd: the open port's descriptor; made non-blocking if it is not. Not owned: detach()
    // before the owner closes it.
    void attach(int fd);
    // Drops what is held and stops writing; the descriptor stays open.
    void detach();
    bool isAttached() const;

    // Takes all of bytes (-1: not attached, or failed since the attach). Writes what the
    // line takes before it returns, unless called from a bytesWritten slot: then the bytes
    // wait for the notifier's next pass, so a slot that writes again on every signal
    // chains through the event loop instead of recursing while the line keeps up.
    qint64 write(const QByteArray& bytes);
    // Bytes taken but not yet written.
    qint64 bytesToWrite() const;
    // Blocks until the line has room, then writes a pass: true when some bytes went;
    // false when nothing is held, on time-out or on an error.
    bool waitForBytesWritten(int msecs);

signals:
    // After each pass that wrote something; its state is already consistent, so a slot
    // may write() or detach().
    void bytesWritten(qint64 bytes);
    // A write error dropped what was held (the system's text for it).
    void writeFailed(const QString& error);

private:
    void onWritable();
    // Writes what is held until the line is full, all went, or an error (its errno) ends it.
    qint64 writeHeld(int& error);
    void consume(qint64 bytes);
    // One pass and its signals: true when some bytes went and no error came.
    bool writePass();
    void dropHeld();
    void updateNotifier();

    int mFd = -1;
    QSocketNotifier* mNotifier = nullptr;
    // The blocks as given: no block is copied into one buffer.
    std::deque<QByteArray> mHeld;
    qint64 mFrontOffset = 0; // bytes of mHeld.front() already written
    qint64 mHeldBytes = 0;
    bool mFailed = false;
    int mEmitting = 0; // depth of bytesWritten emissions under way
    // Grows at every attach and detach: a pass whose slot moved the writer to another
    // descriptor reports nothing more about the old one.
    quint64 mGeneration = 0;
};
