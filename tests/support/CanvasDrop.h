#pragma once

// Drops one entry of an item view onto a canvas, as the editor's item list would: the
// model's own list format, with the entry's display text naming the kind to make.
#include "DispScene.h"

#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QStandardItemModel>

#include <memory>

inline void dropEntry(DispScene& canvas, const QString& kind, const QPointF& at)
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(kind));
    std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0)}));
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(data.get());
    event.setScenePos(at);
    event.setPossibleActions(Qt::CopyAction);
    event.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(&canvas, &event);
}
