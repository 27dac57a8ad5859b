/*
 * Strokes one unfilled arc from the scale's lowest degree to its highest, with a pen whose width
 * follows the arc's own radius.
 */
#include "QcArcItem.h"

#include <QPainter>

QcArcItem::QcArcItem(QObject* parent)
    : QcScaleItem(parent)
{
}

void QcArcItem::draw(QPainter* painter)
{
    resetRect();
    const QRectF r = adjustRect(position());
    QPen pen;
    pen.setColor(m_color);
    pen.setWidthF(radiusOf(r) / 60.0f);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // Sixteenths of a degree, counter-clockwise from 3 o'clock: negative runs clockwise.
    const int start = int((minDegree() + 180.0f) * -16.0f);
    // Degrees from -45 to 225 give a start of -2160 and a span of -4320: 270 degrees clockwise.
    const int span = int((maxDegree() - minDegree()) * -16.0f);
    painter->drawArc(r, start, span);
}

void QcArcItem::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QColor QcArcItem::color() const
{
    return m_color;
}
