#pragma once

#include "IddPort.h"

namespace vexa {

// Linux has no indirect-display driver: its device-interface class is never found, so the
// device is never opened and no request is ever made.
class IddPortLinux : public IddPort
{
public:
    IddPathLookup findDevicePath() override;
    bool openDevice(const char16_t* path, uint32_t& systemError) override;
    void closeDevice() override;
    bool deviceIoControl(uint32_t controlCode, const uint8_t* input, size_t inputBytes,
                         uint8_t* output, size_t outputBytes, uint32_t& systemError) override;
};

} // namespace vexa
