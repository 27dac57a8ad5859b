#pragma once

#include "FakeGraphicsAdapterInfo.h"
#include "FakeMasterVolume.h"
#include "FakeMemoryModuleInfo.h"
#include "FakeSensorLibrary.h"
#include "SensorPlatform.h"

#include <memory>

// The sensor platform of a machine with no sensors worth reading: the program's windows
// can be built in tests without touching the real machine.
inline SensorPlatform fakeSensorPlatform()
{
    SensorPlatform platform;
    platform.library = std::make_unique<FakeSensorLibrary>();
    platform.graphics = std::make_unique<FakeGraphicsAdapterInfo>();
    platform.memory = std::make_unique<FakeMemoryModuleInfo>();
    platform.volume = std::make_unique<FakeMasterVolume>(true, 0.0);
    platform.volumes = [] { return QVector<DiskTotals::Volume>(); };
    platform.libraryPath = QStringLiteral("/fake/configure.dat");
    return platform;
}
