#pragma once

#include <QObject>
#include <QString>

class DispScene;

// What the device registry asks of the theme library: the two theme lists over a
// device's folders, loading or resetting a canvas's theme, tidying a resolution folder and
// fetching themes for a panel size. The theme library implements it; until it does,
// UnavailableThemeService stands in and says so in the log. GUI thread.
class ThemeService : public QObject
{
    Q_OBJECT
public:
    explicit ThemeService(QObject* parent = nullptr);
    ~ThemeService() override;

    // The folder that holds one folder per panel resolution ("480320"), each holding
    // "official" and "personal". The program's data folder + "/themes" unless overridden.
    virtual QString themesRoot() const;

    // Fills the landscape list from dir with thumbnails for a canvas of width x height.
    virtual void loadOfficialList(const QString& dir, int width, int height) = 0;
    // Fills the portrait list from dir.
    virtual void loadPersonalList(const QString& dir, int width, int height) = 0;
    // The theme file of the landscape list's first entry; empty when the list is empty.
    virtual QString firstOfficialThemePath() const = 0;
    // Empties both lists and drops their thumbnails.
    virtual void clearThemeLists() = 0;

    // Rebuilds the canvas's items from a theme file (the canvas is the one being edited).
    virtual void loadTheme(DispScene* scene, const QString& themeFile) = 0;
    // Clears the canvas to a fresh background.
    virtual void resetTheme(DispScene* scene) = 0;
    // Removes the loose files directly inside a resolution folder; theme folders stay.
    virtual void removeLooseFiles(const QString& resolutionDir) = 0;

    // Starts fetching the theme catalogues, then the themes, for a panel size;
    // downloadsFinished follows when all is done.
    virtual void requestThemeInfo(int width, int height) = 0;

signals:
    void downloadsFinished();
};
