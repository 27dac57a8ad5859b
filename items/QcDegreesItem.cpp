#include "QcDegreesItem.h"

#include <QLineF>
#include <QPainter>

QcDegreesItem::QcDegreesItem(QObject* parent)
    : QcScaleItem(parent)
{
}

void QcDegreesItem::draw(QPainter* painter)
{
    resetRect();
    const QRectF r = adjustRect(position());
    QPen pen(m_color);
    pen.setWidthF(radiusOf(r) / 25.0f);
    painter->setPen(pen);
    for (const float v : marks(m_step)) {
        const QLineF toCentre(getPoint(deg(v), r), r.center());
        // A tick a tenth of the radius long, set in by 3 % of it.
        painter->drawLine(QLineF(toCentre.pointAt(0.03), toCentre.pointAt(0.13)));
    }
}

float QcDegreesItem::step() const
{
    return m_step;
}

QColor QcDegreesItem::color() const
{
    return m_color;
}
