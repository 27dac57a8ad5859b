/*
 * Maps two integers onto pixel positions along a groove and turns presses and drags back into
 * integers. fractionOf, lowerStart and upperStart lead from value to pixel for painting and hit
 * tests, and valueAt leads back during a drag. A press records which handle was hit and where,
 * moves use that record, and a release clears it. Changes by mouse go through the public setters,
 * so they are clamped, announced and repainted like changes from the program.
 */
#include "RangeSlider.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHandleSize = 15;
// Distance from a handle's start edge to its middle pixel: 7 in a handle covering pixels 0 to 14.
constexpr int kHalfHandle = 7;
constexpr int kGrooveThickness = 10;
constexpr int kMargin = 3;
// Presses this close to the long edges pick a handle but step nothing.
constexpr int kEdgeBand = 2;

} // namespace

RangeSlider::RangeSlider(Qt::Orientation orientation, int handleOption, QWidget* parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_handleOption(handleOption)
{
    // Moves now arrive with no button down too, which is why mouseMoveEvent checks the left button
    // first.
    setMouseTracking(true);
}

int RangeSlider::clamped(int value) const
{
    // std::clamp needs minimum <= maximum; the swaps in setMinimum and setMaximum keep that true.
    return std::clamp(value, m_minimum, m_maximum);
}

// Only the range limits the value here, not the upper value; the mouse code does that comparison
// itself. The signal goes out even if nothing changed, so a directly connected receiver that
// writes the value straight back would recurse.
void RangeSlider::setLowerValue(int aLowerValue)
{
    m_lowerValue = clamped(aLowerValue);
    emit lowerValueChanged(m_lowerValue);
    update();
}

void RangeSlider::setUpperValue(int aUpperValue)
{
    m_upperValue = clamped(aUpperValue);
    emit upperValueChanged(m_upperValue);
    update();
}

void RangeSlider::setLowerValueSilently(int aLowerValue)
{
    m_lowerValue = clamped(aLowerValue);
    update();
}

void RangeSlider::setMinimum(int aMinimum)
{
    // A minimum above the maximum swaps roles with it: in a range of 0 to 100, setMinimum(150)
    // gives 100 to 150.
    if (aMinimum > m_maximum) {
        m_minimum = m_maximum;
        m_maximum = aMinimum;
    } else {
        m_minimum = aMinimum;
    }
    rangeSettled();
}

void RangeSlider::setMaximum(int aMaximum)
{
    if (aMaximum < m_minimum) {
        m_maximum = m_minimum;
        m_minimum = aMaximum;
    } else {
        m_maximum = aMaximum;
    }
    rangeSettled();
}

void RangeSlider::rangeSettled()
{
    // fractionOf divides by the interval, so it has to be current before the signals below let
    // receivers ask for handle positions.
    m_interval = m_maximum - m_minimum;
    update();
    // Any change of either end drops the current selection and puts the handles at the ends. While
    // lowerValueChanged is handled, the upper value is still the old one and may lie outside the
    // new range.
    setLowerValue(m_minimum);
    setUpperValue(m_maximum);
    emit rangeChanged(m_minimum, m_maximum);
}

void RangeSlider::setRange(int min, int max)
{
    setMinimum(min);
    setMaximum(max);
}

QSize RangeSlider::minimumSizeHint() const
{
    // 2 * 15 + 2 * 3 = 36 pixels: at this length two handles and the margins use up a horizontal
    // slider, and trackLength is 0.
    return QSize(2 * kHandleSize + 2 * kMargin, kHandleSize);
}

int RangeSlider::length() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

int RangeSlider::crossLength() const
{
    return m_orientation == Qt::Horizontal ? height() : width();
}

int RangeSlider::trackLength() const
{
    // Handles take their own room out of the track, so one pixel of track means the same change of
    // value for both. A horizontal slider 236 wide with two handles has 236 - 30 - 6 = 200 pixels
    // of track.
    const int handleRoom = m_handleOption == BothHandles ? 2 * kHandleSize : kHandleSize;
    return length() - handleRoom - 2 * kMargin;
}

// An empty range has no fraction: its handles rest at the start.
float RangeSlider::fractionOf(int value) const
{
    if (m_interval <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(value - m_minimum) / m_interval);
}

int RangeSlider::lowerStart() const
{
    return static_cast<int>(static_cast<float>(trackLength()) * fractionOf(m_lowerValue) + kMargin);
}

int RangeSlider::upperStart() const
{
    // The upper handle is shifted by the lower one's size, so at equal values they sit side by
    // side instead of overlapping. With a track of 200 and a range of 0 to 100, lower 20 starts at
    // 43 and upper 80 at 178.
    const float lowerRoom = lowerShown() ? kHandleSize : 0;
    return static_cast<int>(static_cast<float>(trackLength()) * fractionOf(m_upperValue) + kMargin
                            + lowerRoom);
}

QRect RangeSlider::handleRect(int start) const
{
    if (m_orientation == Qt::Horizontal)
        return QRect(start, (height() - kHandleSize) / 2, kHandleSize, kHandleSize);
    return QRect((width() - kHandleSize) / 2, start, kHandleSize, kHandleSize);
}

QRect RangeSlider::firstHandleRect() const
{
    return handleRect(lowerStart());
}

QRect RangeSlider::secondHandleRect() const
{
    return handleRect(upperStart());
}

QRectF RangeSlider::grooveRect() const
{
    if (m_orientation == Qt::Horizontal)
        return QRectF(kMargin, (height() - kGrooveThickness) / 2, width() - 2 * kMargin, kGrooveThickness);
    return QRectF((width() - kGrooveThickness) / 2, kMargin, kGrooveThickness, height() - 2 * kMargin);
}

void RangeSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF groove = grooveRect();
    painter.setPen(QPen(Qt::gray, 1, Qt::SolidLine));
    painter.setRenderHint(QPainter::Qt4CompatiblePainting);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawRoundedRect(groove, 1, 1);

    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 250, 250));
    // Converted to QRectF because its right() and bottom() are the true edges, start plus size,
    // where those of QRect lie one pixel less.
    const QRectF first = firstHandleRect();
    const QRectF second = secondHandleRect();
    if (lowerShown())
        painter.drawRoundedRect(first, 2, 2);
    if (upperShown())
        painter.drawRoundedRect(second, 2, 2);

    painter.setRenderHint(QPainter::Antialiasing, false);
    QRectF range = groove;
    const bool horizontal = m_orientation == Qt::Horizontal;
    // The coloured bar runs between the facing edges of the shown handles, half a pixel in from
    // each: handles at 43 and 178 give 58.5 to 177.5.
    const qreal rangeStart = (horizontal ? (lowerShown() ? first.right() : first.left())
                                         : (lowerShown() ? first.bottom() : first.top())) + 0.5;
    const qreal rangeEnd = (horizontal ? (upperShown() ? second.left() : second.right())
                                       : (upperShown() ? second.top() : second.bottom())) - 0.5;
    if (horizontal) {
        range.setLeft(rangeStart);
        range.setRight(rangeEnd);
    } else {
        range.setTop(rangeStart);
        range.setBottom(rangeEnd);
    }
    painter.setBrush(m_rangeColor);
    painter.drawRect(range);
}

