/*
 * Paints a value as an arc on a ring and holds the style it is drawn with. setValue turns the
 * value into a signed angle, m_sweep, from the range and span held at that moment; paintEvent only
 * reads stored members. A range or a loaded style therefore belongs before the value it is meant
 * for, since setRange and loadSettings leave m_sweep alone. Angles are kept in degrees, negative
 * for clockwise as QPainter::drawArc counts them.
 */
#include "DispCircularProgressBar.h"

#include "ArcStyleRecord.h"
#include "FontFallback.h"
#include "SensorValueLookup.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kDefaultSide = 80;
constexpr int kDefaultPointSize = 16;
// Arcs longer than this many turns look the same as a full circle; the bound keeps the
// sixteenths of a degree inside an int whatever a value or a theme asks for.
constexpr double kMaxTurns = 16.0;

// drawArc takes whole sixteenths of a degree: -90 becomes -1440. NaN is caught first because
// std::clamp would hand it back, and converting it to int is undefined.
int sixteenths(double degrees)
{
    if (std::isnan(degrees))
        return 0;
    const double limit = 360.0 * kMaxTurns;
    return int(std::clamp(degrees, -limit, limit) * 16.0);
}

} // namespace

DispCircularProgressBar::DispCircularProgressBar(QWidget* parent)
    : QWidget(parent)
    , m_textFont(FontFallback::font(QStringLiteral("Microsoft YaHei"), kDefaultPointSize))
{
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDefaultSide, kDefaultSide);
    m_stops = ArcStyleRecord().stops;
}

bool DispCircularProgressBar::roundCap() const
{
    return m_roundCap;
}

void DispCircularProgressBar::setRoundCap(bool on)
{
    m_roundCap = on;
    update();
}

bool DispCircularProgressBar::isSolid() const
{
    return m_solid;
}

bool DispCircularProgressBar::isTransparent() const
{
    return m_transparent;
}

void DispCircularProgressBar::setTransparent(bool on)
{
    m_transparent = on;
    update();
}

QColor DispCircularProgressBar::backColor() const
{
    return m_backColor;
}

void DispCircularProgressBar::setBackColor(const QColor& color)
{
    m_backColor = color;
    update();
}

QColor DispCircularProgressBar::textColor() const
{
    return m_textColor;
}

void DispCircularProgressBar::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

QFont DispCircularProgressBar::textFont() const
{
    return m_textFont;
}

void DispCircularProgressBar::setTextFont(const QFont& font)
{
    m_textFont = font;
    update();
}

void DispCircularProgressBar::setLineWidth(float width)
{
    // The negated test refuses NaN too, for which width > 0 is false.
    if (!(width > 0.0f))
        return;
    m_lineWidth = width;
    update();
}

int DispCircularProgressBar::lineWidth() const
{
    return int(SensorValueLookup::truncated(m_lineWidth));
}

void DispCircularProgressBar::setGradientColors(const QVector<QColor>& colors)
{
    m_stops.clear();
    const int n = colors.size();
    for (int i = 0; i < n; ++i) {
        // Conical gradient positions grow counter-clockwise while the arc runs clockwise, so the
        // first colour goes to position 1. Three colours get 1.0, 0.5 and 0.0; a single one is set
        // apart because the formula would divide 0 by 0.
        const double position = n == 1 ? 1.0 : 1.0 - double(i) / double(n - 1);
        m_stops.append(QGradientStop(position, colors.at(i)));
    }
    update();
}

QVector<QColor> DispCircularProgressBar::gradientColors() const
{
    QVector<QColor> colors;
    colors.reserve(m_stops.size());
    for (const QGradientStop& stop : m_stops)
        colors.append(stop.second);
    return colors;
}

QGradientStops DispCircularProgressBar::gradientStops() const
{
    return m_stops;
}

QColor DispCircularProgressBar::startColor() const
{
    return m_stops.isEmpty() ? m_backColor : m_stops.first().second;
}

void DispCircularProgressBar::setRange(float min, float max)
{
    if (std::isnan(min) || std::isnan(max) || min > max)
        return;
    m_minimum = min;
    m_maximum = max;
}

float DispCircularProgressBar::minValue() const
{
    return m_minimum;
}

float DispCircularProgressBar::maxValue() const
{
    return m_maximum;
}

float DispCircularProgressBar::startAngle() const
{
    return m_startAngle;
}

float DispCircularProgressBar::span() const
{
    return m_span;
}

