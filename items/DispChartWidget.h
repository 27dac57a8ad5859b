#pragma once

#include "DispWidget.h"

#include <QPointer>

class DispChart;
class DispSensorManager;

// The chart item: hosts a DispChart (200 x 100) that plots the history of one of the
// sensor manager's watched types, 1 (CPU clock) at first. Named "chart_N" from the
// class's counter. It has no record of its own.
// GUI thread only; a value signal from another thread arrives queued.
class DispChartWidget : public DispWidget
{
    Q_OBJECT

public:
    // sensors may be null: the chart then keeps its range and counts nothing.
    DispChartWidget(QGraphicsItem* parent, DispSensorManager* sensors);

    DispChart* chart() const;
    // The watched type plotted, 0 for none.
    int sourceType() const;
    // Releases the type plotted before (when above 0); with a sensor manager, acquires the
    // new one, takes its default range and restarts the history.
    void setSourceType(int type);

    // Rows "Src:", "Text:", "Line:", "Background:" and "Gradient:" under the base grid.
    // The caller owns it.
    QGridLayout* createAttributeLayout() override;
    // Resizes the chart to w x h whole pixels (the item follows it).
    void resizeContent(qreal w, qreal h) override;

public slots:
    // A value of the type plotted becomes the next sample and the header, two decimals
    // and the unit.
    void updateData(int type, double value, const QString& unitStr);

private:
    DispChart* m_chart = nullptr;
    int m_sourceType = 0;
    QPointer<DispSensorManager> m_sensorManager;
};
