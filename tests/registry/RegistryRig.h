#pragma once

// Shared set-up of the registry tests: the main window with its home page, built with a
// fake sensor library and a theme service that records what the registry asks of it.
#include "DispHomePage.h"
#include "DispMainWindow.h"
#include "FakeGraphicsAdapterInfo.h"
#include "FakeMasterVolume.h"
#include "FakeMemoryModuleInfo.h"
#include "FakeSensorLibrary.h"
#include "ThemeService.h"

#include <QStringList>

#include <memory>

// Records every call as one line of text; the first official theme path is set by the
// test. Loads nothing.
class RecordingThemeService : public ThemeService
{
public:
    QString root;
    QString firstOfficial;
    QStringList calls;

    QString themesRoot() const override { return root.isEmpty() ? ThemeService::themesRoot() : root; }
    void loadOfficialList(const QString& dir, int width, int height) override
    {
        calls << QStringLiteral("official %1 %2x%3").arg(dir).arg(width).arg(height);
    }
    void loadPersonalList(const QString& dir, int width, int height) override
    {
        calls << QStringLiteral("personal %1 %2x%3").arg(dir).arg(width).arg(height);
    }
    QString firstOfficialThemePath() const override { return firstOfficial; }
    void clearThemeLists() override { calls << QStringLiteral("clear"); }
    void loadTheme(DispScene*, const QString& themeFile) override
    {
        calls << QStringLiteral("load ") + themeFile;
    }
    void resetTheme(DispScene*) override { calls << QStringLiteral("reset"); }
    void removeLooseFiles(const QString& resolutionDir) override
    {
        calls << QStringLiteral("tidy ") + resolutionDir;
    }
    void requestThemeInfo(int width, int height) override
    {
        calls << QStringLiteral("download %1x%2").arg(width).arg(height);
    }
    QStringList startingWith(const QString& prefix) const
    {
        QStringList matching;
        for (const QString& call : calls) {
            if (call.startsWith(prefix))
                matching << call;
        }
        return matching;
    }
    int count(const QString& prefix) const { return startingWith(prefix).size(); }
    void finishDownloads() { emit downloadsFinished(); }
};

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

struct RegistryRig
{
    RegistryRig()
    {
        auto recording = std::make_unique<RecordingThemeService>();
        themes = recording.get();
        HomePageServices services;
        services.sensors = fakeSensorPlatform();
        services.themes = std::move(recording);
        window = std::make_unique<DispMainWindow>(std::move(services));
        home = window->homePage();
    }

    std::unique_ptr<DispMainWindow> window;
    DispHomePage* home = nullptr;
    RecordingThemeService* themes = nullptr;
};
