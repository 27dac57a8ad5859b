#pragma once

#include "QcScaleItem.h"

#include <QColor>

// A thin circle arc over the dial's whole angle range.
// GUI thread only.
class QcArcItem : public QcScaleItem
{
    Q_OBJECT

public:
    explicit QcArcItem(QObject* parent);

    void draw(QPainter* painter) override;
    void setColor(const QColor& color);
    QColor color() const;

private:
    QColor m_color = Qt::white;
};
