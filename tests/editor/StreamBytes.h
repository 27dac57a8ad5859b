#pragma once

// Builds expected stream bytes by hand, field by field, so golden tests do not lean on
// the QDataStream they check: big-endian integers and doubles, Qt's forms of strings,
// colours and byte arrays.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cstring>

class StreamBytes
{
public:
    StreamBytes& u8(quint8 v) { m_bytes.append(char(v)); return *this; }
    StreamBytes& boolean(bool v) { return u8(v ? 1 : 0); }
    StreamBytes& u16(quint16 v)
    {
        return u8(quint8(v >> 8)).u8(quint8(v));
    }
    StreamBytes& i32(qint32 v)
    {
        const quint32 u = quint32(v);
        return u16(quint16(u >> 16)).u16(quint16(u));
    }
    StreamBytes& f64(double v)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return i32(qint32(bits >> 32)).i32(qint32(bits & 0xFFFFFFFFu));
    }
    // Byte count, then UTF-16 big-endian code units.
    StreamBytes& string(const QString& s)
    {
        i32(s.size() * 2);
        for (QChar c : s)
            u16(c.unicode());
        return *this;
    }
    StreamBytes& nullString() { return i32(-1); }
    // An RGB colour: kind 1, then alpha, red, green, blue as 16-bit values, then a pad.
    StreamBytes& rgb(int r, int g, int b, int a = 255)
    {
        return u8(1).u16(quint16(a * 0x101)).u16(quint16(r * 0x101)).u16(quint16(g * 0x101)).u16(quint16(b * 0x101)).u16(0);
    }
    // A font of the family in pixels, as version 18 writes one made from points and given
    // a pixel size (what the font button makes of a panel's default font).
    StreamBytes& pixelFont(const QString& family, int pixels)
    {
        return string(family)
            .nullString() // style name
            .f64(-1.0)    // point size: none, the font is in pixels
            .i32(pixels)
            .u8(5)        // style hint: any
            .u16(1)       // style strategy: default
            .u8(0)
            .u8(50)       // weight: normal
            .u8(0x10)     // bits: kerning
            .u16(0)       // stretch: any
            .u8(0x01)     // extended bits: ignore pitch
            .i32(0)       // letter spacing
            .i32(0)       // word spacing
            .u8(0)        // hinting preference
            .u8(0);       // capitalisation
    }
    StreamBytes& byteArray(const QByteArray& bytes)
    {
        i32(bytes.size());
        m_bytes.append(bytes);
        return *this;
    }
    StreamBytes& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    // What an item section ends with after its groups: the mark and the items' ranks in
    // the canvas's stacking order (a pair's item, then its partner).
    StreamBytes& stacking(const QList<int>& ranks)
    {
        i32(0x7A6F7264).i32(ranks.size());
        for (int rank : ranks)
            i32(rank);
        return *this;
    }
    // The 4-byte little-endian length that counts itself, in front of what was built.
    QByteArray section() const
    {
        QByteArray out(4, '\0');
        qToLittleEndian<quint32>(quint32(m_bytes.size() + 4), out.data());
        return out + m_bytes;
    }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
