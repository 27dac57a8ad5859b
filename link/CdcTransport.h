#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <atomic>

class PortWriter;

// One serial port of a USB device, opened with the line settings of the system's
// devices (1,000,000 baud, 8N1, no flow control). Writes byte blocks, reads whatever
// arrives and turns port errors into one signal. Knows no protocol but the panel's
// search packet. Lives in and is only used on the GUI thread; bytes from other threads
// arrive through slotSendData as queued signals, and settledBytes() tells those threads how
// far the port has got with them.
//
// The QSerialPort owns the port (open, line settings, reading, read errors, close); every
// byte goes out through a PortWriter on its descriptor, in the order given. That writes a
// block at once as far as the line takes it and only the rest from the event loop: the
// QSerialPort's own writing costs several loop wake-ups for every pty-sized piece.
class CdcTransport : public QObject
{
    Q_OBJECT
public:
    static constexpr qint32 kBaudRate = 1000000;
    // finishWriting gives up after this long in all, or this long without a byte taken.
    static constexpr int kFinishWritingMs = 3000;
    static constexpr int kWriteStallMs = 1000;

    explicit CdcTransport(QObject* parent = nullptr);
    ~CdcTransport() override;

    // name is the port's name as the port listing gives it (or a device path).
    bool open(const QString& name);
    bool openPort(const QString& name);
    // Closes at once: what the port has not yet written is dropped.
    void close();
    // Writes what the port holds before an orderly close: a device left inside a packet
    // takes the next bytes it is sent (the next program's search packet) for the rest of
    // it. Bounded by kFinishWritingMs, and by kWriteStallMs for a device that stopped
    // reading. Blocks the calling (GUI) thread; true when nothing is left to write. Bytes
    // still queued towards slotSendData are whole blocks and stay unsent.
    bool finishWriting();
    bool isOpen() const;
    // Why the last open failed (the port's own error text); empty after a successful open.
    QString openError() const;
    // Writes 5A A5 90 00 01 00 00 00 01 when the port is open, behind zeroLead zero bytes.
    // Called when the port has nothing else to write (just opened, or after writtenOut):
    // its bytes go out ahead of any block and are not counted as settled.
    void sendStartPacket(int zeroLead = 0);
    // The port still holds bytes it has not written.
    bool isWriting() const;
    // Bytes given to slotSendData that are off the wrapper's hands: handed to the device,
    // or dropped because the port was closed or failed. Only grows; callable from any
    // thread. What the line has no room for is written on this thread's event loop as the
    // device reads, so a sender on another thread learns from this how much of what it
    // sent still waits.
    qint64 settledBytes() const;

signals:
    void emitError();
    void recvRead(QByteArray buff);
    void usbConnectState(bool status);
    // settledBytes() grew.
    void bytesSettled();
    // The port has written everything it held.
    void writtenOut();

public slots:
    void slotRead();
    void slotSerialError(QSerialPort::SerialPortError error);
    void slotSendData(QByteArray dat);

private:
    bool applyLineSettings();
    bool failOpen();
    void onBytesWritten(qint64 bytes);
    void onWriteFailed();
    void settle(qint64 bytes);

    QSerialPort* mPort = nullptr;
    PortWriter* mWriter = nullptr;
    // A port that keeps failing the same way is retried by the registry: the failure is
    // logged when it first happens, not at every attempt.
    QString mOpenError;
    qint64 mReceivedBytes = 0; // given to slotSendData
    qint64 mSearchUnwritten = 0; // bytes of sendStartPacket the port has not written yet
    std::atomic<qint64> mSettledBytes{0};
};
