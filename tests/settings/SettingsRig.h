#pragma once

// The main window with its home page and settings window, built with a fake sensor
// library (or one the test gives), theme dialogs that answer from prepared values and
// record every box, and the start at log-in and media converter the test chooses (the
// real ones when none is given).
#include "AutoStartIsolation.h"
#include "DispHomePage.h"
#include "DispMainWindow.h"
#include "DispSettingWidget.h"
#include "FakeSensorPlatform.h"
#include "FakeThemeDialogs.h"

#include <memory>
#include <optional>

struct SettingsRigParts
{
    AutoStartPlatform* autoStart = nullptr;
    MediaConverter* converter = nullptr;
    std::optional<SensorPlatform> sensors;
};

struct SettingsRig
{
    explicit SettingsRig(SettingsRigParts parts = SettingsRigParts())
    {
        keepAutoStartInTemporaryConfig();
        HomePageServices services;
        services.sensors = parts.sensors ? std::move(*parts.sensors) : fakeSensorPlatform();
        services.themeDialogs = &dialogs;
        services.autoStart = parts.autoStart;
        services.mediaConverter = parts.converter;
        window = std::make_unique<DispMainWindow>(std::move(services));
        home = window->homePage();
        settings = home->settingWidget();
    }

    // The end messages of upgrades shown so far.
    int upgradeMessages() const
    {
        return dialogs.shown.count(QStringLiteral("Information|Upgrade success."))
               + dialogs.shown.count(QStringLiteral("Information|Upgrade fail."));
    }

    FakeThemeDialogs dialogs; // outlives the window
    std::unique_ptr<DispMainWindow> window;
    DispHomePage* home = nullptr;
    DispSettingWidget* settings = nullptr;
};
