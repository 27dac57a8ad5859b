#pragma once

#include <QByteArray>
#include <cstdint>

// One packet the host sent to a serial panel: 5A A5, command, 0, 32-bit little-endian
// length, payload.
struct HostPacket
{
    uint8_t command = 0;
    uint8_t reserved = 0;   // byte 3; the host always writes 0
    uint32_t lengthField = 0;
    QByteArray payload;     // may be shorter than lengthField for a short first upgrade pack
};
