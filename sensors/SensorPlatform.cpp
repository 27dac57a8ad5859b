/*
 * Gathers the real Linux services into one bundle, which the caller then owns, since its unique
 * pointers can be moved but not copied.
 */
#include "SensorPlatform.h"

#include "AlsaMasterVolume.h"
#include "AppPaths.h"
#include "DlSensorLibraryLoader.h"
#include "DrmGraphicsAdapterInfo.h"
#include "UdevMemoryModuleInfo.h"

SensorPlatform SensorPlatform::linuxDefaults()
{
    SensorPlatform platform;
    platform.library = std::make_unique<DlSensorLibraryLoader>();
    // The adapter is read from the same tree as the library's readings.
    platform.graphics = std::make_unique<DrmGraphicsAdapterInfo>(qEnvironmentVariable("SENSORLIB_SYSROOT"));
    platform.memory = std::make_unique<UdevMemoryModuleInfo>();
    platform.volume = std::make_unique<AlsaMasterVolume>();
    // Stores the function, not its result, so the mounted volumes are looked up each time it is
    // called.
    platform.volumes = &DiskTotals::mountedVolumes;
    platform.libraryPath = AppPaths::binaryDir() + QStringLiteral("/configure.dat");
    return platform;
}