int RangeSlider::alongOf(const QPoint& point) const
{
    return m_orientation == Qt::Horizontal ? point.x() : point.y();
}

int RangeSlider::acrossOf(const QPoint& point) const
{
    return m_orientation == Qt::Horizontal ? point.y() : point.x();
}

void RangeSlider::mousePressEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int along = alongOf(event->pos());
    const int across = acrossOf(event->pos());
    // The hit tests come before stepOnPress moves a handle, so a press that steps does not also
    // start a drag.
    m_upperPressed = secondHandleRect().contains(event->pos());
    m_lowerPressed = !m_upperPressed && firstHandleRect().contains(event->pos());
    if (m_lowerPressed)
        m_pressOffset = along - lowerStart() - kHalfHandle;
    else if (m_upperPressed)
        m_pressOffset = along - upperStart() - kHalfHandle;
    // The handle stays picked for a drag; only the step is skipped. With a cross length of 15,
    // positions 0, 1 and 14 fall in the bands.
    if (across < kEdgeBand || across > crossLength() - kEdgeBand)
        return;
    stepOnPress(along);
}

// A press beside the handles moves the nearer one a tenth of the range towards it.
void RangeSlider::stepOnPress(int along)
{
    const int lower = lowerStart();
    const int upper = upperStart();
    // Ranges shorter than 10 would give a step of 0, so they move by 1.
    const int step = m_interval >= 10 ? m_interval / 10 : 1;
    if (along < lower) {
        setLowerValue(m_lowerValue - step);
        return;
    }
    // On a handle nothing steps, which leaves the press free to begin a drag. Only a press past
    // the far edge of the upper handle raises the upper value.
    if ((along <= lower + kHandleSize && lowerShown()) || (along >= upper && upperShown())) {
        if (along > upper + kHandleSize)
            setUpperValue(m_upperValue + step);
        return;
    }
    // With two handles the middle of the gap decides. For handles at 43 and 178 the gap starts at
    // 58 and half of it is 60: a press at 100 (42 < 60) raises the lower value, one at 150 (92)
    // reduces the upper. The min and max below stop a step at the other handle's value.
    const bool raiseLower = m_handleOption == BothHandles
        ? along - lower - kHandleSize < (upper - lower - kHandleSize) / 2
        : lowerShown();
    if (raiseLower)
        setLowerValue(std::min(m_lowerValue + step, m_upperValue));
    else
        setUpperValue(std::max(m_upperValue - step, m_lowerValue));
}

