#pragma once

#include "HomePageLayout.h"

#include <QList>

class DispArcBox;
class DispBackgroundBox;
class DispCaptureBox;
class DispClippingWidget;
class DispIconBox;
class DispItemPanel;
class DispScene;
class QWidget;
class ThemeDialogs;
class ThemeLibrary;

// The home page's eight editor panels: made on the default canvas, handed to the theme
// library as the owners of the theme file's sections, and moved with the canvas being
// edited: they take a set-up canvas, switch to another one, rest on one they do not edit,
// and let go of a canvas around its stop. The panels are children of the page.
//
// Threads: GUI thread only.
class EditorPanels
{
public:
    // The background and icon panels share the one clipping dialog; the background panel
    // saves the theme through the library.
    EditorPanels(QWidget* page, DispScene* defaultScene, DispClippingWidget* clippingDialog,
                 ThemeDialogs* dialogs, ThemeLibrary* library);

    const EditorPanelSet& all() const;
    // The panel of a kind; null while the program has none of that kind.
    DispEditorPanel* panel(EditorPanelKind kind) const;
    DispArcBox* arcBox() const;
    DispBackgroundBox* backgroundBox() const;
    DispIconBox* iconBox() const;
    DispCaptureBox* captureBox() const;

    // The panels take a newly set-up canvas and the panel's size.
    void attach(DispScene* scene, int width, int height);
    // The panels switch to another set-up canvas, the background keeping its rotation.
    void switchTo(DispScene* scene, int width, int height);
    // The panels rest on a canvas they do not edit (a going one, or the default one).
    void park(DispScene* scene);
    // Before a canvas stops: the panels that show media stop their decoder threads, and
    // the capture item stops grabbing the screen.
    void releaseBeforeStop();
    // After a canvas stopped: the item panels' entries go.
    void releaseAfterStop();
    // The capture panel edits the canvas shown, and its item covers that canvas.
    void followCapture(DispScene* scene);

private:
    // The panels of the six item kinds that exist, in property-tab order.
    QList<DispItemPanel*> itemPanels() const;

    EditorPanelSet m_panels{};
    DispArcBox* m_arcBox = nullptr;
};
