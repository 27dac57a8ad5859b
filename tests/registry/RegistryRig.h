#pragma once

// Shared set-up of the registry tests: the main window with its home page, built with a
// fake sensor library and theme dialogs that answer nothing and record every box, and a
// record of the theme downloads the theme library asks for.
#include "AutoStartIsolation.h"
#include "DispHomePage.h"
#include "DispMainWindow.h"
#include "FakeSensorPlatform.h"
#include "FakeThemeDialogs.h"
#include "ThemeFolders.h"
#include "ThemeLibrary.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>

#include <memory>

// A theme folder "theme_<name>" in folder holding a theme file with a few bytes (read as
// an empty theme); returns the file's path.
inline QString makeThemeFile(const QString& folder, const QString& name)
{
    const QString dir = folder + QStringLiteral("/theme_") + name;
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".theme");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("theme");
    return path;
}

struct RegistryRig
{
    RegistryRig()
    {
        keepAutoStartInTemporaryConfig();
        dialogs.okCancelAnswer = ThemeDialogs::Answer::Cancel;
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

    FakeThemeDialogs dialogs; // outlives the window; answers Cancel and no file
    std::unique_ptr<DispMainWindow> window;
    DispHomePage* home = nullptr;
    ThemeLibrary* library = nullptr;
    QStringList downloads; // the panel sizes the library asked to download, in order
};
