/*
 * Keeps two theme lists in step with one panel: a reload hands each list a folder and the panel's
 * size, then passes the last theme on to be marked. The lists are held through QPointer, which
 * turns null when a list is destroyed, so loading, marking and clearing skip a list that is gone
 * and the accessors may return null. Marking reads each list's folder(), and reload() does it
 * after loading.
 */
#include "ThemeListPair.h"

#include "DispThemeList.h"
#include "ThemeCurrentPanel.h"
#include "ThemeDirectory.h"
#include "ThemeNames.h"

#include <QFileInfo>

#include <algorithm>

void ThemeListPair::set(DispThemeList* landscape, DispThemeList* portrait)
{
    m_landscape = landscape;
    m_portrait = portrait;
}

DispThemeList* ThemeListPair::landscape() const
{
    return m_landscape.data();
}

DispThemeList* ThemeListPair::portrait() const
{
    return m_portrait.data();
}

DispThemeList* ThemeListPair::shown(OrientationRule::List list) const
{
    return list == OrientationRule::List::Landscape ? m_landscape.data() : m_portrait.data();
}

void ThemeListPair::reload(const ThemeCurrentPanel& panel)
{
    const std::optional<ThemeDevice>& device = panel.device();
    if (!device)
        return;
    // Sorted so that the order of the device's sides does not matter: 480x1920 and 1920x480 both
    // give the landscape list 1920, 480 and the portrait list 480, 1920.
    const int longSide = std::max(device->width, device->height);
    const int shortSide = std::min(device->width, device->height);
    if (m_landscape)
        m_landscape->loadThemes(panel.officialFolder(), longSide, shortSide);
    if (m_portrait)
        m_portrait->loadThemes(panel.personalFolder(), shortSide, longSide);
    markOpenTheme(panel.lastTheme());
}

void ThemeListPair::markOpenTheme(const QString& themeFile)
{
    // Two levels up, from the file to its theme folder to the list folder: "/t/theme_a/a.ini"
    // gives "/t".
    const QString themeListFolder = QFileInfo(QFileInfo(themeFile).absolutePath()).absolutePath();
    for (DispThemeList* list : {m_landscape.data(), m_portrait.data()}) {
        if (!list)
            continue;
        const bool fromThisList = !themeFile.isEmpty() && !list->folder().isEmpty()
                                  && ThemeDirectory::resolvedPath(list->folder())
                                         == ThemeDirectory::resolvedPath(themeListFolder);
        list->setOpenThemeName(fromThisList ? ThemeNames::themeNameOf(themeFile) : QString());
    }
}

void ThemeListPair::clear()
{
    for (DispThemeList* list : {m_landscape.data(), m_portrait.data()}) {
        if (list) {
            list->clearThemes();
            list->setOpenThemeName(QString());
        }
    }
}
