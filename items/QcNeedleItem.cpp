/*
 * Turns a value into a rotated polygon. setCurrentValue() limits the value, hands its text to the
 * linked label and asks for one repaint. draw() then moves the painter to the dial's centre,
 * rotates it by the value's angle and fills the shape built for the current radius.
 */
#include "QcNeedleItem.h"

#include "QcLabelItem.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kDiamondNeedle = 4;

} // namespace

QcNeedleItem::QcNeedleItem(QObject* parent)
    : QcScaleItem(parent)
{
}

// Shapes lie in a frame with the dial's centre at the origin and the tip at (0, r). An unknown
// type returns m_shape, which is empty until a known type has been drawn.
QPolygonF QcNeedleItem::shapeFor(float r) const
{
    switch (m_needleType) {
    case 0:
        return QPolygonF({{0, 0}, {-r / 20, r / 20}, {0, r}, {r / 20, r / 20}});
    case 1:
        return QPolygonF({{0, r}, {-r / 40, 0}, {r / 40, 0}});
    case 2:
        return QPolygonF({{0, r}, {-r / 40, 0}, {-r / 15, -r / 5}, {r / 15, -r / 5}, {r / 40, 0}});
    case 3:
        return QPolygonF({{0, r}, {-r / 20, 0.85 * r}, {r / 20, 0.85 * r}});
    case kDiamondNeedle:
        return QPolygonF({{0, r}, {-r / 15, 0}, {0, -r}, {r / 15, 0}});
    default:
        return m_shape;
    }
}

void QcNeedleItem::draw(QPainter* painter)
{
    resetRect();
    const QRectF r = adjustRect(position());
    const float radius = radiusOf(r);
    painter->save();
    // At 90 degrees the turn is 180, which swings +y from down to up, towards 12 o'clock.
    painter->translate(r.center());
    // Turns the frame's +y axis towards the value's angle.
    painter->rotate(deg(m_currentValue) + 90.0f);
    painter->setPen(Qt::NoPen);
    m_shape = shapeFor(radius);
    if (m_needleType == kDiamondNeedle) {
        // The gradient runs from the tip to a side corner, and the part before 0.9 takes the first
        // stop's red.
        QLinearGradient gradient(m_shape.at(0), m_shape.at(1));
        gradient.setColorAt(0.9, Qt::red);
        gradient.setColorAt(1.0, Qt::blue);
        painter->setBrush(gradient);
    } else {
        painter->setBrush(QBrush(m_color, Qt::SolidPattern));
    }
    if (!m_shape.isEmpty())
        painter->drawConvexPolygon(m_shape);
    painter->restore();
}

bool QcNeedleItem::followsValue() const
{
    return true;
}

void QcNeedleItem::setCurrentValue(float value)
{
    // NaN compares false with both limits, so it needs its own test. The limits are those held at
    // this call, so set the range first.
    if (std::isnan(value) || value < minValue())
        value = minValue();
    else if (value > maxValue())
        value = maxValue();
    m_currentValue = value;
    if (m_label)
        m_label->setText(QString::number(value, 'g', 6), false);
    update();
}

float QcNeedleItem::currentValue() const
{
    return m_currentValue;
}

void QcNeedleItem::setColor(const QColor& color)
{
    m_color = color;
    update();
}

QColor QcNeedleItem::color() const
{
    return m_color;
}

void QcNeedleItem::setLabel(QcLabelItem* label)
{
    // The old label goes back to being static before the link moves. A label deleted elsewhere
    // reads as null through the QPointer.
    if (m_label && m_label != label)
        m_label->setFollowsValue(false);
    m_label = label;
    if (m_label)
        m_label->setFollowsValue(true);
    update();
}

void QcNeedleItem::setNeedle(int type)
{
    m_needleType = type;
    update();
}

int QcNeedleItem::needle() const
{
    return m_needleType;
}
