/*
 * Plots the recent history of a value as a sliding curve. setCurrentValue just stores the value;
 * the timer turns it into a scaled sample in a ring buffer, and buildPath lays the samples out as
 * ready paths and starts the slide. The animation moves xOffset, and paintEvent draws the finished
 * paths shifted by it. Samples are stored already scaled, so setRange affects later ones alone and
 * a change of range calls for reset.
 */
#include "DispChart.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

const QString kEmptyHeader = QStringLiteral("000--");
constexpr int kStartSide = 100;
// A middle tangent spans two steps, so each control point lies 0.4 step from its sample and the
// two within one step cannot cross; the small y factor holds down overshoot.
constexpr float kTangentXFactor = 0.2f;
constexpr float kTangentYFactor = 1.0f / 15.0f;

} // namespace

DispChart::DispChart(QWidget* parent)
    : QWidget(parent)
    , m_samples(kShownSamples + 1, 0.0f)
{
    // The name must match the Q_PROPERTY in the header, since the animation writes through it to
    // setXOffset.
    m_animation = new QPropertyAnimation(this, "xOffset", this);
    reset();
    setAttribute(Qt::WA_TranslucentBackground, false);
    m_font.setPixelSize(12);
    setBackgroundColor(Qt::white);
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &DispChart::onTimer);
    m_timer->start(m_sampleIntervalMs);
    resize(kStartSide, kStartSide);
}

int DispChart::ringSize() const
{
    return m_samples.size();
}

void DispChart::setRange(float min, float max)
{
    // The negated test refuses NaN bounds as well, and max > min keeps the division in onTimer
    // from hitting zero.
    if (!(min < max))
        return;
    m_minimum = min;
    m_maximum = max;
}

float DispChart::minimum() const
{
    return m_minimum;
}

float DispChart::maximum() const
{
    return m_maximum;
}

void DispChart::setCurrentValue(float value)
{
    m_currentValue = value;
}

float DispChart::currentValue() const
{
    return m_currentValue;
}

void DispChart::setHeader(const QString& text)
{
    m_header = text;
    update();
}

QString DispChart::header() const
{
    return m_header;
}

void DispChart::reset()
{
    m_xOffset = 0.0f;
    m_writePosition = 0;
    m_count = 0;
    m_header = kEmptyHeader;
    buildPath();
}

void DispChart::setStraightLines(bool straight)
{
    // The stored paths keep their shape, so the new kind shows once buildPath runs at the next
    // sample.
    m_straightLines = straight;
    update();
}

void DispChart::setLineColor(const QColor& color)
{
    m_lineColor = color;
    update();
}

void DispChart::setHeaderColor(const QColor& color)
{
    m_headerColor = color;
    update();
}

void DispChart::setHeaderFont(const QFont& font)
{
    m_font = font;
    update();
}

void DispChart::setBackgroundColor(const QColor& color)
{
    m_backgroundColor = color;
    setStyleSheet(QStringLiteral("background: %1").arg(color.name(QColor::HexArgb)));
    update();
}

QColor DispChart::backgroundColor() const
{
    return m_backgroundColor;
}

void DispChart::setGradientColors(const QColor& first, const QColor& second)
{
    m_gradientColors = {first, second};
    update();
}

float DispChart::xOffset() const
{
    return m_xOffset;
}

void DispChart::setXOffset(float offset)
{
    if (qFuzzyCompare(offset, m_xOffset))
        return;
    m_xOffset = offset;
    update();
}

int DispChart::sampleCount() const
{
    return m_count;
}

int DispChart::plotHeight() const
{
    return m_plotHeight;
}

QPainterPath DispChart::linePath() const
{
    return m_linePath;
}

QPainterPath DispChart::fillPath() const
{
    return m_fillPath;
}

QVector<QPointF> DispChart::tangents() const
{
    return m_tangents;
}

