#pragma once

#include "DiskTotals.h"
#include "GraphicsAdapterInfo.h"
#include "MasterVolume.h"
#include "MemoryModuleInfo.h"
#include "SensorLibraryLoader.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>

// The platform services the sensor manager uses, handed to it whole so tests can give
// doubles. linuxDefaults() gives the real ones.
struct SensorPlatform
{
    std::unique_ptr<SensorLibraryLoader> library;
    std::unique_ptr<GraphicsAdapterInfo> graphics;
    std::unique_ptr<MemoryModuleInfo> memory;
    std::unique_ptr<MasterVolume> volume;
    std::function<QVector<DiskTotals::Volume>()> volumes;
    // Where the library lies: "configure.dat" beside the program unless set.
    QString libraryPath;

    // The library by ordinal, /sys/class/drm (below SENSORLIB_SYSROOT when set), udevadm,
    // ALSA and the mounted volumes.
    static SensorPlatform linuxDefaults();
};
