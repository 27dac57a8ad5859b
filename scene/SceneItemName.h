#pragma once

#include <QGraphicsObject>
#include <QString>

// The object name a canvas item goes by, which themes and editor panels find it by; empty
// for an item that is no QObject.
class SceneItemName
{
public:
    static QString of(const QGraphicsItem* item)
    {
        const QGraphicsObject* object = item->toGraphicsObject();
        return object ? object->objectName() : QString();
    }
};