void DispChart::onTimer()
{
    const int shown = ringSize() - m_extraSamples;
    // With range 0 to 100, a value of 50 gives 0.45 and 100 gives 0.9, leaving the top tenth of
    // the plot free. Nothing clamps a value outside the range.
    m_samples[m_writePosition] = (m_currentValue - m_minimum) * m_scale / (m_maximum - m_minimum);
    m_writePosition = quint16((m_writePosition + 1) % ringSize());
    // Capped at 20 in a ring of 21; the spare slot holds the point that slides out on the left.
    if (m_count < shown)
        ++m_count;
    buildPath();
}

void DispChart::buildPath()
{
    if (m_count < 2)
        return;
    const int ring = ringSize();
    const int count = m_count;
    m_linePath = QPainterPath();
    // A width of 190 gives 190 / 19 = 10 per step. A full history starts at x 0 and puts the
    // newest sample at 200, one step past the right edge, for the slide to bring in; a shorter one
    // starts further right.
    const qreal step = qreal(width()) / (ring - m_extraSamples - 1);
    qreal x = (ring - count - m_extraSamples) * step;
    // The start is count slots before the newest sample, and 2 * ring keeps the dividend positive,
    // as % would otherwise give a negative index. With position 2 and count 2 it is 41 % 21 = 20.
    int index = (m_writePosition - count - 1 + 2 * ring) % ring;

    // An older sample now stands one step left of its former place, just where the finished slide
    // left it, so restarting from offset 0 makes no jump.
    m_animation->stop();
    m_animation->setDuration(kScrollMs);
    m_animation->setStartValue(0.0f);
    m_animation->setEndValue(float(-step));
    m_animation->start();

    m_plotHeight = qint16(height() - m_headerHeight);
    QVector<QPointF> points;
    points.reserve(count + 1);
    for (int i = 0; i <= count; ++i) {
        points.append(QPointF(x, (1.0 - m_samples[index]) * m_plotHeight));
        x += step;
        index = (index + 1) % ring;
    }
    m_tangents.resize(points.size());
    for (int j = 0; j <= count; ++j)
        m_tangents[j] = points[std::min(j + 1, count - 1)] - points[std::max(j - 1, 0)];

    m_linePath.moveTo(points[0]);
    for (int k = 1; k <= count; ++k) {
        if (m_straightLines) {
            m_linePath.lineTo(points[k]);
            continue;
        }
        const QPointF& before = m_tangents[k - 1];
        const QPointF& here = m_tangents[k];
        m_linePath.cubicTo(points[k - 1] + QPointF(kTangentXFactor * before.x(), before.y() * kTangentYFactor),
                           points[k] - QPointF(kTangentXFactor * here.x(), here.y() * kTangentYFactor), points[k]);
    }
    m_fillPath = m_linePath;
    m_fillPath.lineTo(points.last().x(), m_plotHeight);
    m_fillPath.lineTo(points.first().x(), m_plotHeight);
    m_fillPath.closeSubpath();
    update();
}

void DispChart::paintEvent(QPaintEvent*)
{
    if (m_count < 2)
        return;
    QPainter painter(this);
    painter.setPen(m_headerColor);
    painter.setFont(m_font);
    // Drawn before the clip and the shift, so the text stays still while the plot slides.
    painter.drawText(QRectF(0, m_plotHeight, width(), m_headerHeight), Qt::AlignCenter, m_header);

    painter.setRenderHint(QPainter::Antialiasing);
    // Set before translate, the clip stays fixed to the widget and hides the points beyond its
    // edges. The extra line width keeps a flat line at the bottom visible.
    painter.setClipRect(QRectF(0, 0, width(), m_plotHeight + m_lineWidth));
    painter.translate(m_xOffset, 0);
    if (m_fill) {
        QLinearGradient gradient(0, 0, 0, m_plotHeight);
        if (m_gradientColors.size() < 2) {
            gradient.setColorAt(0, Qt::cyan);
            gradient.setColorAt(1, Qt::gray);
        } else {
            // The second colour goes to the top and the first to the bottom.
            gradient.setColorAt(0, m_gradientColors[1]);
            gradient.setColorAt(1, m_gradientColors[0]);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(gradient);
        painter.drawPath(m_fillPath);
    }
    painter.setPen(QPen(m_lineColor, m_lineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(m_linePath);
}

void DispChart::resizeEvent(QResizeEvent*)
{
}
