#pragma once

// Shared set-up of the home page tests: the main window with its home page, a fake
// sensor library, theme dialogs that answer from prepared values and record every box,
// the theme downloads the theme library asks for, and SDK-kind displays whose raw frames
// are counted.
#include "AutoStartIsolation.h"
#include "DispHomePage.h"
#include "DispMainWindow.h"
#include "FakeSensorPlatform.h"
#include "FakeThemeDialogs.h"
#include "ThemeLibrary.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <memory>

struct SdkFrames
{
    std::atomic<int> count{0};
};

struct HomePageRig
{
    explicit HomePageRig(SensorPlatform sensors = fakeSensorPlatform())
    {
        keepAutoStartInTemporaryConfig();
        HomePageServices services;
        services.sensors = std::move(sensors);
        services.themeDialogs = &dialogs;
        window = std::make_unique<DispMainWindow>(std::move(services));
        home = window->homePage();
        library = home->themeLibrary();
        QObject::connect(library, &ThemeLibrary::themeDownloadRequested, library,
                         [this](int width, int height) { downloads << QStringLiteral("%1x%2").arg(width).arg(height); });
        home->setSdkPictureSink([frames = sdkFrames](uint, int, int, const QByteArray&) { ++frames->count; });
    }

    // An SDK-kind display of that size, set up at once; null when none was made.
    const DeviceRecord* attachDisplay(uint handle, int width, int height)
    {
        home->onVexaDisplayAttached(handle, width, height, 1);
        return home->findDevice(QStringLiteral("VXD_%1").arg(handle));
    }

    FakeThemeDialogs dialogs; // outlives the window
    std::shared_ptr<SdkFrames> sdkFrames = std::make_shared<SdkFrames>();
    std::unique_ptr<DispMainWindow> window;
    DispHomePage* home = nullptr;
    ThemeLibrary* library = nullptr;
    QStringList downloads; // the panel sizes the library asked to download, in order
};
