#pragma once

#include "QcScaleItem.h"

#include <QColor>

// Tick marks every ten units of the scale, from its minimum up to its maximum.
// GUI thread only.
class QcDegreesItem : public QcScaleItem
{
    Q_OBJECT

public:
    explicit QcDegreesItem(QObject* parent);

    void draw(QPainter* painter) override;
    float step() const;
    QColor color() const;

private:
    float m_step = 10.0f;
    QColor m_color = Qt::black;
};
