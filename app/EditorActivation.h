#pragma once

#include "EditorPanelTraits.h"

class DispHomePage;
class EditorPanels;
class QListWidgetItem;
class ThemeLibrary;
struct HomePageWidgets;

// Which editor panel is the active one, and preview against edit. One of the six item
// panels and one of the background and capture pair are pressed and the property tabs show
// the active panel's page (ActivePanelRule); the preview page shows the theme lists with the
// edited canvas's items locked, the edit page the editor panels with them unlocked.
//
// Threads: GUI thread only.
class EditorActivation
{
public:
    // Reads the canvas the page shows and the device it edits; every reference outlives
    // this object.
    EditorActivation(const DispHomePage& page, EditorPanels& panels, const HomePageWidgets& widgets,
                     ThemeLibrary* library);

    // At start the custom text and the background panel are the active ones and the
    // property tabs show the background page.
    void showStartState();
    // 0 shows the theme lists (preview), 1 the editor panels (edit).
    void selectPage(int index);
    // The panel of a row of the panel list becomes the active one.
    void selectRow(QListWidgetItem* item);
    void activatePanel(EditorPanelKind kind);
    // The edited canvas's selection goes, and with it the outline in its panel's frames.
    void endItemSelection();

private:
    const DispHomePage& m_page;
    EditorPanels& m_panels;
    const HomePageWidgets& m_widgets;
    ThemeLibrary* m_library;
};
