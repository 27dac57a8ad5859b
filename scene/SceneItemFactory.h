#pragma once

#include <QPointF>
#include <QString>

class DispArcWidget;
class DispDateWidget;
class DispImageWidget;
class DispNumberWidget;
class DispProgressBarWidget;
class DispScreenCaptureWidget;
class DispSensorManager;
class DispTextWidget;
class DispTimeWidget;
class DispWeekdayWidget;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSceneDragDropEvent;

// Makes the items of one panel canvas: each factory clears the canvas's selection, makes
// the item, adds it, moves it to pos and selects it. A drop of a list entry makes the item
// its kind names in the same way. Sensor items get the sensor manager held here.
class SceneItemFactory
{
public:
    SceneItemFactory(QGraphicsScene& canvas, DispSensorManager* sensorManager);

    DispSensorManager* sensorManager() const;
    void setSensorManager(DispSensorManager* manager);

    DispTextWidget* addTextWidget(const QString& name, const QPointF& pos);
    DispNumberWidget* addNumberWidget(const QString& name, const QPointF& pos);
    DispArcWidget* addArcWidget(const QPointF& pos);
    DispProgressBarWidget* addProgressBarWidget(const QPointF& pos);
    DispDateWidget* addDateWidget(const QString& name, const QPointF& pos);
    DispTimeWidget* addTimeWidget(const QString& name, const QPointF& pos);
    DispWeekdayWidget* addWeekdayWidget(const QString& name, const QPointF& pos);
    DispImageWidget* addImageWidget(const QString& nameSuffix, const QPointF& pos);
    DispScreenCaptureWidget* addScreenCaptureWidget(const QString& nameSuffix, const QPointF& pos);
    // An item made by a drop, for kinds without a factory: placed as the factories do.
    void addDroppedItem(QGraphicsItem* item, const QPointF& pos);
    // The item(s) a dropped entry of this kind (its display text) makes, at the drop's
    // place; a kind known to make nothing, or an unknown one, makes nothing.
    void addForDrop(const QString& kind, const QGraphicsSceneDragDropEvent& event);

private:
    void placeItem(QGraphicsItem* item, const QPointF& pos);

    QGraphicsScene& m_canvas;
    DispSensorManager* m_sensorManager = nullptr;
};
