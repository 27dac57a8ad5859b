#include "StackingOrder.h"

#include <QGraphicsScene>
// Qt's own stacking comparison (z value, stacks-behind-parent flag, sibling order); the
// sibling order is not public.
#include <QtWidgets/private/qgraphicsitem_p.h>

#include <algorithm>

QList<QGraphicsItem*> StackingOrder::topmostFirst(const QGraphicsScene& canvas)
{
    QList<QGraphicsItem*> all = canvas.items();
    std::stable_sort(all.begin(), all.end(), qt_closestItemFirst);
    return all;
}

QList<QGraphicsItem*> StackingOrder::bottommostFirst(const QGraphicsScene& canvas)
{
    QList<QGraphicsItem*> all = topmostFirst(canvas);
    std::reverse(all.begin(), all.end());
    return all;
}
