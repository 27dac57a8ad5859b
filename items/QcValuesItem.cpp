/*
 * Writes the scale's numbers around the dial. Each mark is turned into an angle and a point on the
 * full circle, then pulled towards the centre to place its text box. The font size follows the
 * radius, so the numbers scale with the widget.
 */
#include "QcValuesItem.h"

#include "QcGaugeFont.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>

QcValuesItem::QcValuesItem(QObject* parent)
    : QcScaleItem(parent)
{
}

void QcValuesItem::draw(QPainter* painter)
{
    resetRect();
    const float pointSize = radiusOf(adjustRect(99.0f)) * 0.08f;
    if (!(pointSize > 0.0f))
        return; // too small a dial for any text
    painter->setFont(QcGaugeFont::make(pointSize));
    painter->setPen(m_color);
    const QFontMetricsF metrics(painter->font());
    const QRectF full = rect();
    for (const float v : marks(m_step)) {
        const QString text = QString::number(v, 'g', 6);
        const QLineF toCentre(getPoint(deg(v), full), full.center());
        QRectF box(QPointF(), metrics.size(Qt::TextSingleLine, text));
        // The line starts at the rim, so position 80 lies 0.2 of the way to the centre.
        box.moveCenter(toCentre.pointAt(1.0 - position() / 100.0));
        painter->drawText(box, Qt::TextSingleLine, text);
    }
}

float QcValuesItem::step() const
{
    return m_step;
}

QColor QcValuesItem::color() const
{
    return m_color;
}
