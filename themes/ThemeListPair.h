#pragma once

#include "OrientationRule.h"

#include <QPointer>
#include <QString>

class DispThemeList;
class ThemeCurrentPanel;

// The home page's two theme lists, the landscape list over the panel's official folder
// and the portrait list over its personal one, filled for the panel being edited, each
// marking the open theme when it lists it. The lists may go before the library.
// GUI thread.
class ThemeListPair
{
public:
    void set(DispThemeList* landscape, DispThemeList* portrait);

    DispThemeList* landscape() const;
    DispThemeList* portrait() const;
    DispThemeList* shown(OrientationRule::List list) const;

    // Fills both lists from panel's folders, the panel's size in each list's order, and
    // marks its open theme. Without a current device nothing changes.
    void reload(const ThemeCurrentPanel& panel);
    // Marks themeFile in the list whose folder holds it; the other list marks none.
    void markOpenTheme(const QString& themeFile);
    // Both lists empty, their thumbnails dropped, nothing marked.
    void clear();

private:
    QPointer<DispThemeList> m_landscape;
    QPointer<DispThemeList> m_portrait;
};
