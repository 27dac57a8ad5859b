#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

// One serial port of a USB device, opened with the line settings of the system's
// devices (1,000,000 baud, 8N1, no flow control). Writes byte blocks, reads whatever
// arrives and turns port errors into one signal. Knows no protocol but the panel's
// search packet. Lives in and is only used on the GUI thread; bytes from other threads
// arrive through slotSendData as queued signals.
class CdcTransport : public QObject
{
    Q_OBJECT
public:
    static constexpr qint32 kBaudRate = 1000000;

    explicit CdcTransport(QObject* parent = nullptr);
    ~CdcTransport() override;

    // name is the port's name as the port listing gives it (or a device path).
    bool open(const QString& name);
    bool openPort(const QString& name);
    void close();
    bool isOpen() const;
    // Why the last open failed (the port's own error text); empty after a successful open.
    QString openError() const;
    // Writes 5A A5 90 00 01 00 00 00 01 when the port is open.
    void sendStartPacket();

signals:
    void emitError();
    void recvRead(QByteArray buff);
    void usbConnectState(bool status);

public slots:
    void slotRead();
    void slotSerialError(QSerialPort::SerialPortError error);
    void slotSendData(QByteArray dat);

private:
    bool applyLineSettings();
    bool failOpen();

    QSerialPort* mPort = nullptr;
    // A port that keeps failing the same way is retried by the registry: the failure is
    // logged when it first happens, not at every attempt.
    QString mOpenError;
};
