/*
 * Creates the editor panels, keeps them in one array indexed by property tab, and passes each
 * change of canvas on to them. The constructor registers the panels that are theme section
 * providers with the library, so it must run after the library exists. Later calls go through the
 * array: attach or switchTo for a canvas to edit, park for one to rest on, and the two release
 * calls on either side of a canvas's stop. Accessors for a single kind may give null, which is why
 * the callers here test each result.
 */
#include "EditorPanels.h"

#include "DispArcBox.h"
#include "DispBackgroundBox.h"
#include "DispBarBox.h"
#include "DispCaptureBox.h"
#include "DispCustomTextBox.h"
#include "DispIconBox.h"
#include "DispSystemInfoBox.h"
#include "DispTimeBox.h"
#include "ThemeLibrary.h"

namespace {

// The array index is the kind's property tab number. HomePageLayout reads the same array with the
// same number, so both sides have to keep using ActivePanelRule::propertyTab.
size_t slotOf(EditorPanelKind kind)
{
    return size_t(ActivePanelRule::propertyTab(kind));
}

} // namespace

EditorPanels::EditorPanels(QWidget* page, DispScene* defaultScene, DispClippingWidget* clippingDialog,
                           ThemeDialogs* dialogs, ThemeLibrary* library)
{
    // Each panel starts on the default canvas; a kind the program does not have yet
    // keeps its place empty.
    auto* background = new DispBackgroundBox(defaultScene, clippingDialog, page);
    background->setDialogs(dialogs);
    QObject::connect(background, &DispBackgroundBox::updateTheme, library, &ThemeLibrary::saveCurrentTheme);
    m_panels[slotOf(EditorPanelKind::Background)] = background;
    // The arc panel's typed pointer is kept in its own field; the other accessors cast the array
    // entry each time.
    m_arcBox = new DispArcBox(defaultScene, page);
    m_panels[slotOf(EditorPanelKind::Arc)] = m_arcBox;
    m_panels[slotOf(EditorPanelKind::CustomText)] = new DispCustomTextBox(defaultScene, page);
    m_panels[slotOf(EditorPanelKind::SystemInfo)] = new DispSystemInfoBox(defaultScene, page);
    m_panels[slotOf(EditorPanelKind::DateTime)] = new DispTimeBox(defaultScene, page);
    m_panels[slotOf(EditorPanelKind::Bar)] = new DispBarBox(defaultScene, page);
    m_panels[slotOf(EditorPanelKind::Capture)] = new DispCaptureBox(defaultScene, page);
    m_panels[slotOf(EditorPanelKind::Icon)] = new DispIconBox(defaultScene, clippingDialog, page);
    // Every panel that owns a section of the theme file.
    QList<ThemeSectionProvider*> providers;
    // The provider interface is found by a run-time cast, so a new panel type joins the list by
    // implementing it. An empty place casts to null and is left out.
    for (DispEditorPanel* panel : m_panels) {
        if (auto* provider = dynamic_cast<ThemeSectionProvider*>(panel))
            providers.append(provider);
    }
    library->setProviders(providers);
}

const EditorPanelSet& EditorPanels::all() const
{
    return m_panels;
}

DispEditorPanel* EditorPanels::panel(EditorPanelKind kind) const
{
    return m_panels[slotOf(kind)];
}

DispArcBox* EditorPanels::arcBox() const
{
    return m_arcBox;
}

DispBackgroundBox* EditorPanels::backgroundBox() const
{
    return qobject_cast<DispBackgroundBox*>(panel(EditorPanelKind::Background));
}

DispIconBox* EditorPanels::iconBox() const
{
    return qobject_cast<DispIconBox*>(panel(EditorPanelKind::Icon));
}

DispCaptureBox* EditorPanels::captureBox() const
{
    return qobject_cast<DispCaptureBox*>(panel(EditorPanelKind::Capture));
}

QList<DispItemPanel*> EditorPanels::itemPanels() const
{
    // The list is built afresh on each call in array order. The cast drops empty places as well as
    // panels that are not item panels.
    QList<DispItemPanel*> panels;
    for (DispEditorPanel* panel : m_panels) {
        if (auto* itemPanel = qobject_cast<DispItemPanel*>(panel))
            panels.append(itemPanel);
    }
    return panels;
}

void EditorPanels::attach(DispScene* scene, int width, int height)
{
    // A newly set-up canvas goes through connectScene, while switchTo uses switchScene for one
    // that is already set up. The capture panel is not moved here; followCapture does that.
    for (DispItemPanel* panel : itemPanels())
        panel->connectScene(scene);
    if (DispBackgroundBox* background = backgroundBox()) {
        background->switchScene(scene);
        background->setPanelSize(width, height);
    }
    if (DispIconBox* icons = iconBox())
        icons->setPanelSize(width, height);
}

void EditorPanels::switchTo(DispScene* scene, int width, int height)
{
    for (DispItemPanel* panel : itemPanels())
        panel->switchScene(scene);
    if (DispBackgroundBox* background = backgroundBox()) {
        background->switchScene(scene);
        background->setPanelSize(width, height);
        // The background panel gets its own present rotation again once the new canvas and size
        // are in place; attach leaves this step out.
        background->setRotate(background->rotate());
    }
    if (DispIconBox* icons = iconBox())
        icons->setPanelSize(width, height);
    followCapture(scene);
}

void EditorPanels::park(DispScene* scene)
{
    // The item panels get a plain setScene here, not the switchScene of switchTo. The capture
    // panel's geometry is left alone too, since this canvas is not being edited.
    for (DispItemPanel* panel : itemPanels())
        panel->setScene(scene);
    if (DispBackgroundBox* background = backgroundBox())
        background->switchScene(scene);
    if (DispCaptureBox* capture = captureBox())
        capture->setScene(scene);
}

void EditorPanels::releaseBeforeStop()
{
    // The panels that show media stop their items' decoder threads (the icon panel's
    // clearThread) before the canvas and its items go.
    for (DispEditorPanel* panel : m_panels) {
        if (auto* provider = dynamic_cast<ThemeSectionProvider*>(panel))
            provider->stopMedia();
    }
    // The going canvas's capture item stops grabbing the screen.
    if (DispCaptureBox* capture = captureBox())
        capture->stopCapture();
}

void EditorPanels::releaseAfterStop()
{
    for (DispItemPanel* panel : itemPanels())
        panel->clearItems();
}

void EditorPanels::followCapture(DispScene* scene)
{
    if (DispCaptureBox* capture = captureBox()) {
        // The canvas has to be set first, so that the geometry is worked out for the new one.
        capture->setScene(scene);
        capture->updateCaptureGeometry();
    }
}
