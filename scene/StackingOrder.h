#pragma once

#include <QList>

class QGraphicsItem;
class QGraphicsScene;

// Every item of a canvas in stacking order, hidden items included. A canvas keeps no
// spatial index, and without one Qt lists its items in insertion order whatever order is
// asked for; the rectangle queries sort but leave hidden items out, and the editor panels
// hide items with their on/off switches.
class StackingOrder
{
public:
    static QList<QGraphicsItem*> topmostFirst(const QGraphicsScene& canvas);
    static QList<QGraphicsItem*> bottommostFirst(const QGraphicsScene& canvas);
};
