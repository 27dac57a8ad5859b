/*
 * Holds the geometry shared by dial layers and reports their changes to the gauge. resetRect() has
 * to run before adjustRect() in a draw, because it stores the square that adjustRect() shrinks.
 * changed() tells the gauge which layer altered, and update() adds a repaint of the parent widget.
 */
#include "QcItem.h"

#include "QcGaugeWidget.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

QcItem::QcItem(QObject* parent)
    : QObject(parent)
    , m_parentWidget(qobject_cast<QWidget*>(parent))
{
}

int QcItem::type() const
{
    return kGaugeItemType;
}

bool QcItem::followsValue() const
{
    return false;
}

void QcItem::setPosition(float percent)
{
    // A NaN would pass both bounds; it takes the inner end.
    m_position = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    changed();
}

float QcItem::position() const
{
    return m_position;
}

QRectF QcItem::rect() const
{
    return m_rect;
}

QRectF QcItem::resetRect()
{
    const QRectF whole = m_parentWidget ? QRectF(m_parentWidget->rect()) : QRectF();
    const float side = 2.0f * radiusOf(whole);
    QRectF square(0.0, 0.0, side, side);
    square.moveCenter(whole.center());
    m_rect = square;
    return m_rect;
}

QRectF QcItem::adjustRect(float percent) const
{
    const float r = radiusOf(m_rect);
    // The inset is taken off all four sides: radius 100 at 80 percent gives d = 20, so a 200-wide
    // square becomes 160 wide.
    const float d = r - r * percent / 100.0f;
    return m_rect.adjusted(d, d, -d, -d);
}

QPointF QcItem::getPoint(float degrees, const QRectF& rect)
{
    const float r = radiusOf(rect);
    const float radians = degrees * 0.017453292f;
    const QPointF c = rect.center();
    // Screen y grows downwards, so subtracting the sine puts 90 degrees above the centre.
    return QPointF(c.x() - std::cos(radians) * r, c.y() - std::sin(radians) * r);
}

float QcItem::radiusOf(const QRectF& r)
{
    return float(std::min(r.width(), r.height())) / 2.0f;
}

void QcItem::update()
{
    changed();
    if (m_parentWidget)
        m_parentWidget->update();
}

void QcItem::changed()
{
    // With no parent, or a parent of another class, the cast gives null and nothing is reported.
    if (auto* gauge = qobject_cast<QcGaugeWidget*>(m_parentWidget))
        gauge->layerChanged(this);
}
