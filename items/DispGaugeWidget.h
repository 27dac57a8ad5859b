#pragma once

#include "DispWidget.h"

#include <QPointer>

class DispSensorManager;
class QcGaugeWidget;
class QcLabelItem;
class QcNeedleItem;

// The gauge item: hosts a round dial (QcGaugeWidget, 80 x 80 at first) whose needle
// follows one of the sensor manager's watched types, 1 (CPU clock) at first. Named
// "gauge_N" from the class's counter.
// GUI thread only; a value signal from another thread arrives queued.
class DispGaugeWidget : public DispWidget
{
    Q_OBJECT

public:
    static constexpr int kRecordType = 10;

    // sensors may be null: the item then only stores the type it is given.
    DispGaugeWidget(QGraphicsItem* parent, DispSensorManager* sensors);

    QcGaugeWidget* gauge() const;
    QcNeedleItem* needle() const;
    QcLabelItem* unitLabel() const;
    QcLabelItem* valueLabel() const;

    // The watched type shown, 0 for none.
    int sensorType() const;
    // Releases the type followed before (when above 0), then, with a sensor manager, sets
    // the needle's range to the type's default range and acquires the type.
    void setSensorType(int type);

    // Rows "value:" (a fixed needle value, which detaches the sensor) and "sensor:" under
    // the base grid. The caller owns it.
    QGridLayout* createAttributeLayout() override;
    // Resizes the dial to w x h whole pixels (the item follows it).
    void resizeContent(qreal w, qreal h) override;
    // Record type 10: name, (position, dial size), sensor type. dir unused.
    QByteArray saveData(const QString& dir) override;
    // Applies a whole type 10 record named "gauge_..." with a finite geometry; anything
    // else changes nothing.
    void loadData(const QByteArray& record, const QString& dir) override;

public slots:
    // A value of the type followed moves the needle (kept in its range) and sets the unit.
    void updateData(int type, double value, const QString& unitStr);

private:
    void buildDial();
    void detachSensor();

    QcGaugeWidget* m_gauge = nullptr;
    QcNeedleItem* m_needle = nullptr;
    QcLabelItem* m_unitLabel = nullptr;
    QcLabelItem* m_valueLabel = nullptr;
    int m_sensorType = 0;
    QPointer<DispSensorManager> m_sensorManager;
};
