#pragma once

#include "DispSensorManager.h"
#include "FakeMasterVolume.h"
#include "FakeMemoryModuleInfo.h"

#include <QByteArray>

#include <memory>

// A sensor manager on the real configure.dat reading the tree at root; doubles for the
// memory query, the volume and the disks, which no tree describes.
inline std::unique_ptr<DispSensorManager> realLibraryManager(const QByteArray& root)
{
    qputenv("SENSORLIB_SYSROOT", root);
    SensorPlatform platform = SensorPlatform::linuxDefaults();
    platform.memory = std::make_unique<FakeMemoryModuleInfo>();
    platform.volume = std::make_unique<FakeMasterVolume>(true, 0.5);
    platform.volumes = []() { return QVector<DiskTotals::Volume>(); };
    auto manager = std::make_unique<DispSensorManager>(std::move(platform));
    qunsetenv("SENSORLIB_SYSROOT");
    return manager;
}
