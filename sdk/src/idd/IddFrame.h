#pragma once
// The bytes exchanged with the indirect-display driver. Every request and every reply
// starts with a 16-bit type and a 16-bit payload length, both little-endian; payload
// offsets count from the byte after that header. All requests but the picture are sent as
// 260-byte buffers, and every reply comes back in a 260-byte buffer. A reply counts only
// when its type is the request's; its length field is never read.
// Pure functions; any thread.
#include "idd/IddBaseInfo.h"
#include "idd/IddDisplayBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vexa {

enum class IddRequest : uint16_t
{
    DriverInfo = 0x1001,
    Topology = 0x1002,
    DeviceInfo = 0x1003,
    DeviceStatus = 0x1004,
    Identity = 0x1006,
    Modes = 0x1007,
    Picture = 0x100A,
};

namespace IddFrame {

// Device type 0x30, function 0x15, buffered, read access.
constexpr uint32_t controlCode(uint32_t deviceType, uint32_t function, uint32_t method, uint32_t access)
{
    return (deviceType << 16) | (access << 14) | (function << 2) | method;
}
constexpr uint32_t kControlCode = controlCode(0x30, 0x15, 0, 1);
static_assert(kControlCode == 0x304054, "the driver's one control code");

constexpr size_t kFrameBytes = 260;
constexpr size_t kHeaderBytes = 4;
constexpr size_t kPayloadBytes = kFrameBytes - kHeaderBytes;
constexpr size_t kPictureHeaderBytes = 12;
constexpr uint16_t kPictureHeaderPayloadBytes = 8;
constexpr int kDisplays = 6;

using Frame = std::array<uint8_t, kFrameBytes>;

// The request's name in log lines.
const char* requestName(IddRequest type);

// A request without payload (driver information, topology).
Frame request(IddRequest type);
// A request whose payload is one display index.
Frame indexRequest(IddRequest type, uint16_t index);

uint16_t frameType(const uint8_t* frame);
uint16_t frameLength(const uint8_t* frame);
bool isReplyTo(const Frame& reply, IddRequest type);

// Reply fields, read from a reply that isReplyTo() its request.
// 0x1001: four 16-bit parts, lowest first.
uint64_t driverVersion(const Frame& reply);
// 0x1002: bit i set = a display at index i.
uint16_t topologyMask(const Frame& reply);
// 0x1003: productId at 4, usbGeneration at 14.
void readDeviceInfo(const Frame& reply, IddBaseInfo& info);
// 0x1006: flag word at 2 (any nonzero value sets flag), 32 serial bytes at 4, 32-bit serial
// length at 36, bounded to 0..32.
void readIdentity(const Frame& reply, IddBaseInfo& info);
// 0x1004: status word at 2.
uint16_t statusWord(const Frame& reply);
// 0x1007: the whole 256-byte payload.
IddDisplayBlock displayBlock(const Frame& reply);

// The picture request: 0x100A with a payload length of 8 (index, width, height, format),
// then width x height 32-bit pixels that the length does not count.
size_t pictureRequestBytes(uint16_t width, uint16_t height);
// Writes pictureRequestBytes(width, height) bytes to request.
void writePictureRequest(uint8_t* request, uint16_t index, uint16_t width, uint16_t height,
                         uint16_t format, const uint8_t* pixels);

} // namespace IddFrame
} // namespace vexa
