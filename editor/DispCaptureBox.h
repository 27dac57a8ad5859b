#pragma once

#include "DispEditorPanel.h"
#include "ThemeSectionProvider.h"

#include <QPointer>
#include <QRectF>

#include <memory>

class DispFrameWidget;
class DispScreenCaptureWidget;
class QCheckBox;
class QLabel;
class QSpinBox;

// The capture-area panel: the canvas's backdrop as a live copy of a rectangle of the
// primary screen. It owns nothing on the canvas but the one capture item
// ("screen_capture_display"), which it makes, fits to the canvas and starts or stops as
// the panel becomes the active one of the background and capture pair. Four boxes edit
// the rectangle; "show frame" shows it on the screen as a movable frame window. Theme
// section 145 holds the boxes.
//
// The item grabs only while this panel is pressed on the item's canvas: a grab costs
// milliseconds of the GUI thread 30 times a second. Where grabs do not work the user is
// told once per run and no frame is shown.
//
// GUI thread only.
class DispCaptureBox : public DispEditorPanel, public ThemeSectionProvider
{
    Q_OBJECT

public:
    static constexpr int kBoxMaximum = 4096;
    static constexpr int kInitialSide = 480;
    static const char* const kCaptureItemName;
    static const char* const kUnavailableText;

    DispCaptureBox(DispScene* scene, QWidget* parent = nullptr);
    ~DispCaptureBox() override;

    // An empty page, made on the first call (the caller owns it): the panel edits
    // everything in its own header.
    QWidget* createEditWidget() override;
    void retranslateUi() override;

    // Makes the capture item on the edited canvas unless it has one: hidden and idle,
    // behind everything, as large as the canvas, grabbing (0, 0, 480, 480).
    void ensureCaptureItem();
    // Fits the capture item to the canvas's current size.
    void updateCaptureGeometry();
    // Pressed: the item is shown and grabs; released: hidden and idle, and the frame
    // window closed.
    void setPressed(bool pressed) override;
    // The canvas to edit. The one it leaves stops grabbing: only the edited canvas's
    // panel can be pressed.
    void setScene(DispScene* scene);
    // Stops the edited canvas's grab; the canvas is about to go.
    void stopCapture();

    // The capture item of the edited canvas; null when it has none.
    DispScreenCaptureWidget* captureItem() const;

    // The whole section 145, length included: "show frame", x, y, w, h and whether the
    // capture item is shown.
    QByteArray saveData() const;
    // Section 145's payload (tag first): "show frame" and the boxes, each through its own
    // rule; with the background hidden the capture item shows the boxes' rectangle.
    void loadData(const QByteArray& payload);

    int sectionTag() const override;
    // saveData(); loadData(payload).
    QByteArray saveSection(const ThemeSaveContext& context) override;
    void loadSection(const QByteArray& payload, const ThemeLoadContext& context) override;
    // Makes sure the capture item exists again (ensureCaptureItem).
    void clearForLoad() override;

    // The controls and the frame window, for tests.
    QSpinBox* xBox() const;
    QSpinBox* yBox() const;
    QSpinBox* widthBox() const;
    QSpinBox* heightBox() const;
    QCheckBox* showFrameBox() const;
    QLabel* titleLabel() const;
    DispFrameWidget* frame() const;

private:
    void initUi();
    void connectControls();
    QSpinBox* makeBox(int value);
    // A box changed: while pressed, the item grabs the boxes' rectangle.
    void applyBox();
    // The rectangle the boxes hold (a side of 0 reaches the edge).
    QRectF typedRect() const;
    // The item grabs wanted held whole on the screen, where the frame shows it; the boxes
    // are left as they are.
    void grabHeldOnScreen(DispScreenCaptureWidget* item, const QRectF& wanted);
    // The boxes take rect without running their rules (a side reaching the edge shows 0).
    void showInBoxes(const QRectF& rect);
    void onShowFrame(bool on);
    void onFrameMoved(const QRectF& rect);
    void onFrameClosed();
    // Tells the user once per run that this desktop gives no pictures of itself.
    void tellUnavailable();

    QLabel* m_title = nullptr;
    QSpinBox* m_x = nullptr;
    QSpinBox* m_y = nullptr;
    QSpinBox* m_w = nullptr;
    QSpinBox* m_h = nullptr;
    QCheckBox* m_showFrame = nullptr;
    std::unique_ptr<DispFrameWidget> m_frame;
    QPointer<QWidget> m_page;
};
