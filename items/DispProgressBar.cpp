/*
 * Paints a gradient bar, turned about the centre of a square widget, whose drawn length follows a
 * value's share of a range. The setters store style and geometry and schedule a repaint, while
 * setValue reduces the value to a percentage that paintEvent later reads. That percentage uses the
 * range in force at the call, so setRange has to come before setValue. Saving and loading pass the
 * style through BarStyleRecord, and loaded gradient stops go through the same filter as those set
 * by code.
 */
#include "DispProgressBar.h"

#include "BarStyleRecord.h"
#include "DebugLog.h"
#include "PixelSize.h"
#include "SensorValueLookup.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr int kDefaultSide = 100;
// Lengths beyond this paint the same inside any widget the bar can have; the bound keeps
// the painter's coordinates, and their truncation to int, well defined whatever a theme
// says.
constexpr double kPaintLimit = 1.0e6;

// The bound is applied in 64 bits before narrowing, so a truncated value beyond int's range
// becomes INT_MIN or INT_MAX instead of wrapping.
int wholeNumber(float v)
{
    return int(qBound<qint64>(INT_MIN, SensorValueLookup::truncated(double(v)), INT_MAX));
}

double paintable(float v)
{
    return std::clamp(double(v), -kPaintLimit, kPaintLimit);
}

} // namespace

DispProgressBar::DispProgressBar(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDefaultSide, kDefaultSide);
    // A default record supplies the first gradient, so a new bar and a default style record start
    // with the same stops.
    m_stops = BarStyleRecord().stops;
}

// The side is the longer of length and height, whatever the angle: a 200 by 20 bar gets a 200 by
// 200 widget, which holds it at 0 and at 90 degrees alike.
void DispProgressBar::fitToSquare()
{
    const int side = PixelSize::fromDouble(double(std::max(m_length, m_height)));
    resize(side, side);
    update();
}

void DispProgressBar::setAngle(int degrees)
{
    m_angle = float(degrees);
    fitToSquare();
}

int DispProgressBar::angle() const
{
    return wholeNumber(m_angle);
}

void DispProgressBar::setBarLength(int length)
{
    m_length = float(length);
    fitToSquare();
}

int DispProgressBar::barLength() const
{
    return wholeNumber(m_length);
}

void DispProgressBar::setBarHeight(int height)
{
    m_height = float(height);
    fitToSquare();
}

int DispProgressBar::barHeight() const
{
    return wholeNumber(m_height);
}

QColor DispProgressBar::backColor() const
{
    return m_backColor;
}

void DispProgressBar::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

QColor DispProgressBar::borderColor() const
{
    return m_borderColor;
}

void DispProgressBar::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    update();
}

bool DispProgressBar::isTransparent() const
{
    return m_transparent;
}

void DispProgressBar::setTransparent(bool on)
{
    m_transparent = on;
    update();
}

bool DispProgressBar::isFill() const
{
    return m_fill;
}

void DispProgressBar::setFill(bool on)
{
    m_fill = on;
    update();
}

// Schedules no repaint itself; setGradientColors and loadSettings call update() afterwards.
void DispProgressBar::setStops(const QGradientStops& stops)
{
    // As a gradient takes them: positions outside 0..1 are dropped, the rest kept in
    // ascending order, a later stop at a taken position replacing the earlier colour.
    m_stops.clear();
    for (const QGradientStop& stop : stops) {
        // Written as a negated test so that a NaN position, which fails both comparisons, is
        // dropped too.
        if (!(stop.first >= 0.0 && stop.first <= 1.0))
            continue;
        auto at = std::lower_bound(m_stops.begin(), m_stops.end(), stop.first,
                                   [](const QGradientStop& s, qreal p) { return s.first < p; });
        if (at != m_stops.end() && at->first == stop.first)
            at->second = stop.second;
        else
            m_stops.insert(at, stop);
    }
}

void DispProgressBar::setGradientColors(const QVector<QColor>& colors)
{
    QGradientStops stops;
    const int n = colors.size();
    // Colours are spread evenly: three land at 0, 0.5 and 1. A single colour goes to 0, as the
    // division would be 0 by 0.
    for (int i = 0; i < n; ++i)
        stops.append(QGradientStop(n == 1 ? 0.0 : double(i) / double(n - 1), colors.at(i)));
    setStops(stops);
    update();
}

// Positions are not returned, so feeding the result back to setGradientColors spaces unevenly
// placed stops evenly.
QVector<QColor> DispProgressBar::gradientColors() const
{
    QVector<QColor> colors;
    colors.reserve(m_stops.size());
    for (const QGradientStop& stop : m_stops)
        colors.append(stop.second);
    return colors;
}

