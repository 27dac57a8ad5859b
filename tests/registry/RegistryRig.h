#pragma once

// Shared set-up of the registry tests: the main window with its home page, built with a
// fake sensor library and theme dialogs that answer nothing and record every box, and a
// record of the theme downloads the theme library asks for.
#include "DispHomePage.h"
#include "DispMainWindow.h"
#include "FakeGraphicsAdapterInfo.h"
#include "FakeMasterVolume.h"
#include "FakeMemoryModuleInfo.h"
#include "FakeSensorLibrary.h"
#include "ThemeDialogs.h"
#include "ThemeFolders.h"
#include "ThemeLibrary.h"

#include <QObject>
#include <QStringList>

#include <memory>

class SilentThemeDialogs : public ThemeDialogs
{
public:
    void warning(const QString& title, const QString& text) override { shown << title + QLatin1Char('|') + text; }
    void information(const QString& title, const QString& text) override
    {
        shown << title + QLatin1Char('|') + text;
    }
    Answer askOkCancel(const QString& title, const QString& text, const QString&, const QString&) override
    {
        shown << title + QLatin1Char('|') + text;
        return Answer::Cancel;
    }
    QString saveFileName(const QString&, const QString&, const QString&) override { return QString(); }
    QString openFileName(const QString&, const QString&, const QString&) override { return QString(); }

    QStringList shown;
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
        HomePageServices services;
        services.sensors = fakeSensorPlatform();
        services.themeDialogs = &dialogs;
        window = std::make_unique<DispMainWindow>(std::move(services));
        home = window->homePage();
        library = home->themeLibrary();
        QObject::connect(library, &ThemeLibrary::themeDownloadRequested, library,
                         [this](int width, int height) { downloads << QStringLiteral("%1x%2").arg(width).arg(height); });
    }

    QString themesRoot() const { return ThemeFolders::themesRoot(); }

    SilentThemeDialogs dialogs; // outlives the window
    std::unique_ptr<DispMainWindow> window;
    DispHomePage* home = nullptr;
    ThemeLibrary* library = nullptr;
    QStringList downloads; // the panel sizes the library asked to download, in order
};
