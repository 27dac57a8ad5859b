#include "OpaqueCover.h"

#include "DispWidget.h"
#include "PixelGrid.h"

#include <QGraphicsScene>
#include <QPainterPath>

namespace {

// Whether one item paints every pixel of the canvas with an opaque colour of its own.
bool coversCanvas(const QGraphicsItem* item, const QRectF& canvas)
{
    // Only a whole panel item counts: a parent's opacity, effect or clip would change what
    // a child paints, and the opaque area of Qt's own shape items takes in their pen,
    // translucent or not.
    if (item->parentItem() || !item->isVisible() || item->opacity() < 1.0 || item->graphicsEffect()
        || (item->flags() & (QGraphicsItem::ItemClipsToShape | QGraphicsItem::ItemClipsChildrenToShape)))
        return false;
    const QGraphicsObject* object = const_cast<QGraphicsItem*>(item)->toGraphicsObject();
    if (!qobject_cast<const DispWidget*>(object))
        return false;
    const QTransform toScene = item->sceneTransform();
    if (!PixelGrid::isWholePixelShift(toScene))
        return false;
    // What an item paints lies within its own and its children's bounds: a smaller item
    // (a label, a gauge) is passed by without asking for its opaque area.
    if (!toScene.mapRect(item->boundingRect() | item->childrenBoundingRect()).contains(canvas))
        return false;
    // Only a rectangle counts: QPainterPath::contains takes a shared edge for a crossing,
    // and a curved area's edge pixels are blended.
    const QPainterPath opaque = toScene.map(item->opaqueArea());
    QPainterPath box;
    box.addRect(opaque.boundingRect());
    return !opaque.isEmpty() && opaque == box && box.boundingRect().contains(canvas);
}

} // namespace

OpaqueCover::OpaqueCover(const QGraphicsScene& canvas)
    : m_canvas(canvas)
{
}

bool OpaqueCover::isCovered() const
{
    const QRectF canvas = m_canvas.sceneRect();
    if (canvas.isEmpty())
        return false;
    // Asked at every tick, by the tick and by the preview. The item that covered the canvas
    // at the last look nearly always still does (a background is there for good): it alone
    // is asked again, every time, since a video's picture changes with every frame and a
    // frame painted over a cover that went would keep the last frame's pixels where white
    // belongs. The other items are looked at only once it no longer covers.
    if (QGraphicsItem* last = m_coverItem.get(&m_canvas); last && coversCanvas(last, canvas))
        return true;
    m_coverItem = SceneItemRef();
    const QList<QGraphicsItem*> all = m_canvas.items(Qt::AscendingOrder);
    for (QGraphicsItem* item : all) {
        if (coversCanvas(item, canvas)) {
            m_coverItem = SceneItemRef(item);
            return true;
        }
    }
    return false;
}
