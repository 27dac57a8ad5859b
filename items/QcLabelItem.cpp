/*
 * Draws a line of text whose font size follows the dial and whose box is centred on a point of the
 * item's circle. The setters compare first and report real changes only, through the base class's
 * update() or changed().
 */
#include "QcLabelItem.h"

#include "QcGaugeFont.h"

#include <QFontMetricsF>
#include <QPainter>

QcLabelItem::QcLabelItem(QObject* parent)
    : QcItem(parent)
{
}

void QcLabelItem::draw(QPainter* painter)
{
    resetRect();
    const QRectF r = adjustRect(position());
    // The cast drops the fraction: a radius of 95 gives size 9, and a radius below 10 gives 0.
    const int pointSize = int(radiusOf(rect()) / 10.0f);
    if (pointSize <= 0)
        return; // too small a dial for any text
    painter->setFont(QcGaugeFont::make(pointSize));
    painter->setPen(m_color);
    QRectF box(QPointF(), QFontMetricsF(painter->font()).size(Qt::TextSingleLine, m_text));
    box.moveCenter(getPoint(m_angle, r));
    painter->drawText(box, Qt::TextSingleLine, m_text);
}

bool QcLabelItem::followsValue() const
{
    return m_followsValue;
}

void QcLabelItem::setFollowsValue(bool follows)
{
    if (follows == m_followsValue)
        return;
    m_followsValue = follows;
    update();
}

void QcLabelItem::setText(const QString& text, bool repaint)
{
    if (text == m_text)
        return;
    m_text = text;
    // A needle passes false here because its own update() repaints the gauge right after.
    if (repaint)
        update();
    else
        changed();
}

QString QcLabelItem::text() const
{
    return m_text;
}

float QcLabelItem::angle() const
{
    return m_angle;
}

QColor QcLabelItem::color() const
{
    return m_color;
}
