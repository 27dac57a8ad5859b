/*
 * Builds host-to-panel packets as byte arrays. One header writer serves every packet: the append
 * functions add to the caller's buffer, so several packets can follow one another in one block,
 * while the functions that return a QByteArray build a single packet in a fresh one. No state is
 * kept between calls.
 */
#include "SerialProtocol.h"

namespace {

constexpr char kSync0 = char(0x5a);
constexpr char kSync1 = char(0xa5);

void appendHeader(QByteArray& out, quint16 command, quint32 lengthField)
{
    // The shifts fix the byte order whatever the host's own is: command 0x0085 gives 85 00, and
    // length 300 (0x12C) gives 2C 01 00 00.
    const char header[SerialProtocol::kHeaderBytes] = {
        kSync0,
        kSync1,
        char(command & 0xff),
        char((command >> 8) & 0xff),
        char(lengthField & 0xff),
        char((lengthField >> 8) & 0xff),
        char((lengthField >> 16) & 0xff),
        char((lengthField >> 24) & 0xff),
    };
    out.append(header, SerialProtocol::kHeaderBytes);
}

} // namespace

void SerialProtocol::appendPacket(QByteArray& out, quint8 command, const char* payload,
                                  int payloadBytes)
{
    appendHeader(out, command, quint32(payloadBytes));
    // With no payload the packet is the bare header with length 0, and the payload pointer is not
    // read.
    if (payloadBytes > 0)
        out.append(payload, payloadBytes);
}

void SerialProtocol::appendOneByteCommand(QByteArray& out, quint8 command, quint8 value)
{
    const char payload = char(value);
    appendPacket(out, command, &payload, 1);
}

void SerialProtocol::appendFramePacket(QByteArray& out, const QByteArray& encodedFrame)
{
    appendPacket(out, Frame, encodedFrame.constData(), encodedFrame.size());
}

QByteArray SerialProtocol::upgradePacket(quint16 command, quint32 lengthField,
                                         const QByteArray& payload)
{
    QByteArray out;
    out.reserve(kHeaderBytes + payload.size());
    appendHeader(out, command, lengthField);
    out.append(payload);
    return out;
}

QByteArray SerialProtocol::oneByteCommand(quint8 command, quint8 value)
{
    QByteArray out;
    appendOneByteCommand(out, command, value);
    return out;
}

QByteArray SerialProtocol::framePacket(const QByteArray& encodedFrame)
{
    QByteArray out;
    out.reserve(kHeaderBytes + encodedFrame.size());
    appendFramePacket(out, encodedFrame);
    return out;
}

QByteArray SerialProtocol::searchPacket()
{
    return oneByteCommand(Search, 0x01);
}