void DispCircularProgressBar::setValue(float value, const QString& unit)
{
    m_unit = unit;
    // With the minimum as first argument a NaN value becomes the minimum, as std::max returns its
    // first argument when the comparison fails. There is no upper cap: 150 in a range of 0 to 100
    // with a span of 360 sweeps -540 degrees, and 25 sweeps -90.
    m_value = std::max(m_minimum, value);
    const float range = m_maximum - m_minimum;
    // An empty range has no share to show: nothing is swept rather than dividing by zero.
    m_sweep = range > 0.0f ? -((m_value - m_minimum) * m_span / range) : 0.0f;
    update();
}

float DispCircularProgressBar::value() const
{
    return m_value;
}

QString DispCircularProgressBar::unit() const
{
    return m_unit;
}

float DispCircularProgressBar::sweep() const
{
    return m_sweep;
}

QString DispCircularProgressBar::displayText() const
{
    return QString::number(SensorValueLookup::truncated(m_value)) + m_unit;
}

QByteArray DispCircularProgressBar::saveSettings(const QString&) const
{
    ArcStyleRecord record;
    record.roundCap = m_roundCap;
    record.solid = m_solid;
    record.transparent = m_transparent;
    record.backColor = m_backColor;
    record.textColor = m_textColor;
    record.stops = m_stops;
    record.lineWidth = m_lineWidth;
    record.startAngle = m_startAngle;
    record.span = m_span;
    record.minimum = m_minimum;
    record.maximum = m_maximum;
    return record.encode();
}

bool DispCircularProgressBar::loadSettings(const QByteArray& bytes, const QString&)
{
    // Decoding ends before the first member is touched, so no style is ever half applied. Font,
    // value, unit and sweep are not taken from the record.
    const std::optional<ArcStyleRecord> record = ArcStyleRecord::decode(bytes);
    if (!record)
        return false;
    m_roundCap = record->roundCap;
    m_solid = record->solid;
    m_transparent = record->transparent;
    m_backColor = record->backColor;
    m_textColor = record->textColor;
    m_stops = record->stops;
    m_lineWidth = float(record->lineWidth);
    m_startAngle = float(record->startAngle);
    m_span = float(record->span);
    m_minimum = float(record->minimum);
    m_maximum = float(record->maximum);
    update();
    return true;
}

void DispCircularProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.save();
    const double w = width();
    const double h = height();
    painter.translate(w / 2.0, h / 2.0);
    // After the move to the centre, the axes are turned so that drawArc's angle 0, three o'clock,
    // lies at the start angle. rotate is clockwise for positive angles, hence the minus: 90 puts
    // the start at twelve o'clock.
    painter.rotate(std::isfinite(m_startAngle) ? -double(m_startAngle) : 0.0);

    // A theme may ask for any width; wider than the widget paints the same as that wide.
    const double lineWidth = std::clamp(double(m_lineWidth), 0.0, std::max(w, h));
    const double half = lineWidth / 2.0;
    // A pen is centred on its path, so the rectangle is pulled in by half the line width to keep
    // the stroke inside the widget: 80 x 80 with a width of 10 gives -35 to 35 on both axes.
    const QRectF ring = QRectF(rect()).translated(-w / 2.0, -h / 2.0).adjusted(half, half, -half, -half);

    if (!m_transparent) {
        painter.setPen(QPen(QBrush(m_backColor), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(ring, 0, sixteenths(-double(m_span)));
    }

    QConicalGradient gradient(0.0, 0.0, 0.0);
    gradient.setStops(m_stops);
    if (m_roundCap) {
        painter.setPen(QPen(QBrush(gradient), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
        painter.drawArc(ring, 0, sixteenths(m_sweep));
        // The gradient's seam, where positions 1 and 0 meet, lies at the start of the arc, and the
        // round cap there reaches back across it into the last colour. A disc as wide as the line
        // covers that with the start colour.
        if (m_sweep != 0.0f) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(startColor()));
            painter.drawEllipse(QPointF(ring.right(), 0.0), half, half);
        }
    } else {
        QPen pen(QBrush(gradient), lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
        // Dash lengths count in pen widths: at a width of 10, 5 pixels are drawn and 5 left open.
        // The solid flag has an effect in this flat-cap branch only.
        if (!m_solid)
            pen.setDashPattern({0.5, 0.5});
        painter.setPen(pen);
        painter.drawArc(ring, 0, sixteenths(m_sweep));
    }

    // A copy, so the size change stays out of m_textFont. A font sized in pixels reports a point
    // size of -1 and is used as it is; 16 points at a device pixel ratio of 1.5 become 24 pixels.
    QFont font = m_textFont;
    if (font.pointSize() != -1)
        font.setPixelSize(int(font.pointSize() * devicePixelRatioF()));
    // Undoes the shift and the turn, so the text is upright and rect() fits the coordinates again.
    painter.restore();

    painter.setPen(QPen(m_textColor));
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, displayText());
}
