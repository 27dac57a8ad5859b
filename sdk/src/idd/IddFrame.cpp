/*
 * Builds request frames and picks fields out of reply frames, byte by byte, so the result does not
 * depend on the machine's byte order or alignment. Requests start from a zeroed frame, then get a
 * header and, where needed, an index. The reply readers check nothing themselves: the caller first
 * confirms the type with isReplyTo, as IddConnection does. Offsets in the constants below count
 * from the payload, while writePictureRequest counts from the start of the request.
 */
#include "idd/IddFrame.h"

#include <algorithm>
#include <cstring>

namespace vexa::IddFrame {

namespace {

constexpr size_t kFlagWordOffset = 2;
constexpr size_t kSerialOffset = 4;
constexpr size_t kSerialLengthOffset = 36;
constexpr size_t kProductIdOffset = 4;
constexpr size_t kUsbGenerationOffset = 14;
constexpr size_t kStatusOffset = 2;
constexpr int kSerialBytes = 32;

// Low byte first: 0x1003 is stored as 03 10.
void putU16(uint8_t* target, uint16_t value)
{
    target[0] = static_cast<uint8_t>(value);
    target[1] = static_cast<uint8_t>(value >> 8);
}

uint16_t getU16(const uint8_t* source)
{
    return static_cast<uint16_t>(source[0] | (source[1] << 8));
}

uint32_t getU32(const uint8_t* source)
{
    return static_cast<uint32_t>(getU16(source)) | (static_cast<uint32_t>(getU16(source + 2)) << 16);
}

const uint8_t* payload(const Frame& frame)
{
    return frame.data() + kHeaderBytes;
}

void putHeader(uint8_t* frame, IddRequest type, uint16_t payloadBytes)
{
    putU16(frame, static_cast<uint16_t>(type));
    putU16(frame + 2, payloadBytes);
}

} // namespace

// Three request types share the name IddGetDeviceInfo, so a log line with it does not tell which
// of them failed.
const char* requestName(IddRequest type)
{
    switch (type) {
    case IddRequest::DriverInfo:
        return "IddGetDriverInfo";
    case IddRequest::Topology:
        return "IddGetTopology";
    case IddRequest::DeviceInfo:
    case IddRequest::Identity:
    case IddRequest::Modes:
        return "IddGetDeviceInfo";
    case IddRequest::DeviceStatus:
        return "IddGetDeviceStatus";
    case IddRequest::Picture:
        return "IddSendPicture";
    }
    // Reached only by a value outside the enumeration.
    return "IddRequest";
}

Frame request(IddRequest type)
{
    Frame frame {};
    putHeader(frame.data(), type, 0);
    return frame;
}

Frame indexRequest(IddRequest type, uint16_t index)
{
    Frame frame {};
    // The length counts just the two index bytes, although the whole 260-byte frame is sent with
    // zeros behind them.
    putHeader(frame.data(), type, 2);
    putU16(frame.data() + kHeaderBytes, index);
    return frame;
}

uint16_t frameType(const uint8_t* frame)
{
    return getU16(frame);
}

uint16_t frameLength(const uint8_t* frame)
{
    return getU16(frame + 2);
}

bool isReplyTo(const Frame& reply, IddRequest type)
{
    return frameType(reply.data()) == static_cast<uint16_t>(type);
}

uint64_t driverVersion(const Frame& reply)
{
    // Each half is widened before it is combined, as a 32-bit value cannot be shifted by 32.
    // Payload bytes 01 00 02 00 03 00 04 00 give 0x0004000300020001.
    return static_cast<uint64_t>(getU32(payload(reply))) | (static_cast<uint64_t>(getU32(payload(reply) + 4)) << 32);
}

uint16_t topologyMask(const Frame& reply)
{
    return getU16(payload(reply));
}

void readDeviceInfo(const Frame& reply, IddBaseInfo& info)
{
    info.productId = getU16(payload(reply) + kProductIdOffset);
    info.usbGeneration = getU16(payload(reply) + kUsbGenerationOffset);
}

void readIdentity(const Frame& reply, IddBaseInfo& info)
{
    info.flag = getU16(payload(reply) + kFlagWordOffset) != 0;
    // All 32 bytes are copied whatever the length says; readers need serialLength to know how many
    // count.
    std::memcpy(info.serial, payload(reply) + kSerialOffset, kSerialBytes);
    // The driver's length is a 32-bit value that later serves as an offset into the 32-byte
    // field: anything outside it is bounded here, once, for every reader.
    const auto length = static_cast<int32_t>(getU32(payload(reply) + kSerialLengthOffset));
    // A length of 40 becomes 32, and 0xFFFFFFFF, which is -1 as a signed value, becomes 0.
    info.serialLength = std::clamp(length, 0, kSerialBytes);
}

uint16_t statusWord(const Frame& reply)
{
    return getU16(payload(reply) + kStatusOffset);
}

IddDisplayBlock displayBlock(const Frame& reply)
{
    IddDisplayBlock block;
    // The block is as long as the payload, 260 - 4 = 256 bytes, so the copy ends exactly at the
    // end of the frame. Changing either size breaks this.
    std::memcpy(block.bytes, payload(reply), IddDisplayBlock::kBytes);
    return block;
}

size_t pictureRequestBytes(uint16_t width, uint16_t height)
{
    // The cast comes first so that the product is computed as size_t; two uint16_t values would
    // multiply as int, which 65535 x 65535 overflows.
    return static_cast<size_t>(width) * height * 4 + kPictureHeaderBytes;
}

// The caller provides a request buffer of pictureRequestBytes(width, height) and pixels of width x
// height x 4 bytes, with no padding between rows.
void writePictureRequest(uint8_t* request, uint16_t index, uint16_t width, uint16_t height,
                         uint16_t format, const uint8_t* pixels)
{
    putHeader(request, IddRequest::Picture, kPictureHeaderPayloadBytes);
    putU16(request + 4, index);
    putU16(request + 6, width);
    putU16(request + 8, height);
    putU16(request + 10, format);
    std::memcpy(request + kPictureHeaderBytes, pixels, static_cast<size_t>(width) * height * 4);
}

} // namespace vexa::IddFrame
