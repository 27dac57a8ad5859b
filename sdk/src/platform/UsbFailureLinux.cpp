#include "UsbFailure.h"

#include <cerrno>

namespace vexa::platform {

// libusb 0.1 on Linux returns the negative errno of the failed usbfs request.
UsbFailure usbFailureOf(int result)
{
    if (result >= 0)
        return UsbFailure::None;
    switch (-result) {
    case ENODEV:    // unplugged: every request on the open handle fails so
    case ESHUTDOWN: // the host controller went away with the device
    case EIO:       // removal seen in the middle of a transfer
    case EPIPE:     // the control pipe stalls on a device that is leaving
        return UsbFailure::DeviceGone;
    case ETIMEDOUT:
        return UsbFailure::TimedOut;
    default:
        return UsbFailure::Other;
    }
}

} // namespace vexa::platform
