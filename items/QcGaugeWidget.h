#pragma once

#include <QList>
#include <QWidget>

class QcArcItem;
class QcBackgroundItem;
class QcColorBand;
class QcDegreesItem;
class QcItem;
class QcLabelItem;
class QcNeedleItem;
class QcValuesItem;

// A round dial painted from a stack of layers, later layers over earlier ones. Each add
// makes a layer owned by the widget at a position in percent of the dial's radius
// (limited to 0..100) and keeps it until the widget goes.
// GUI thread only.
class QcGaugeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QcGaugeWidget(QWidget* parent = nullptr);

    QcBackgroundItem* addBackground(float position);
    QcArcItem* addArc(float position);
    QcColorBand* addColorBand(float position);
    QcDegreesItem* addDegrees(float position);
    QcValuesItem* addValues(float position);
    QcLabelItem* addLabel(float position);
    QcNeedleItem* addNeedle(float position);

    QList<QcItem*> items() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    template <class T>
    T* addItem(float position);

    QList<QcItem*> m_items;
};
