#pragma once
// The chip's USB operations on a libusb 0.1 device handle (borrowed: the device owns and
// closes it). Without a handle every operation fails with -ENODEV, as on an unplugged
// device. Threads: any; the chip's commands hold the device's USB lock around each call.
#include "UsbPipe.h"

#include <usb.h>

namespace vexa {

class LibusbPipe : public UsbPipe {
public:
    explicit LibusbPipe(usb_dev_handle* handle = nullptr)
        : m_handle(handle)
    {
    }

    void setHandle(usb_dev_handle* handle) { m_handle = handle; }

    int controlMsg(int requestType, int request, int value, int index, uint8_t* bytes, int size,
                   int timeoutMs) override;
    int bulkWrite(int endpoint, const uint8_t* bytes, int size, int timeoutMs) override;
    int claimInterface(int interfaceNumber) override;
    int releaseInterface(int interfaceNumber) override;

private:
    usb_dev_handle* m_handle;
};

} // namespace vexa