// The value under a handle whose start edge sits at position. A track with no length (a
// slider at its minimum width) has no scale: the handle takes the nearer end.
int RangeSlider::valueAt(double position) const
{
    const int track = trackLength();
    if (track <= 0)
        return position <= 0 ? m_minimum : m_maximum;
    const double value = position / track * m_interval + m_minimum;
    // Clamped while still a double, so a pointer far outside cannot overflow the int. The cast
    // drops the fraction: 3.5 becomes 3.
    return static_cast<int>(std::clamp(value, static_cast<double>(m_minimum), static_cast<double>(m_maximum)));
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int along = alongOf(event->pos());
    if (m_lowerPressed && lowerShown()) {
        // Once the dragged handle would run into the upper one, the lower value sticks to the
        // upper value, so a drag cannot cross them.
        if (along - m_pressOffset + kHalfHandle > upperStart())
            setLowerValue(m_upperValue);
        else
            setLowerValue(valueAt(along - m_pressOffset - 10));
        return;
    }
    if (m_upperPressed && upperShown()) {
        const bool both = m_handleOption == BothHandles;
        // Measured to the dragged handle's middle: one and a half handles past the lower start
        // when both are shown, half a handle otherwise. Below that the upper value rests on the
        // lower one.
        const double threshold = lowerStart() + (both ? 22.5 : 7.5);
        if (along - m_pressOffset >= threshold)
            setUpperValue(valueAt(along - (both ? kHandleSize : 0) - m_pressOffset - 10));
        else
            setUpperValue(m_lowerValue);
    }
}

void RangeSlider::mouseReleaseEvent(QMouseEvent*)
{
    // Releasing any button ends the drag, even if the left one is still down.
    m_lowerPressed = false;
    m_upperPressed = false;
}

void RangeSlider::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange)
        return;
    takeStateColor();
}

void RangeSlider::setEnabledColor(const QColor& color)
{
    m_enabledColor = color;
    takeStateColor();
}

void RangeSlider::setDisabledColor(const QColor& color)
{
    m_disabledColor = color;
    takeStateColor();
}

void RangeSlider::takeStateColor()
{
    // Called on an enabled change and from both colour setters, so the colour in use follows the
    // state whichever changes last.
    m_rangeColor = isEnabled() ? m_enabledColor : m_disabledColor;
    update();
}
