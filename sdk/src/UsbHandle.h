#pragma once

#include <memory>
#include <usb.h>

namespace vexa {

// Closes a libusb 0.1 device handle.
struct UsbHandleCloser
{
    void operator()(usb_dev_handle* handle) const
    {
        if (handle)
            usb_close(handle);
    }
};

using UsbHandle = std::unique_ptr<usb_dev_handle, UsbHandleCloser>;

} // namespace vexa
