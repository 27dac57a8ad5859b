#pragma once

#include "DispCaptureBox.h"
#include "DispHomePage.h"

class DispScene;

// The home page's capture panel, which edits the canvas shown and whose item covers that
// canvas. The page's editor panels and its device set-up both make it follow that canvas.
class HomePageCapturePanel
{
public:
    // Null while the program has no capture panel.
    static DispCaptureBox* of(const DispHomePage& page)
    {
        return qobject_cast<DispCaptureBox*>(page.editorPanel(EditorPanelKind::Capture));
    }

    // The capture panel edits the canvas shown, and its item covers that canvas.
    static void follow(const DispHomePage& page, DispScene* scene)
    {
        if (DispCaptureBox* capture = of(page)) {
            capture->setScene(scene);
            capture->updateCaptureGeometry();
        }
    }
};
