/*
 * Lets a test drive real theme saves and loads while it reaches into the panels, scene and dialogs
 * directly. The panels share one scene and one log, so the log shows the order in which they were
 * called. The constructor hands the panels and lists to the library before it sets the current
 * device. After that a test edits the panels, saves with saveAs and loads through the library. The
 * static helpers prepare pictures and folders on disk and read files back for comparison.
 */
#pragma once

// One edited canvas with the test panels, both theme lists and the theme library, as the
// home page wires them.

#include "BaseInfoConfig.h"
#include "DispScene.h"
#include "DispTextWidget.h"
#include "DispThemeList.h"
#include "FakeThemeDialogs.h"
#include "TestPanels.h"
#include "ThemeFolders.h"
#include "ThemeLibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

struct ThemeRig
{
    explicit ThemeRig(int width = 480, int height = 320, const QString& name = QStringLiteral("COM5"))
    {
        // The library gets plain pointers to members of this rig, so it must not outlive them.
        library.setProviders({&text, &icons, &background, &capture});
        library.setThemeLists(&landscapeList, &portraitList);
        background.ensureItem();
        device.name = name;
        device.width = width;
        device.height = height;
        library.setCurrentDevice(device, &scene);
        QDir().mkpath(library.officialFolder());
        QDir().mkpath(library.personalFolder());
    }

    QString official() const { return library.officialFolder(); }
    QString personal() const { return library.personalFolder(); }
    QString deviceGroup() const { return ThemeFolders::deviceGroup(device.width, device.height, device.name); }
    QString resolutionGroup() const { return ThemeFolders::resolutionGroup(device.width, device.height); }

    // Saves the editor as a theme of that name in folder; returns its theme file.
    QString saveAs(const QString& folder, const QString& name)
    {
        // The library is given the path without prefix or extension: folder "/l" and name "a.b"
        // end up as "/l/theme_a.b/a.b.theme". The result of the save is not looked at here, so the
        // returned path does not prove that the file exists.
        library.saveTheme(folder + QLatin1Char('/') + name);
        return folder + QStringLiteral("/theme_") + name + QLatin1Char('/') + name + QStringLiteral(".theme");
    }

    // An empty folder of that name in the temporary folder.
    static QString tempFolder(const QString& name)
    {
        const QString folder = QDir::tempPath() + QLatin1Char('/') + name;
        // The path is the same on every call with this name, so leftovers of an earlier test or
        // run are removed first.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        return folder;
    }

    // deleteLater() takes effect only when its event is delivered, and a test function runs no
    // event loop of its own. The null receiver delivers the pending deletes of all objects in this
    // thread.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QString writePicture(const QString& path, const QColor& colour, const QSize& size = QSize(8, 8))
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        // QImage::save does not create missing folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        image.save(path, "PNG");
        return path;
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened gives the same empty array as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are built in this order and destroyed in reverse. The scene and the log must come
    // before the panels that take their addresses, and the library comes after the settings,
    // dialogs, panels and lists it points to.
    BaseInfoConfig settings;
    FakeThemeDialogs dialogs;
    QStringList log;
    DispScene scene{nullptr, false};
    TestTextPanel text{&scene, &log};
    TestIconPanel icons{&scene, &log};
    TestBackgroundPanel background{&scene, &log};
    TestCapturePanel capture{&scene, &log};
    DispThemeList landscapeList{&scene};
    DispThemeList portraitList{&scene};
    ThemeLibrary library{&settings, &dialogs};
    ThemeDevice device;
};
