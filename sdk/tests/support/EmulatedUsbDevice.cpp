/*
 * Stands in for a USB device that accepts everything, with failures a test can schedule. Each fail
 * setter stores a count and a code under the fault mutex, and the matching take call uses up one
 * failure and reports whether there was one. The handlers themselves do not look at the faults.
 */
#include "EmulatedUsbDevice.h"

namespace vexa::test {

EmulatedUsbDevice::EmulatedUsbDevice(uint16_t vendorId, uint16_t productId, uint16_t bcdUsb)
    : m_vendorId(vendorId)
    , m_productId(productId)
    , m_bcdUsb(bcdUsb)
{
}

int EmulatedUsbDevice::controlTransfer(int /*requestType*/, int /*request*/, int /*value*/, int /*index*/,
                                       char* /*bytes*/, int size, int /*timeoutMs*/)
{
    // Reports the full size as transferred but leaves the buffer untouched, so a read gets no data
    // from here.
    return size;
}

int EmulatedUsbDevice::bulkWrite(int /*endpoint*/, const char* /*bytes*/, int size, int /*timeoutMs*/)
{
    return size;
}

int EmulatedUsbDevice::claimInterface(int /*interfaceNumber*/)
{
    return 0;
}

int EmulatedUsbDevice::releaseInterface(int /*interfaceNumber*/)
{
    return 0;
}

void EmulatedUsbDevice::failOpens(int count)
{
    std::lock_guard<std::mutex> lock(m_faultMutex);
    // Replaces what was left of an earlier fault; a count of 0 turns it off.
    m_openFault = Fault { count, 0 };
}

void EmulatedUsbDevice::failClaims(int count, int code)
{
    std::lock_guard<std::mutex> lock(m_faultMutex);
    m_claimFault = Fault { count, code };
}

void EmulatedUsbDevice::failControlTransfers(int count, int code)
{
    std::lock_guard<std::mutex> lock(m_faultMutex);
    m_controlFault = Fault { count, code };
}

void EmulatedUsbDevice::failBulkWrites(int count, int code)
{
    std::lock_guard<std::mutex> lock(m_faultMutex);
    m_bulkFault = Fault { count, code };
}

bool EmulatedUsbDevice::take(Fault& fault, int* code)
{
    std::lock_guard<std::mutex> lock(m_faultMutex);
    // A count of 2 fails two calls and then stops at 0. A negative count is never decremented, so
    // it keeps failing.
    if (fault.remaining == 0)
        return false;
    if (fault.remaining > 0)
        --fault.remaining;
    if (code)
        *code = fault.code;
    return true;
}

bool EmulatedUsbDevice::takeOpenFailure()
{
    return take(m_openFault, nullptr);
}

bool EmulatedUsbDevice::takeClaimFailure(int& code)
{
    return take(m_claimFault, &code);
}

bool EmulatedUsbDevice::takeControlFailure(int& code)
{
    return take(m_controlFault, &code);
}

bool EmulatedUsbDevice::takeBulkFailure(int& code)
{
    return take(m_bulkFault, &code);
}

} // namespace vexa::test
