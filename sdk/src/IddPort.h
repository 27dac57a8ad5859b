#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace vexa {

// What the platform's device-interface enumeration found for the driver's interface class.
struct IddPathLookup
{
    enum class Outcome
    {
        Found,
        NoEnumeration,    // the enumeration of the interface class could not be made
        NoInterface,      // no device exposes the interface
        DetailSizeFailed, // asking for the interface detail's size did not report its size
        AllocFailed,      // the detail block could not be allocated
        DetailFailed,     // reading the detail failed
    };

    Outcome outcome = Outcome::NoEnumeration;
    uint32_t systemError = 0;
    std::u16string path; // Found: the device path, whatever its length
};

// The platform's handle on the indirect-display driver: it only finds the device, opens and
// closes it and moves bytes through one device I/O control call. The request and reply
// bytes are built and checked by IddFrame; IddConnection drives the exchanges and logs.
//
// Threads: the device-manager thread, and host threads sending pictures, always under the
// device manager's virtual-display lock.
class IddPort
{
public:
    virtual ~IddPort() = default;

    // The first interface of the driver's device-interface class.
    virtual IddPathLookup findDevicePath() = 0;
    // Opens the device with all access rights, read and write sharing, creation disposition
    // CREATE_NEW and the archive attribute. False with the system error code on failure.
    virtual bool openDevice(const char16_t* path, uint32_t& systemError) = 0;
    // Closes the device if it is open.
    virtual void closeDevice() = 0;
    // One synchronous device I/O control call on the open device, without an overlapped
    // structure. False with the system error code when the call fails.
    virtual bool deviceIoControl(uint32_t controlCode, const uint8_t* input, size_t inputBytes,
                                 uint8_t* output, size_t outputBytes, uint32_t& systemError) = 0;
};

// The port of this platform (on Linux the driver is never found).
std::unique_ptr<IddPort> makePlatformIddPort();

} // namespace vexa
