#pragma once
// The USB operations a display chip takes: control transfers (feature reports), bulk
// writes (frames) and claiming its display interface. The library's implementation calls
// libusb on the device's handle; the results are libusb's (bytes moved, or a negative error code).
// Threads: any; callers serialise transfers with the device's USB lock.
#include <cstdint>

namespace vexa {

class UsbPipe {
public:
    virtual ~UsbPipe() = default;

    virtual int controlMsg(int requestType, int request, int value, int index, uint8_t* bytes, int size,
                           int timeoutMs) = 0;
    virtual int bulkWrite(int endpoint, const uint8_t* bytes, int size, int timeoutMs) = 0;
    virtual int claimInterface(int interfaceNumber) = 0;
    virtual int releaseInterface(int interfaceNumber) = 0;
};

} // namespace vexa
