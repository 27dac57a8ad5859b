/*
 * Turns the output device's level into a whole percentage, reading 0 until initEndpoint has opened
 * the device.
 */
#include "SystemVolume.h"

#include <cmath>

SystemVolume::SystemVolume(std::unique_ptr<MasterVolume> device, QObject* parent)
    : QObject(parent)
    , m_device(std::move(device))
{
}

SystemVolume::~SystemVolume() = default;

void SystemVolume::initEndpoint()
{
    m_open = m_device && m_device->open();
}

int SystemVolume::volume()
{
    double scalar = 0.0;
    // m_open is true only with a device present, so it must be tested first.
    if (!m_open || !m_device->level(&scalar) || !std::isfinite(scalar))
        return 0;
    // 0.456 gives 46.
    return static_cast<int>(std::lround(qBound(0.0, scalar, 1.0) * 100.0));
}
