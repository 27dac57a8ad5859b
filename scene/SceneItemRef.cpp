/*
 * Notes at construction whether the item is a graphics object, which decides how get() later tells
 * that it is still there.
 */
#include "SceneItemRef.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

SceneItemRef::SceneItemRef(QGraphicsItem* item)
    : m_item(item)
{
    if (item) {
        QGraphicsObject* object = item->toGraphicsObject();
        m_object = object;
        m_isObject = object != nullptr;
    }
}

QGraphicsItem* SceneItemRef::get(const QGraphicsScene* canvas) const
{
    if (!m_item || !canvas)
        return nullptr;
    // A deleted object and a plain item both leave m_object null; m_isObject tells them apart.
    if (m_isObject) {
        if (!m_object)
            return nullptr;
        return m_object->scene() == canvas ? m_item : nullptr;
    }
    return canvas->items().contains(m_item) ? m_item : nullptr;
}

bool SceneItemRef::isNull() const
{
    return m_item == nullptr;
}
