/*
 * Implements the port for a system without the driver by refusing each request. findDevicePath
 * reports NoEnumeration, which ends IddConnection's lookup before it tries to open anything.
 */
#include "IddPortLinux.h"

#include <cerrno>

namespace vexa {

std::unique_ptr<IddPort> makePlatformIddPort()
{
    return std::make_unique<IddPortLinux>();
}

IddPathLookup IddPortLinux::findDevicePath()
{
    IddPathLookup lookup;
    lookup.outcome = IddPathLookup::Outcome::NoEnumeration;
    return lookup;
}

bool IddPortLinux::openDevice(const char16_t* /*path*/, uint32_t& systemError)
{
    // Set even though nothing was attempted, because IddConnection logs this value after a failed
    // open.
    systemError = ENODEV;
    return false;
}

void IddPortLinux::closeDevice()
{
}

bool IddPortLinux::deviceIoControl(uint32_t /*controlCode*/, const uint8_t* /*input*/, size_t /*inputBytes*/,
                                   uint8_t* /*output*/, size_t /*outputBytes*/, uint32_t& systemError)
{
    systemError = ENODEV;
    return false;
}

} // namespace vexa
