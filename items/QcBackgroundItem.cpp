/*
 * Fills a borderless ellipse with a radial gradient, built anew at each draw from three fixed
 * stops and then the item's own list.
 */
#include "QcBackgroundItem.h"

#include <QPainter>
#include <QRadialGradient>

QcBackgroundItem::QcBackgroundItem(QObject* parent)
    : QcItem(parent)
{
    // Takes the place of the fixed black at 1.0 until clearColors() empties the list.
    m_colors.append(ColorStop(1.0f, QColor(0, 153, 255)));
}

void QcBackgroundItem::draw(QPainter* painter)
{
    resetRect();
    painter->setBrush(Qt::NoBrush);
    QRadialGradient gradient(rect().center(), 2.0 * position());
    gradient.setColorAt(0.0, Qt::white);
    gradient.setColorAt(0.2, QColor(65, 131, 215));
    gradient.setColorAt(1.0, Qt::black);
    // A stop at a position already taken replaces its colour.
    for (const ColorStop& stop : m_colors)
        gradient.setColorAt(stop.first, stop.second);
    painter->setPen(m_pen);
    painter->setBrush(gradient);
    painter->drawEllipse(adjustRect(position()));
}

void QcBackgroundItem::addColor(float position, const QColor& color)
{
    // Negating the range test turns NaN away too, since it fails both comparisons.
    if (!(position >= 0.0f && position <= 1.0f))
        return;
    m_colors.append(ColorStop(position, color));
    update();
}

void QcBackgroundItem::clearColors()
{
    // The fixed stops are not in this list, so the white, blue and black shading remains.
    m_colors.clear();
    changed();
}

QVector<QcBackgroundItem::ColorStop> QcBackgroundItem::colors() const
{
    return m_colors;
}
