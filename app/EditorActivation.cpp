/*
 * Switches the home page between its theme lists and its editor panels, and carries a choice of
 * panel through to the pressed marks, the property tabs and the capture panel. A list row becomes
 * a kind through its text, and activatePanel does the rest from the kind. ActivePanelRule decides
 * which marks change; the code here applies its answers to the panels and widgets the constructor
 * was given.
 */
#include "EditorActivation.h"

#include "ActivePanelRule.h"
#include "DeviceRecord.h"
#include "DispEditorPanel.h"
#include "DispHomePage.h"
#include "DispScene.h"
#include "DispSceneView.h"
#include "EditorPanels.h"
#include "HomePageLayout.h"
#include "ThemeLibrary.h"

#include <QListWidgetItem>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

EditorActivation::EditorActivation(const DispHomePage& page, EditorPanels& panels,
                                   const HomePageWidgets& widgets, ThemeLibrary* library)
    : m_page(page)
    , m_panels(panels)
    , m_widgets(widgets)
    , m_library(library)
{
}

void EditorActivation::showStartState()
{
    for (EditorPanelKind kind : {EditorPanelKind::CustomText, EditorPanelKind::Background}) {
        if (DispEditorPanel* panel = m_panels.panel(kind))
            panel->setPressed(true);
    }
    m_widgets.propertyTabs->setCurrentIndex(ActivePanelRule::propertyTab(EditorPanelKind::Background));
}

void EditorActivation::selectPage(int index)
{
    m_widgets.view->horizontalScrollBar()->setValue(0);
    m_widgets.view->verticalScrollBar()->setValue(0);
    if (const DeviceRecord* device = m_page.currentDevice())
        device->scene->setEditable(index != 0);
    // Back on the theme lists nothing is edited: no outline stays on the panel.
    if (index == 0)
        endItemSelection();
    // The index is both the mode and the stack's page number. HomePageLayout adds the theme page
    // first and the editor page second, so a new order there has to be matched here.
    m_library->setEditMode(index == 0 ? ThemeLibrary::EditMode::Preview : ThemeLibrary::EditMode::Edit);
    m_widgets.previewEditStack->setCurrentIndex(index);
}

void EditorActivation::endItemSelection()
{
    if (DispScene* scene = m_page.currentScene())
        scene->clearSelection();
}

void EditorActivation::selectRow(QListWidgetItem* item)
{
    if (!item)
        return;
    // A text that belongs to no kind leaves the active panel as it is.
    if (const std::optional<EditorPanelKind> kind = ActivePanelRule::kindOfRow(item->text()))
        activatePanel(*kind);
}

void EditorActivation::activatePanel(EditorPanelKind kind)
{
    for (EditorPanelKind each : ActivePanelRule::allKinds()) {
        DispEditorPanel* panel = m_panels.panel(each);
        // The item panels and the background/capture pair never change each other.
        if (!panel || ActivePanelRule::isSurface(each) != ActivePanelRule::isSurface(kind))
            continue;
        // The rule also gets the panel's present state, so a panel can keep its mark when another
        // one of its group is chosen.
        panel->setPressed(ActivePanelRule::pressedAfter(kind, each, panel->isPressed()));
    }
    m_widgets.propertyTabs->setCurrentIndex(ActivePanelRule::propertyTab(kind));
    if (kind == EditorPanelKind::Capture)
        m_panels.followCapture(m_page.currentScene());
}
