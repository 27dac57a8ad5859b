/*
 * makeShellWindow gets a fresh set of fakes from fakeShellServices on each call and hands it to
 * the new window, so two windows share none of these objects.
 */
#pragma once

// The main window built with a fake sensor library, for the shell's in-process tests.
#include "AutoStartIsolation.h"
#include "DispMainWindow.h"
#include "FakeGraphicsAdapterInfo.h"
#include "FakeMasterVolume.h"
#include "FakeMemoryModuleInfo.h"
#include "FakeSensorLibrary.h"

#include <memory>

inline HomePageServices fakeShellServices()
{
    // Runs before the services are returned, and so before makeShellWindow constructs the window.
    keepAutoStartInTemporaryConfig();
    SensorPlatform platform;
    platform.library = std::make_unique<FakeSensorLibrary>();
    platform.graphics = std::make_unique<FakeGraphicsAdapterInfo>();
    platform.memory = std::make_unique<FakeMemoryModuleInfo>();
    platform.volume = std::make_unique<FakeMasterVolume>(true, 0.0);
    // An empty list, so the disks of the machine running the test don't show up.
    platform.volumes = [] { return QVector<DiskTotals::Volume>(); };
    platform.libraryPath = QStringLiteral("/fake/configure.dat");
    HomePageServices services;
    services.sensors = std::move(platform);
    return services;
}

inline std::unique_ptr<DispMainWindow> makeShellWindow()
{
    return std::make_unique<DispMainWindow>(fakeShellServices());
}
