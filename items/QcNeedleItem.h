#pragma once

#include "QcScaleItem.h"

#include <QColor>
#include <QPointer>
#include <QPolygonF>

class QcLabelItem;

// The dial's needle: points at its current value, which it keeps inside its range, and
// writes that value into a linked label. Shapes 0 to 4 (kite, thin triangle, needle with a
// tail, arrowhead, diamond); any other shape draws the last one built.
// GUI thread only.
class QcNeedleItem : public QcScaleItem
{
    Q_OBJECT

public:
    explicit QcNeedleItem(QObject* parent);

    void draw(QPainter* painter) override;
    bool followsValue() const override;

    // Limited to the range (NaN takes the minimum); the linked label shows the value kept.
    void setCurrentValue(float value);
    float currentValue() const;
    void setColor(const QColor& color);
    QColor color() const;
    // The label then follows the value: the gauge paints it at every paint.
    void setLabel(QcLabelItem* label);
    void setNeedle(int type);
    int needle() const;

private:
    QPolygonF shapeFor(float r) const;

    QPolygonF m_shape;
    float m_currentValue = 0.0f;
    QColor m_color = Qt::black;
    int m_needleType = 2;
    QPointer<QcLabelItem> m_label;
};
