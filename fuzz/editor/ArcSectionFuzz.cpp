// Theme section 133 from any bytes, through the arc panel's reader: whatever it makes
// stays within the panel's limit, saves as a well-formed section, and paints.
#include "DispArcBox.h"
#include "DispScene.h"
#include "FuzzApplication.h"

#include <QImage>
#include <QPainter>

#include <cstddef>
#include <cstdint>

namespace {

struct Rig
{
    // Made once and kept for the whole run, like the home page's panel and canvas.
    DispScene* canvas = nullptr;
    DispArcBox* panel = nullptr;
};

Rig& rig()
{
    static Rig made = [] {
        ensureFuzzApplication();
        Rig r;
        r.canvas = new DispScene(nullptr, false);
        r.canvas->setSceneRect(0, 0, 160, 120);
        r.panel = new DispArcBox(r.canvas);
        return r;
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Rig& r = rig();
    // As the theme library does before a load.
    r.panel->clearItems();
    r.canvas->removeAllItems();
    r.canvas->arcBlock = PanelItemBlock();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    r.panel->loadData(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (r.panel->itemCount() > r.panel->traits().itemLimit || r.canvas->arcItems().size() != r.panel->itemCount())
        __builtin_trap();

    const QByteArray saved = r.panel->saveData();
    const quint32 length = quint8(saved[0]) | quint8(saved[1]) << 8 | quint8(saved[2]) << 16 | quint32(quint8(saved[3])) << 24;
    if (length != quint32(saved.size()))
        __builtin_trap();

    QImage frame(160, 120, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    QPainter painter(&frame);
    r.canvas->render(&painter);
    return 0;
}
