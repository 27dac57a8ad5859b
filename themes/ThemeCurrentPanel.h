#pragma once

#include "OrientationRule.h"
#include "ThemeDevice.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <optional>

class BaseInfoConfig;

// Whether the canvas is being edited or only shown.
enum class ThemeEditMode { Preview, Edit };

// The panel being edited as the theme library keeps it: which device it is, the theme
// each known panel has loaded, and what the home page's controls show ("Topic Name:",
// "Angle:", the shown list, Preview or Edit), with the settings that remember the panel's
// themes and rotations. Its folders and settings groups follow from the device's size.
// GUI thread.
class ThemeCurrentPanel : public QObject
{
    Q_OBJECT

public:
    // settings must outlive the panel.
    explicit ThemeCurrentPanel(BaseInfoConfig* settings);

    // Makes device the current one and remembers its last theme.
    void setDevice(const ThemeDevice& device);
    // Forgets a panel; true when it was the current one, which then is no longer.
    bool forget(const QString& deviceName);
    void clearDevice();

    bool hasDevice() const;
    const std::optional<ThemeDevice>& device() const;
    // The current device's theme file; empty without one.
    QString lastTheme() const;
    // Makes themeFile the current device's theme (no device: nothing happens).
    void setLastTheme(const QString& themeFile);
    // True when some known panel has that theme file loaded.
    bool isThemeLoaded(const QString& themeFile) const;
    // True when a and b are the same file, by name or on disk.
    static bool sameTheme(const QString& a, const QString& b);

    QString topicName() const;
    void setTopicName(const QString& name);
    // Sets the topic name and tells the home page's field to show it.
    void showTopicName(const QString& name);
    int angle() const;
    void setAngle(int index);
    OrientationRule::List shownList() const;
    bool landscapeListShown() const;
    void setShownList(OrientationRule::List list);
    ThemeEditMode editMode() const;
    void setEditMode(ThemeEditMode mode);

    // Folders of the current device (empty without one).
    QString officialFolder() const;
    QString personalFolder() const;
    QString resolutionFolder() const;
    QString shownFolder() const;

    // --- the settings of the current device
    // The device's theme ("path").
    void rememberTheme(const QString& themeFile);
    // The theme of the shown list ("LandscapeTheme" or "PortraitTheme").
    void rememberForShownList(const QString& themeFile);
    // The theme remembered for the shown list.
    QString shownListTheme() const;
    // The remembered theme of the device ("path").
    QString rememberedTheme() const;
    // The rotation stored for the shown list.
    int storedRotation() const;
    void storeRotation(int index);

signals:
    // The theme loaded on a panel changed.
    void lastThemeChanged(const QString& deviceName, const QString& themeFile);
    void topicNameShown(const QString& name);

private:
    QString deviceGroup() const;
    QString resolutionGroup() const;

    BaseInfoConfig* m_settings;
    std::optional<ThemeDevice> m_device;
    QHash<QString, QString> m_lastThemes; // device name -> theme file
    QString m_topicName;
    int m_angle = 0;
    OrientationRule::List m_shownList = OrientationRule::List::Landscape;
    ThemeEditMode m_editMode = ThemeEditMode::Preview;
};
