/*
 * Looks items up by object name in the full stacking list, which StackingOrder builds anew for
 * each call. The list getters differ only in fragment, class and required type and share one
 * template; findItem compares whole names instead and stops at the first hit, so of two items with
 * the same name the upper one is found.
 */
#include "SceneItemFinder.h"

#include "DispTextWidget.h"
#include "DispWidget.h"
#include "StackingOrder.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsWidget>

SceneItemFinder::SceneItemFinder(const QGraphicsScene& canvas)
    : m_canvas(canvas)
{
}

template <class T>
QList<T*> SceneItemFinder::itemsNamedLike(const QString& fragment, int requiredType) const
{
    QList<T*> found;
    const QList<QGraphicsItem*> all = StackingOrder::topmostFirst(m_canvas);
    for (QGraphicsItem* item : all) {
        QGraphicsObject* object = item->toGraphicsObject();
        // The fragment may stand anywhere in the name: an item named update_1 contains date_ and
        // is listed by dateItems. Items that are no QObject have no name and are skipped.
        if (!object || !object->objectName().contains(fragment))
            continue;
        // A null entry keeps the item's place in the list, so callers must test each pointer
        // before use.
        found.append(item->type() == requiredType ? qobject_cast<T*>(object) : nullptr);
    }
    return found;
}

QList<DispWidget*> SceneItemFinder::arcItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("arc_"), QGraphicsWidget::Type);
}

QList<DispWidget*> SceneItemFinder::barItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("bar_"), QGraphicsWidget::Type);
}

QList<DispWidget*> SceneItemFinder::dateItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("date_"), QGraphicsWidget::Type);
}

QList<DispWidget*> SceneItemFinder::iconItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("image_ico"), QGraphicsWidget::Type);
}

QList<DispWidget*> SceneItemFinder::maskItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("image_mask"), QGraphicsWidget::Type);
}

QList<DispWidget*> SceneItemFinder::dataItems() const
{
    return itemsNamedLike<DispWidget>(QStringLiteral("data_"), QGraphicsWidget::Type);
}

QList<DispTextWidget*> SceneItemFinder::textItems() const
{
    return itemsNamedLike<DispTextWidget>(QStringLiteral("text_"), DispTextWidget::Type);
}

QGraphicsObject* SceneItemFinder::findItem(const QString& name) const
{
    const QList<QGraphicsItem*> all = StackingOrder::topmostFirst(m_canvas);
    for (QGraphicsItem* item : all) {
        QGraphicsObject* object = item->toGraphicsObject();
        if (object && object->objectName() == name)
            return object;
    }
    return nullptr;
}
