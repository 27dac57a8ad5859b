#pragma once

#include "QcScaleItem.h"

#include <QColor>

// The scale's numbers every ten units, written at the item's position inside the dial.
// GUI thread only.
class QcValuesItem : public QcScaleItem
{
    Q_OBJECT

public:
    explicit QcValuesItem(QObject* parent);

    void draw(QPainter* painter) override;
    float step() const;
    QColor color() const;

private:
    float m_step = 10.0f;
    QColor m_color = Qt::white;
};
