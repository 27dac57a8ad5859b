#include "IddPortLinux.h"

#include "SdkLog.h"

namespace vexa {

std::unique_ptr<IddPort> makePlatformIddPort()
{
    return std::make_unique<IddPortLinux>();
}

bool IddPortLinux::open(uint64_t& /*driverVersion*/)
{
    if (!m_reportedMissing) {
        log1("IddIoctlInit error %d", -1);
        m_reportedMissing = true;
    }
    return false;
}

void IddPortLinux::close()
{
}

int IddPortLinux::topology(uint16_t& /*mask*/)
{
    return -1;
}

int IddPortLinux::baseInfo(uint16_t /*index*/, IddBaseInfo& /*info*/)
{
    return -1;
}

int IddPortLinux::status(uint16_t /*index*/, uint16_t& /*statusWord*/)
{
    return -1;
}

int IddPortLinux::displayBlock(uint16_t /*index*/, IddDisplayBlock& /*block*/)
{
    return -1;
}

int IddPortLinux::sendPicture(uint16_t /*index*/, uint16_t /*width*/, uint16_t /*height*/,
                              uint16_t /*format*/, const uint8_t* /*pixels*/)
{
    return -1;
}

} // namespace vexa
