#pragma once

#include <cstdint>
#include <memory>

namespace vexa {

// What a display of the indirect-display driver reports about itself when it is first seen.
struct IddBaseInfo
{
    uint32_t productId = 0;
    uint32_t usbGeneration = 0;
    bool flag = false;
    int serialLength = 0;
    uint8_t serial[32] = {};
};

// The 256-byte display block of a mode request: modeCount at 2, up to 20 modes (width,
// height, refresh; 32-bit each) from 4, current width, height and refresh at 244..255.
struct IddDisplayBlock
{
    uint8_t bytes[256] = {};
};

// The connection to the indirect-display driver: one typed request per method. Results:
// 0 done, -1 the request could not be made, -2 a reply of the wrong type; each
// implementation logs its own failures. Threads: the device-manager thread, and the thread
// calling SendPicture, always under the manager's virtual-display lock.
class IddPort
{
public:
    virtual ~IddPort() = default;

    // Finds and opens the driver and reads its version; false when it is not there.
    virtual bool open(uint64_t& driverVersion) = 0;
    // Closes the driver and frees the picture request buffer.
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual int topology(uint16_t& mask) = 0;
    virtual int baseInfo(uint16_t index, IddBaseInfo& info) = 0;
    virtual int status(uint16_t index, uint16_t& statusWord) = 0;
    virtual int displayBlock(uint16_t index, IddDisplayBlock& block) = 0;
    // Sends width x height BGRA pixels; 0 or -1.
    virtual int sendPicture(uint16_t index, uint16_t width, uint16_t height, uint16_t format,
                            const uint8_t* pixels) = 0;
};

// The port of this platform (on Linux the driver is never found).
std::unique_ptr<IddPort> makePlatformIddPort();

} // namespace vexa
