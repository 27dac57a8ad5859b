#pragma once

#include "DispWidget.h"

#include <QPointer>

class Disp3D;
class DispSensorManager;

// The 3D text item: hosts a Disp3D and shows the value of one of the sensor manager's
// watched types as its text ("3.14 GHz"). Named "gauge_N" from a counter of its own, so
// it may share a name with a gauge item; no theme stores it.
// GUI thread only; a value signal from another thread arrives queued.
class Disp3DWidget : public DispWidget
{
    Q_OBJECT

public:
    // sensorManager may be null: the item then shows nothing and counts nothing.
    Disp3DWidget(QGraphicsItem* parent, DispSensorManager* sensorManager);
    ~Disp3DWidget() override;

    Disp3D* view() const;
    // The watched type shown, 1..6; 0 for none.
    int sensorType() const;
    // Releases the type shown before (when above 0) and acquires the new one.
    void setSensorType(int type);

    // Rows "xAngle:", "yAngle:", "zAngle:" (sliders 0-360), "Src:" (the watched types) and
    // "Color:" (colour and font buttons) under the base grid. The caller owns it.
    QGridLayout* createAttributeLayout() override;
    // Resizes the view to w x h whole pixels.
    void resizeContent(qreal w, qreal h) override;

public slots:
    // A value of the watched type shown becomes the text, two decimals and the unit.
    void updateData(int type, double value, const QString& unitStr);

private:
    void setAngle(Qt::Axis axis, int degrees);

    QPointer<DispSensorManager> m_sensorManager;
    Disp3D* m_view = nullptr;
    int m_sensorType = 0;
};
