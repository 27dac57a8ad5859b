#pragma once

#include "OrientationRule.h"
#include "ThemeCanvasTransfer.h"
#include "ThemeCurrentPanel.h"
#include "ThemeDevice.h"
#include "ThemeDownloadQueue.h"
#include "ThemeLibraryDialogs.h"
#include "ThemeListPair.h"
#include "ThemeUserOperations.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class BaseInfoConfig;
class DispScene;
class DispThemeList;
class ThemeDialogs;
class ThemeSectionProvider;

// Keeps a panel's themes on disk and moves them between disk and the editor: save, save
// as, load, reset, import, export, apply from a theme list, the landscape and portrait
// lists with their rotations, and the settings that remember all of it. It knows the
// editor panels only as ThemeSectionProviders, the canvas as the edited DispScene and the
// home page's controls through signals (what they are to show) and slots (what the user
// did), so it runs without the home page.
//
// A theme is a folder "theme_<name>" holding "<name>.theme" (ThemeFileReader's format)
// and a "res" folder with its media; see ThemeFolders for where the folders live. Names
// that become paths must be plain names (ThemeNames).
//
// The library holds the roles together and hands each to a member: the panel being
// edited and its controls (ThemeCurrentPanel), the two theme lists (ThemeListPair),
// saving and loading between disk and the canvas (ThemeCanvasTransfer, which says how
// writes are kept safe), what the user asks for (ThemeUserOperations) and the boxes and
// file dialogs that go with it (ThemeLibraryDialogs). It keeps the queue of theme
// downloads itself.
//
// GUI thread only. The only other threads involved are the panels' media decoders, which
// the library asks the panels to stop before another theme is loaded.
class ThemeLibrary : public QObject
{
    Q_OBJECT

public:
    using EditMode = ThemeEditMode;
    enum class Surface { Background, Capture };
    Q_ENUM(Surface)

    // settings and dialogs must outlive the library; without dialogs it shows the real
    // message boxes and file dialogs (ThemeMessageDialogs).
    ThemeLibrary(BaseInfoConfig* settings, ThemeDialogs* dialogs = nullptr, QObject* parent = nullptr);
    ~ThemeLibrary() override;

    // --- wiring (once, by the home page)
    // The eight editor panels, in any order; each tag at most once.
    void setProviders(const QList<ThemeSectionProvider*>& providers);
    void setThemeLists(DispThemeList* landscape, DispThemeList* portrait);
    // The boxes and file dialogs of loading, Save As, Export and Import show texts of the
    // home page, translated in its context (ThemeLibraryDialogs).
    void setHomePageTexts(ThemeLibraryDialogs::Translation homePageText);

    // --- the panel being edited
    // Makes device the current one, editing scene; remembers its last theme.
    void setCurrentDevice(const ThemeDevice& device, DispScene* scene);
    // A panel finished its search: current device, both lists loaded, its remembered theme
    // ("path", else the first theme of the landscape list) loaded or the editor reset,
    // loose working files dropped, and a theme download queued for its size.
    void setUpDevice(const ThemeDevice& device, DispScene* scene);
    // The user picked another panel: current device, both lists reloaded, the active one
    // of background and capture announced.
    void selectDevice(const ThemeDevice& device, DispScene* scene);
    // What a departing panel does to the theme lists when it was the current one.
    enum class ThemeLists { Clear, Keep };
    // A panel went: forgotten, and when it was the current one no device is current and,
    // with ThemeLists::Clear, the lists are emptied (their thumbnails leave the cache).
    void deviceGone(const QString& deviceName, ThemeLists lists = ThemeLists::Clear);
    // No device is current for a moment; the lists, their thumbnails and every panel's
    // last theme stay.
    void clearCurrentDevice();
    // The edited canvas without a device (the default scene).
    void setScene(DispScene* scene);

    bool hasCurrentDevice() const;
    std::optional<ThemeDevice> currentDevice() const;
    DispScene* scene() const;
    QString lastTheme() const;
    // True when some known panel has that theme file loaded.
    bool isThemeLoaded(const QString& themeFile) const;

    // --- the home page's controls, as the library keeps them
    QString topicName() const;
    int angle() const;
    OrientationRule::List shownList() const;
    void setEditMode(EditMode mode);

    // Folders of the current device (empty without one).
    QString officialFolder() const;
    QString personalFolder() const;
    QString resolutionFolder() const;
    QString shownFolder() const;

    // --- the operations
    // Writes the edited canvas as base's theme (base: folder + "/" + name), built beside
    // it and put in its place once whole (ThemeSaveFolder). False when any step failed,
    // with the system's reason in *failureReason when there is one; then an earlier theme
    // of that name is left as it was.
    bool saveTheme(const QString& base, QString* failureReason = nullptr);
    // Clears the editor and reads themeFile into it. False when the file does not exist
    // or cannot be read: the user is told and the canvas keeps what it showed.
    bool loadTheme(const QString& themeFile);
    void resetTheme();
    static bool copyDir(const QString& source, const QString& target);
    // Drops loose working files in folder, except media any panel still plays.
    void removeFilesInDir(const QString& folder);
    void reloadLists();

public slots:
    // A theme double-clicked in either list.
    void applyTheme(const QString& themeFile);
    // The orientation buttons: 0 "Landscape Theme", 1 "Portrait Theme".
    void switchOrientation(int id);
    // The "Angle:" control's index.
    void onAngleChanged(int index);
    // The "Topic Name:" field's text.
    void setTopicName(const QString& name);
    void saveThemeAs();
    void exportTheme();
    void importTheme();
    // A background screenshot was saved: write it into the open theme silently.
    void saveCurrentTheme();
    // The registry's download request for a panel size (also made by setUpDevice).
    void queueThemeDownload(int width, int height, const QString& deviceName);
    // The downloader finished every download of the size it served.
    void onThemeDownloadFinished();
    // One download of the size being served ended: when it was asked for by the panel
    // being edited, both lists are reloaded so that a new theme shows at once.
    void onThemeDownloaded();

signals:
    // What the home page's controls are to show.
    void angleShown(int index);
    void topicNameShown(const QString& name);
    void shownListChanged(int id);
    // After a load: which of the background and capture panels is the active one.
    void activeSurfaceChanged(ThemeLibrary::Surface surface);
    // The theme loaded on a panel changed (the registry keeps its record in step).
    void lastThemeChanged(const QString& deviceName, const QString& themeFile);
    // Start the theme download of that panel size (DownloadThemeManager::requestThemeInfo).
    void themeDownloadRequested(int width, int height);

private:
    void reloadListsForDownloadTarget();

    ThemeLibraryDialogs m_dialogs;
    ThemeCurrentPanel m_panel;
    ThemeListPair m_lists;
    ThemeCanvasTransfer m_canvas;
    ThemeUserOperations m_operations;
    ThemeDownloadQueue m_downloads;
};
