#pragma once

#include "IddPort.h"

namespace vexa {

// Linux has no indirect-display driver: it is never found. The first failed open is
// logged; later rounds try again quietly.
class IddPortLinux : public IddPort
{
public:
    bool open(uint64_t& driverVersion) override;
    void close() override;
    bool isOpen() const override { return false; }

    int topology(uint16_t& mask) override;
    int baseInfo(uint16_t index, IddBaseInfo& info) override;
    int status(uint16_t index, uint16_t& statusWord) override;
    int displayBlock(uint16_t index, IddDisplayBlock& block) override;
    int sendPicture(uint16_t index, uint16_t width, uint16_t height, uint16_t format,
                    const uint8_t* pixels) override;

private:
    bool m_reportedMissing = false;
};

} // namespace vexa
