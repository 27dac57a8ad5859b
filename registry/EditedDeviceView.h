#pragma once

#include <QString>

class DispScene;
class SegParamInfo;

// What the device registry asks of the page that shows and edits a device: which canvas
// or segment-LED device is shown, where the editor panels point, the theme name field and
// the "Angle:" list. The registry decides which device is edited and when; the page
// decides how that looks.
//
// Threads: GUI thread only.
class EditedDeviceView
{
public:
    virtual ~EditedDeviceView() = default;

    // The canvas view shows a display's canvas (or the default canvas).
    virtual void showCanvas(DispScene* scene) = 0;
    // The view shows the segment-LED preview with the device's own values, and the colour
    // editor takes them.
    virtual void showSegmentDevice(SegParamInfo* device) = 0;
    // The editor shows the display tabs and the display tool strip.
    virtual void showDisplayEditor() = 0;
    // True while the view shows the segment-LED preview.
    virtual bool segmentDeviceShown() const = 0;

    // The editor panels take a newly set-up canvas, switch to another one, or rest on one
    // (a going canvas, or the default canvas) without editing it.
    virtual void attachEditorPanels(DispScene* scene, int width, int height) = 0;
    virtual void switchEditorPanels(DispScene* scene, int width, int height) = 0;
    virtual void parkEditorPanels(DispScene* scene) = 0;
    // Around a canvas's stop: the panels' media threads and the screen grab end before it,
    // the item panels' entries go after it.
    virtual void releaseEditorPanelsBeforeStop() = 0;
    virtual void releaseEditorPanelsAfterStop() = 0;
    // The capture panel edits this canvas and its item covers it.
    virtual void followCapture(DispScene* scene) = 0;

    // The theme name field shows a name, or is emptied.
    virtual void showThemeName(const QString& name) = 0;
    virtual void clearThemeName() = 0;
    // The "Angle:" list's index (rotation 0..3).
    virtual void showAngle(int index) = 0;
};
