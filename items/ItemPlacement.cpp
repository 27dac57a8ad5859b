/*
 * Works out which positions keep an item on its scene and pulls any other position back to that
 * rectangle's edge.
 */
#include "ItemPlacement.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>

QRectF ItemPlacement::canvasBounds(const QGraphicsItem& item)
{
    const QGraphicsScene* canvas = item.scene();
    if (!canvas)
        return QRectF();
    const QRectF box = item.boundingRect();
    return QRectF(0, 0, canvas->width() - box.width(), canvas->height() - box.height());
}

QPointF ItemPlacement::clamp(const QPointF& position, const QRectF& r)
{
    const qreal left = r.left();
    const qreal top = r.top();
    const qreal right = r.left() + r.width();
    const qreal bottom = r.top() + r.height();
    // QRectF::contains normalises a negative size; the canvas rule does not.
    const bool inside = position.x() >= left && position.x() <= right && position.y() >= top
        && position.y() <= bottom;
    if (inside)
        return position;
    // The upper bound is applied last, so with left 0 and right -20 every x ends at -20;
    // std::clamp would be undefined for such crossed bounds.
    return QPointF(std::min(std::max(position.x(), left), right),
                   std::min(std::max(position.y(), top), bottom));
}
