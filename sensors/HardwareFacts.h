#pragma once

#include <QString>
#include <QStringList>

// What the sensor manager works out about the machine once, while it is built.
struct HardwareFacts
{
    static constexpr int VendorUnknown = -1;
    static constexpr int VendorIntel = 0;
    static constexpr int VendorAmd = 1;

    // Kept when no sensor name tells the vendor: an unknown processor follows neither
    // vendor's rules.
    int cpuVendor = VendorUnknown;
    int gpuCount = 0;
    bool hasIntegratedGpu = false;
    QString cpuName;
    QString gpuName;
    QString gpuSensorName;
    QString memoryName;
    QString networkAdapter;
    QStringList driveSensorNames;
};
