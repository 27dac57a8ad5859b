#pragma once

#include <QByteArray>
#include <QString>

#include <cstring>

// Builds expected section bytes by hand, independently of QDataStream, so golden tests
// check the stream encoding rather than restate it.
class TestBytes
{
public:
    TestBytes& u8(quint8 value)
    {
        m_bytes.append(char(value));
        return *this;
    }
    TestBytes& flag(bool value) { return u8(value ? 1 : 0); }
    TestBytes& be16(quint16 value) { return u8(value >> 8).u8(value & 0xFF); }
    TestBytes& be32(quint32 value) { return be16(value >> 16).be16(value & 0xFFFF); }
    TestBytes& le32(quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            u8((value >> (8 * i)) & 0xFF);
        return *this;
    }
    TestBytes& beDouble(double value)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return be32(quint32(bits >> 32)).be32(quint32(bits & 0xFFFFFFFFu));
    }
    // Byte count, then UTF-16 big-endian code units.
    TestBytes& string(const QString& text)
    {
        be32(quint32(text.size() * 2));
        for (QChar c : text)
            be16(c.unicode());
        return *this;
    }
    // An RGB colour as stream version 18 writes it: kind 1 (RGB), alpha, red, green, blue
    // (each 8-bit value repeated into 16 bits), then a zero pad.
    TestBytes& rgbColour(quint8 red, quint8 green, quint8 blue, quint8 alpha = 255)
    {
        return u8(1).be16(alpha * 0x101).be16(red * 0x101).be16(green * 0x101).be16(blue * 0x101).be16(0);
    }
    TestBytes& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }

    QByteArray bytes() const { return m_bytes; }

    // A whole section: the little-endian length (counting itself) before the payload.
    static QByteArray section(const QByteArray& payload)
    {
        return TestBytes().le32(quint32(payload.size() + 4)).raw(payload).bytes();
    }

private:
    QByteArray m_bytes;
};
