// Theme section 145 from any bytes, through the capture panel's reader, with the panel
// released and then pressed: the boxes stay within 0..4096, the capture item never grabs
// a side of 0, the frame window opens only for the pressed panel and then whole on the
// screen, and the section saves as 26 bytes that read back as the boxes hold them.
#include "CaptureSection.h"
#include "DispCaptureBox.h"
#include "DispFrameWidget.h"
#include "DispScene.h"
#include "DispScreenCaptureWidget.h"
#include "FakeScreenGrabber.h"
#include "FuzzApplication.h"

#include <QCheckBox>
#include <QSpinBox>

#include <cstddef>
#include <cstdint>

namespace {

struct Rig
{
    // Made once and kept for the whole run, like the home page's panel and canvas.
    FakeScreenGrabber* desktop = nullptr;
    DispScene* canvas = nullptr;
    DispCaptureBox* panel = nullptr;
};

Rig& rig()
{
    static Rig made = [] {
        ensureFuzzApplication();
        Rig r;
        r.desktop = new FakeScreenGrabber();
        r.canvas = new DispScene(nullptr, false);
        r.canvas->setSceneRect(0, 0, 160, 120);
        // The background hidden: the capture area is the canvas's backdrop.
        auto* background = new DispWidget();
        background->setObjectName(QStringLiteral("image_background"));
        r.canvas->addItem(background);
        background->hide();
        r.panel = new DispCaptureBox(r.canvas);
        return r;
    }();
    return made;
}

bool sideGrabs(qreal side)
{
    return side > 0 || side == -1;
}

void check(const Rig& r, bool pressed)
{
    for (const QSpinBox* box : {r.panel->xBox(), r.panel->yBox(), r.panel->widthBox(), r.panel->heightBox()}) {
        if (box->value() < 0 || box->value() > DispCaptureBox::kBoxMaximum)
            __builtin_trap();
    }
    const DispScreenCaptureWidget* item = r.panel->captureItem();
    if (!item || !sideGrabs(item->captureRect().width()) || !sideGrabs(item->captureRect().height()))
        __builtin_trap();
    const DispFrameWidget* frame = r.panel->frame();
    if (frame->isVisible() && (!pressed || !r.desktop->screenGeometry().contains(frame->screenRect())))
        __builtin_trap();
    if (r.panel->showFrameBox()->isChecked() && !pressed)
        __builtin_trap();

    const QByteArray saved = r.panel->saveData();
    if (saved.size() != 26)
        __builtin_trap();
    const CaptureSection back = CaptureSection::fromPayload(saved.mid(4));
    if (back.showFrame != r.panel->showFrameBox()->isChecked() || back.x != r.panel->xBox()->value()
        || back.y != r.panel->yBox()->value() || back.width != r.panel->widthBox()->value()
        || back.height != r.panel->heightBox()->value() || back.visible != item->isVisible())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Rig& r = rig();
    const QByteArray payload(reinterpret_cast<const char*>(data), int(size));
    for (bool pressed : {false, true}) {
        r.panel->frame()->hide();
        r.panel->setPressed(pressed);
        r.panel->loadData(payload);
        check(r, pressed);
    }
    r.panel->setPressed(false);
    return 0;
}
