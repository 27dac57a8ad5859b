/*
 * Assembles a SensorPlatform whose parts are all test doubles, so that sensor code runs without
 * real hardware. The test owns one FakeSensorLibrary, and fakePlatform wraps it in a
 * ForwardingLoader, because the platform takes ownership of its loader while the test still needs
 * the fake. fakeReading and diskVolume build the data to feed in.
 */
#pragma once

// Shared set-up of the sensor tests: a platform of test doubles around one fake library.
#include "FakeGraphicsAdapterInfo.h"
#include "FakeMasterVolume.h"
#include "FakeMemoryModuleInfo.h"
#include "FakeSensorLibrary.h"
#include "SensorPlatform.h"

#include <memory>

// Hands the manager a fake library that the test keeps using.
class ForwardingLoader : public SensorLibraryLoader
{
public:
    explicit ForwardingLoader(FakeSensorLibrary* fake) : m_fake(fake) {}
    SensorLibFunctions load(const QString& path) override { return m_fake->load(path); }

private:
    // Not owned: the fake has to outlive whatever holds this loader.
    FakeSensorLibrary* m_fake;
};

inline FakeSensorLibrary::Reading fakeReading(int type, int index, int sensorKind, const char* sensorLabel,
                                              int readingKind, const char* label, const char* unit, double value)
{
    FakeSensorLibrary::Reading r;
    r.readingType = type;
    r.readingIndex = index;
    r.sensorKind = sensorKind;
    r.sensorLabel = sensorLabel;
    r.readingKind = readingKind;
    r.readingLabel = label;
    r.unit = unit;
    r.value = value;
    return r;
}

inline SensorPlatform fakePlatform(FakeSensorLibrary* fake, double volumeScalar = 0.0,
                                   QVector<DiskTotals::Volume> volumes = QVector<DiskTotals::Volume>(),
                                   const QString& adapter = QString(), const QString& memory = QString())
{
    SensorPlatform platform;
    platform.library = std::make_unique<ForwardingLoader>(fake);
    platform.graphics = std::make_unique<FakeGraphicsAdapterInfo>(adapter);
    platform.memory = std::make_unique<FakeMemoryModuleInfo>(memory);
    platform.volume = std::make_unique<FakeMasterVolume>(true, volumeScalar);
    // The lambda keeps its own copy of the list, so every call returns the same volumes.
    platform.volumes = [volumes]() { return volumes; };
    platform.libraryPath = QStringLiteral("/fake/configure.dat");
    return platform;
}

inline DiskTotals::Volume diskVolume(const char* device, qint64 totalGiB, qint64 freeGiB)
{
    DiskTotals::Volume v;
    v.device = device;
    v.fileSystemType = "ext4";
    v.valid = true;
    v.ready = true;
    // Shifting by 30 turns GiB into bytes: 2 becomes 2147483648, which needs the 64-bit type.
    v.bytesTotal = totalGiB << 30;
    v.bytesAvailable = freeGiB << 30;
    return v;
}
