// A drag payload of any bytes dropped on a canvas, as another program's item view could
// send it: whatever it holds, the canvas makes at most the one item its text names and
// never crashes or asks for memory the bytes do not justify.
#include "../editor/FuzzApplication.h"
#include "DispScene.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureFuzzApplication();
    static DispScene canvas(nullptr, false);
    canvas.setSceneRect(0, 0, 480, 480);

    QMimeData payload;
    payload.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"),
                    QByteArray(reinterpret_cast<const char*>(data), int(size)));
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setMimeData(&payload);
    drop.setScenePos(QPointF(40, 60));
    drop.setPossibleActions(Qt::CopyAction);
    drop.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(&canvas, &drop);

    // One entry makes one kind: three items at most (the date, time and weekday trio).
    int made = 0;
    for (const QGraphicsItem* item : canvas.items())
        made += item->parentItem() ? 0 : 1;
    if (made > 3)
        std::abort();
    canvas.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
