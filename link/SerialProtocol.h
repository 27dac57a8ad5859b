#pragma once

#include <QByteArray>
#include <QtGlobal>

// Bytes of the serial panel protocol, host to panel: pure functions over byte arrays,
// callable from any thread. Every packet is 5A A5, a command byte, 00, a 32-bit
// little-endian payload length and the payload.
class SerialProtocol
{
public:
    static constexpr int kHeaderBytes = 8;

    enum Command : quint8
    {
        Brightness = 0x80,
        DeviceInfoRequest = 0x81,
        Frame = 0x85,
        Reserved86 = 0x86,
        Search = 0x90,
        ExpansionMode = 0x91,
    };

    // Appends one packet; the buffer's spare capacity is used, so a reserved buffer
    // does not allocate.
    static void appendPacket(QByteArray& out, quint8 command, const char* payload,
                             int payloadBytes);
    static void appendOneByteCommand(QByteArray& out, quint8 command, quint8 value);
    static void appendFramePacket(QByteArray& out, const QByteArray& encodedFrame);

    // Upgrade packets carry a 16-bit command and a length field that may differ from the
    // payload size (the pack size of a short first pack).
    static QByteArray upgradePacket(quint16 command, quint32 lengthField, const QByteArray& payload);

    static QByteArray oneByteCommand(quint8 command, quint8 value);
    static QByteArray framePacket(const QByteArray& encodedFrame);
    // 5A A5 90 00 01 00 00 00 01
    static QByteArray searchPacket();
};
