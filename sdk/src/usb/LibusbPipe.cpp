/*
 * Forwards each USB operation to libusb 0.1 and passes its result back unchanged, negative on
 * failure. The handle is checked on every call, since setHandle() may change or clear it between
 * calls.
 */
#include "LibusbPipe.h"

#include <cerrno>

namespace vexa {

int LibusbPipe::controlMsg(int requestType, int request, int value, int index, uint8_t* bytes, int size,
                           int timeoutMs)
{
    if (!m_handle)
        return -ENODEV;
    return usb_control_msg(m_handle, requestType, request, value, index, reinterpret_cast<char*>(bytes), size,
                           timeoutMs);
}

int LibusbPipe::bulkWrite(int endpoint, const uint8_t* bytes, int size, int timeoutMs)
{
    if (!m_handle)
        return -ENODEV;
    // libusb 0.1 takes a non-const buffer but only reads it for an OUT endpoint.
    static char empty = 0;
    char* data = bytes ? const_cast<char*>(reinterpret_cast<const char*>(bytes)) : &empty;
    return usb_bulk_write(m_handle, endpoint, data, size, timeoutMs);
}

int LibusbPipe::claimInterface(int interfaceNumber)
{
    if (!m_handle)
        return -ENODEV;
    return usb_claim_interface(m_handle, interfaceNumber);
}

int LibusbPipe::releaseInterface(int interfaceNumber)
{
    if (!m_handle)
        return -ENODEV;
    return usb_release_interface(m_handle, interfaceNumber);
}

} // namespace vexa
