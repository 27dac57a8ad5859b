#pragma once

#include <QPointF>
#include <QRectF>

class QGraphicsItem;

// Keeps items inside their canvas while they are moved.
class ItemPlacement
{
public:
    // The rectangle an item's position may take so that a box of the item's bounding size
    // stays on the canvas: (0, 0, canvas width - item width, canvas height - item height).
    static QRectF canvasBounds(const QGraphicsItem& item);

    // The position itself when r holds it (edges included), else the nearest point of r.
    // r may have a negative size (item larger than the canvas): then the result lies on
    // r's far edge, as for every position outside.
    static QPointF clamp(const QPointF& position, const QRectF& r);
};