QGradientStops DispProgressBar::gradientStops() const
{
    return m_stops;
}

void DispProgressBar::setRange(float min, float max)
{
    // A NaN or reversed range leaves the old one in place; equal ends are accepted and setValue
    // handles them.
    if (std::isnan(min) || std::isnan(max) || min > max)
        return;
    m_minimum = min;
    m_maximum = max;
}

float DispProgressBar::minValue() const
{
    return m_minimum;
}

float DispProgressBar::maxValue() const
{
    return m_maximum;
}

void DispProgressBar::setValue(float value)
{
    const float range = m_maximum - m_minimum;
    // An empty range (a cleared or zero maximum) has no share to show: 0 % rather than a
    // division by zero, whose infinity would reach the painter.
    const float percent = range != 0.0f ? (value - m_minimum) * 100.0f / range : 0.0f;
    // Only non-finite results are replaced. With a range of 0 to 200, 50 gives 25 and 300 gives
    // 150; paintEvent limits what is drawn.
    m_percent = std::isfinite(percent) ? percent : 0.0f;
    update();
}

float DispProgressBar::percent() const
{
    return m_percent;
}

float DispProgressBar::gap() const
{
    return m_gap;
}

// The minimum, the border width and the current percentage are not stored, so loadSettings leaves
// them as they are.
QByteArray DispProgressBar::saveSettings(const QString&) const
{
    BarStyleRecord record;
    record.flagA = m_flagA;
    record.transparent = m_transparent;
    record.flagB = m_flagB;
    record.fill = m_fill;
    record.angle = m_angle;
    record.maximum = m_maximum;
    record.length = m_length;
    record.height = m_height;
    record.gap = m_gap;
    record.backColor = m_backColor;
    record.borderColor = m_borderColor;
    record.stops = m_stops;
    return record.encode();
}

bool DispProgressBar::loadSettings(const QByteArray& bytes, const QString&)
{
    // Decoding finishes before any member is touched, so a refused record cannot leave a
    // half-applied style.
    const std::optional<BarStyleRecord> record = BarStyleRecord::decode(bytes);
    if (!record) {
        DebugLog::write(QStringLiteral("DispProgressBar::loadSettings: style record refused, bar unchanged"));
        return false;
    }
    m_flagA = record->flagA;
    m_transparent = record->transparent;
    m_flagB = record->flagB;
    m_fill = record->fill;
    m_angle = float(record->angle);
    m_maximum = float(record->maximum);
    m_length = float(record->length);
    m_height = float(record->height);
    m_gap = float(record->gap);
    m_backColor = record->backColor;
    m_borderColor = record->borderColor;
    setStops(record->stops);
    update();
    return true;
}

void DispProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double extent = paintable(m_length);
    const double thickness = paintable(m_height);
    const double border = double(m_border);
    const double side = std::max(extent, thickness);
    painter.translate(side / 2.0, side / 2.0);
    // QPainter turns clockwise for positive angles; the minus sign makes a positive bar angle turn
    // counter-clockwise.
    painter.rotate(-double(m_angle));

    const QRectF bar(-extent / 2.0, -thickness / 2.0, extent, thickness);
    // The gradient spans the whole bar, not the filled part, so a growing value uncovers more
    // colours instead of stretching them.
    QLinearGradient gradient(QPointF(int(bar.left()), int(thickness / 2.0)), QPointF(int(bar.right()), int(thickness / 2.0)));
    gradient.setStops(m_stops);

    // Transparent drops only the frame and background; the value line below is still drawn.
    if (m_transparent) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.setPen(QPen(QBrush(m_borderColor), border, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(m_fill ? QBrush(m_backColor) : QBrush(Qt::NoBrush));
    }
    const double half = border / 2.0;
    // A pen straddles its outline, so insetting by half the border keeps the stroke inside the
    // bar.
    const QRectF frame = bar.adjusted(half, half, -half, -half);
    painter.drawRoundedRect(frame, 1.0, 1.0, Qt::AbsoluteSize);

    const double lineWidth = frame.height() - (paintable(m_gap) + border);
    if (!(lineWidth > 0.0))
        return;
    const double y = frame.center().y();
    const double x1 = frame.left() + half;
    // Past either end the line is cut where no part of the widget can show it any more.
    const double reach = std::fabs(side) + width() + height();
    // With length 100 and border 2 the line starts at -48 and has 96 to fill, so 25 % ends at -24.
    const double x2 = std::clamp(x1 + double(m_percent) * (frame.width() - border) / 100.0, -reach, reach);
    // The flat cap ends the line exactly at x2; another cap style would add half the line's
    // thickness to each end.
    painter.setPen(QPen(QBrush(gradient), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
}
