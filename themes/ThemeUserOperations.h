#pragma once

#include "ThemeFileContent.h"

#include <QObject>
#include <QString>

#include <optional>

class ThemeCanvasTransfer;
class ThemeCurrentPanel;
class ThemeLibraryDialogs;
class ThemeListPair;

// What the user asks of the theme library through the home page's controls: apply a theme
// from a list, switch between the landscape and portrait lists, turn the panel, save as,
// save, export and import, each with the boxes and file dialogs it shows. Applying,
// importing and switching stop the panels' media before another theme is loaded; media
// files are replaced by renaming over them, so items may play them meanwhile.
// GUI thread.
class ThemeUserOperations : public QObject
{
    Q_OBJECT

public:
    // All four must outlive the operations.
    ThemeUserOperations(ThemeCurrentPanel& panel, ThemeListPair& lists, ThemeCanvasTransfer& canvas,
                        ThemeLibraryDialogs& dialogs);

    // Clears the editor and reads themeFile into it. False when the file does not exist
    // or cannot be read: the user is told and the canvas keeps what it showed.
    bool loadTheme(const QString& themeFile);

    void applyTheme(const QString& themeFile);
    // 0 "Landscape Theme", 1 "Portrait Theme".
    void switchOrientation(int id);
    void onAngleChanged(int index);
    void saveThemeAs();
    void exportTheme();
    void importTheme();
    // Writes the edited canvas into the open theme silently.
    void saveCurrentTheme();

signals:
    void angleShown(int index);
    void shownListChanged(int id);

private:
    // themeFile's sections, or nothing (the user told why) when it is missing or unreadable.
    std::optional<ThemeFileContent> readTheme(const QString& themeFile);
    void showAngle(int index);
    void lockCanvas();
    bool overwriteTheme(const QString& base);
    bool saveNewTheme(const QString& base);
    void reloadLists();

    ThemeCurrentPanel& m_panel;
    ThemeListPair& m_lists;
    ThemeCanvasTransfer& m_canvas;
    ThemeLibraryDialogs& m_dialogs;
};
