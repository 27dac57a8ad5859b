#pragma once

#include <QGraphicsObject>
#include <QPointer>

class QGraphicsItem;
class QGraphicsScene;

// A remembered item that may be deleted or taken off its canvas behind our back (editor
// panels delete items, the Delete key removes them). get() hands the item out only while
// it still exists and stands on the given canvas. GUI thread only.
class SceneItemRef
{
public:
    SceneItemRef() = default;
    explicit SceneItemRef(QGraphicsItem* item);

    // The item when it is alive and on canvas; else null.
    QGraphicsItem* get(const QGraphicsScene* canvas) const;
    bool isNull() const;

private:
    QGraphicsItem* m_item = nullptr;
    // Graphics objects tell us when they go; plain items are checked against the canvas's
    // item list by address only, never dereferenced until found there.
    QPointer<QGraphicsObject> m_object;
    bool m_isObject = false;
};
