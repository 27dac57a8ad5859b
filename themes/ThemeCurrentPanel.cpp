/*
 * Keeps which device is being edited and the last theme of each device told to it, and turns both
 * into folders and settings entries. The current device is optional, while the last themes are
 * filed by device name and outlive a switch to another device. Folder and group names are worked
 * out from the device at each call, so they follow setDevice() at once and are empty without a
 * device. The shown list then picks the landscape or portrait variant of folder, theme and
 * rotation.
 */
#include "ThemeCurrentPanel.h"

#include "BaseInfoConfig.h"
#include "ThemeFolders.h"

#include <QFileInfo>

ThemeCurrentPanel::ThemeCurrentPanel(BaseInfoConfig* settings)
    : m_settings(settings)
{
}

void ThemeCurrentPanel::setDevice(const ThemeDevice& device)
{
    // Entries of devices set earlier stay, so isThemeLoaded() still counts their themes.
    m_device = device;
    m_lastThemes.insert(device.name, device.lastTheme);
}

bool ThemeCurrentPanel::forget(const QString& deviceName)
{
    // The entry goes even when another device is current; true is returned only when the current
    // device was the one dropped.
    m_lastThemes.remove(deviceName);
    if (!m_device || m_device->name != deviceName)
        return false;
    m_device.reset();
    return true;
}

void ThemeCurrentPanel::clearDevice()
{
    // The device's last theme stays on record and still counts as loaded; forget() is what removes
    // it.
    m_device.reset();
}

bool ThemeCurrentPanel::hasDevice() const
{
    return m_device.has_value();
}

const std::optional<ThemeDevice>& ThemeCurrentPanel::device() const
{
    return m_device;
}

QString ThemeCurrentPanel::lastTheme() const
{
    return m_device ? m_device->lastTheme : QString();
}

void ThemeCurrentPanel::setLastTheme(const QString& themeFile)
{
    if (!m_device)
        return;
    m_device->lastTheme = themeFile;
    // Both copies change before the signal, so a directly connected slot that calls lastTheme() or
    // isThemeLoaded() finds the new file.
    m_lastThemes.insert(m_device->name, themeFile);
    emit lastThemeChanged(m_device->name, themeFile);
}

bool ThemeCurrentPanel::isThemeLoaded(const QString& themeFile) const
{
    for (const QString& loaded : m_lastThemes) {
        // Without the empty check, a device with no theme would match an empty themeFile.
        if (!loaded.isEmpty() && sameTheme(loaded, themeFile))
            return true;
    }
    return false;
}

bool ThemeCurrentPanel::sameTheme(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    // A missing file has an empty canonical path; unchecked, two different missing files would
    // compare equal.
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

QString ThemeCurrentPanel::topicName() const
{
    return m_topicName;
}

void ThemeCurrentPanel::setTopicName(const QString& name)
{
    m_topicName = name;
}

void ThemeCurrentPanel::showTopicName(const QString& name)
{
    // Unlike setTopicName(), this also announces the name.
    m_topicName = name;
    emit topicNameShown(name);
}

int ThemeCurrentPanel::angle() const
{
    return m_angle;
}

void ThemeCurrentPanel::setAngle(int index)
{
    m_angle = index;
}

OrientationRule::List ThemeCurrentPanel::shownList() const
{
    return m_shownList;
}

bool ThemeCurrentPanel::landscapeListShown() const
{
    return m_shownList == OrientationRule::List::Landscape;
}

void ThemeCurrentPanel::setShownList(OrientationRule::List list)
{
    m_shownList = list;
}

ThemeEditMode ThemeCurrentPanel::editMode() const
{
    return m_editMode;
}

void ThemeCurrentPanel::setEditMode(ThemeEditMode mode)
{
    m_editMode = mode;
}

QString ThemeCurrentPanel::officialFolder() const
{
    return m_device ? ThemeFolders::officialFolder(m_device->width, m_device->height) : QString();
}

QString ThemeCurrentPanel::personalFolder() const
{
    return m_device ? ThemeFolders::personalFolder(m_device->width, m_device->height) : QString();
}

QString ThemeCurrentPanel::resolutionFolder() const
{
    return m_device ? ThemeFolders::resolutionFolder(m_device->width, m_device->height) : QString();
}

QString ThemeCurrentPanel::shownFolder() const
{
    return landscapeListShown() ? officialFolder() : personalFolder();
}

void ThemeCurrentPanel::rememberTheme(const QString& themeFile)
{
    // One theme per device whichever list is shown; rememberForShownList() keeps a separate one
    // for each list.
    m_settings->setPath(deviceGroup(), themeFile);
}

void ThemeCurrentPanel::rememberForShownList(const QString& themeFile)
{
    if (landscapeListShown())
        m_settings->setLandscapeTheme(deviceGroup(), themeFile);
    else
        m_settings->setPortraitTheme(deviceGroup(), themeFile);
}

QString ThemeCurrentPanel::shownListTheme() const
{
    return landscapeListShown() ? m_settings->landscapeTheme(deviceGroup()) : m_settings->portraitTheme(deviceGroup());
}

QString ThemeCurrentPanel::rememberedTheme() const
{
    return m_settings->path(deviceGroup());
}

int ThemeCurrentPanel::storedRotation() const
{
    // The landscape rotation lies under the device's group, the portrait one under the
    // resolution's, which is formed without the device name. storeRotation() must keep the same
    // pairing, or a stored rotation is not found again.
    return landscapeListShown() ? m_settings->landscape(deviceGroup()) : m_settings->portrait(resolutionGroup());
}

void ThemeCurrentPanel::storeRotation(int index)
{
    if (landscapeListShown())
        m_settings->setLandscape(deviceGroup(), index);
    else
        m_settings->setPortrait(resolutionGroup(), index);
}

QString ThemeCurrentPanel::deviceGroup() const
{
    return m_device ? ThemeFolders::deviceGroup(m_device->width, m_device->height, m_device->name) : QString();
}

QString ThemeCurrentPanel::resolutionGroup() const
{
    return m_device ? ThemeFolders::resolutionGroup(m_device->width, m_device->height) : QString();
}
