/*
 * Draws a hue ring with a dot at the current angle, and turns a press, drag and release into a
 * picked colour. The mouse handlers change the angle and the armed flag; the colour is not
 * computed from the angle but read back from a one-pixel render at the dot. Painting and picking
 * both take the dot's place from dotOffset(), so a change there moves both together.
 */
#include "ColorSelection.h"

#include <QConicalGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kHoleRatio = 0.9;
constexpr double kDotRadiusRatio = 0.06;
constexpr double kDotDistanceRatio = 0.8;

bool insideZone(const QPointF& position)
{
    const auto inside = [](double v) {
        return v > ColorSelection::kZoneLow && v < ColorSelection::kZoneHigh;
    };
    return inside(position.x()) && inside(position.y());
}

// Qt runs a conical gradient counter-clockwise while the pointer angle grows clockwise, so a
// pointer at 60 degrees lies at gradient angle 300 and shows magenta, not yellow.
QConicalGradient hueGradient()
{
    QConicalGradient gradient(QPointF(0, 0), 0);
    const Qt::GlobalColor hues[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta};
    for (int i = 0; i < 6; ++i)
        gradient.setColorAt(i * 60.0 / 360.0, hues[i]);
    gradient.setColorAt(1.0, Qt::red);
    return gradient;
}

} // namespace

ColorSelection::ColorSelection(QWidget* parent)
    : QWidget(parent)
{
    setPalette(QPalette(Qt::white));
    setFixedSize(kSide, kSide);
}

void ColorSelection::setAngle(double degrees)
{
    mAngle = degrees;
    update();
}

double ColorSelection::ringRadius() const
{
    const int side = std::min(width(), height());
    return side / 2 - side * 0.1;
}

QPointF ColorSelection::centre() const
{
    return QPointF(width() / 2.0, height() / 2.0);
}

QPointF ColorSelection::dotOffset() const
{
    const double radians = qDegreesToRadians(mAngle);
    // At the fixed side of 290 the ring radius is 145 - 29 = 116, so the dot sits 92.8 from the
    // centre; with a radius near 7 it stays clear of the hole's edge at 104.4.
    const double distance = ringRadius() * kDotDistanceRatio;
    return QPointF(std::cos(radians) * distance, std::sin(radians) * distance);
}

QPoint ColorSelection::dotPixel() const
{
    const QPointF offset = dotOffset();
    return QPoint(width() / 2 + qRound(offset.x()), height() / 2 + qRound(offset.y()));
}

double ColorSelection::angleTowards(const QPointF& position) const
{
    const QPointF c = centre();
    // Screen y grows downward, so atan2 gives clockwise degrees, from -180 to 180; the exact
    // centre gives 0.
    return std::atan2(position.y() - c.y(), position.x() - c.x()) * kDegreesPerRadian;
}

void ColorSelection::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && insideZone(event->localPos())) {
        mAngle = angleTowards(event->localPos());
        mArmed = true;
        update();
    }
    QWidget::mousePressEvent(event);
}

void ColorSelection::mouseMoveEvent(QMouseEvent* event)
{
    if (mArmed) {
        mAngle = angleTowards(event->localPos());
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void ColorSelection::mouseReleaseEvent(QMouseEvent* event)
{
    if (mArmed) {
        mArmed = false;
        mColour = colourAt(dotPixel());
        emit currentColorChanged(mColour);
    }
    QWidget::mouseReleaseEvent(event);
}

// The colour the dot is painted with: the widget renders itself (pointer where it is now)
// and the one pixel is read back.
QColor ColorSelection::colourAt(const QPoint& pixel)
{
    // grab() paints at once, so the pixel shows the latest angle even while an update() is still
    // pending.
    const QPixmap shot = grab(QRect(pixel, QSize(1, 1)));
    if (shot.isNull())
        return QColor();
    return shot.toImage().pixelColor(0, 0);
}

void ColorSelection::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre());
    const QConicalGradient gradient = hueGradient();
    const double radius = ringRadius();

    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addEllipse(QPointF(0, 0), radius, radius);
    ring.addEllipse(QPointF(0, 0), radius * kHoleRatio, radius * kHoleRatio);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawPath(ring);

    const double dotRadius = radius * kDotRadiusRatio;
    // The brush is still the gradient, so the dot fills with the hue at its angle and only its
    // outline is grey.
    painter.setPen(QColor(Qt::lightGray));
    painter.drawEllipse(dotOffset(), dotRadius, dotRadius);
}

void ColorSelection::showEvent(QShowEvent* event)
{
    update();
    QWidget::showEvent(event);
}
