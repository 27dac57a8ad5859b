#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

namespace vexa::test {

// One device on the emulated USB bus. The fake libusb 0.1 calls reach it through an open
// handle: control transfers (the chip's HID feature reports), bulk writes (the frame
// stream), claiming and releasing interfaces. Subclass it to emulate a chip; the base
// accepts everything. Fault injection sits in front of the virtual handlers: the fake calls
// consult it first, so a subclass never sees an injected failure.
//
// Threads: the handlers run on whichever library thread makes the call (device threads,
// host threads inside exports); the fault setters may be called from the test thread at any
// time. Subclasses guard their own state.
class EmulatedUsbDevice
{
public:
    EmulatedUsbDevice(uint16_t vendorId, uint16_t productId, uint16_t bcdUsb = 0x0200);
    virtual ~EmulatedUsbDevice() = default;

    uint16_t vendorId() const { return m_vendorId; }
    uint16_t productId() const { return m_productId; }
    uint16_t bcdUsb() const { return m_bcdUsb; }

    // Results as libusb 0.1 gives them: bytes transferred, or a negative errno value.
    virtual int controlTransfer(int requestType, int request, int value, int index, char* bytes,
                                int size, int timeoutMs);
    virtual int bulkWrite(int endpoint, const char* bytes, int size, int timeoutMs);
    virtual int claimInterface(int interfaceNumber);
    virtual int releaseInterface(int interfaceNumber);

    // Fault injection. A count of -1 means "every time from now on".
    void failOpens(int count);
    void failClaims(int count, int code);
    void failControlTransfers(int count, int code);
    void failBulkWrites(int count, int code);

    // Counters the fake calls keep.
    int opens() const { return m_opens.load(); }
    int closes() const { return m_closes.load(); }
    int claims() const { return m_claims.load(); }
    int releases() const { return m_releases.load(); }

    // Used by the fake calls.
    bool takeOpenFailure();
    bool takeClaimFailure(int& code);
    bool takeControlFailure(int& code);
    bool takeBulkFailure(int& code);
    void countOpen() { ++m_opens; }
    void countClose() { ++m_closes; }
    void countClaim() { ++m_claims; }
    void countRelease() { ++m_releases; }
    bool plugged() const { return m_plugged.load(); }
    void setPlugged(bool plugged) { m_plugged = plugged; }

private:
    struct Fault
    {
        int remaining = 0;
        int code = 0;
    };
    bool take(Fault& fault, int* code);

    const uint16_t m_vendorId;
    const uint16_t m_productId;
    const uint16_t m_bcdUsb;
    std::mutex m_faultMutex;
    Fault m_openFault;
    Fault m_claimFault;
    Fault m_controlFault;
    Fault m_bulkFault;
    std::atomic<int> m_opens { 0 };
    std::atomic<int> m_closes { 0 };
    std::atomic<int> m_claims { 0 };
    std::atomic<int> m_releases { 0 };
    std::atomic<bool> m_plugged { false };
};

} // namespace vexa::test
